// The SDL_mixer backend on SDL's dummy sound driver: no device is needed, voices still start and stop.
#include "engine/audio/MixerAudio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/SoundBank.h"
#include "engine/core/Log.h"

namespace {

TEST(MixerAudioTest, VoicesStartStopAndEndOnTheDummyDriver) {
    engine::Log::SetEcho(false);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto mixer = engine::MixerAudio::Open();
    if (!mixer) {
        GTEST_SKIP() << "SDL has no dummy sound driver here";
    }

    engine::VoiceId music = mixer->StartVoice(engine::SoundBank::Get("music1"), 0.5f, true);
    ASSERT_NE(music, 0u);
    EXPECT_TRUE(mixer->IsVoicePlaying(music));
    mixer->SetVoiceVolume(music, 0.2f);
    mixer->StopVoice(music);
    EXPECT_FALSE(mixer->IsVoicePlaying(music));

    engine::VoiceId click = mixer->StartVoice(engine::SoundBank::Get("clipButton"), 1.0f, false);
    ASSERT_NE(click, 0u);
    // The dummy driver drains sound in real time: an 80 ms click is over well within two seconds.
    for (int i = 0; i < 200 && mixer->IsVoicePlaying(click); ++i) SDL_Delay(10);
    EXPECT_FALSE(mixer->IsVoicePlaying(click));
    EXPECT_EQ(mixer->StartVoice(nullptr, 1, false), 0u);
}

}  // namespace
