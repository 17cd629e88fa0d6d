/*
 * Turns a content folder into the data the game runs on and looks characters up in it. LoadContent
 * reads and reports failures, while Install moves the result into this manager and hands parts on
 * to the audio, sprite and effect holders that exist.
 */
#include "game/content/GameDataManager.h"

#include "engine/core/Log.h"
#include "game/content/ContentError.h"
#include "game/content/ContentLoader.h"
#include "game/content/PrefabReferences.h"
#include "game/content/SoundClipsEvents.h"
#include "game/content/SpriteReferencesManager.h"
#include "game/player/LogError.h"
#include "game/sequencing/Hook.h"

CharacterData* GameDataManager::GetCharacterDataById(const std::string& id) {
    GameDataManager* content = instance();
    if (!content) LogError::Log("Couldn't find " + id + " in dictionary!", true);
    return content->gameData.GetCharacterDataById(id);
}

bool GameDataManager::LoadContent(const std::string& folder) {
    try {
        // Load finishes before Install starts, so a ContentError thrown while reading leaves the
        // content in use untouched.
        Install(ContentLoader::Load(folder));
        loadError.clear();
        return true;
    } catch (const ContentError& error) {
        loadError = error.what();
        engine::Log::Error("Content broken: " + loadError);
        return false;
    }
}

void GameDataManager::Install(AuthoredContent content) {
    gameData = std::move(content.gameData);
    // Must follow the move, so that it works on the new data rather than the data just replaced.
    gameData.InitDictionary();
    soundClips = std::move(content.soundClips);
    music = std::move(content.music);
    if (SoundClipsEvents* audio = Hook<SoundClipsEvents>()) audio->AssignClips(soundClips, music);
    SpriteReferencesManager::Init();
    // With no registry the sprite lists are dropped with content, and the remaining steps still
    // run.
    if (SpriteReferencesManager::hasInstance()) {
        SpriteReferencesManager* sprites = SpriteReferencesManager::instance();
        sprites->spriteReferenceDatas = std::move(content.spriteReferenceDatas);
        sprites->notFoundSpriteName = content.notFoundSprite;
        // Dropping the built dictionary makes the next lookup rebuild it from the new lists.
        sprites->spriteReferenceDictionary.reset();
    }
    PrefabReferences::Init();
    if (PrefabReferences::hasInstance()) {
        PrefabReferences* effects = PrefabReferences::instance();
        effects->enemyHealEffectPrefab = content.effectTemplates["enemyHealEffectPrefab"];
        effects->enemyBombSmokePrefab = content.effectTemplates["enemyBombSmokePrefab"];
        effects->enemyMagnetEffectPrefab = content.effectTemplates["enemyMagnetEffectPrefab"];
        effects->enemyStealTimeEffectPrefab = content.effectTemplates["enemyStealTimeEffectPrefab"];
    }
}
