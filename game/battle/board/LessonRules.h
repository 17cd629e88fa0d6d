// What a level's lesson changes about the level around its battle: the team choice and the rewards. A
// lesson script carries these; the battle and the menus read them through the level's record.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct LessonRules {
    // Character ids that replace the level's reward drops; none keeps the drops.
    std::optional<std::vector<std::string>> setRewardAnimals;
    // The rewards screen shows the listed rewards in one crate.
    bool threeRewardsInOneCrate = false;
    // The player does not choose a team; the line-up is the first owned bots.
    bool hideTeamSelection = false;
};
