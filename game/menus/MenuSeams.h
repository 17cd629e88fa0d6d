// Stand-ins for the parts of the game around a battle that are not built yet: the main menu, which picks
// the level and the team and takes over when a level ends, and the level's start and end in the battle
// engine. Each writes one debug line "[seam] <operation>" and does the least that keeps the game going:
// a level starts on the board with the chosen team; after a win the next campaign level starts, after a
// loss the same level again, each a few seconds after the end.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class LevelData;

class MenuSeams : public engine::Component {
public:
    // Seconds from a level's end to the start of the level that follows.
    static constexpr float CONTINUE_DELAY = 3;

    // The stand-in of the scene; none until one is made.
    static inline engine::Handle<MenuSeams> current;

    MenuSeams() { current = this; }

    // The level in play, the chosen team and the event difficulty.
    LevelData* levelData = nullptr;
    int teamIndex = 0;
    int eventLevelDifficulty = 0;
    // Levels ended since the scene was made.
    int levelsWon = 0;
    int levelsLost = 0;

    // The save record's next campaign level (the last one once all are done); none without content.
    static LevelData* NextCampaignLevel();
    // A level by its name or by its 1-based number in the campaign; event levels by name. None when no
    // level answers to it.
    static LevelData* FindLevel(const std::string& id);

    // MainMenu.StartGame and GameEngine.StartGame(level, team, difficulty): for now the level's reset,
    // board, wall and enemies, then the team's loading and the first ready turn on a new action tree.
    void StartGame(LevelData* level, int team, int difficulty);
    // GameEngine.OnWin / OnLose through OnGameEnd and the menus: ends the level once. For now a win
    // records the level as completed (without its stars and experience) and saves; the clean-up of
    // the battle runs in the next frame, and the next level starts CONTINUE_DELAY seconds later.
    static void OnLevelEnded(bool won);
    // Whether a level has ended and its follower has not started yet.
    bool betweenLevels() const { return ended_; }

protected:
    void Update() override;

private:
    // GameEngine.OnGameEnd: every action tree, timer callback, flying icon and the hint go, input rests.
    void CleanUp();

    bool ended_ = false;
    bool won_ = false;
    bool cleaned_ = false;
    double endedAt_ = 0;
};
