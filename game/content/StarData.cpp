/*
 * Judges star goals against a snapshot of the battle and writes their texts. CurrentBattle gathers
 * the counts and the team, Fulfilled compares them with the goal's parameters, and ProgressText
 * shows the same measured values. The goal's type decides which of int1, float1, the colours or
 * the species is read.
 */
#include "game/content/StarData.h"

#include "game/battle/board/ColorEnumHelper.h"
#include "game/content/BattleInPlay.h"
#include "game/content/CharacterData.h"
#include "game/content/TeamInBattle.h"
#include "game/sequencing/BonusText.h"
#include "game/sequencing/Hook.h"

namespace {

// The percent text of an extra bonus: 0.5 reads "50%".
std::string BonusText(float extra) {
    // The shared helper is given a factor, not the extra part, so 0.5 is passed as 1.5.
    return BonusPercentText(extra + 1);
}

// The average extra bonus per turn; 0 before any turn has ended.
float AverageBonus(const StarData::Battle& battle) {
    // Avoids dividing by zero. A total of 1.5 over 3 turns averages 0.5.
    if (battle.turnsTaken <= 0) return 0;
    return battle.totalTeamBonusForGame / static_cast<float>(battle.turnsTaken);
}

}  // namespace

int StarData::Battle::TeamCost() const {
    int cost = 0;
    for (const CharacterData* hero : team) cost += hero->cost;
    return cost;
}

// Either source may be absent: without a battle the counts keep their defaults, and without a team
// the list stays as it was created.
StarData::Battle StarData::CurrentBattle() {
    Battle battle;
    if (BattleInPlay* engine = Hook<BattleInPlay>()) engine->CountForStarGoals(battle);
    if (TeamInBattle* team = Hook<TeamInBattle>()) battle.team = team->TeamRecords();
    return battle;
}

bool StarData::Fulfilled(const Battle& battle) const {
    switch (type) {
        case StarType::WIN:
            return true;
        case StarType::TURNS:
            // The limit itself still counts: with int1 at 5, five turns pass and six fail.
            return int1 >= battle.turnsTaken;
        case StarType::AVG_BONUS:
            // Before the first turn has ended the average is 0, so a goal above 0 is not yet met.
            return float1 <= AverageBonus(battle);
        case StarType::MAINTAIN_HEALTH:
            return battle.lowestHealthPercent >= float1;
        case StarType::TEAM_COST:
            return battle.TeamCost() <= int1;
        case StarType::NO_ABILITIES:
            return battle.abilitiesUsed == 0;
        case StarType::NO_LINK_REPAIR:
            return !battle.didLinkRepair;
        case StarType::LIMITED_COLORS:
            // The bots' own colours, not colour overrides.
            for (const CharacterData* hero : battle.team)
                if (hero->color != color1 && hero->color != color2) return false;
            return true;
        case StarType::ONE_FAMILY:
            // One bot of another species fails the goal; an empty team passes, as it does for the
            // colour goal.
            for (const CharacterData* hero : battle.team)
                if (hero->species != species1) return false;
            return true;
    }
    // Reached only when type holds a value outside the listed goals.
    return false;
}

std::string StarData::description() const {
    switch (type) {
        case StarType::WIN:
            return "Beat the level!";
        case StarType::TURNS:
            return "Win in " + std::to_string(int1) + " turns!";
        case StarType::AVG_BONUS:
            return BonusText(float1) + " average bonus!";
        case StarType::MAINTAIN_HEALTH:
            // At 1 the lowest health may never drop below full, so the goal is worded as taking no
            // attack instead of as a percentage.
            if (float1 == 1) return "Never get attacked";
            return "Stay above " + BonusText(float1) + " force field!";
        case StarType::TEAM_COST:
            return "Team weight of " + std::to_string(int1) + " or less";
        case StarType::NO_ABILITIES:
            return "Don't use abilities!";
        case StarType::NO_LINK_REPAIR:
            return "Never link .ch.!";
        case StarType::LIMITED_COLORS: {
            // The colour's character is wrapped as ".c" plus character plus ".", a marker inside
            // the text like ".ch." above.
            std::string first = ".c" + ColorEnumHelper::ColorEnumToChar(color1) + ".";
            // None as the second colour makes this a one-colour goal, so the text names just the
            // first.
            if (color2 == ColorEnum::None) return "Use only " + first + " bots!";
            return "Use only " + first + "/.c" + ColorEnumHelper::ColorEnumToChar(color2) + ". bots!";
        }
        case StarType::ONE_FAMILY:
            return "Use only " + CharacterData::SpeciesToString(species1) + "s!";
    }
    return "";
}

std::optional<std::string> StarData::ProgressText(const Battle& battle) const {
    switch (type) {
        case StarType::TURNS:
            return std::to_string(battle.turnsTaken);
        case StarType::AVG_BONUS:
            return BonusText(AverageBonus(battle));
        case StarType::MAINTAIN_HEALTH:
            return BonusText(battle.lowestHealthPercent);
        case StarType::TEAM_COST:
            return std::to_string(battle.TeamCost());
        default:
            // The remaining goals have no running number to show, which callers must tell apart
            // from a text.
            return std::nullopt;
    }
}
