// The calls the body picker and the pre-level view make into parts of the menus that are not built yet
// (the main menu shell, the map, the team choice). Each stands for the operation its
// comment names, writes one debug line "[seam] <operation>" and does the least that keeps its caller
// working; when the operation is built, its seam calls it.
#pragma once

class BodyData;
class LevelData;
class PreLevelView;

class BodyPickerSeams {
public:
    // MainMenu.MapView(body, leaveIfDone, forceReload).
    static void MapView(BodyData* bodyData, bool leaveIfDone, bool forceReload);
    // MainMenu.mapView.bodyData: none until there is a map.
    static BodyData* MapBody();
    // MainMenu.HidePreLevelView: for now the overlay is deactivated.
    static void HidePreLevelView(PreLevelView* view);
    // MainMenu.StartGame(level, team index, event difficulty).
    static void StartGame(LevelData* levelData, int teamIndex, int difficulty);
    // SelectTeamView.Load on the pre-level view's object: for now one button per saved team, and a tap on
    // a team with bots in it plays with that team.
    static void LoadSelectTeamView(PreLevelView* view);
};
