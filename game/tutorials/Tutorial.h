// One tutorial or story script, as far as the battle reads it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/tutorials/TutorialStep.h"

class Tutorial {
public:
    virtual ~Tutorial() = default;

    // The script's identity: its class name.
    std::string id;
    // Appended to id in metrics, to tell a script's parts apart.
    std::string extraIDForMetrics;
    // The queue of steps still to run.
    std::vector<TutorialStepPtr> tutorialSteps;
    // A level tutorial: the player does not choose a team; the line-up is the first owned bots.
    bool hideTeamSelection = false;
    // A level tutorial: character ids that replace the level's reward drops; none keeps the drops.
    std::optional<std::vector<std::string>> setRewardAnimals;
    // A level tutorial: the rewards screen shows the first three rewards in one crate.
    bool threeRewardsInOneCrate = false;

    // A level tutorial adjusts its level before the board is built: the battle engine's per-level
    // switches and the board's size.
    virtual void PreStartGame() {}
};
