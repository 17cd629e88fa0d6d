/*
 * Plays one-shot effects and an endless playlist, reading the save record's switches at each
 * request; without a record both count as on. AssignClips has to run before InitPostUserLoad,
 * which copies the one-at-a-time record and the playlist out of the fields filled there. Each
 * started track also starts a routine that waits for the track's length and calls StartMusic
 * again, which moves the source on through SwitchMusicClip. The flag _musicShouldBePlaying links
 * these steps: it remembers early requests and keeps old routines quiet after a stop.
 */
#include "game/presentation/AudioManager.h"

#include <algorithm>
#include <ranges>

#include "engine/audio/SoundBank.h"
#include "engine/core/Log.h"
#include "game/player/UserData.h"
#include "game/player/UserDataManager.h"
#include "game/sequencing/Shuffle.h"

namespace {

bool Holds(const std::vector<AudioClipData>& list, const AudioClipData& clipData) {
    return std::find(list.begin(), list.end(), clipData) != list.end();
}

AudioClipData FromRecord(const SoundClipRecord& record) {
    return {engine::SoundBank::Get(record.clip), record.volume};
}

// The fields behind the authored names; the content check knows the same names.
constexpr std::array<std::pair<const char*, AudioClipData AudioManager::*>, 36> CLIP_FIELD_TABLE = {{
    {"clipHitEnemy", &AudioManager::clipHitEnemy},
    {"clipHitWall", &AudioManager::clipHitWall},
    {"clipBonusWord", &AudioManager::clipBonusWord},
    {"clipBonusMatch", &AudioManager::clipBonusMatch},
    {"clipCrateFall", &AudioManager::clipCrateFall},
    {"clipActivateAbility", &AudioManager::clipActivateAbility},
    {"clipMultiCrateFall", &AudioManager::clipMultiCrateFall},
    {"clipMultiAttack1", &AudioManager::clipMultiAttack1},
    {"clipMultiAttack2", &AudioManager::clipMultiAttack2},
    {"clipMultiAttackRare", &AudioManager::clipMultiAttackRare},
    {"clip2Link", &AudioManager::clip2Link},
    {"clip4Link", &AudioManager::clip4Link},
    {"clipArmShield", &AudioManager::clipArmShield},
    {"clipEnemyActivateAbility", &AudioManager::clipEnemyActivateAbility},
    {"clipGetStar", &AudioManager::clipGetStar},
    {"clipOpenFullCrate", &AudioManager::clipOpenFullCrate},
    {"clipLevelUp", &AudioManager::clipLevelUp},
    {"clipNewNanobot", &AudioManager::clipNewNanobot},
    {"clipUpgradeNanobot", &AudioManager::clipUpgradeNanobot},
    {"clipWallRepair", &AudioManager::clipWallRepair},
    {"clipButton", &AudioManager::clipButton},
    {"clipBadLink", &AudioManager::clipBadLink},
    {"clipBreakShield", &AudioManager::clipBreakShield},
    {"clipAbilityCharged", &AudioManager::clipAbilityCharged},
    {"clipWin", &AudioManager::clipWin},
    {"clipFanfare", &AudioManager::clipFanfare},
    {"clipGears", &AudioManager::clipGears},
    {"clipCrank", &AudioManager::clipCrank},
    {"clipExplosion", &AudioManager::clipExplosion},
    {"clipWallBounce", &AudioManager::clipWallBounce},
    {"clipWarpJump", &AudioManager::clipWarpJump},
    {"clipWallDrop", &AudioManager::clipWallDrop},
    {"clipBossWave", &AudioManager::clipBossWave},
    {"clipBonus", &AudioManager::clipBonus},
    {"clipOpenEmptyCrate", &AudioManager::clipOpenEmptyCrate},
    {"clipGetLoot", &AudioManager::clipGetLoot},
}};
static_assert(std::ranges::equal(CLIP_FIELD_TABLE | std::views::keys, SoundClipRecord::FIELDS),
              "every authored clip field has its place in the audio manager, in the same order");

}  // namespace

const std::array<std::pair<const char*, AudioClipData AudioManager::*>, 36> AudioManager::CLIP_FIELDS =
    CLIP_FIELD_TABLE;

void AudioManager::AssignClips(const std::vector<SoundClipRecord>& clips,
                               const std::vector<SoundClipRecord>& music) {
    // Every sound is synthesised here, side by side on the helper threads rather than one after another.
    std::vector<std::string> names;
    for (const auto* list : {&clips, &music})
        for (const SoundClipRecord& record : *list) names.push_back(record.clip);
    // Has to come before the FromRecord calls below, which fetch the clips one by one.
    engine::SoundBank::Prepare(names);
    for (const SoundClipRecord& record : clips) {
        auto field = std::find_if(CLIP_FIELDS.begin(), CLIP_FIELDS.end(),
                                  [&](const auto& entry) { return record.field == entry.first; });
        if (field == CLIP_FIELDS.end()) {
            engine::Log::Warning("No sound field " + record.field + " for " + record.clip);
            continue;
        }
        // A later record for the same field replaces an earlier one; a field that no record names
        // keeps what it held.
        this->*(field->second) = FromRecord(record);
    }
    // Replaces the authored tracks only; the playlist in _musicClips does not change until
    // LoadNextAssetBundle runs.
    directlyIncludedMusic.clear();
    for (const SoundClipRecord& record : music) directlyIncludedMusic.push_back(FromRecord(record));
}

const UserData* AudioManager::SaveRecord() {
    UserDataManager* users = UserDataManager::instance();
    return users ? users->userData.get() : nullptr;
}

void AudioManager::PlayEffect(const AudioClipData& clipData) {
    const UserData* record = SaveRecord();
    if (record && !record->sfxEnabled) return;
    // A dropped request does not extend the window: of requests at 0, 0.1 and 0.2 seconds, the
    // first and the third are heard.
    if (Holds(_currentlyPlaying, clipData) && Holds(_oneAtATimeClips, clipData)) return;
    if (engine::AudioSource* source = effectsSource.Get())
        source->PlayOneShot(clipData.clip, clipData.GetVolume());
    AddToCurrentlyPlaying(clipData);
}

void AudioManager::AddToCurrentlyPlaying(const AudioClipData& clipData) {
    // Keeps ordinary effects out of the list and holds at most one entry per sound, so each entry
    // has one routine that removes it.
    if (!Holds(_oneAtATimeClips, clipData) || Holds(_currentlyPlaying, clipData)) return;
    _currentlyPlaying.push_back(clipData);
    StartRoutine(RemoveFromCurrentlyPlaying(clipData));
}

// Takes the record by value because the routine goes on after the caller's reference may have
// ended.
engine::Routine AudioManager::RemoveFromCurrentlyPlaying(AudioClipData clipData) {
    co_await engine::WaitForSeconds(ONE_AT_A_TIME_WINDOW);
    auto found = std::find(_currentlyPlaying.begin(), _currentlyPlaying.end(), clipData);
    if (found != _currentlyPlaying.end()) _currentlyPlaying.erase(found);
}

void AudioManager::InitPostUserLoad() {
    // Copies the record as it stands now. A different clip or volume assigned to the field later
    // would no longer match this entry, and the sound would overlap freely.
    _oneAtATimeClips.push_back(clipUpgradeNanobot);
    LoadNextAssetBundle();
}

void AudioManager::LoadNextAssetBundle() {
    if (directlyIncludedMusic.empty()) return;
    // A new player hears the tracks in their authored order.
    const UserData* record = SaveRecord();
    // Shuffles the authored list itself, so its original order is gone afterwards. Without a save
    // record the order stays as authored.
    if (record && !record->levelsCompleted.empty()) Shuffle(directlyIncludedMusic);
    _musicClips.insert(_musicClips.end(), directlyIncludedMusic.begin(), directlyIncludedMusic.end());
    if (_musicShouldBePlaying) StartMusic();
}

void AudioManager::StartMusic(engine::AudioClipRef clip) {
    const UserData* record = SaveRecord();
    if (record && !record->musicEnabled) return;
    // Set before the checks below, so a request made while the playlist is still empty is
    // remembered and LoadNextAssetBundle can start the music. A request refused by the music
    // switch is not remembered.
    _musicShouldBePlaying = true;
    engine::AudioSource* source = musicSource.Get();
    // While a track plays, a requested clip is ignored, and no second watchdog is started for that
    // track.
    if (!source || source->isPlaying() || _musicClips.empty()) return;
    if (!clip) {
        SwitchMusicClip();
    } else {
        // Steps through SwitchMusicClip so that the volume changes along with the clip. In a list
        // A, B, C with the source on B, a request for A takes two steps, by way of C. The count
        // limits the walk to one round, so a clip missing from the list cannot loop forever.
        for (size_t i = 0; i < _musicClips.size() && source->clip != clip; ++i) SwitchMusicClip();
    }
    engine::Log::Debug("PLAY MUSIC");
    source->Play();
    // A source without a clip gives a delay of 0, so its first check is not held back.
    StartRoutine(CheckAndPlayNextClip(source->clip ? source->clip->length() : 0));
}

void AudioManager::SwitchMusicClip() {
    engine::AudioSource* source = musicSource.Get();
    if (!source || _musicClips.empty()) return;
    size_t next = 0;
    // Compares clips only, not volumes, and the first match decides. From the last of three
    // tracks, (2 + 1) % 3 leads back to index 0. With no match, as on a source that has no clip
    // yet, next stays 0.
    for (size_t i = 0; i < _musicClips.size(); ++i)
        if (_musicClips[i].clip == source->clip) {
            next = (i + 1) % _musicClips.size();
            break;
        }
    // Only sets the track and its volume; StartMusic does the playing.
    source->clip = _musicClips[next].clip;
    source->SetVolume(_musicClips[next].GetVolume());
}

// After StopMusic the flag is down, so a watchdog that is still waiting wakes up and does nothing.
bool AudioManager::MusicStalled() const {
    const engine::AudioSource* source = musicSource.Get();
    return _musicShouldBePlaying && source && !source->isPlaying();
}

engine::Routine AudioManager::CheckAndPlayNextClip(float delay) {
    // For a 60 second track the looks come at about 60 and 65 seconds. If the source still reports
    // playing at the first, the second starts the next track.
    co_await engine::WaitForSeconds(delay);
    if (MusicStalled()) {
        StartMusic();
        co_await engine::NextFrame();
    }
    // A track whose end came just after the first look is caught here.
    co_await engine::WaitForSeconds(MUSIC_RECHECK_DELAY);
    if (MusicStalled()) StartMusic();
}

void AudioManager::StopMusic() {
    _musicShouldBePlaying = false;
    engine::AudioSource* source = musicSource.Get();
    if (source && source->isPlaying()) source->Stop();
}

void AudioManager::CheckAndStartOrStopMusic() {
    const UserData* record = SaveRecord();
    // With the switch on, a track already playing carries on, since StartMusic returns early for
    // it; a change to another setting does not restart the music.
    if (!record || record->musicEnabled)
        StartMusic();
    else
        StopMusic();
}
