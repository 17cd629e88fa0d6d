// One star goal of a level: judged against the battle's statistics when the level is won, and worded
// for the level preview and the rewards screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/battle/board/ColorEnum.h"
#include "game/content/CharacterSpecies.h"

class CharacterData;

// Stored as a 32-bit integer.
enum class StarType : int32_t {
    WIN = 0,
    TURNS = 1,
    AVG_BONUS = 2,
    MAINTAIN_HEALTH = 3,
    TEAM_COST = 4,
    NO_ABILITIES = 5,
    NO_LINK_REPAIR = 6,
    LIMITED_COLORS = 7,
    ONE_FAMILY = 8,
};

class StarData {
public:
    // What a goal is judged on: the battle engine's statistics and the player's team in battle.
    struct Battle {
        int turnsTaken = 0;
        // Sum over the turns of the line bonus minus 1.
        float totalTeamBonusForGame = 0;
        // Lowest health fraction of the wall.
        float lowestHealthPercent = 1;
        int abilitiesUsed = 0;
        bool didLinkRepair = false;
        // The character record of each hero, in team order.
        std::vector<const CharacterData*> team;

        // The sum of the heroes' weights.
        int TeamCost() const;
    };

    StarType type = StarType::WIN;
    // Turn limit (TURNS), team weight limit (TEAM_COST).
    int int1 = 0;
    // Average extra line bonus (AVG_BONUS, 0.5 = 50 %), lowest wall health fraction (MAINTAIN_HEALTH).
    float float1 = 0;
    // The one allowed species (ONE_FAMILY).
    CharacterSpecies species1 = CharacterSpecies::NONE;
    // The allowed bot colours (LIMITED_COLORS); color2 None for a single colour.
    ColorEnum color1 = ColorEnum::None;
    ColorEnum color2 = ColorEnum::None;

    // Whether the battle just won meets the goal. An unknown kind is never met.
    bool Fulfilled() const { return Fulfilled(CurrentBattle()); }
    bool Fulfilled(const Battle& battle) const;
    // The goal's text; empty for an unknown kind.
    std::string description() const;
    // The value reached in the battle just won, for the kinds that have one.
    std::optional<std::string> ProgressText() const { return ProgressText(CurrentBattle()); }
    std::optional<std::string> ProgressText(const Battle& battle) const;

    // The statistics of the battle in the scene now.
    static Battle CurrentBattle();
};
