// Sources on the silent backend: one-shots with their volume, the music voice's start, end and stop.
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/core/Object.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::AudioCallKind;

// The number of samples is the length times the clip's sample rate, so length() gives back the
// seconds asked for. The samples are a constant, as these tests look at calls and timing rather
// than sound.
engine::AudioClipRef Clip(const std::string& name, float seconds) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->samples.assign(static_cast<size_t>(seconds * clip->sampleRate), 0.1f);
    return clip;
}

class AudioSourceTest : public testing_support::EngineTest {
protected:
    // Follows the pointer without a check, so it may be used only while the silent backend is in
    // place.
    engine::SilentAudio& silent() { return *engine::Audio::Current().silent(); }
    engine::AudioSource* NewSource() {
        return engine::Object::Create("Audio")->AddComponent<engine::AudioSource>();
    }
};

TEST_F(AudioSourceTest, OneShotsOverlapAndCarryTheirVolume) {
    ASSERT_NE(engine::Audio::Current().silent(), nullptr) << "tests start on the silent backend";
    auto* effects = NewSource();
    auto hit = Clip("clipHitEnemy", 0.2f);
    effects->PlayOneShot(hit, 0.4f);
    effects->PlayOneShot(hit, 0.7f);
    auto starts = silent().StartsOf("clipHitEnemy");
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_FLOAT_EQ(starts[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(starts[1].volume, 0.7f);
    // One source plays both at once: the second one-shot does not cut off the first.
    EXPECT_EQ(silent().playingCount(), 2);
    // The source's own volume scales its one-shots; out-of-range volumes are held to 0..1.
    effects->volume = 0.5f;
    effects->PlayOneShot(hit, 0.5f);
    EXPECT_FLOAT_EQ(silent().StartsOf("clipHitEnemy").back().volume, 0.25f);
    // The limit applies to the product: 3.0 times the source's 0.5 is 1.5, held to 1. Limiting 3.0
    // first would have given 0.5.
    effects->PlayOneShot(hit, 3.0f);
    EXPECT_FLOAT_EQ(silent().StartsOf("clipHitEnemy").back().volume, 1.0f);
    // Longer than the clip's 0.2 s, so all four one-shots have run out.
    Seconds(0.25);
    EXPECT_EQ(silent().playingCount(), 0);
}

TEST_F(AudioSourceTest, MusicStartsPlaysItsLengthAndStops) {
    auto* music = NewSource();
    EXPECT_FALSE(music->isPlaying());
    music->clip = Clip("music1", 1.0f);
    music->volume = 0.6f;
    music->Play();
    EXPECT_TRUE(music->isPlaying());
    ASSERT_EQ(silent().StartsOf("music1").size(), 1u);
    EXPECT_FLOAT_EQ(silent().StartsOf("music1")[0].volume, 0.6f);
    EXPECT_FLOAT_EQ(music->clip->length(), 1.0f);
    Seconds(0.5);
    EXPECT_TRUE(music->isPlaying());
    // 1.1 s in all, just past the one-second track.
    Seconds(0.6);
    EXPECT_FALSE(music->isPlaying()) << "a track that is not looping ends after its length";

    music->Play();
    music->Stop();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(silent().calls().back().kind, AudioCallKind::Stop);
    // Stopping again changes nothing.
    size_t calls = silent().calls().size();
    // The count of backend calls is compared, so a second Stop must not even reach the backend.
    music->Stop();
    EXPECT_EQ(silent().calls().size(), calls);
}

TEST_F(AudioSourceTest, PlayRestartsAndLoopsUntilStopped) {
    auto* music = NewSource();
    music->clip = Clip("music2", 0.5f);
    music->loop = true;
    music->Play();
    music->Play();
    EXPECT_EQ(silent().playingCount(), 1) << "Play ends what the source played before";
    // Four times the clip's length, so only looping can keep it playing.
    Seconds(2);
    EXPECT_TRUE(music->isPlaying());
    // Changes the voice that is already playing, seen as a Volume call on the backend and not as a
    // new start.
    music->SetVolume(0.25f);
    EXPECT_EQ(silent().calls().back().kind, AudioCallKind::Volume);
    EXPECT_FLOAT_EQ(silent().calls().back().volume, 0.25f);
    music->gameObject()->SetActive(false);
    EXPECT_FALSE(music->isPlaying()) << "a disabled source falls silent";
    // Play on a disabled source starts nothing and leaves a warning.
    music->Play();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(engine::Log::Contains("disabled audio source", engine::LogLevel::Warning));
}

TEST_F(AudioSourceTest, ASourceDoesNotReachSoundsOfANewBackend) {
    auto* music = NewSource();
    music->clip = Clip("music1", 5.0f);
    music->Play();
    // Replaces the backend while the first source still remembers a voice of the old one.
    engine::Audio::Current().SetBackend(nullptr);
    auto* other = NewSource();
    other->clip = Clip("music2", 5.0f);
    other->Play();
    EXPECT_FALSE(music->isPlaying()) << "its voice went with the old backend";
    // Must not end the second source's sound, as it would if the old voice were taken for one of
    // the new backend's.
    music->Stop();
    EXPECT_TRUE(other->isPlaying());
}

TEST_F(AudioSourceTest, DestroyingTheObjectStopsItsMusic) {
    auto* music = NewSource();
    music->clip = Clip("music1", 5.0f);
    music->Play();
    engine::Object::Destroy(music->gameObject());
    // A frame for the destruction to go through; the five-second clip could not have ended by
    // itself in that time.
    Frames(1);
    EXPECT_EQ(silent().playingCount(), 0);
}

}  // namespace
