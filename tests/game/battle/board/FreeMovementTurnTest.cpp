// Free-movement turns on real frames, the list shuffle and the development hooks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "engine/core/Random.h"
#include "engine/ui/Group.h"
#include "tests/game/battle/board/LevelFixture.h"

namespace {

// The checks wait in fractions of a second on both sides of a deadline, so the end of the period
// and the hint are pinned to a narrow window and not to an exact frame.
class FreeMovementTurnTest : public LevelFixture {
protected:
    // The board counts as fully opaque when it has no Group, so the check for 1 after the period
    // holds whether the component was removed or its alpha was put back.
    float BoardAlpha() const {
        const auto* group = grid->GetComponent<engine::Group>();
        return group ? group->alpha() : 1;
    }
    // A cached hint is not enough: the grid can hold one while _hideHint keeps it from view, so
    // both are tested.
    bool HintShown() const { return !grid->_cachedHint.empty() && !grid->_hideHint; }
};

TEST_F(FreeMovementTurnTest, FiveSecondsFromTheFirstPressThenTheReadyTurnAndAHintTwoSecondsLater) {
    Start(campaign[6]);
    battle->EnableFreeMovement(5);
    battle->EnableFreeMovement(9);
    EXPECT_FLOAT_EQ(battle->freeMovementTime, 5) << "a second ability neither extends nor restarts it";
    Seconds(0.3);
    EXPECT_FLOAT_EQ(BoardAlpha(), 0.5f);
    // Nothing runs until the board is pressed.
    Seconds(6);
    EXPECT_EQ(mouse->currentState, &mouse->readyState);
    EXPECT_FALSE(battle->timerAction);
    EXPECT_TRUE(battle->freeMovementEnabled);

    engine::Pointer::Press(ScreenOf(0, 0));
    Frames(1);
    EXPECT_EQ(mouse->currentState, &mouse->freeMovementState);
    engine::Pointer::Release();
    // The press is already released here, so the period must run on without a finger. At 4.9
    // seconds it is still open, and the next 0.2 carry it past 5.
    Seconds(4.9);
    EXPECT_EQ(mouse->currentState, &mouse->freeMovementState);
    Seconds(0.2);
    EXPECT_EQ(mouse->currentState, &mouse->readyState);
    EXPECT_FALSE(battle->freeMovementEnabled);
    EXPECT_FLOAT_EQ(BoardAlpha(), 1);
    EXPECT_TRUE(battle->timerBarFill->gameObject()->activeSelf()) << "the bar is full again";
    EXPECT_TRUE(grid->_cachedHint.empty());
    // The period ended up to about 0.1 seconds before this wait. After 1.8 more the two-second
    // delay is not yet over, and the further 0.3 take it to roughly 2.2.
    Seconds(1.8);
    EXPECT_TRUE(grid->_cachedHint.empty());
    Seconds(0.3);
    EXPECT_TRUE(HintShown());
}

TEST_F(FreeMovementTurnTest, FreeMovementEndsWithTheLevelAndDoesNotReachTheNext) {
    Start(campaign[6]);
    battle->EnableFreeMovement(5);
    engine::Pointer::Press(ScreenOf(0, 0));
    Frames(1);
    engine::Pointer::Release();
    // Quitting comes long before the five seconds are up, so it is the quit that clears the flag
    // and not the timer.
    battle->OnQuit();
    EXPECT_FALSE(battle->freeMovementEnabled);
    Start(campaign[7]);
    engine::Pointer::Press(ScreenOf(0, 0));
    Frames(1);
    EXPECT_EQ(mouse->currentState, &mouse->drawState) << "a press draws a link in the new level";
    engine::Pointer::Release();
    Frames(1);
}

TEST_F(FreeMovementTurnTest, ShufflingKeepsEmptyAndSingleListsAndGivesTwoElementsEitherOrderEvenly) {
    std::vector<int> none;
    GameEngine::Shuffle(none);
    EXPECT_TRUE(none.empty());
    std::vector<std::string> one = {"a"};
    GameEngine::Shuffle(one);
    EXPECT_EQ(one, std::vector<std::string>{"a"});
    // The fixed seed makes the 4000 shuffles repeat exactly, so the tolerance below cannot fail by
    // chance from one run to the next.
    engine::Random::Seed(7);
    int swapped = 0;
    const int runs = 4000;
    for (int i = 0; i < runs; ++i) {
        std::vector<int> two = {1, 2};
        GameEngine::Shuffle(two);
        if (two[0] == 2) ++swapped;
    }
    // A tolerance of 0.03 allows 1880 to 2120 swaps in 4000 runs, nearly four standard deviations
    // of a fair coin. A shuffle that favours one order noticeably would fall outside it.
    EXPECT_NEAR(static_cast<double>(swapped) / runs, 0.5, 0.03);
}

#ifdef NANOLINK_DEV_HOOKS
TEST_F(FreeMovementTurnTest, TheKeyHashHookWritesOnlyWhatItsSettingHolds) {
    struct Case {
        const char* setting;
        std::string line;
    } cases[] = {
        {nullptr, ""},
        {"00112233445566778899aabbccddeeff00112233", "keyhash:ABEiM0RVZneImaq7zN3u/wARIjM="},
        {"not a hash", ""},
    };
    for (const Case& c : cases) {
        // Each case counts its own lines, so what an earlier case logged has to go first.
        engine::Log::ClearCaptured();
        if (c.setting)
            setenv(GameEngine::KEY_HASH_SETTING, c.setting, 1);
        else
            unsetenv(GameEngine::KEY_HASH_SETTING);
        battle->LogKeyHash();
        int written = 0;
        for (const engine::LogLine& line : engine::Log::Captured())
            if (line.text.rfind("keyhash:", 0) == 0) {
                ++written;
                EXPECT_EQ(line.text, c.line);
            }
        EXPECT_EQ(written, c.line.empty() ? 0 : 1) << (c.setting ? c.setting : "none");
    }
    // Environment variables belong to the whole process, so the last setting is removed before
    // other tests run.
    unsetenv(GameEngine::KEY_HASH_SETTING);
}

TEST_F(FreeMovementTurnTest, TheClockHooksMoveThePlayersClockAhead) {
    battle->AddMinutesCheat(30);
    // The offset is kept in seconds: 30 minutes are 30 * 60 = 1800.
    EXPECT_EQ(users->userData->cheatTimeOffset, 1800);
    battle->AddTimeCheat(2);
    // The hooks add up: two hours are 7200 seconds on top of the 1800 already there.
    EXPECT_EQ(users->userData->cheatTimeOffset, 1800 + 7200);
}

TEST_F(FreeMovementTurnTest, TheWinHookBooksTheLevelsEnemiesAndWins) {
    Start(campaign[6]);
    battle->WinCheat();
    EXPECT_TRUE(battle->gameOver);
    // The whole list is compared, so a second rare enemy or a duplicate entry would fail as well.
    EXPECT_EQ(levels->enemiesKilled[CharacterRarity::RARE], std::vector<std::string>{"5_RB_boss_red"});
    EXPECT_TRUE(users->userData->GetCompletedLevel(campaign[6]->name));
}
#endif

}  // namespace
