// The calls the battle engine makes into parts of the game that are not built yet: the main menu (its
// level start, its taking over at a level's end, its battle and map views). Each stands for the operation
// its comment names, writes one debug line "[seam] <operation>" and does the least that keeps the battle
// working; the game's flow may hang its own handling on the hooks below until the menus exist. When the
// operation is built, its seam calls it.
#pragma once

#include <functional>
#include <optional>
#include <vector>

class LevelData;

class BattleSeams {
public:
    // The fields of the main menu's map view that a level's start and end write.
    struct MapViewFields {
        // The star indices the map animates after the level; none for none.
        std::optional<std::vector<int>> starsIndicesToAnimate;
        bool finishedLevelForFirstTime = false;
    };
    // MainMenu.mapView: none until the menus make a map view.
    static inline std::optional<MapViewFields> mapView;

    // MainMenu.OnQuitGame(showEndOfLevel, wasAWin): the menus take over a finished or quit level. For now
    // pointer input goes to the menu state and the flying icons are destroyed, then onQuitGame runs.
    static void OnQuitGame(bool showEndOfLevel, bool wasAWin);
    static inline std::function<void(bool showEndOfLevel, bool wasAWin)> onQuitGame;

    // MainMenu.StartGame(level, team, difficulty): the menus start a level, which ends in
    // GameEngine.StartGame with the same arguments; for now onStartGame runs, or without one the battle
    // engine's level start straight away.
    static void StartGame(LevelData* levelData, int teamIndex, int eventLevelDifficulty);
    static inline std::function<void(LevelData*, int, int)> onStartGame;

    // Half the width of MainMenu.gameView, the battle view; none while no battle view is made.
    static std::optional<float> HalfGameViewWidth();
};
