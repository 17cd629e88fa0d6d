// The game's sound effects and its background music, both under the save record's sound and music
// switches. Every sound is one clip field; callers hand that field to PlayEffect. The music is a playlist
// played track after track while it is asked for; a watchdog per track starts the next one.
//
// Not a scene singleton: the manager publishes itself in `instance` when it is made.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/content/SoundClipRecord.h"
#include "game/content/SoundClipsEvents.h"
#include "game/player/AudioSettingsEvents.h"
#include "game/presentation/AudioClipData.h"

class UserData;

class AudioManager : public engine::Component, public AudioSettingsEvents, public SoundClipsEvents {
public:
    // A one-at-a-time sound does not start again within this many seconds of its last start.
    static constexpr float ONE_AT_A_TIME_WINDOW = 0.15f;
    // The watchdog looks a second time this long after a track should have ended.
    static constexpr float MUSIC_RECHECK_DELAY = 5;

    // The manager made last; none once it is destroyed.
    static inline engine::Handle<AudioManager> instance;

    AudioManager() { instance = this; }

    // Plays every effect as a one-shot, so effects overlap freely.
    engine::Handle<engine::AudioSource> effectsSource;
    // Plays the current music track.
    engine::Handle<engine::AudioSource> musicSource;

    // ---- one field per game sound
    AudioClipData clipHitEnemy;
    AudioClipData clipHitWall;
    AudioClipData clipBonusWord;
    AudioClipData clipBonusMatch;
    AudioClipData clipCrateFall;
    AudioClipData clipActivateAbility;
    AudioClipData clipMultiCrateFall;
    AudioClipData clipMultiAttack1;
    AudioClipData clipMultiAttack2;
    AudioClipData clipMultiAttackRare;
    AudioClipData clip2Link;
    AudioClipData clip4Link;
    AudioClipData clipArmShield;
    AudioClipData clipEnemyActivateAbility;
    AudioClipData clipGetStar;
    AudioClipData clipOpenFullCrate;
    AudioClipData clipLevelUp;
    AudioClipData clipNewNanobot;
    // The one one-at-a-time sound: many rewards may reach their display in one burst.
    AudioClipData clipUpgradeNanobot;
    AudioClipData clipWallRepair;
    AudioClipData clipButton;
    AudioClipData clipBadLink;
    AudioClipData clipBreakShield;
    AudioClipData clipAbilityCharged;
    AudioClipData clipWin;
    AudioClipData clipFanfare;
    AudioClipData clipGears;
    AudioClipData clipCrank;
    AudioClipData clipExplosion;
    AudioClipData clipWallBounce;
    AudioClipData clipWarpJump;
    AudioClipData clipWallDrop;
    AudioClipData clipBossWave;
    // Never played.
    AudioClipData clipBonus;
    AudioClipData clipOpenEmptyCrate;
    AudioClipData clipGetLoot;

    // The clip fields by their authored names.
    static const std::array<std::pair<const char*, AudioClipData AudioManager::*>, 36> CLIP_FIELDS;

    // The playlist in playing order.
    std::vector<AudioClipData> _musicClips;
    // Music was asked for and not stopped since.
    bool _musicShouldBePlaying = false;
    // One-at-a-time records started in the last ONE_AT_A_TIME_WINDOW seconds.
    std::vector<AudioClipData> _currentlyPlaying;
    // Records that may not start again within the window.
    std::vector<AudioClipData> _oneAtATimeClips;
    // The authored music tracks.
    std::vector<AudioClipData> directlyIncludedMusic;

    // Fills the clip fields named by the authored records and the authored music tracks. A record naming
    // no clip field is logged and skipped.
    void AssignClips(const std::vector<SoundClipRecord>& clips,
                     const std::vector<SoundClipRecord>& music) override;

    // Plays one effect unless the sound switch is off or it is a one-at-a-time sound started within the
    // window; requests inside the window are dropped, not delayed.
    void PlayEffect(const AudioClipData& clipData);
    // Once the save file is loaded: registers the one-at-a-time sound and loads the playlist.
    void InitPostUserLoad();
    // Builds the playlist from the authored tracks: in authored order for a player who has completed no
    // level, shuffled otherwise; starts the music when it was asked for already.
    void LoadNextAssetBundle();
    // Asks for music (nothing while the music switch is off). With a clip, the playlist first moves on
    // to it. Starts the next track unless one is playing.
    void StartMusic(engine::AudioClipRef clip = nullptr);
    // Stops the music and forgets that it was asked for.
    void StopMusic();
    // The music follows the save record's music switch.
    void CheckAndStartOrStopMusic();
    void AudioSettingsChanged() override { CheckAndStartOrStopMusic(); }
    // The music source takes the playlist's track after its current one (the first after the last, or
    // when the current one is not in the list).
    void SwitchMusicClip();

private:
    // After `delay`, and once more MUSIC_RECHECK_DELAY later: starts the next track when music is asked
    // for and none plays.
    engine::Routine CheckAndPlayNextClip(float delay);
    bool MusicStalled() const;
    void AddToCurrentlyPlaying(const AudioClipData& clipData);
    engine::Routine RemoveFromCurrentlyPlaying(AudioClipData clipData);
    // The save record in use, or none when there is no save-record manager.
    static const UserData* SaveRecord();
};
