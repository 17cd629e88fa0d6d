// The lessons of levels 2 to 6 in the game's battle scene on the shipped content, each played from its
// start to the win by a finger that follows the steps: their texts, arrows and board pictures, and the
// switches each one turns on and off on the way.
#include <gtest/gtest.h>

#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <iterator>

#include "engine/ui/UiSystem.h"
#include "game/abilities/AbilityBar.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/Health.h"
#include "game/battle/combat/StatusEffect.h"
#include "game/player/UserHeroData.h"
#include "game/tutorials/ShieldTutorial.h"
#include "game/tutorials/Tutorial2.h"
#include "game/tutorials/Tutorial3.h"
#include "game/tutorials/Tutorial5.h"
#include "game/tutorials/Tutorial6.h"
#include "game/tutorials/TutorialBattle.h"
#include "tests/game/tutorials/LessonSceneFixture.h"

namespace {

class LevelScriptsTest : public LessonSceneFixture {
protected:
    std::vector<int> EnemyMaxHealth() const {
        std::vector<int> found;
        for (const auto& enemy : scene->levels->GetLiveEnemies())
            found.push_back(enemy->GetComponent<Health>()->maxHealth);
        return found;
    }
    std::vector<int> Countdowns() const {
        std::vector<int> found;
        for (const auto& enemy : scene->levels->GetLiveEnemies()) found.push_back(enemy->turnsLeft());
        return found;
    }
    // The reminder of the last wave: the board hides under the tip with an arrow at each charged bar, and
    // opening the ability popup ends it and the script.
    void AnswerTheAbilitiesReminder() {
        ASSERT_TRUE(PlayUntil([this] { return StepText() == Tutorial::ABILITIES_REMINDER; }, 240))
            << Status();
        EXPECT_EQ(scene->levels->currentWave, scene->levels->levelData->realNumWaves() - 1);
        Frames(20);
        EXPECT_EQ(VisibleBoard(), Hidden(Grid::rows, Grid::cols));
        Hero* charged = ChargedHero();
        ASSERT_NE(charged, nullptr);
        EXPECT_FALSE(Pointers("FocusArrow").empty());
        for (const std::string& caption : Pointers("FocusArrow")) EXPECT_EQ(caption, "Ability");
        engine::Pointer::Tap(ScreenOf(charged->gameObject()));
        Frames(5);
        EXPECT_NE(AbilityTip::currentTip.Get(), nullptr);
        EXPECT_EQ(tutorials()->tutorial, nullptr);
        EXPECT_TRUE(AllShow());
        AbilityTip::Hide();
    }
    // The first hero's ability charged now, as links would charge it by the last wave; nothing uses it
    // before then.
    void ChargeForTheLastWave() {
        Hero* hero = TutorialBattle::FirstHero();
        ASSERT_NE(hero, nullptr);
        Ability* ability = hero->GetComponent<AbilityUser>()->firstActiveAbility();
        ASSERT_NE(ability, nullptr);
        ability->SetChargeNeeded(0);
    }
    void ExpectWonWith(const std::vector<std::string>& bots) {
        const std::string level = scene->levels->levelData->name;
        ASSERT_TRUE(PlayToWin()) << Status();
        ASSERT_TRUE(WaitFor([this] { return BetweenLevels(); }, 20));
        EXPECT_EQ(tutorials()->tutorial, nullptr);
        const std::shared_ptr<UserData> saved = SavedRecord();
        ASSERT_NE(saved, nullptr);
        EXPECT_NE(saved->GetCompletedLevel(level), nullptr);
        for (const std::string& bot : bots) EXPECT_TRUE(saved->HasHero(bot)) << bot;
    }
};

TEST_F(LevelScriptsTest, LevelTwoStrikesBeforeTheFirstLinkEndsTurnsOnBlueOrPurpleThenTimesTheNextWave) {
    ASSERT_TRUE(Open("Level_1_1_2"));
    ASSERT_TRUE(UntilStepText("Badbots attack your\n<b>FORCE FIELD</b>"));
    EXPECT_EQ(ScriptId(), "Tutorial2");
    EXPECT_EQ(Grid::rows, 4);
    EXPECT_EQ(Grid::cols, 4);
    EXPECT_TRUE(scene->battle->noAbilities);
    Frames(30);
    EXPECT_EQ(VisibleBoard(), Hidden(4, 4));
    EXPECT_TRUE(Timer::instance()->paused);
    EXPECT_EQ(Pointers("FocusArrow"), std::vector<std::string>{"Health"});
    ExpectDialogBesideBoard(0, 190);
    SaveShot("tutorial2_step1");
    const int wallBefore = scene->wall->currentHealth();

    // Closing the story: the badbots strike at once, with 6 health each.
    TapAnywhere();
    ASSERT_TRUE(UntilStepText("Knock them out before they knock you out!", 20));
    EXPECT_LT(scene->wall->currentHealth(), wallBefore);
    for (int health : EnemyMaxHealth()) EXPECT_EQ(health, Tutorial2::FIRST_WAVE_HEALTH);
    EXPECT_EQ(Pointers("FocusArrow"), std::vector<std::string>{"Health"});
    EXPECT_TRUE(Timer::instance()->paused);
    ASSERT_TRUE(UntilBoardTakesLinks());
    EXPECT_TRUE(AllShow());
    // The dialog waits for a link and no tap closes it: a tap on it where the help button lies is the
    // help button's, as before the dialog came.
    {
        const engine::Object* help = scene->battle->helpButton.Get();
        const engine::Object* taker = engine::UiSystem::Current().Raycast(ScreenOf(help)).object.Get();
        EXPECT_TRUE(taker && (taker == help || taker->IsChildOf(help)))
            << "the tap goes to " << (taker ? taker->name : "nothing");
    }

    // Green, red and dark-blue links leave the turn running; a light-blue or purple one ends it.
    const Link other = PickVisibleLink({ColorEnum::Green, ColorEnum::Red, ColorEnum::Dkblue});
    ASSERT_FALSE(other.empty());
    const ColorEnum otherColor = Square(other[0])->state.color;
    if (otherColor != ColorEnum::Ltblue && otherColor != ColorEnum::Purple) {
        Draw(other);
        ASSERT_TRUE(UntilBoardTakesLinks());
        EXPECT_FALSE(scene->battle->turnStopped) << "a link of another colour";
        EXPECT_NE(scene->battle->timerAction, nullptr) << "the link was taken";
    }
    const int turns = scene->battle->turnsTaken;
    ASSERT_TRUE(PlayUntil([this, turns] { return scene->battle->turnsTaken > turns; }, 60,
                          {ColorEnum::Ltblue, ColorEnum::Purple}))
        << Status();

    // The next wave: timed turns, bonus time, badbots of 40 health.
    ASSERT_TRUE(PlayUntil([this] { return StepText() == "Use bonus time to make extra links!"; }, 240,
                          {ColorEnum::Ltblue, ColorEnum::Purple}))
        << Status();
    EXPECT_EQ(scene->levels->currentWave, 1);
    EXPECT_EQ(Pointers("FocusArrow"), std::vector<std::string>{"Bonus Time"});
    for (int health : EnemyMaxHealth()) EXPECT_EQ(health, Tutorial2::SECOND_WAVE_HEALTH);
    EXPECT_FALSE(Timer::instance()->paused);
    EXPECT_FALSE(scene->battle->stopTurnAfterBlueLink);
    EXPECT_FALSE(scene->battle->noBonus);
    Frames(20);
    SaveShot("tutorial2_step5");
    ASSERT_TRUE(PlayUntil([this] { return StepText() == "Make bonus links until time runs out!"; }, 30))
        << Status();
    EXPECT_EQ(Pointers("FocusArrow"), std::vector<std::string>{"Bonus Time"});
    ASSERT_TRUE(PlayUntil([this] { return tutorials()->tutorial == nullptr; }, 60)) << Status();

    // The lesson's three bots come out of its one crate as a choice: none is granted before the pick, the
    // one picked is saved at once.
    ExpectWonWith({});
    for (const char* bot : Tutorial2::REWARD_BOTS) EXPECT_FALSE(SavedRecord()->HasHero(bot)) << bot;
    PlayThroughTheRewards();
    const std::shared_ptr<UserData> saved = SavedRecord();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(std::count_if(std::begin(Tutorial2::REWARD_BOTS), std::end(Tutorial2::REWARD_BOTS),
                            [&saved](const char* bot) { return saved->HasHero(bot); }),
              1);
}

TEST_F(LevelScriptsTest, LevelThreeChargesViewsAndUsesAnAbilityThenTargetsABadbot) {
    ASSERT_TRUE(Open("Level_1_1_3"));
    ASSERT_TRUE(UntilStepText("Each nanobot has a special ability"));
    EXPECT_EQ(ScriptId(), "Tutorial3");
    Frames(20);
    EXPECT_EQ(VisibleBoard(), Hidden(4, 4));
    TapAnywhere();

    ASSERT_TRUE(UntilStepText("Tap to view ability"));
    Frames(20);
    EXPECT_EQ(Pointers("FocusArrow"), std::vector<std::string>{"Ability"});
    ExpectDialogBesideBoard(66, 241);
    Hero* hero = TutorialBattle::FirstHero();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(ChargedHero(), hero);
    SaveShot("tutorial3_step2");
    engine::Pointer::Tap(ScreenOf(hero->gameObject()));
    Frames(10);

    // The popup cannot be closed: only its "Use" goes on.
    AbilityTip* tip = AbilityTip::currentTip.Get();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->cannotClose);
    EXPECT_FALSE(tip->closeButton->activeSelf());
    EXPECT_EQ(Pointers("FocusArrow"), std::vector<std::string>{""});
    engine::Pointer::Tap({6, 6});
    Frames(10);
    EXPECT_EQ(AbilityTip::currentTip.Get(), tip);
    engine::Pointer::Tap(ScreenOf(tip->useButton->gameObject()));
    Frames(5);
    EXPECT_EQ(tutorials()->currentStep, nullptr);
    EXPECT_EQ(ScriptId(), "Tutorial3");

    // The next wave: the second badbot is to be tapped.
    ASSERT_TRUE(PlayUntil([this] { return StepText() == "TIP: Tap on a badbot to <b>TARGET</b> it."; }, 240))
        << Status();
    Frames(20);
    ASSERT_GE(scene->levels->GetLiveEnemies().size(), 2u);
    EXPECT_EQ(Pointers("FocusArrow"), std::vector<std::string>{"Tap"});
    SaveShot("tutorial3_step4");
    Enemy* second = scene->levels->GetLiveEnemies()[1].Get();
    engine::Pointer::Tap(ScreenOf(TutorialBattle::PictureOf(second)));
    Frames(5);
    EXPECT_EQ(scene->levels->currentTarget(), second);
    EXPECT_EQ(tutorials()->tutorial, nullptr);
    EXPECT_TRUE(AllShow());

    ExpectWonWith({"1_CC_verdant_ltblue"});
}

TEST_F(LevelScriptsTest, LevelFourOnlyRemindsOfChargedAbilitiesOnTheLastWave) {
    OwnTheLessonBots(4);
    ASSERT_TRUE(Open("Level_1_1_4"));
    ASSERT_TRUE(WaitFor([this] { return ScriptId() == "Tutorial4"; }));
    ASSERT_TRUE(UntilReady());
    EXPECT_TRUE(scene->battle->dynamicEnemyHealth);
    EXPECT_FALSE(scene->battle->hideGridAtStart);
    weakWaves = true;
    ChargeForTheLastWave();
    AnswerTheAbilitiesReminder();
    ExpectWonWith({"1_CC_retrobot_green"});
}

TEST_F(LevelScriptsTest, LevelFiveStrikesFirstTeachesTheHeartRowAndStartsTheTurnCountAfresh) {
    OwnTheLessonBots(5);
    ASSERT_TRUE(Open("Level_1_1_5"));
    ASSERT_TRUE(WaitFor([this] { return ScriptId() == "Tutorial5"; }));
    EXPECT_EQ(Grid::rows, 6);
    EXPECT_EQ(Grid::cols, 4);

    // The first wave strikes before any link; a turn passes; then only the hearts show.
    ASSERT_TRUE(UntilStepText("TIP: Link .ch. to <b>REPAIR</b> your force field", 30));
    EXPECT_LT(scene->wall->currentHealth(), scene->wall->maxHealth);
    Frames(30);
    EXPECT_EQ(VisibleBoard(), (std::vector<std::string>{"    ", "    ", "hhhh", "    ", "    ", "    "}));
    EXPECT_EQ(Pointers("DragFinger"), std::vector<std::string>{"Swipe"});
    EXPECT_TRUE(Timer::instance()->paused);
    for (int turns : Countdowns()) EXPECT_EQ(turns, Tutorial5::HEART_LESSON_COUNTDOWN);
    SaveShot("tutorial5_step3");
    const int turnsBefore = scene->battle->turnsTaken;
    Draw({{0, 3}, {1, 3}, {2, 3}, {3, 3}});

    // The heroes attack, and play goes on with a fresh turn count.
    ASSERT_TRUE(WaitFor(
        [this] {
            const Tutorial* script = tutorials()->tutorial;
            return script && !tutorials()->currentStep && !script->tutorialSteps.empty() &&
                   script->tutorialSteps.front()->content == Tutorial::ABILITIES_REMINDER;
        },
        30));
    EXPECT_GT(turnsBefore, 0);
    EXPECT_EQ(scene->battle->turnsTaken, 0);
    EXPECT_FALSE(scene->battle->supressHints);
    EXPECT_FALSE(scene->battle->noBonus);
    EXPECT_FALSE(Timer::instance()->paused);
    EXPECT_TRUE(AllShow());

    weakWaves = true;
    ChargeForTheLastWave();
    AnswerTheAbilitiesReminder();
    ExpectWonWith({"1_CC_sentinel_red"});
}

TEST_F(LevelScriptsTest, LevelSixTeachesFiveLinksAndBadbotAbilitiesAndDealsItsBotsOnTheFirstWinOnly) {
    OwnTheLessonBots(6);
    ASSERT_TRUE(Open("Level_1_2_1"));
    const std::string fiveLinks =
        "TIP: Make 5 different links of the same color to attack ALL enemies\n\n(Make 5 .cg. links)";
    ASSERT_TRUE(UntilStepText(fiveLinks));
    EXPECT_EQ(ScriptId(), "Tutorial6");
    auto* lesson = static_cast<Tutorial6*>(tutorials()->tutorial);
    ASSERT_TRUE(lesson->setRewardAnimals.has_value());
    EXPECT_EQ(lesson->setRewardAnimals->size(), 3u);
    ASSERT_TRUE(UntilBoardTakesLinks());
    EXPECT_EQ(VisibleBoard(),
              (std::vector<std::string>{"grllrr", "lrglgr", "gggggg", "gggggg", "gggggg", "gggggg"}));
    SaveShot("tutorial6_step2");
    // The story stays through the whole first turn.
    ASSERT_TRUE(PlayUntil([this] { return scene->battle->turnStopped; }, 60, {ColorEnum::Green})) << Status();
    EXPECT_EQ(StepText(), "");

    // The third wave: the badbots' own abilities.
    weakWaves = true;
    ASSERT_TRUE(
        PlayUntil([this] { return StepText() == "Yikes! Some badbots have special abilities too!"; }, 240))
        << Status();
    EXPECT_EQ(scene->levels->currentWave, 2);
    TapAnywhere();
    ASSERT_TRUE(UntilStepText("Tap on  .sr.  to see <b>BADBOT ABILITY</b>"));
    EXPECT_TRUE(scene->battle->noAbilities);
    EXPECT_EQ(Pointers("FocusArrow"), std::vector<std::string>{"Tap"});
    Enemy* second = scene->levels->GetLiveEnemies()[1].Get();
    engine::Object* icons = second->statusEffectsParent.Get();
    ASSERT_GT(icons->childCount(), 0);
    Frames(15);
    EXPECT_GT(icons->GetChild(0)->transform.localScale().x, 1.05f) << "the icons pulse";
    SaveShot("tutorial6_step6");
    engine::Pointer::Tap(ScreenOf(icons->GetChild(0)));
    Frames(5);
    EXPECT_FALSE(scene->battle->noAbilities);
    EXPECT_FLOAT_EQ(icons->GetChild(0)->transform.localScale().x, 1);

    ChargeForTheLastWave();
    AnswerTheAbilitiesReminder();
    ExpectWonWith({Tutorial6::FIRST_WIN_BOTS[0], Tutorial6::FIRST_WIN_BOTS[1], Tutorial6::FIRST_WIN_BOTS[2]});

    // A later play deals the level's usual rewards.
    PlayOnFromTheMenus();
    ASSERT_TRUE(Open("Level_1_2_1"));
    ASSERT_TRUE(UntilStepText(fiveLinks));
    EXPECT_FALSE(lesson->setRewardAnimals.has_value());
}

}  // namespace

namespace {

// A step that points at a hero's ability, an enemy or a shield the battle does not have shows its text
// alone: no arrow, no error, and the script goes on.
TEST_F(LevelScriptsTest, AStepPointingAtSomethingTheBattleLacksShowsItsTextAlone) {
    struct Case {
        const char* name;
        std::function<Tutorial*()> script;
        // Takes away what the step points at.
        std::function<void(BattleScene&)> without;
        std::vector<TutorialTrigger> triggers;
        const char* text;
    };
    Tutorial3 lesson;
    ShieldTutorial tip;
    const std::vector<TutorialTrigger> toTheShield(5, TutorialTrigger::AFTER_SPAWN);
    auto withShieldStep = [toTheShield] {
        std::vector<TutorialTrigger> triggers = toTheShield;
        triggers.push_back(TutorialTrigger::AFTER_SPAWN_EFFECTS);
        return triggers;
    };
    const Case cases[] = {
        {"a hero without an active ability",
         [&] { return static_cast<Tutorial*>(&lesson); },
         [](BattleScene& battle) {
             for (const auto& hero : battle.team->heroes)
                 hero->GetComponent<AbilityUser>()->activeAbilities.clear();
         },
         {TutorialTrigger::READY_TURN, TutorialTrigger::TAP_ANYWHERE_TO_CLOSE},
         "Tap to view ability"},
        {"no open ability popup",
         [&] { return static_cast<Tutorial*>(&lesson); },
         [](BattleScene&) {},
         {TutorialTrigger::READY_TURN, TutorialTrigger::TAP_ANYWHERE_TO_CLOSE, TutorialTrigger::VIEW_ABILITY},
         ""},
        {"an enemy without a shield", [&] { return static_cast<Tutorial*>(&tip); }, [](BattleScene&) {},
         withShieldStep(), "Tap to see this enemy's <b>SHIELD</b>"},
        {"no live enemy", [&] { return static_cast<Tutorial*>(&tip); },
         [](BattleScene& battle) { battle.levels->liveEnemies.clear(); }, withShieldStep(),
         "Tap to see this enemy's <b>SHIELD</b>"},
    };
    ASSERT_TRUE(Open("Level_1_1_3"));
    ASSERT_TRUE(UntilReady());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tutorials()->StopTutorial();
        tutorials()->StartTutorial(c.script());
        c.without(*scene);
        for (TutorialTrigger trigger : c.triggers) tutorials()->TriggerTutorialStep(trigger);
        Frames(5);
        ASSERT_NE(tutorials()->currentStep, nullptr);
        EXPECT_EQ(StepText(), c.text);
        EXPECT_EQ(DialogShowing(), *c.text != 0);
        EXPECT_TRUE(Pointers("FocusArrow").empty());
    }
    tutorials()->StopTutorial();
}

}  // namespace
