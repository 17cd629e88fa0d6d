// A battle for the turn engine: the board and the pointer with the game clock, the hero team on its row
// (each hero with its colour badge) and the wall's health on the team object, enemies, the bonus panel,
// the timer bar (700 units wide), the effects and a silent audio manager. Probe abilities note each
// trigger they are asked with and the battle time it came at, so a test reads a whole turn's order.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudio.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Time.h"
#include "game/abilities/Ability.h"
#include "game/abilities/AbilityData.h"
#include "game/abilities/AbilityUser.h"
#include "game/battle/board/BonusDisplayManager.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/battle/combat/Health.h"
#include "game/battle/combat/Hero.h"
#include "game/battle/combat/HeroManager.h"
#include "game/content/CharacterData.h"
#include "game/content/CharacterTemplateData.h"
#include "game/presentation/AudioManager.h"
#include "tests/game/battle/board/PointerFixture.h"
#include "tests/game/presentation/Speakers.h"

// One note of a probe: the trigger it was asked with and when.
struct TriggerNote {
    std::string who;
    AbilityTrigger trigger;
    float time;
};

// Fires on its record's trigger; notes it and does nothing more.
class NotingAbility : public Ability {
public:
    NotingAbility(std::vector<TriggerNote>& notes, std::string who) : notes_(notes), who_(std::move(who)) {}

protected:
    void Execute(const PendingActionPtr&) override {
        notes_.push_back({who_, currentTrigger, engine::Time::time()});
    }

private:
    std::vector<TriggerNote>& notes_;
    std::string who_;
};

class TurnFixture : public PointerFixture {
protected:
    static constexpr float BAR_WIDTH = 700;

    TurnFixture() {
        engine::Object* canvas = grid->gameObject()->parent();
        engine::Object* bar = MakeRect(canvas, "TimerBar", {BAR_WIDTH, 20});
        bar->transform.SetAnchoredPosition({0, 450});
        battle->timerBarFill = bar->AddComponent<engine::Image>();
        battle->colorSquarePrefab = engine::Template("ColorSquare", [](engine::Object& root) {
            root.transform.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            auto* visual = root.AddComponent<ColorSquare>();
            visual->bgImage = MakeRect(&root, "Symbol", {90, 70})->AddComponent<engine::Image>();
            visual->colorImage = MakeRect(&root, "Lit", {90, 70})->AddComponent<engine::Image>();
        });
        battle->multiAttackImage = engine::Template("MultiAttack", [](engine::Object& root) {
            root.transform.SetSizeDelta({300, 80});
            root.AddComponent<engine::Image>();
        });

        engine::Object* teamObject = MakeRect(canvas, "Team", {1000, 150});
        teamObject->transform.SetAnchoredPosition({0, -400});
        team = teamObject->AddComponent<HeroManager>();
        wall = teamObject->AddComponent<Health>();
        wall->label = MakeRect(teamObject, "Number", {100, 40})->AddComponent<engine::Text>();
        engine::Object* repair = MakeRect(teamObject, "Repair", {100, 40});
        repair->transform.SetAnchoredPosition({400, 60});
        wall->repairLabel = repair->AddComponent<engine::Text>();
        wall->maxHealth = 100;

        enemiesParent = MakeRect(canvas, "Enemies", {1000, 150});
        enemiesParent->transform.SetAnchoredPosition({0, 400});
        panel =
            engine::Instantiate(BonusDisplayManager::Prefab(), canvas)->GetComponent<BonusDisplayManager>();

        audio = EffectSpeakers();

        PlayCampaignLevel(6);
        AddEffects();
        // The first of three waves is on the field, with one enemy, so no wave comes in.
        AddEnemy();
        Build();
        Frames(1);
    }

    // Levels of three waves, the first of them on the field.
    void PlayCampaignLevel(int playing) {
        if (campaign.empty()) campaign = AddCampaign(6);
        levels->levelData = campaign[playing - 1];
        levels->levelData->numWaves = 3;
        levels->currentWave = 0;
    }

    // A hero of the team in team order; its colour badge sits above it.
    Hero* AddHero(ColorEnum color) {
        const int index = static_cast<int>(team->heroes.size());
        engine::Object* object = MakeRect(team->gameObject(), "Hero" + std::to_string(index + 1), {180, 150});
        object->transform.SetAnchoredPosition({-400 + 200.0f * static_cast<float>(index), 0});
        auto* character = object->AddComponent<GameCharacter>();
        character->characterData = &Character(color);
        character->colorImage = MakeRect(object, "Badge", {40, 40})->AddComponent<engine::Image>();
        character->colorImage->transform().SetAnchoredPosition({0, 60});
        object->AddComponent<AbilityUser>();
        auto* hero = object->AddComponent<Hero>();
        hero->gameCharacter = character;
        team->heroes.push_back(hero);
        return hero;
    }
    Enemy* AddEnemy(float stealingTimeSeconds = 0) {
        const int index = static_cast<int>(levels->enemies.size());
        engine::Object* object = MakeRect(enemiesParent, "Enemy" + std::to_string(index + 1), {180, 150});
        object->transform.SetAnchoredPosition({-200 + 200.0f * static_cast<float>(index), 0});
        auto* character = object->AddComponent<GameCharacter>();
        character->characterData = &Character(ColorEnum::Green);
        object->AddComponent<AbilityUser>();
        auto* enemy = object->AddComponent<Enemy>();
        enemy->stealingTimeSeconds = stealingTimeSeconds;
        levels->enemies.push_back(enemy);
        levels->liveEnemies.push_back(enemy);
        return enemy;
    }
    // Probes in the list of the bot's holder, one per trigger, that note their trigger under `who`.
    void Probe(engine::Object* bot, std::vector<AbilityPtr> AbilityUser::*list, const std::string& who,
               const std::vector<AbilityTrigger>& triggers) {
        auto* user = bot->GetComponent<AbilityUser>();
        for (AbilityTrigger trigger : triggers) {
            auto probe = std::make_shared<NotingAbility>(notes, who);
            AbilityData& record = records.emplace_back();
            record.trigger = trigger;
            probe->data = &record;
            probe->owner = user;
            (user->*list).push_back(probe);
        }
    }
    // The notes of one trigger, by who.
    std::vector<std::string> Asked(AbilityTrigger trigger) const {
        std::vector<std::string> who;
        for (const TriggerNote& note : notes)
            if (note.trigger == trigger) who.push_back(note.who);
        return who;
    }
    float FirstTimeOf(AbilityTrigger trigger) const {
        for (const TriggerNote& note : notes)
            if (note.trigger == trigger) return note.time;
        return -1;
    }

    // Starts the level's turns and plays on to the ready state.
    void StartTurns() {
        battle->ReadyTurn(AnimationManager::GetNewRootAction());
        PlayUntilReady();
    }
    // Plays frames until pointer input is in the ready state, at most `limit` seconds.
    void PlayUntilReady(double limit = 20) {
        for (double played = 0; played < limit && StateName() != "ready"; played += kFrame) Frames(1);
    }
    // Stops the ready turn at once and plays on to the next ready state.
    void PlayTurnAfterStop() {
        battle->StopTurn(false);
        PlayUntilReady();
    }
    // Plays frames until the turn has stopped and the next one is ready.
    void PlayTurnOut() {
        for (double played = 0; played < 30 && !battle->turnStopped; played += kFrame) Frames(1);
        PlayUntilReady();
    }

    // Draws one link by the pointer through these (column, row) squares and lets go.
    void Draw(const std::vector<Cell>& cells) {
        Press(cells[0].first, cells[0].second);
        Frames(1);
        for (size_t i = 1; i < cells.size(); ++i) {
            Move(cells[i].first, cells[i].second);
            Frames(1);
        }
        Release();
        Frames(2);
    }

    int SoundsOf(const std::string& clip) const {
        return static_cast<int>(engine::Audio::Current().silent()->StartsOf(clip).size());
    }
    float BarDrained() const {
        engine::Image* bar = battle->timerBarFill.Get();
        if (!bar->gameObject()->activeSelf()) return 1;
        return -(bar->transform().localPosition().x - battle->timerFillStartX) / BAR_WIDTH;
    }

    CharacterData& Character(ColorEnum color) {
        CharacterData& bot = characters.emplace_back();
        bot.name = "bot_" + std::to_string(characters.size());
        bot.color = color;
        // Stats of nothing: an enemy's attack does no damage, every turn.
        bot.templateData = bot.eTemplateData = &statTemplate;
        return bot;
    }

    std::vector<LevelData*> campaign;
    HeroManager* team = nullptr;
    Health* wall = nullptr;
    engine::Object* enemiesParent = nullptr;
    BonusDisplayManager* panel = nullptr;
    AudioManager* audio = nullptr;
    // Enemies attack every turn.
    CharacterTemplateData statTemplate{.name = "none", .cooldown = 1};
    std::deque<CharacterData> characters;
    std::deque<AbilityData> records;
    std::vector<TriggerNote> notes;
};
