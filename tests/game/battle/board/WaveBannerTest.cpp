// The wave banner and the warp jump between waves, the warp's hit on the wall, and the traces of links
// on the levels that show them.
#include <gtest/gtest.h>

#include "engine/ui/Group.h"
#include "tests/game/battle/board/LevelFixture.h"

namespace {

// The wall stands at 1000 points, which makes the warp's hit of a tenth exactly 100.
class WaveBannerTest : public LevelFixture {
protected:
    WaveBannerTest() { StandWall(1000); }

    // The banner before the wave after `current` of a level of `waves` waves.
    void Announce(int waves, int current) {
        levels->levelData = campaign[6];
        levels->levelData->numWaves = waves;
        // Waves are indexed from 0, and -1 means none has been played. The wave announced is
        // therefore current + 2 in counted form: 0 gives "Wave 2 of 3", and 1 gives the third,
        // which is the final wave.
        levels->currentWave = current;
        battle->AnimateWaveText(AnimationManager::GetNewRootAction());
    }
};

// A warp needs both a wave behind and one ahead. That is why a level's first wave has none, even
// when it is also the final one, and why nothing at all happens after the last wave.
TEST_F(WaveBannerTest, EachWaveIsAnnouncedAndTheJumpsBetweenThemHitTheWall) {
    struct Case {
        int waves, current;
        std::string text;
        bool boss, warp;
    } cases[] = {
        {3, -1, "Wave 1 of 3", false, false}, {3, 0, "Wave 2 of 3", false, true},
        {3, 1, "Final Wave", true, true},     {3, 2, "", false, false},
        {1, -1, "Final Wave", true, false},
    };
    for (const Case& c : cases) {
        // Sound counts run on through the cases, so each case compares the difference from its own
        // start.
        const int warpsBefore = SoundsOf("clipWarpJump");
        const int bossBefore = SoundsOf("clipBossWave");
        wall->damage = 0;
        // Cleared so that the case after the last wave, which expects no text, does not find the
        // "Final Wave" of the case before it.
        banner->SetText("");
        Announce(c.waves, c.current);
        if (c.boss) {
            EXPECT_TRUE(battle->bossSign->gameObject()->activeSelf()) << c.text;
        }
        EXPECT_EQ(battle->warpEffect->gameObject()->activeSelf(), c.warp) << c.waves << " " << c.current;
        EXPECT_EQ(fade->gameObject()->activeSelf(), c.warp) << c.waves << " " << c.current;
        Seconds(2);
        // The jump's hit: a tenth of the wall.
        EXPECT_EQ(wall->damage, c.warp ? 100 : 0) << c.waves << " " << c.current;
        EXPECT_EQ(banner->text(), c.text) << c.waves << " " << c.current;
        EXPECT_EQ(SoundsOf("clipWarpJump") - warpsBefore, c.warp ? 1 : 0) << c.waves << " " << c.current;
        EXPECT_EQ(SoundsOf("clipBossWave") - bossBefore, c.boss ? 1 : 0) << c.waves << " " << c.current;
        EXPECT_FALSE(battle->bossSign->gameObject()->activeSelf());
        EXPECT_FALSE(fade->gameObject()->activeSelf()) << "the fade is over";
        // The warp effect is switched off by hand; otherwise the following case, which expects no
        // warp, could find it still active.
        battle->warpEffect->gameObject()->SetActive(false);
    }
}

TEST_F(WaveBannerTest, TheBannerSlidesToTheCentreGrowingAndBackToTheLeftHoldingTheWaveLoading) {
    battle->waveCenterPos = {500, -377};
    levels->levelData = campaign[6];
    levels->levelData->numWaves = 3;
    levels->currentWave = 0;
    // The banner is the first step of a two-step action. The second step only sets the flag, so
    // the flag shows when the banner has let the loading go on.
    PendingActionPtr loading = AnimationManager::GetNewRootAction();
    bool loaded = false;
    loading->AddAction([this](PendingActionPtr step) { battle->AnimateWaveText(step); });
    loading->AddAction([&loaded](PendingActionPtr) { loaded = true; });
    Seconds(0.3);
    EXPECT_NEAR(banner->transform().anchoredPosition().x, 500, 1);
    EXPECT_EQ(banner->fontSize(), 78);
    EXPECT_FALSE(loaded);
    // A pulse of 2 x 0.25 s at the centre, then 0.25 s back to the left.
    Seconds(0.75);
    EXPECT_NEAR(banner->transform().anchoredPosition().x, 135, 1);
    EXPECT_NEAR(banner->transform().anchoredPosition().y, -60, 1);
    EXPECT_EQ(banner->fontSize(), 33);
    // Then 0.25 s more between waves before the wave is loaded.
    EXPECT_FALSE(loaded);
    // The check before this wait falls at 1.05 s, inside the pause after the slide back; this one
    // takes the total to 1.35 s, past its end.
    Seconds(0.3);
    EXPECT_TRUE(loaded);
}

// The hit is 100 points. With 50 left it would overshoot, so 1 point stays; with exactly 100 left
// the wall falls and the game is over; 500 drops to 400. With noWall set, the health is untouched.
TEST_F(WaveBannerTest, TheWarpNeverTakesTheWallsLastPointUnlessExactlyATenthIsLeft) {
    struct Case {
        int health, noWall, left;
    } cases[] = {{50, false, 1}, {100, false, 0}, {500, false, 400}, {50, true, 50}};
    for (const Case& c : cases) {
        // The second argument is damage already taken, so a health of 50 is set up as 950.
        StandWall(1000, 1000 - c.health);
        // The second case ends the game while the third expects it to be running, so the state is
        // reset each time, and noWall is set only afterwards.
        battle->ResetPerLevelState();
        battle->noWall = c.noWall;
        battle->DoWaveDamage(AnimationManager::GetNewRootAction());
        Seconds(1);
        EXPECT_EQ(wall->currentHealth(), c.left) << c.health;
        EXPECT_EQ(battle->gameOver, c.left == 0) << c.health;
    }
}

// Runs on a started level. The three lesson switches are set after the start, so starting the
// level cannot overwrite them.
class MistakeTraceTest : public LevelFixture {
protected:
    MistakeTraceTest() {
        Start(campaign[6]);
        battle->delayLinkClear = true;
        battle->linkClearDelay = 0.75f;
        battle->pauseOnError = true;
    }
    engine::ParticleSystem* trace() const { return battle->mistakeParticle.Get(); }
    engine::Vec3 CentreOf(int col, int row) const { return At(col, row)->transform().position(); }
};

// The clock's state before the trace has to be restored, not simply set running, so both starting
// states are tried.
TEST_F(MistakeTraceTest, ARejectedLinkIsTracedInRedAndHoldsTheClockUntilTheNextPress) {
    struct Case {
        bool pausedBefore;
    } cases[] = {{false}, {true}};
    for (const Case& c : cases) {
        timer->paused = c.pausedBefore;
        // Three light-blue and a red: no match, as the link checks hand it over.
        battle->DrawMistakeLine(Link({{0, 1}, {1, 1}, {2, 1}, {3, 1}}).get(), TeachError::NO_MATCH);
        ASSERT_TRUE(battle->showingMistakeLine);
        EXPECT_TRUE(timer->paused);
        EXPECT_TRUE(trace()->gameObject()->activeSelf());
        EXPECT_EQ(trace()->main.startColor.Evaluate(0), (engine::Color{1, 0, 0, 1}));
        // Four squares at 0.1 s each after the first 0.1 s make at most 0.5 s.
        Seconds(0.5);
        // 0.1 s, then 0.1 s a square: the trace rests on the last square.
        EXPECT_NEAR((trace()->transform().position() - CentreOf(3, 1)).Length(), 0, 1);
        EXPECT_TRUE(timer->paused);
        // Press and release each get a frame of their own, so the board can see both.
        engine::Pointer::Press(ScreenOf(0, 0));
        Frames(1);
        engine::Pointer::Release();
        Frames(1);
        EXPECT_FALSE(battle->showingMistakeLine);
        EXPECT_FALSE(trace()->gameObject()->activeSelf());
        EXPECT_EQ(timer->paused, c.pausedBefore) << "a clock paused before stays paused";
        timer->paused = false;
    }
}

TEST_F(MistakeTraceTest, AGoodLinkHeldOnScreenIsTracedInYellowOverTheClearDelay) {
    // As the link drawing hands over a good link it holds on screen.
    battle->DrawMistakeLine(Link({{0, 1}, {1, 1}, {2, 1}, {3, 1}}).get(), TeachError::NONE);
    ASSERT_TRUE(battle->showingMistakeLine);
    // The clock runs on although pauseOnError is set, since that switch concerns rejected links
    // only.
    EXPECT_FALSE(timer->paused);
    EXPECT_EQ(trace()->main.startColor.Evaluate(0), GameEngine::MISTAKE_GOOD_COLOR);
    // At 0.6 s a rejected link's trace would already rest on the last square. This one is spread
    // over the 0.75 s clear delay, so it is still moving now and has arrived at 0.9 s.
    Seconds(0.6);
    EXPECT_GT((trace()->transform().position() - CentreOf(3, 1)).Length(), 5) << "still on its way";
    Seconds(0.3);
    EXPECT_NEAR((trace()->transform().position() - CentreOf(3, 1)).Length(), 0, 1);
    EXPECT_FALSE(timer->paused);
}

// Quitting must end the trace without a press. The verdict is handed in rather than worked out, so
// a four-square link can be passed as too short.
TEST_F(MistakeTraceTest, TheEndOfTheLevelEndsATrace) {
    battle->DrawMistakeLine(Link({{0, 1}, {1, 1}, {2, 1}, {3, 1}}).get(), TeachError::TOO_SHORT);
    ASSERT_TRUE(battle->showingMistakeLine);
    battle->OnQuit();
    EXPECT_FALSE(battle->showingMistakeLine);
    EXPECT_FALSE(trace()->gameObject()->activeSelf());
}

}  // namespace
