/*
 * Checks the battle component on its own, with no level started and no board built. The fixture
 * makes a new engine component for each test, and the tests change its public fields directly. The
 * reset test dirties those fields, calls the reset once and compares the flags with a newly
 * constructed engine. The timer bar and child removal tests depend on frames: the first needs one
 * to take its measurements, the second needs one to finish the destruction.
 */
#include "game/battle/board/GameEngine.h"

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineTest.h"

namespace {

class GameEngineTest : public testing_support::EngineTest {
protected:
    // Member initialisers run after the base class constructor, so the EngineTest part is already
    // constructed when the object is created. The pointer does not own the component.
    GameEngine* battle = engine::Object::Create("battle")->AddComponent<GameEngine>();
};

TEST_F(GameEngineTest, StartsWithTheLevelDefaults) {
    EXPECT_EQ(GameEngine::BASE_TIME_PER_TURN, 5);
    EXPECT_EQ(battle->minMatches, 2);
    EXPECT_EQ(battle->dropRateMultiplier, 1);
    EXPECT_EQ(battle->lootMultiplier, 1);
    EXPECT_EQ(battle->lowestHealthPercent, 1);
    EXPECT_EQ(battle->cheatTimeVisual, 0.3f);
    EXPECT_EQ(battle->waveCenterPos, (engine::Vec2{565, -377}));
    EXPECT_EQ(battle->waveLeftPos, (engine::Vec2{135, -60}));
    // The component made by the fixture is the one that the static accessor hands out, with no
    // registration step in the test.
    EXPECT_EQ(GameEngine::instance(), battle);
}

TEST_F(GameEngineTest, LevelResetPutsBackEverySwitchAndStatistic) {
    battle->gameOver = true;
    battle->minMatches = 4;
    // Every flag is forced to true first, so one that the reset misses stays true and differs from
    // a default of false. This list and the one after the reset must be kept the same: a flag
    // named only here is never checked, and one named only there was never changed.
    for (bool* flag : {&battle->hideRepairs,
                       &battle->supressHints,
                       &battle->noAbilities,
                       &battle->noEnemyAbilities,
                       &battle->noRewards,
                       &battle->noMultipleXP,
                       &battle->teachOnMistake,
                       &battle->noUnderdrawAssist,
                       &battle->noDiagonalAssist,
                       &battle->hideGridAtStart,
                       &battle->noWaveText,
                       &battle->noMultiAttack,
                       &battle->noBonus,
                       &battle->noWall,
                       &battle->noEnemies,
                       &battle->dynamicEnemyHealth,
                       &battle->doMatchHighlighting,
                       &battle->doNumberHighlighting,
                       &battle->noHeroes,
                       &battle->growEndPoints,
                       &battle->keepErrorTextForLonger,
                       &battle->allowOverdraw,
                       &battle->delayLinkClear,
                       &battle->pauseOnError,
                       &battle->stopTurnAfterBlueLink,
                       &battle->stopTurnAfterPurpleLink,
                       &battle->didLinkRepair,
                       &battle->showingMistake,
                       &battle->showingMistakeLine,
                       &battle->timerWasPausedBeforeShowingMistake})
        *flag = true;
    battle->dropRateMultiplier = battle->lootMultiplier = 3;
    battle->linkClearDelay = 2;
    battle->turnsTaken = 7;
    battle->totalTeamBonusForGame = battle->totalUnmodifiedTeamBonusForGame = 1.5f;
    // Health is tracked as a lowest value that starts at 1, so the reset must return it to 1 and
    // not to 0 like the counters around it.
    battle->lowestHealthPercent = 0.2f;
    battle->abilitiesUsed = 3;
    battle->handicapChanges = 9;
    battle->pScoreAdvantage = 12;

    battle->ResetPerLevelState();

    // An engine constructed directly, without an object, supplies the expected flag values. The
    // comparison therefore follows the declared defaults if one of them changes, while the numbers
    // below are written out and have to be edited by hand.
    GameEngine fresh;
    EXPECT_FALSE(battle->gameOver);
    EXPECT_EQ(battle->minMatches, 2);
    // Pointers to members let one list read the same flag from both engines.
    for (bool GameEngine::*flag : {&GameEngine::hideRepairs,
                                   &GameEngine::supressHints,
                                   &GameEngine::noAbilities,
                                   &GameEngine::noEnemyAbilities,
                                   &GameEngine::noRewards,
                                   &GameEngine::noMultipleXP,
                                   &GameEngine::teachOnMistake,
                                   &GameEngine::noUnderdrawAssist,
                                   &GameEngine::noDiagonalAssist,
                                   &GameEngine::hideGridAtStart,
                                   &GameEngine::noWaveText,
                                   &GameEngine::noMultiAttack,
                                   &GameEngine::noBonus,
                                   &GameEngine::noWall,
                                   &GameEngine::noEnemies,
                                   &GameEngine::dynamicEnemyHealth,
                                   &GameEngine::doMatchHighlighting,
                                   &GameEngine::doNumberHighlighting,
                                   &GameEngine::noHeroes,
                                   &GameEngine::growEndPoints,
                                   &GameEngine::keepErrorTextForLonger,
                                   &GameEngine::allowOverdraw,
                                   &GameEngine::delayLinkClear,
                                   &GameEngine::pauseOnError,
                                   &GameEngine::stopTurnAfterBlueLink,
                                   &GameEngine::stopTurnAfterPurpleLink,
                                   &GameEngine::didLinkRepair,
                                   &GameEngine::showingMistake,
                                   &GameEngine::showingMistakeLine,
                                   &GameEngine::timerWasPausedBeforeShowingMistake})
        EXPECT_EQ(battle->*flag, fresh.*flag);
    // The multipliers return to 1, the neutral factor. A reset to 0 would wipe out whatever they
    // are multiplied with.
    EXPECT_EQ(battle->dropRateMultiplier, 1);
    EXPECT_EQ(battle->lootMultiplier, 1);
    EXPECT_EQ(battle->linkClearDelay, 0);
    EXPECT_EQ(battle->turnsTaken, 0);
    EXPECT_EQ(battle->totalTeamBonusForGame, 0);
    EXPECT_EQ(battle->totalUnmodifiedTeamBonusForGame, 0);
    EXPECT_EQ(battle->lowestHealthPercent, 1);
    EXPECT_EQ(battle->abilitiesUsed, 0);
    EXPECT_EQ(battle->handicapChanges, 0);
    // Set by the level start's own metrics, not reset with the rest.
    EXPECT_EQ(battle->pScoreAdvantage, 12);
}

TEST_F(GameEngineTest, TheTimerBarIsMeasuredBeforeTheFirstFrame) {
    engine::Object* bar = engine::Object::Create("bar");
    bar->transform.SetSizeDelta({300, 20});
    bar->transform.SetAnchoredPosition({40, 0});
    // The bar is handed over after the component exists but before its first frame, which is when
    // it is measured. The start comes from the anchored x of 40, the largest offset from the width
    // of 300.
    battle->timerBarFill = bar->AddComponent<engine::Image>();
    Frames(1);
    EXPECT_FLOAT_EQ(battle->timerFillStartX, 40);
    EXPECT_FLOAT_EQ(battle->maxTimerBarOffset, 300);
}

TEST_F(GameEngineTest, DestroyChildrenEmptiesTheNodeAtOnceAndDestroysAtFrameEnd) {
    engine::Object* parent = engine::Object::Create("parent");
    // Handles are used because they turn false once their object is destroyed, whereas a raw
    // pointer would dangle after the frame and could not be tested.
    engine::Handle<engine::Object> a = engine::Object::Create("a", parent);
    engine::Handle<engine::Object> b = engine::Object::Create("b", parent);
    // A child with a child of its own shows that a nested node does not disturb the removal.
    engine::Object::Create("grandchild", a.Get());

    GameEngine::DestroyChildren(parent);
    // The count is already 0 before any frame runs, so a caller can fill the node again at once
    // without the old children being counted.
    EXPECT_EQ(parent->childCount(), 0);
    Frames(1);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    // A null parent is accepted and ignored; the test passes by returning from the call.
    GameEngine::DestroyChildren(nullptr);
}

}  // namespace
