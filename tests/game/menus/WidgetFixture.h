// The menus' small widgets on the dialog scene: the content manager with a few bots and their portraits,
// the audio manager on the silent backend, the widgets' templates on the battle engine and an empty
// list of counter tabs.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudio.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Object.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/battle/combat/LevelManager.h"
#include "game/content/CharacterData.h"
#include "game/content/GameDataManager.h"
#include "game/menus/CurrencyDropDown.h"
#include "game/menus/MenuWidgetTemplates.h"
#include "game/presentation/AudioManager.h"
#include "tests/game/presentation/DialogFixture.h"

class WidgetTest : public DialogTest {
protected:
    WidgetTest() {
        CurrencyDropDown::currentDropDowns.clear();
        content = engine::Object::Create("GameDataManager")->AddComponent<GameDataManager>();
        content->gameObject()->AddComponent<LevelManager>();
        metrics->onHandOver = [this](const MetricsEvents& queue) {
            for (const MetricsEvent& event : queue.events) recorded.push_back(event.category);
            for (const LevelMetricsEvent& event : queue.levelEvents)
                levelMetrics.push_back(event.category + " " + std::to_string(event.value));
        };
        engine::Object* speakers = engine::Object::Create("AudioManager");
        audio = speakers->AddComponent<AudioManager>();
        audio->effectsSource = speakers->AddComponent<engine::AudioSource>();
        audio->musicSource = speakers->AddComponent<engine::AudioSource>();
        audio->clipGetStar = {engine::SoundBank::Get("clipGetStar"), 0};
        audio->clipLevelUp = {engine::SoundBank::Get("clipLevelUp"), 0};
        std::vector<std::string> keys;
        for (CharacterSpecies species : CharacterData::ORDERED_SPECIES)
            for (int layer = 1; layer <= 3; ++layer) keys.push_back(LayerKey(species, layer));
        for (const char* star : {"filledStar", "emptyStar"})
            for (const char* suffix : {"Preview", "EndLevel"}) keys.push_back(std::string(star) + suffix);
        ServeSprites(keys);
        // The registry read its lists when it started; it reads them again with these keys.
        sprites->spriteReferenceDictionary.reset();
        MenuWidgetTemplates::AssignTo(*battle);
        Frames(1);
    }
    ~WidgetTest() override { CurrencyDropDown::currentDropDowns.clear(); }

    // "bloodnaught_Icn2".
    static std::string LayerKey(CharacterSpecies species, int layer) {
        std::string name = CharacterData::SpeciesToString(species);
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return name + "_Icn" + std::to_string(layer);
    }

    // A bot of the content with a portrait in the sprite library named after it.
    CharacterData* AddBot(const std::string& id, ColorEnum color = ColorEnum::Red) {
        CharacterData* bot = content->gameData.Add<CharacterData>();
        bot->name = id;
        bot->color = color;
        content->gameData.characterDatas.push_back(bot);
        engine::SpriteLibrary::Current().Add(
            std::string(SpriteReferencesManager::PORTRAIT_FOLDER) + id,
            std::make_shared<engine::Sprite>("portrait " + id, engine::Vec2{64, 64}));
        return bot;
    }

    int SoundsOf(const std::string& clip) const {
        return static_cast<int>(engine::Audio::Current().silent()->StartsOf(clip).size());
    }
    static std::string SpriteOf(const engine::Image* image) {
        return image && image->sprite() ? image->sprite()->name : "";
    }

    // The level events recorded: category and value.
    std::vector<std::string> levelMetrics;
    GameDataManager* content = nullptr;
    AudioManager* audio = nullptr;
};
