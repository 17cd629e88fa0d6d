// The calls the body map, its level nodes and the level preview make into parts of the game that are
// not built yet: the main menu (level start, pre-level view, body picker, current view, navigation
// bar), the publishing service's cheat-mode flag and the star-goal rows. Each stands for the operation its
// comment names, writes one debug line
// "[seam] <operation>" and does the least that keeps the map working; the fields stand for the state of
// those parts that the map reads. When the operation is built, its seam calls it.
#pragma once

#include <functional>
#include <string>

class BodyData;
class LevelData;
class MapView;

namespace engine {
class Object;
}

class MapSeams {
public:
    // MainMenu.ShowPreLevelView(level): the team choice before the level. For now onShowPreLevelView
    // runs, when set.
    static void ShowPreLevelView(LevelData* levelData);
    static inline std::function<void(LevelData*)> onShowPreLevelView;
    // MainMenu.StartGame(level, team, event difficulty). For now onStartGame runs, when set.
    static void StartGame(LevelData* levelData, int teamIndex, int eventLevelDifficulty);
    static inline std::function<void(LevelData*, int, int)> onStartGame;

    // MainMenu.PickBodyView(): the body picker becomes the current view.
    static void PickBodyView();
    // Whether the body picker exists and is active (MainMenu.pickBodyView).
    static bool PickBodyViewActive() { return pickBodyViewShowing; }
    static inline bool pickBodyViewShowing = false;
    // Creates the body picker when needed and sets its justFinishedBody, so that it celebrates the body.
    static void SetJustFinishedBody(BodyData* bodyData);
    static inline BodyData* justFinishedBody = nullptr;
    // MainMenu.currentView is the map: for now, the map is active and the body picker is not showing.
    static bool MapIsCurrentView(const MapView& map);

    // NavBar.SetInteractable(on).
    static void SetNavBarInteractable(bool on);
    static inline bool navBarInteractable = true;

    // Pelloran.CheatMode: development aids show while it is set.
    static inline bool cheatMode = false;

    // StarEntry.RefreshUI(filled, description, no score) on a star-goal row. For now the row's
    // difficulty parts show the goal: the preview star, filled or empty, and the description.
    static void RefreshStarEntry(engine::Object* row, bool filled, const std::string& description);

    // Puts every field back as a fresh game has it.
    static void Reset();
};
