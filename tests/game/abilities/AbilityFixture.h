// A battle scene for the ability framework: the board scene with a hero team, enemies, the dialog layer
// for the popup, a silent audio manager, and probe abilities that write what happens to them into one
// shared log, so that a test reads the order of a whole raise.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudio.h"
#include "engine/audio/SoundBank.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Slider.h"
#include "game/abilities/Ability.h"
#include "game/abilities/AbilityBar.h"
#include "game/abilities/AbilityData.h"
#include "game/abilities/AbilityTip.h"
#include "game/abilities/AbilityUser.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/battle/combat/Hero.h"
#include "game/battle/combat/HeroManager.h"
#include "game/content/CharacterData.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/DialogManager.h"
#include "tests/game/battle/board/BoardFixture.h"

// An ability that logs "<name> <event>" for its gate, prelude, effect, after-pause and reactivation end.
// Its name and the gate's answer come from its record's "name" and "closedGate" values; its description
// from "text".
class ProbeAbility : public Ability {
public:
    explicit ProbeAbility(std::vector<std::string>& log) : log_(log) {}

    using Ability::CheckAndStartReactivation;
    using Ability::GetHeroTargets;

    std::string name() const { return data ? data->StringField("name") : ""; }
    void SetDescription() override { description = data->StringField("text"); }
    void OnEnemySpawned(const PendingActionPtr&) override { Note("spawned"); }
    // Where the owner stood, and its size, when the effect last ran.
    engine::Vec3 ownerPositionAtExecute{}, ownerScaleAtExecute{};
    // Arms a reactivation from the effect when set.
    AbilityTrigger armOn = AbilityTrigger::NONE;
    int armTurns = 0;

protected:
    bool CanExecuteNow() override {
        Note("gate");
        return data->IntField("closedGate") == 0;
    }
    void Execute(const PendingActionPtr&) override {
        Note("execute " + AbilityTriggerName(currentTrigger));
        if (AbilityUser* user = owner.Get()) {
            ownerPositionAtExecute = user->transform().position();
            ownerScaleAtExecute = user->transform().localScale();
        }
        if (armTurns != 0) CheckAndStartReactivation(armOn, armTurns);
    }
    void BeforeEnemyExecute(const PendingActionPtr& invoker, AbilityTrigger trigger) override {
        Note("before");
        Ability::BeforeEnemyExecute(invoker, trigger);
    }
    void AfterExecuteActive(const PendingActionPtr&) override { Note("after active"); }
    void OnReactivationComplete() override { Note("complete"); }

private:
    void Note(const std::string& event) { log_.push_back(name() + " " + event); }
    std::vector<std::string>& log_;
};

class AbilityFixture : public BoardFixture {
protected:
    AbilityFixture() {
        engine::SortingLayers::Declare({"Default", "Tiles", "Dialogs"});
        engine::Object* managers = metrics->gameObject();
        team = managers->AddComponent<HeroManager>();
        tutorials = managers->AddComponent<TutorialManager>();
        dialogs = managers->AddComponent<DialogManager>();
        // The rows of bots under the board's layer and the dialogs above everything, as in the battle.
        engine::Object* canvas = grid->gameObject()->parent();
        heroesParent = MakeRect(canvas, "Heroes", {1000, 200});
        heroesParent->transform.SetAnchoredPosition({0, -380});
        enemiesParent = MakeRect(canvas, "Enemies", {1000, 200});
        enemiesParent->transform.SetAnchoredPosition({0, 380});
        dialogs->dialogsParent = MakeRect(canvas, "Dialogs", {1000, 1000});

        engine::Object* speakers = engine::Object::Create("AudioManager");
        audio = speakers->AddComponent<AudioManager>();
        audio->effectsSource = speakers->AddComponent<engine::AudioSource>();
        audio->musicSource = speakers->AddComponent<engine::AudioSource>();
        audio->clipAbilityCharged = {engine::SoundBank::Get("clipAbilityCharged"), 0};
        audio->clipActivateAbility = {engine::SoundBank::Get("clipActivateAbility"), 0};
        audio->clipEnemyActivateAbility = {engine::SoundBank::Get("clipEnemyActivateAbility"), 0};

        battle->abilityTipPrefab = AbilityTip::Prefab();
        Build();
        Frames(1);
    }
    ~AbilityFixture() override {
        AbilityTip::Hide();
        engine::SortingLayers::Declare({});
    }

    // A record of a probe: its log name, its trigger, and its description text.
    AbilityData& Record(const std::string& name, AbilityTrigger trigger = AbilityTrigger::NONE,
                        const std::string& text = "") {
        AbilityData& record = records.emplace_back();
        record.className = "Probe";
        record.trigger = trigger;
        record.fields.push_back({.name = "name", .type = "string", .stringValue = name});
        record.fields.push_back({.name = "text", .type = "string", .stringValue = text});
        return record;
    }
    // A probe made from `record` into one of the holder's lists, as creation does.
    std::shared_ptr<ProbeAbility> Give(AbilityUser* user, std::vector<AbilityPtr>& list,
                                       const AbilityData& record) {
        auto probe = std::make_shared<ProbeAbility>(log);
        record.SetUpAbility(probe, user, list);
        return probe;
    }

    CharacterData& Character(ColorEnum color) {
        CharacterData& bot = characters.emplace_back();
        bot.name = "bot_" + std::to_string(characters.size());
        bot.color = color;
        return bot;
    }
    GameCharacter* Bot(engine::Object* row, const std::string& name, CharacterData& record) {
        engine::Object* object = MakeRect(row, name, {200, 200});
        auto* character = object->AddComponent<GameCharacter>();
        character->characterData = &record;
        object->AddComponent<AbilityUser>();
        return character;
    }
    // A hero of the team, in team order, with a charge bar.
    AbilityUser* AddHero(ColorEnum color = ColorEnum::Red) {
        GameCharacter* character =
            Bot(heroesParent, "Hero" + std::to_string(team->heroes.size() + 1), Character(color));
        auto* hero = character->gameObject()->AddComponent<Hero>();
        hero->gameCharacter = character;
        team->heroes.push_back(hero);
        auto* user = character->GetComponent<AbilityUser>();
        engine::Object* barObject = MakeRect(character->gameObject(), "Bar", {200, 30});
        auto* bar = barObject->AddComponent<AbilityBar>();
        bar->slider = barObject->AddComponent<engine::Slider>();
        auto* glow = engine::Object::Create("Glow", barObject)->AddComponent<engine::ParticleSystem>();
        glow->main.playOnAwake = false;
        glow->main.loop = true;
        bar->abilityGlow = glow;
        user->abilityBar = bar;
        return user;
    }
    AbilityUser* AddEnemy() {
        GameCharacter* character = Bot(enemiesParent, "Enemy" + std::to_string(levels->enemies.size() + 1),
                                       Character(ColorEnum::Green));
        auto* enemy = character->gameObject()->AddComponent<Enemy>();
        levels->enemies.push_back(enemy);
        levels->liveEnemies.push_back(enemy);
        return character->GetComponent<AbilityUser>();
    }

    // Raises a trigger on a new root and lets the whole raise run.
    void Raise(AbilityTrigger trigger, engine::Object* triggerer = nullptr) {
        battle->TriggerAbilities(AnimationManager::GetNewRootAction(), trigger, triggerer);
        Seconds(3);
    }

    int SoundsOf(const std::string& clip) {
        return static_cast<int>(engine::Audio::Current().silent()->StartsOf(clip).size());
    }

    static engine::Vec2 ScreenCentre(const engine::Object* object) {
        engine::Vec2 centre = object->transform.rect().center();
        return object->transform.TransformPoint({centre.x, centre.y, 0}).xy();
    }
    void Tap(const engine::Object* object) {
        engine::Pointer::Tap(ScreenCentre(object));
        Frames(1);
    }

    engine::Object* heroesParent = nullptr;
    engine::Object* enemiesParent = nullptr;
    HeroManager* team = nullptr;
    TutorialManager* tutorials = nullptr;
    DialogManager* dialogs = nullptr;
    AudioManager* audio = nullptr;
    std::deque<AbilityData> records;
    std::deque<CharacterData> characters;
    std::vector<std::string> log;
};
