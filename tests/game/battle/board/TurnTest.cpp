// The turn on real frames: the ready turn and its order, the turn timer and its bar, the delayed hint,
// the rewards of drawn links, and the resolving half under its switches.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/particles/ParticleSystem.h"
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

TEST_F(TurnTest, ThreeTimeStealersLeaveATurnOfOneSecond) {
    // Five seconds less three times two would be a turn of -1 s.
    for (int i = 0; i < 3; ++i) AddEnemy(2);
    StartTurns();
    EXPECT_FLOAT_EQ(battle->timeForCurrentTurn(), GameEngine::MIN_TIME_PER_TURN);
    EXPECT_FLOAT_EQ(BarDrained(), 0.8f);
    battle->StartTurn();
    EXPECT_NEAR(battle->timerAction->GetTimeUntil(), 1, 1e-6);
    Seconds(0.9f);
    EXPECT_TRUE(battle->timerAction) << "the turn is still being played";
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
    // Row 4 now holds the top row's symbols, fallen into the gap. They land before the finger goes down:
    // a finger held on a square still falling would find the square above under it once it has landed.
    Seconds(0.5);
    const double left = battle->timerAction->GetTimeUntil();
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
        // As the team's level start sets it.
        team->aoeLinksNeeded = c.noMultiAttack ? HeroManager::NO_AOE_LINKS : HeroManager::AOE_LINKS_NEEDED;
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
        hero->EnableAOEAttack(false);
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

// ---- the resolving half

class PipelineTest : public TurnTest {
protected:
    PipelineTest() {
        hero = AddHero(ColorEnum::Ltblue);
        Probe(hero->gameObject(), &AbilityUser::activeAbilities, "hero",
              {AbilityTrigger::BEFORE_BONUS, AbilityTrigger::BEFORE_ATTACK, AbilityTrigger::BEFORE_TURN});
    }

    // Stops the turn and plays it out, noting when the panel first shows, when pointer input goes to the
    // default state for the heroes' attack and when the next turn is ready, from the stop.
    void StopAndPlay(bool skipHeroTurn, double limit = 20) {
        notes.clear();
        stoppedAt = engine::Time::time();
        battle->StopTurn(skipHeroTurn);
        panelAt = attackAt = readyAt = -1;
        for (double played = 0; played < limit && readyAt < 0; played += kFrame) {
            Frames(1);
            const float now = engine::Time::time() - stoppedAt;
            if (panelAt < 0 && panel->bonusDisplay->activeSelf()) panelAt = now;
            if (attackAt < 0 && StateName() == "default") attackAt = now;
            if (StateName() == "ready") readyAt = now;
        }
    }
    float Since(AbilityTrigger trigger) const { return FirstTimeOf(trigger) - stoppedAt; }

    Hero* hero = nullptr;
    float stoppedAt = 0, panelAt = -1, attackAt = -1, readyAt = -1;
};

TEST_F(PipelineTest, TheResolvingHalfRunsItsStepsAndPausesUnderItsSwitches) {
    struct Case {
        const char* name;
        bool skipHeroTurn = false;
        bool noBonus = false;
        bool noAbilities = false;
        // Seconds from the stop to the bonus abilities; the panel; the gap to the attack abilities.
        float beforeBonus;
        bool panel;
        float toAttack;
        // Growth of the two team-bonus totals.
        float total;
        float unmodified = 0.25f;
    };
    // The board going down (0.5), the charge of the one powered hero (0.5), the pause before the panel
    // (0.75), the count-up of one 4-match link (three rows, each a pop of 0.5 s) and the pause after it
    // (0.5).
    const Case cases[] = {
        {.name = "normal", .beforeBonus = 3.75f, .panel = true, .toAttack = 0.1f, .total = 0.25f},
        {.name = "quick stop",
         .skipHeroTurn = true,
         .beforeBonus = 0.5f,
         .panel = false,
         .toAttack = 0,
         .total = 0.25f},
        {.name = "no bonus",
         .noBonus = true,
         .beforeBonus = 1.0f,
         .panel = false,
         .toAttack = 0.1f,
         .total = 0},
        {.name = "no abilities",
         .noAbilities = true,
         .beforeBonus = 2.75f,
         .panel = true,
         .toAttack = 0.1f,
         .total = 0.25f},
    };
    StartTurns();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        battle->noBonus = c.noBonus;
        battle->noAbilities = c.noAbilities;
        Paint(ROWS);
        Draw(LIGHT_BLUE_FOUR);
        Seconds(1);
        ASSERT_NEAR(hero->turnMultiplier, 1, 1e-5);
        const float total = battle->totalTeamBonusForGame;
        const float unmodified = battle->totalUnmodifiedTeamBonusForGame;
        const int turns = battle->turnsTaken;
        StopAndPlay(c.skipHeroTurn);
        EXPECT_EQ(battle->turnsTaken, turns + 1);
        EXPECT_NEAR(Since(AbilityTrigger::BEFORE_BONUS), c.beforeBonus, 0.05f);
        EXPECT_NEAR(Since(AbilityTrigger::BEFORE_ATTACK) - Since(AbilityTrigger::BEFORE_BONUS), c.toAttack,
                    0.03f);
        EXPECT_EQ(panelAt >= 0, c.panel);
        // The heroes attack after the attack abilities; the next turn's abilities come after that.
        EXPECT_GE(attackAt, Since(AbilityTrigger::BEFORE_ATTACK));
        EXPECT_GT(Since(AbilityTrigger::BEFORE_TURN), attackAt);
        EXPECT_GE(readyAt, Since(AbilityTrigger::BEFORE_TURN));
        EXPECT_EQ(Asked(AbilityTrigger::BEFORE_BONUS).size(), 1u);
        EXPECT_EQ(Asked(AbilityTrigger::BEFORE_ATTACK).size(), 1u);
        EXPECT_NEAR(battle->totalTeamBonusForGame - total, c.total, 1e-5);
        EXPECT_NEAR(battle->totalUnmodifiedTeamBonusForGame - unmodified, c.unmodified, 1e-5);
        EXPECT_NEAR(hero->turnMultiplierBeforeBonus, 1, 1e-5);
        EXPECT_TRUE(grid->lines.empty());
        EXPECT_EQ(grid->baseLineBonus, 1);
    }
}

TEST_F(PipelineTest, ATurnStoppedBeforeAnyLinkStillCountsWithAnEmptyPanel) {
    StartTurns();
    StopAndPlay(false);
    EXPECT_EQ(battle->turnsTaken, 1);
    EXPECT_EQ(battle->totalTeamBonusForGame, 0);
    EXPECT_EQ(battle->totalUnmodifiedTeamBonusForGame, 0);
    EXPECT_GE(panelAt, 0);
    EXPECT_EQ(panel->bonusTwo->text(), "0");
    EXPECT_EQ(panel->bonusFour->text(), "0");
    EXPECT_EQ(panel->finalBonus->text(), "0% Bonus");
    // No powered hero: no charge, so the bonus abilities come 0.5 + 0.75 + 1.5 + 0.5 s after the stop.
    EXPECT_NEAR(Since(AbilityTrigger::BEFORE_BONUS), 3.25f, 0.05f);
}

TEST_F(PipelineTest, TheAverageBonusFollowsTurnsOnlyPastTheFifthLevel) {
    StartTurns();
    for (int level : {5, 6}) {
        SCOPED_TRACE(level);
        PlayCampaignLevel(level);
        users->userData->averageBonus = 1;
        Paint(ROWS);
        Draw(LIGHT_BLUE_FOUR);
        StopAndPlay(true);
        EXPECT_NEAR(users->userData->averageBonus, level > 5 ? 0.2f * 0.25f + 0.8f : 1, 1e-5);
    }
}

// Hits the wall from 100 down to 40 the first time its enemy attacks.
class WallHitAbility : public Ability {
public:
    explicit WallHitAbility(Health& wall) : wall_(wall) {}
    int hits = 0;

protected:
    void Execute(const PendingActionPtr&) override {
        if (hits++ == 0) wall_.damage = 60;
    }

private:
    Health& wall_;
};

TEST_F(PipelineTest, TheLowestWallHealthIsTakenAfterTheEnemiesTurn) {
    Enemy* enemy = AddEnemy();
    auto hit = std::make_shared<WallHitAbility>(*wall);
    AbilityData& record = records.emplace_back();
    record.trigger = AbilityTrigger::AFTER_THIS_ENEMY_ATTACK;
    hit->data = &record;
    hit->owner = enemy->GetComponent<AbilityUser>();
    StartTurns();

    // Half down with 20 pending: the repair comes first, so the turn notes 0.7, not 0.5.
    wall->damage = 50;
    wall->heal = 20;
    enemy->GetComponent<AbilityUser>()->enemyAbilities.clear();
    StopAndPlay(false);
    EXPECT_NEAR(battle->lowestHealthPercent, 0.7f, 1e-5);

    // The enemy's attack takes it to 40%, noted at the end of that turn.
    enemy->GetComponent<AbilityUser>()->enemyAbilities.push_back(hit);
    wall->damage = 0;
    StopAndPlay(false);
    EXPECT_EQ(hit->hits, 1);
    EXPECT_NEAR(battle->lowestHealthPercent, 0.4f, 1e-5);

    // Repaired to 60% the turn after, the lowest stays.
    wall->heal = 20;
    StopAndPlay(false);
    EXPECT_EQ(wall->damage, 40);
    EXPECT_NEAR(battle->lowestHealthPercent, 0.4f, 1e-5);
}

TEST_F(PipelineTest, WhenTheLastWaveIsGoneTheTurnLeadsToTheWinAndInputNeverReturns) {
    StartTurns();
    // The heroes have destroyed the last wave.
    levels->currentWave = 2;
    levels->liveEnemies.clear();
    StopAndPlay(false, 8);
    EXPECT_LT(readyAt, 0);
    EXPECT_TRUE(battle->gameOver);
    EXPECT_TRUE(Asked(AbilityTrigger::BEFORE_TURN).empty());
}

TEST_F(PipelineTest, AStopAfterTheLevelEndedOrASecondStopIsIgnored) {
    StartTurns();
    battle->StopTurn(false);
    battle->StopTurn(false);
    EXPECT_EQ(battle->turnsTaken, 1);
    PlayUntilReady();
    battle->gameOver = true;
    battle->StopTurn(false);
    EXPECT_EQ(battle->turnsTaken, 1);
    EXPECT_EQ(StateName(), "ready");
}

}  // namespace
