// The turn on real frames: the ready turn and its order, the turn timer and its bar, the delayed hint,
// the rewards of drawn links, and the resolving half under its switches.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/particles/ParticleSystem.h"
#include "game/battle/board/TurnSeams.h"
#include "game/player/UserData.h"
#include "game/presentation/ObjectPool.h"
#include "tests/game/battle/board/TurnFixture.h"

namespace {

// Rows from the top; the bottom row is row 0. Every row is a different colour, so that each link of one
// row is a 4-match of that colour.
const std::vector<std::string> ROWS = {"dddddd", "pppppp", "gggggg", "rrrrrr", "hhhhhh", "llllll"};
const std::vector<std::pair<int, int>> LIGHT_BLUE_FOUR = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
const std::vector<std::pair<int, int>> HEART_FOUR = {{0, 1}, {1, 1}, {2, 1}, {3, 1}};

// No two squares three steps or one step apart share a colour: the board holds no link at all.
std::vector<std::string> NoLinkBoard() {
    const std::string colours = "lgdrph";
    std::vector<std::string> rows;
    for (int line = 0; line < 6; ++line) {
        const int row = 5 - line;
        std::string text;
        for (int col = 0; col < 6; ++col) text += colours[(col + 3 * row) % 6];
        rows.push_back(text);
    }
    return rows;
}

class TurnTest : public TurnFixture {
protected:
    // The loose symbols now on the flying layer.
    int FlyingSymbols() const {
        int count = 0;
        engine::Object* layer = flying->flyingIconsParent.Get();
        for (int i = 0; i < layer->childCount(); ++i)
            if (layer->GetChild(i)->GetComponent<ColorSquare>()) ++count;
        return count;
    }
    int Banners() const {
        int count = 0;
        engine::Object* layer = flying->flyingIconsParent.Get();
        for (int i = 0; i < layer->childCount(); ++i)
            if (layer->GetChild(i)->name == "MultiAttack") ++count;
        return count;
    }
    int BurstsPlaying() const { return effects->GetObjectPool(battle->particleBurstPrefab)->inUseCount(); }
    int FourOfAKindPlaying() const {
        return effects->GetObjectPool(battle->fourOfAKindParticlePrefab)->inUseCount();
    }
};

TEST_F(TurnTest, TheTimerRunsTheBaseAndExtraTimeLessStolenSecondsAndTheBarShowsTheTheft) {
    levels->levelData->extraTime = 2;
    AddEnemy(1);
    StartTurns();
    ASSERT_EQ(StateName(), "ready");
    EXPECT_FLOAT_EQ(battle->timeForCurrentTurn(), 6);
    EXPECT_FALSE(battle->timerAction);
    EXPECT_NEAR(BarDrained(), 1.0f / 7, 1e-4);

    battle->StartTurn();
    EXPECT_NEAR(battle->timerAction->GetTimeUntil(), 6, 1e-6);
    // Granted bonus time longer than the theft leaves the bar full at the start of a turn.
    battle->bonusTime = 3;
    battle->UpdateStartTimerPosition();
    EXPECT_FLOAT_EQ(BarDrained(), 0);
}

TEST_F(TurnTest, TheBarDrainsWhileDrawingRunningAheadOfTheTimerAndHidesWhenTheTurnStops) {
    StartTurns();
    Paint(ROWS);
    Draw(LIGHT_BLUE_FOUR);
    ASSERT_TRUE(battle->timerAction);
    ASSERT_EQ(StateName(), "draw");
    // The bar measures against the base time; the link's bonus time first refills it.
    const float bonus = grid->lines.back()->GetBonusTime();
    Seconds(bonus + 2);
    const double left = battle->timerAction->GetTimeUntil();
    EXPECT_NEAR(BarDrained(), 1 - (left - 0.3) / 5, 0.02);
    EXPECT_TRUE(battle->timerBarFill->gameObject()->activeSelf());

    // Empty, and hidden, a moment before the turn ends.
    Seconds(left - 0.2);
    EXPECT_FALSE(battle->turnStopped);
    EXPECT_FALSE(battle->timerBarFill->gameObject()->activeSelf());
    Seconds(0.3);
    EXPECT_TRUE(battle->turnStopped);
    EXPECT_FALSE(battle->timerBarFill->gameObject()->activeSelf());
}

TEST_F(TurnTest, TheHintComesTwoSecondsIntoTheReadyTurnUnlessSuppressedOrALinkIsMadeOrBeingDrawn) {
    struct Case {
        const char* name;
        bool supressHints = false;
        // A link drawn within the two seconds, or one still under the finger at two seconds.
        bool linkMade = false;
        bool drawing = false;
        bool hint;
    };
    const Case cases[] = {
        {.name = "ready and idle", .hint = true},
        {.name = "hints suppressed", .supressHints = true, .hint = false},
        {.name = "a link was made", .linkMade = true, .hint = false},
        {.name = "a link is being drawn", .drawing = true, .hint = false},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last case's hint, still due, goes.
        timer->ClearActions();
        battle->supressHints = c.supressHints;
        if (first)
            StartTurns();
        else
            PlayTurnAfterStop();
        first = false;
        Paint(ROWS);
        if (c.linkMade) Draw(LIGHT_BLUE_FOUR);
        if (c.drawing) Run("P02 M12");
        Seconds(1.8);
        EXPECT_TRUE(grid->_cachedHint.empty());
        Seconds(0.3);
        EXPECT_EQ(!grid->_cachedHint.empty(), c.hint);
        Release();
        Frames(2);
    }
}

TEST_F(TurnTest, AHintDueMidDragLeavesTheSquaresUnderTheFinger) {
    // The search finds no link on this board and would deal it again.
    StartTurns();
    Paint(NoLinkBoard());
    Run("P00 M10");
    ASSERT_EQ(DrawnCells().size(), 2u);
    Seconds(2.2);
    EXPECT_EQ(Picture(), NoLinkBoard());
    EXPECT_EQ(DrawnCells().size(), 2u);

    // Without a finger on the board the same search deals it again.
    Release();
    Frames(2);
    battle->StopTurn(false);
    PlayUntilReady();
    Paint(NoLinkBoard());
    Seconds(2.2);
    EXPECT_NE(Picture(), NoLinkBoard());
}

TEST_F(TurnTest, TheTimerFiringMidDragStopsTheTurnOnReleaseOnce) {
    StartTurns();
    Paint(ROWS);
    Draw(LIGHT_BLUE_FOUR);
    const double left = battle->timerAction->GetTimeUntil();
    // Row 4 now holds the top row's symbols, fallen into the gap.
    Run("P04 M14");
    Seconds(left + 0.5);
    EXPECT_TRUE(battle->timeDone);
    EXPECT_FALSE(battle->timerAction);
    EXPECT_FALSE(battle->turnStopped);
    EXPECT_EQ(battle->turnsTaken, 0);
    Run("M24 M34 U");
    EXPECT_TRUE(battle->turnStopped);
    EXPECT_EQ(battle->turnsTaken, 1);
    EXPECT_EQ(grid->lines.size(), 2u);
    PlayUntilReady();
    Seconds(8);
    EXPECT_EQ(battle->turnsTaken, 1);
    EXPECT_EQ(StateName(), "ready");
}

TEST_F(TurnTest, AStoppedTurnsTimerNeverStopsALaterTurn) {
    battle->stopTurnAfterBlueLink = true;
    StartTurns();
    Paint(ROWS);
    Draw(LIGHT_BLUE_FOUR);
    PlayTurnOut();
    ASSERT_EQ(battle->turnsTaken, 1);
    // The first turn's timer comes due during this ready turn.
    Seconds(8);
    EXPECT_EQ(battle->turnsTaken, 1);
    EXPECT_EQ(StateName(), "ready");
}

TEST_F(TurnTest, TheFirstTurnAloneRaisesBeforeFirstTurnAndItComesBeforeBeforeTurn) {
    Hero* hero = AddHero(ColorEnum::Red);
    const std::vector<AbilityTrigger> triggers = {AbilityTrigger::BEFORE_FIRST_TURN,
                                                  AbilityTrigger::BEFORE_TURN};
    Probe(hero->gameObject(), &AbilityUser::activeAbilities, "hero", triggers);
    Probe(AddEnemy()->gameObject(), &AbilityUser::enemyAbilities, "enemy", triggers);
    StartTurns();
    std::vector<std::string> order;
    for (const TriggerNote& note : notes)
        if (note.trigger == AbilityTrigger::BEFORE_FIRST_TURN || note.trigger == AbilityTrigger::BEFORE_TURN)
            order.push_back(note.who + " " + AbilityTriggerName(note.trigger));
    EXPECT_EQ(order, (std::vector<std::string>{"hero BEFORE_FIRST_TURN", "enemy BEFORE_FIRST_TURN",
                                               "hero BEFORE_TURN", "enemy BEFORE_TURN"}));

    notes.clear();
    battle->StopTurn(false);
    PlayUntilReady();
    EXPECT_TRUE(Asked(AbilityTrigger::BEFORE_FIRST_TURN).empty());
    EXPECT_EQ(Asked(AbilityTrigger::BEFORE_TURN), (std::vector<std::string>{"hero", "enemy"}));
}

TEST_F(TurnTest, LinksAreRewardedByTheirColourAndMatches) {
    struct Case {
        const char* name;
        std::vector<std::string> board = ROWS;
        std::vector<std::pair<int, int>> link = LIGHT_BLUE_FOUR;
        std::vector<ColorEnum> heroes = {ColorEnum::Ltblue, ColorEnum::Ltblue, ColorEnum::Red};
        // The first hero is stunned.
        bool stunned = false;
        // Outcome.
        std::vector<float> power;
        int symbols;
        int bursts;
        int fourOfAKind;
        const char* sound;
    };
    const Case cases[] = {
        {.name = "a light-blue 4-match feeds both light-blue heroes",
         .power = {1.0f, 1.0f, 0},
         .symbols = 8,
         .bursts = 4,
         .fourOfAKind = 4,
         .sound = "clip4Link"},
        {.name = "a 2-match sends its two ends",
         .board = {"dddddd", "pppppp", "gggggg", "rrrrrr", "rgrrrr", "llrlll"},
         .link = {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
         .heroes = {ColorEnum::Ltblue},
         .power = {0.1f},
         .symbols = 2,
         .bursts = 2,
         .fourOfAKind = 0,
         .sound = "clip2Link"},
        {.name = "a stunned hero of the colour gets nothing",
         .heroes = {ColorEnum::Ltblue, ColorEnum::Ltblue},
         .stunned = true,
         .power = {0, 1.0f},
         .symbols = 4,
         .bursts = 4,
         .fourOfAKind = 4,
         .sound = "clip4Link"},
        {.name = "no hero of the colour: bursts and sound, no symbols",
         .heroes = {ColorEnum::Red},
         .power = {0},
         .symbols = 0,
         .bursts = 4,
         .fourOfAKind = 4,
         .sound = "clip4Link"},
    };
    StartTurns();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto& member : team->heroes) engine::Object::Destroy(member->gameObject());
        team->heroes.clear();
        for (ColorEnum color : c.heroes) AddHero(color);
        if (c.stunned) team->heroes[0]->gameCharacter->SetStunnedTurns(2);
        Paint(c.board);
        Seconds(1);
        engine::Audio::Current().silent()->ClearCalls();

        Draw(c.link);
        ASSERT_EQ(grid->lines.size(), 1u);
        EXPECT_EQ(SoundsOf(c.sound), 1);
        EXPECT_EQ(SoundsOf(c.sound == std::string("clip4Link") ? "clip2Link" : "clip4Link"), 0);
        EXPECT_EQ(BurstsPlaying(), c.bursts);
        EXPECT_EQ(FourOfAKindPlaying(), c.fourOfAKind);
        Frames(2);
        EXPECT_EQ(FlyingSymbols(), c.symbols);
        for (size_t i = 0; i < c.heroes.size(); ++i)
            EXPECT_EQ(team->heroes[i]->pendingMatches, c.power[i] > 0 ? 1 : 0) << i;
        Seconds(0.8);
        for (size_t i = 0; i < c.heroes.size(); ++i) {
            EXPECT_NEAR(team->heroes[i]->turnMultiplier, c.power[i], 1e-5) << i;
            EXPECT_EQ(team->heroes[i]->numMatches, c.power[i] > 0 ? 1 : 0) << i;
            EXPECT_EQ(team->heroes[i]->pendingMatches, 0) << i;
        }
        EXPECT_EQ(FlyingSymbols(), 0);
        battle->StopTurn(false);
        PlayUntilReady();
        for (size_t i = 0; i < c.heroes.size(); ++i) EXPECT_EQ(team->heroes[i]->turnMultiplier, 0) << i;
    }
}

TEST_F(TurnTest, TheMultiAttackBannerMarksTheLinkThatBringsAHeroExactlyToFive) {
    struct Case {
        const char* name;
        bool noMultiAttack = false;
        // Links of the hero's colour already arrived and still flying.
        int arrived;
        int flying;
        int banners;
    };
    const Case cases[] = {
        {.name = "three arrived and one in flight: the next link", .arrived = 3, .flying = 1, .banners = 1},
        {.name = "five already: past the threshold", .arrived = 5, .flying = 0, .banners = 0},
        {.name = "three: one short", .arrived = 3, .flying = 0, .banners = 0},
        {.name = "no multi-attack on the level",
         .noMultiAttack = true,
         .arrived = 3,
         .flying = 1,
         .banners = 0},
    };
    Hero* hero = AddHero(ColorEnum::Ltblue);
    StartTurns();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        battle->noMultiAttack = c.noMultiAttack;
        Paint(ROWS);
        hero->numMatches = c.arrived;
        hero->pendingMatches = c.flying;
        engine::Audio::Current().silent()->ClearCalls();
        Draw(LIGHT_BLUE_FOUR);
        EXPECT_EQ(Banners(), c.banners);
        EXPECT_EQ(
            SoundsOf("clipMultiAttack1") + SoundsOf("clipMultiAttack2") + SoundsOf("clipMultiAttackRare"),
            c.banners);
        // The banner floats away; the multi-attack itself comes with the link's last symbol.
        EXPECT_FALSE(hero->aoeBonus);
        Seconds(2.5);
        EXPECT_EQ(Banners(), 0);
        EXPECT_EQ(hero->aoeBonus, c.arrived + 1 >= 5 && !c.noMultiAttack);
        battle->StopTurn(false);
        PlayUntilReady();
    }
}

TEST_F(TurnTest, AHeartLinkRepairsAsItsSymbolsArriveAndBouncesOffAFrozenWall) {
    AddHero(ColorEnum::Ltblue);
    wall->recovery = 10;
    StartTurns();
    Paint({"dddddd", "pppppp", "gggggg", "rrrrrr", "hdhhrr", "llllll"});
    Draw({{0, 1}, {1, 1}, {2, 1}, {3, 1}});
    ASSERT_EQ(grid->lines.back()->GetMatches(), 3);
    EXPECT_EQ(FlyingSymbols(), 3);
    std::vector<float> repairs;
    for (int frame = 0; frame < 60; ++frame) {
        if (repairs.empty() || repairs.back() != wall->heal) repairs.push_back(wall->heal);
        Frames(1);
    }
    EXPECT_EQ(repairs, (std::vector<float>{0, 0.5f, 1.0f, 2.5f}));
    EXPECT_TRUE(battle->didLinkRepair);
    EXPECT_EQ(team->heroes[0]->turnMultiplier, 0);
    battle->StopTurn(false);
    PlayUntilReady();

    battle->didLinkRepair = false;
    wall->SetFrozenTurns(3);
    Paint(ROWS);
    Draw(HEART_FOUR);
    Seconds(0.5);
    EXPECT_TRUE(battle->didLinkRepair);
    EXPECT_EQ(wall->heal, 0);
    // Each symbol bounces off as a new one, flying up and away from the repair label.
    EXPECT_GE(FlyingSymbols(), 1);
    Seconds(1);
    EXPECT_EQ(wall->heal, 0);
    EXPECT_EQ(FlyingSymbols(), 0);
}

TEST_F(TurnTest, WithoutHeroesNoSymbolsFlyNotEvenToTheWall) {
    AddHero(ColorEnum::Ltblue);
    battle->noHeroes = true;
    wall->recovery = 10;
    StartTurns();
    Paint(ROWS);
    Draw(LIGHT_BLUE_FOUR);
    Draw(HEART_FOUR);
    Frames(2);
    EXPECT_EQ(FlyingSymbols(), 0);
    Seconds(1);
    EXPECT_EQ(team->heroes[0]->turnMultiplier, 0);
    EXPECT_EQ(wall->heal, 0);
}

TEST_F(TurnTest, ALightBlueLinkEndsTheTurnOnceItsSymbolsHaveArrived) {
    struct Case {
        const char* name;
        bool blue = false;
        bool purple = false;
        std::vector<std::pair<int, int>> link;
        bool stops;
    };
    const std::vector<std::pair<int, int>> purpleFour = {{0, 4}, {1, 4}, {2, 4}, {3, 4}};
    const Case cases[] = {
        {.name = "light blue, blue stop", .blue = true, .link = LIGHT_BLUE_FOUR, .stops = true},
        {.name = "purple, blue stop", .blue = true, .link = purpleFour, .stops = false},
        {.name = "purple, purple stop", .purple = true, .link = purpleFour, .stops = true},
        {.name = "light blue, no stop", .link = LIGHT_BLUE_FOUR, .stops = false},
    };
    AddHero(ColorEnum::Ltblue);
    AddHero(ColorEnum::Purple);
    StartTurns();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        battle->stopTurnAfterBlueLink = c.blue;
        battle->stopTurnAfterPurpleLink = c.purple;
        const int turns = battle->turnsTaken;
        Paint(ROWS);
        Draw(c.link);
        EXPECT_FALSE(battle->turnStopped);
        Seconds(0.8);
        EXPECT_EQ(battle->turnStopped, c.stops);
        if (!c.stops) battle->StopTurn(false);
        PlayUntilReady();
        EXPECT_EQ(battle->turnsTaken, turns + 1);
    }
}

}  // namespace
