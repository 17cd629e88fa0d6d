// Every sound the game names is synthesised: audible, short enough for an effect, never clipping.
#include "engine/audio/SoundBank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace {

// Largest distance of a sample from zero, so a negative swing counts as much as a positive one. An
// empty clip gives 0 and so fails the tests' lower limit of 0.3.
float Peak(const engine::AudioClip& clip) {
    float peak = 0;
    for (float s : clip.samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

TEST(SoundBankTest, EveryGameSoundIsSynthesised) {
    const char* names[] = {"clipHitEnemy",
                           "clipHitWall",
                           "clipBonusWord",
                           "clipBonusMatch",
                           "clipCrateFall",
                           "clipActivateAbility",
                           "clipMultiCrateFall",
                           "clipMultiAttack1",
                           "clipMultiAttack2",
                           "clipMultiAttackRare",
                           "clip2Link",
                           "clip4Link",
                           "clipArmShield",
                           "clipEnemyActivateAbility",
                           "clipGetStar",
                           "clipOpenFullCrate",
                           "clipLevelUp",
                           "clipNewNanobot",
                           "clipUpgradeNanobot",
                           "clipWallRepair",
                           "clipButton",
                           "clipBadLink",
                           "clipBreakShield",
                           "clipAbilityCharged",
                           "clipWin",
                           "clipFanfare",
                           "clipGears",
                           "clipCrank",
                           "clipExplosion",
                           "clipWallBounce",
                           "clipWarpJump",
                           "clipWallDrop",
                           "clipBossWave",
                           "clipBonus",
                           "clipOpenEmptyCrate",
                           "clipGetLoot"};
    // The count closes the list from the other side: an effect added to the bank but not listed
    // here fails this line, while a listed name the bank lacks fails at Has.
    EXPECT_EQ(engine::SoundBank::EffectNames().size(), std::size(names));
    for (const char* name : names) {
        SCOPED_TRACE(name);
        // Asked before Get, because Get answers an unknown name with a beep instead of null; a
        // non-null clip alone would not show that the sound exists.
        ASSERT_TRUE(engine::SoundBank::Has(name));
        auto clip = engine::SoundBank::Get(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name, name);
        EXPECT_GT(clip->length(), 0.04f);
        EXPECT_LT(clip->length(), 2.0f);
        float peak = Peak(*clip);
        EXPECT_GT(peak, 0.3f);
        EXPECT_LE(peak, 1.0f);
        // This compares the clip pointers, not the samples: a second Get must hand back the same
        // clip, not an equal one made again.
        EXPECT_EQ(engine::SoundBank::Get(name), clip) << "made once and kept";
    }
}

TEST(SoundBankTest, MusicTracksAreLongLoops) {
    for (const std::string& name : engine::SoundBank::MusicNames()) {
        SCOPED_TRACE(name);
        auto clip = engine::SoundBank::Get(name);
        // These limits leave no overlap with the effects, which must end before 2 seconds; a track
        // built with an effect's length fails here.
        EXPECT_GT(clip->length(), 8.0f);
        EXPECT_LT(clip->length(), 40.0f);
        EXPECT_GT(Peak(*clip), 0.3f);
        EXPECT_LE(Peak(*clip), 1.0f);
    }
}

TEST(SoundBankTest, SoundsMadeAheadOnHelperThreadsAreKeptUnderTheirNames) {
    engine::Log::SetEcho(false);
    // The captured log is shared state, so lines left by earlier tests must go before the count of
    // 0 below means anything.
    engine::Log::ClearCaptured();
    // The batch mixes three cases: names to make, a name given twice, and a name the bank does not
    // know. The log is checked before any Get, so a warning could only come from Prepare.
    engine::SoundBank::Prepare({"music2", "clipWin", "clipGears", "clipWin", "clipNowhere"});
    EXPECT_EQ(engine::Log::Captured().size(), 0u) << "an unknown name is left for its first use";
    for (const char* name : {"music2", "clipWin", "clipGears"}) {
        SCOPED_TRACE(name);
        auto clip = engine::SoundBank::Get(name);
        ASSERT_NE(clip, nullptr);
        // Clips made on several threads may finish in any order; this catches one stored under
        // another's name.
        EXPECT_EQ(clip->name, name);
        EXPECT_GT(Peak(*clip), 0.3f);
    }
}

TEST(SoundBankTest, AnUnknownNameGetsABeepAndAWarning) {
    engine::Log::SetEcho(false);
    engine::Log::ClearCaptured();
    EXPECT_FALSE(engine::SoundBank::Has("clipNothing"));
    // Has must say no while Get still returns a playable clip, so a caller with a misspelt name
    // gets a sound and a warning, not a null pointer.
    auto clip = engine::SoundBank::Get("clipNothing");
    ASSERT_NE(clip, nullptr);
    EXPECT_GT(clip->length(), 0.0f);
    EXPECT_TRUE(engine::Log::Contains("No sound named clipNothing", engine::LogLevel::Warning));
}

}  // namespace
