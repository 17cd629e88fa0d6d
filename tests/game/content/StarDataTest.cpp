// Star goals: each kind judged on battle statistics, with its goal text and progress text.
#include <gtest/gtest.h>

#include "game/battle/board/GameEngine.h"
#include "game/content/StarData.h"
#include "tests/game/content/ContentFixture.h"

// Judges star goals against hand-made battle statistics and then against a live battle engine. The
// constructor makes three bots whose colours, species and costs are picked so that the two reds
// pass the team goals and a red with a green fails most of them. The static helpers build a goal
// from its type and limits, and the tests ask it for its description, its verdict and its progress
// text. Goals take a Battle as argument, or with no argument read the GameEngine in play.
class StarDataTest : public ContentFixture {
protected:
    StarDataTest() {
        red1 = AddBot("red1", ColorEnum::Red);
        red2 = AddBot("red2", ColorEnum::Red);
        green = AddBot("green", ColorEnum::Green);
        red1->species = red2->species = CharacterSpecies::SENTINEL;
        green->species = CharacterSpecies::VERDANT;
        red1->cost = 12;
        red2->cost = 13;
        green->cost = 20;
    }

    // The limits default to 0, so a kind without a limit needs only its type. Turn and cost goals
    // carry theirs in int1, bonus and health goals in float1, where 0.5 stands for 50%.
    static StarData Goal(StarType type, int int1 = 0, float float1 = 0) {
        StarData goal;
        goal.type = type;
        goal.int1 = int1;
        goal.float1 = float1;
        return goal;
    }
    // ColorEnum::None as the second colour leaves a goal of one colour, and its text then names
    // just that one.
    static StarData Colors(ColorEnum color1, ColorEnum color2) {
        StarData goal = Goal(StarType::LIMITED_COLORS);
        goal.color1 = color1;
        goal.color2 = color2;
        return goal;
    }
    static StarData Family(CharacterSpecies species) {
        StarData goal = Goal(StarType::ONE_FAMILY);
        goal.species1 = species;
        return goal;
    }

    CharacterData *red1 = nullptr, *red2 = nullptr, *green = nullptr;
};

TEST_F(StarDataTest, EachKindIsJudgedOnTheBattleStatistics) {
    StarData::Battle reds;
    reds.turnsTaken = 10;
    reds.totalTeamBonusForGame = 5;  // average extra bonus 0.5
    reds.lowestHealthPercent = 0.25f;
    reds.team = {red1, red2};
    // Starts as a copy of reds, so the bonus total stays 5 while the turns rise to 11. The average
    // is then 5 / 11, about 0.4545, which misses a goal of 0.5 but meets one of 0.45.
    StarData::Battle mixed = reds;
    mixed.turnsTaken = 11;
    mixed.lowestHealthPercent = 1;
    mixed.abilitiesUsed = 2;
    mixed.didLinkRepair = true;
    mixed.team = {red1, green};
    // Keeps the defaults apart from one turn, which gives the average a divisor: 0 / 1 is 0 and
    // misses both bonus goals. With no bots there is no cost, colour or species to break a team
    // goal.
    StarData::Battle empty;
    empty.turnsTaken = 1;

    struct Case {
        StarData goal;
        const char* text;
        bool reds, mixed, empty;
    };
    // The limits are inclusive, and reds sits right on them: 10 turns, average 0.5, health 0.25
    // and cost 12 + 13 = 25. The mixed team costs 12 + 20 = 32 and fails. An unknown type has an
    // empty text and is never fulfilled, not even by the empty battle.
    const Case cases[] = {
        {Goal(StarType::WIN), "Beat the level!", true, true, true},
        {Goal(StarType::TURNS, 10), "Win in 10 turns!", true, false, true},
        {Goal(StarType::AVG_BONUS, 0, 0.5f), "50% average bonus!", true, false, false},
        {Goal(StarType::AVG_BONUS, 0, 0.45f), "45% average bonus!", true, true, false},
        {Goal(StarType::MAINTAIN_HEALTH, 0, 1), "Never get attacked", false, true, true},
        {Goal(StarType::MAINTAIN_HEALTH, 0, 0.25f), "Stay above 25% force field!", true, true, true},
        {Goal(StarType::TEAM_COST, 25), "Team weight of 25 or less", true, false, true},
        {Goal(StarType::NO_ABILITIES), "Don't use abilities!", true, false, true},
        {Goal(StarType::NO_LINK_REPAIR), "Never link .ch.!", true, false, true},
        {Colors(ColorEnum::Red, ColorEnum::None), "Use only .cr. bots!", true, false, true},
        {Colors(ColorEnum::Green, ColorEnum::Red), "Use only .cg./.cr. bots!", true, true, true},
        {Family(CharacterSpecies::SENTINEL), "Use only Sentinels!", true, false, true},
        {Goal(static_cast<StarType>(42)), "", false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.goal.description(), c.text);
        EXPECT_EQ(c.goal.Fulfilled(reds), c.reds) << c.text;
        EXPECT_EQ(c.goal.Fulfilled(mixed), c.mixed) << c.text;
        EXPECT_EQ(c.goal.Fulfilled(empty), c.empty) << c.text;
    }
}

TEST_F(StarDataTest, ProgressTextsShowTheValueReached) {
    StarData::Battle battle;
    battle.turnsTaken = 8;
    battle.totalTeamBonusForGame = 2;
    // 0.125 is exact in binary, so this is a true tie; rounding halves up would show 13%.
    battle.lowestHealthPercent = 0.125f;  // 12.5 rounds to the even 12
    battle.team = {red1, green};
    EXPECT_EQ(Goal(StarType::TURNS).ProgressText(battle), "8");
    EXPECT_EQ(Goal(StarType::AVG_BONUS).ProgressText(battle), "25%");
    EXPECT_EQ(Goal(StarType::MAINTAIN_HEALTH).ProgressText(battle), "12%");
    EXPECT_EQ(Goal(StarType::TEAM_COST).ProgressText(battle), "32");
    // Kinds without a value to show return no text at all, which differs from the empty string
    // that a bonus goal gives below.
    EXPECT_EQ(Goal(StarType::WIN).ProgressText(battle), std::nullopt);
    EXPECT_EQ(Goal(StarType::NO_ABILITIES).ProgressText(battle), std::nullopt);
    // No bonus at all reads as an empty text.
    battle.totalTeamBonusForGame = 0;
    EXPECT_EQ(Goal(StarType::AVG_BONUS).ProgressText(battle), "");
    // Before any turn has ended there is no average to show or to meet.
    battle.turnsTaken = 0;
    // The bonus goes back to 2 so that the missing turns alone decide the result. Dividing 2 by 0
    // turns as floats would give infinity, which would meet any goal.
    battle.totalTeamBonusForGame = 2;
    EXPECT_EQ(Goal(StarType::AVG_BONUS).ProgressText(battle), "");
    EXPECT_FALSE(Goal(StarType::AVG_BONUS, 0, 0.5f).Fulfilled(battle));
}

TEST_F(StarDataTest, TheBattleJustWonIsReadFromTheBattleEngine) {
    // The engine is not handed to the goals; the calls without an argument have to find it
    // themselves. Turn 11 misses the limit of 10, and setting it to 10 flips the verdict, so the
    // statistics are read anew on each call.
    GameEngine* battle = engine::Object::Create("Battle")->AddComponent<GameEngine>();
    battle->turnsTaken = 11;
    battle->didLinkRepair = true;
    EXPECT_FALSE(Goal(StarType::TURNS, 10).Fulfilled());
    EXPECT_FALSE(Goal(StarType::NO_LINK_REPAIR).Fulfilled());
    battle->turnsTaken = 10;
    EXPECT_TRUE(Goal(StarType::TURNS, 10).Fulfilled());
    EXPECT_EQ(Goal(StarType::TURNS, 10).ProgressText(), "10");
}
