// Stand-ins for the main menu around a battle, until the menus exist. The menu picks the level and the
// team, starts the level through the battle engine, and takes over when a level is left. Each writes one
// debug line "[seam] <operation>" and does the least that keeps the game going: after a win the next
// campaign level starts, after "Back", a quit or a loss the same level again, each a few seconds after
// the battle hands over. "Try Again" restarts the level at once.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class LevelData;

class MenuSeams : public engine::Component {
public:
    // Seconds from the menus taking over to the start of the level that follows.
    static constexpr float CONTINUE_DELAY = 3;

    // The stand-in of the scene; none until one is made.
    static inline engine::Handle<MenuSeams> current;

    MenuSeams() { current = this; }

    // The level in play, the chosen team and the event difficulty.
    LevelData* levelData = nullptr;
    int teamIndex = 0;
    int eventLevelDifficulty = 0;
    // Since the scene was made: levels started, levels the menus took over after a win, and the others
    // they took over (back, quit).
    int levelsStarted = 0;
    int levelsWon = 0;
    int levelsLeft = 0;

    // The save record's next campaign level (the last one once all are done); none without content.
    static LevelData* NextCampaignLevel();
    // A level by its name or by its 1-based number in the campaign; event levels by name. None when no
    // level answers to it.
    static LevelData* FindLevel(const std::string& id);

    // MainMenu.StartGame: the battle engine's level start with the same arguments.
    void StartGame(LevelData* level, int team, int difficulty);
    // MainMenu.OnQuitGame: the battle handed the game over; the follower starts CONTINUE_DELAY later,
    // after a win the next campaign level (an event level again), otherwise the same level. The dimmer
    // a win leaves for the rewards screen goes.
    void OnQuitGame(bool showEndOfLevel, bool wasAWin);
    // Whether the menus hold the game: handed over, the follower not started yet.
    bool betweenLevels() const { return waiting_; }

protected:
    // Hangs the stand-ins on the battle's hooks.
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    bool waiting_ = false;
    bool won_ = false;
    bool rewardsDimmer_ = false;
    double handedOverAt_ = 0;
};
