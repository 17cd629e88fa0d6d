// Sound effects and music on the silent backend: the one-at-a-time window, full volume for volume 0, the
// sound and music switches, the playlist's order and the watchdog that moves it on.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Object.h"
#include "game/content/GameDataManager.h"
#include "game/player/UserDataManager.h"
#include "game/presentation/AudioManager.h"
#include "tests/game/presentation/Speakers.h"
#include "tests/support/EngineTest.h"

// Drives the audio manager against a silent backend that logs each start, so the tests judge sound
// by the recorded calls instead of by hearing it. The constructor builds a user manager, whose
// record holds the sound and music switches, and an audio manager with separate sources for
// effects and music. Playlist tests first author tracks, then call InitPostUserLoad, which builds
// the playlist from them, and only then start, stop or switch the music. Time moves only when a
// test advances it with Frames or Seconds.
class AudioManagerTest : public testing_support::EngineTest {
protected:
    AudioManagerTest() {
        engine::Object* managers = engine::Object::Create("Managers");
        users = managers->AddComponent<UserDataManager>();
        engine::Object* speakers = engine::Object::Create("AudioManager");
        audio = speakers->AddComponent<AudioManager>();
        audio->effectsSource = speakers->AddComponent<engine::AudioSource>();
        audio->musicSource = speakers->AddComponent<engine::AudioSource>();
        // One clip has volume 0 and the other 0.4, so the volume test can tell the full-volume
        // default from an authored value.
        audio->clipUpgradeNanobot = {engine::SoundBank::Get("clipUpgradeNanobot"), 0};
        audio->clipButton = {engine::SoundBank::Get("clipButton"), 0.4f};
        Frames(1);
    }

    engine::SilentAudio& speaker() { return *engine::Audio::Current().silent(); }
    int StartsOf(const std::string& clip) { return static_cast<int>(speaker().StartsOf(clip).size()); }
    // The music tracks started so far, in order.
    std::vector<std::string> TracksStarted() {
        std::vector<std::string> names;
        // Effects share this log, so only clips whose name begins with "track" are picked out. A
        // test that needs its music counted has to name it that way.
        for (const engine::AudioCall& call : speaker().calls())
            if (call.kind == engine::AudioCallKind::Start && call.clip.rfind("track", 0) == 0)
                names.push_back(call.clip);
        return names;
    }
    // Has to run before InitPostUserLoad, since tracks added later are not in the playlist it
    // builds. The names count from 1, so a count of 3 gives track1 to track3.
    void AuthorTracks(int count, float seconds) {
        for (int i = 1; i <= count; ++i)
            audio->directlyIncludedMusic.push_back({SilentTrack("track" + std::to_string(i), seconds), 0});
    }

    UserDataManager* users = nullptr;
    AudioManager* audio = nullptr;
};

TEST_F(AudioManagerTest, TheManagerPublishesItself) {
    EXPECT_EQ(AudioManager::instance.Get(), audio);
}

TEST_F(AudioManagerTest, AOneAtATimeSoundStartsAtMostOncePerWindow) {
    audio->InitPostUserLoad();
    struct Case {
        double gap;
        int starts;
    };
    // The window ends somewhere between the two gaps: after 0.1 seconds the repeat is dropped,
    // after 0.2 it plays.
    for (const Case c : {Case{0.1, 1}, Case{0.2, 2}}) {
        speaker().ClearCalls();
        audio->PlayEffect(audio->clipUpgradeNanobot);
        Seconds(c.gap);
        audio->PlayEffect(audio->clipUpgradeNanobot);
        EXPECT_EQ(StartsOf("clipUpgradeNanobot"), c.starts) << c.gap;
        // Lets the window of the last start run out, so that the next case begins with a sound
        // that is free to play.
        Seconds(0.5);
    }
    // Any other sound overlaps itself freely.
    speaker().ClearCalls();
    audio->PlayEffect(audio->clipButton);
    audio->PlayEffect(audio->clipButton);
    EXPECT_EQ(StartsOf("clipButton"), 2);
}

TEST_F(AudioManagerTest, VolumeZeroMeansFullVolumeAndTheSoundSwitchSilencesEffects) {
    audio->PlayEffect(audio->clipUpgradeNanobot);
    audio->PlayEffect(audio->clipButton);
    EXPECT_FLOAT_EQ(speaker().StartsOf("clipUpgradeNanobot").at(0).volume, 1.0f);
    EXPECT_FLOAT_EQ(speaker().StartsOf("clipButton").at(0).volume, 0.4f);

    users->userData->sfxEnabled = false;
    // The count stays at the one start from before the switch was turned off.
    audio->PlayEffect(audio->clipButton);
    EXPECT_EQ(StartsOf("clipButton"), 1);
}

TEST_F(AudioManagerTest, ANewPlayerHearsThePlaylistInOrderAndTheWatchdogMovesItOn) {
    AuthorTracks(3, 0.5f);
    audio->CheckAndStartOrStopMusic();  // asked for before the playlist exists: nothing plays yet
    EXPECT_TRUE(TracksStarted().empty());
    // The earlier request is not lost: once the playlist exists the music begins, and with a
    // single start.
    audio->InitPostUserLoad();
    EXPECT_EQ(TracksStarted(), (std::vector<std::string>{"track1"}));
    EXPECT_TRUE(engine::Log::Contains("PLAY MUSIC"));

    // Each track's watchdog starts the next; after the last comes the first.
    Seconds(3 * 0.5 + 3 * 5.2);
    // The wait comes to 17.1 seconds, or 5.7 for each half-second track, which leaves room for
    // three hand-overs. Further starts are allowed, so only the first four are compared.
    std::vector<std::string> started = TracksStarted();
    ASSERT_GE(started.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(started.begin(), started.begin() + 4),
              (std::vector<std::string>{"track1", "track2", "track3", "track1"}));
}

TEST_F(AudioManagerTest, TheMusicSwitchStopsTheMusicAndTurningItOnMovesToTheNextTrack) {
    AuthorTracks(3, 60);
    audio->InitPostUserLoad();
    audio->StartMusic();
    EXPECT_TRUE(audio->musicSource->isPlaying());

    // The field is written directly here, so the check has to be called by hand to apply it.
    // SetAudio on the record does both.
    users->userData->musicEnabled = false;
    audio->CheckAndStartOrStopMusic();
    EXPECT_FALSE(audio->musicSource->isPlaying());
    EXPECT_FALSE(audio->_musicShouldBePlaying);
    // With the switch off, an explicit start is refused. It must not move the playlist on either,
    // or the next start below would be track3 instead of track2.
    audio->StartMusic();
    EXPECT_FALSE(audio->musicSource->isPlaying());

    users->userData->musicEnabled = true;
    audio->CheckAndStartOrStopMusic();
    EXPECT_EQ(TracksStarted(), (std::vector<std::string>{"track1", "track2"}));

    // A clip not in the playlist: one switch per track brings the list round to where it was.
    audio->StopMusic();
    // From track2, three steps lead over track3 and track1 back to track2, which is then started
    // again.
    audio->StartMusic(SilentTrack("intro", 1));
    EXPECT_EQ(TracksStarted(), (std::vector<std::string>{"track1", "track2", "track2"}));
    // The long watchdogs find the music stopped and do nothing.
    audio->StopMusic();
    Seconds(70);
    EXPECT_EQ(TracksStarted().size(), 3u);
}

TEST_F(AudioManagerTest, AfterACompletedLevelThePlaylistIsShuffled) {
    // A single completed level is enough to take the player out of the fixed order that a new
    // player hears.
    users->userData->levelsCompleted.push_back(std::make_shared<UserLevelData>());
    AuthorTracks(6, 60);
    audio->InitPostUserLoad();
    std::vector<std::string> order;
    for (const AudioClipData& track : audio->_musicClips) order.push_back(track.clip->name);
    std::vector<std::string> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    // Sorting both sides shows that the shuffle neither loses nor repeats a track.
    EXPECT_EQ(sorted, (std::vector<std::string>{"track1", "track2", "track3", "track4", "track5", "track6"}));
    // Six tracks have 720 possible orders, and only one of them is the authored one.
    EXPECT_NE(order, sorted);
}

TEST_F(AudioManagerTest, AuthoredRecordsFillTheClipFieldsAndThePlaylist) {
    // Each record gives a field name, a sound key and a volume. A name without a matching field is
    // logged as a warning and skipped, even though its sound exists, and the other records still
    // take effect.
    audio->AssignClips({{"clipWin", "clipWin", 0.8f}, {"clipNothing", "clipButton", 0}},
                       {{"", "music1", 0.5f}, {"", "music2", 0}});
    EXPECT_EQ(audio->clipWin, (AudioClipData{engine::SoundBank::Get("clipWin"), 0.8f}));
    EXPECT_TRUE(engine::Log::Contains("No sound field clipNothing", engine::LogLevel::Warning));
    ASSERT_EQ(audio->directlyIncludedMusic.size(), 2u);
    EXPECT_EQ(audio->directlyIncludedMusic[1].clip->name, "music2");
}

// The save record tells the music of its switch when the player flips it.
TEST_F(AudioManagerTest, TheRecordsMusicSwitchReachesTheMusic) {
    AuthorTracks(3, 60);
    audio->InitPostUserLoad();
    audio->StartMusic();
    // The first argument is the music switch. No call to CheckAndStartOrStopMusic follows, because
    // the record itself has to pass the change on.
    users->userData->SetAudio(false, true);
    EXPECT_FALSE(audio->musicSource->isPlaying());
    users->userData->SetAudio(true, true);
    EXPECT_TRUE(audio->musicSource->isPlaying());
}

TEST_F(AudioManagerTest, TheShippedContentFillsEverySoundFieldWhenItIsInstalled) {
    auto* content = engine::Object::Create("Content")->AddComponent<GameDataManager>();
    ASSERT_TRUE(content->LoadContent(ContentFolder()));
    // The table pairs each field's name with a pointer to that member, and the same name is the
    // key in the sound bank. A field added to the table therefore needs a sound of its own name in
    // the content.
    for (const auto& [name, field] : AudioManager::CLIP_FIELDS) {
        ASSERT_NE((audio->*field).clip, nullptr) << name;
        EXPECT_EQ((audio->*field).clip, engine::SoundBank::Get(name)) << name;
    }
    EXPECT_EQ(audio->directlyIncludedMusic.size(), 3u) << "two tracks and the intro's";
}
