// A battle scene with the hero team: the wall's scene, the heroes' row with the game's hero template, the
// battle's status row, the colour-square template (with its number) that projectiles and hearts use, a
// content of bots whose stats are given outright, the owned bots and the saved teams, and enemies of a
// colour with their health and hit spot.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/RectMask.h"
#include "engine/ui/Surface.h"
#include "game/abilities/Ability.h"
#include "game/abilities/AbilityData.h"
#include "game/abilities/AbilityUser.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/battle/combat/Hero.h"
#include "game/content/CharacterTemplateData.h"
#include "game/player/UserHeroData.h"
#include "game/player/UserTeamData.h"
#include "tests/game/battle/combat/CombatFixture.h"

// An ability that does nothing, for the lists of a hero; it may refuse the leader's "Bonus" icon.
class QuietAbility : public Ability {
public:
    explicit QuietAbility(bool icon = true) : icon_(icon) {}
    bool AddPassiveStatusIcon() const override { return icon_; }
    int resets = 0;
    void Reset() override { ++resets; }
    // Runs when the ability fires.
    std::function<void()> effect;

protected:
    void Execute(const PendingActionPtr&) override {
        if (effect) effect();
    }

private:
    bool icon_;
};

class HeroFixture : public CombatFixture {
protected:
    HeroFixture() {
        engine::SortingLayers::Declare({"Default", "Tiles", "Dialogs"});
        engine::Object* canvas = grid->gameObject()->parent();
        engine::Object* row = MakeRect(canvas, "Heroes", {1200, 250});
        row->transform.SetAnchoredPosition({0, -300});
        team->heroesParent = row;
        team->heroPrefab = Hero::Prefab(&AbilityUser::AddTo);
        enemiesParent = MakeRect(canvas, "Enemies", {1000, 200});
        enemiesParent->transform.SetAnchoredPosition({0, 380});
        engine::Object* statusRow = MakeRect(canvas, "StatusRow", {600, 60});
        statusRow->transform.SetAnchoredPosition({0, 280});
        battle->statusEffectsParent = statusRow;
        flying->statusEffectPrefab = StatusEffect::Prefab();
        battle->colorSquarePrefab = engine::Template("ColorSquare", [](engine::Object& root) {
            root.transform.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            root.transform.SetSizeDelta({50, 50});
            auto* visual = root.AddComponent<ColorSquare>();
            visual->bgImage = MakeRect(&root, "Symbol", {50, 50})->AddComponent<engine::Image>();
            visual->colorImage = MakeRect(&root, "Lit", {50, 50})->AddComponent<engine::Image>();
            visual->text = MakeRect(&root, "Number", {50, 50})->AddComponent<engine::Text>();
        });
        users->userData->teams.clear();
        for (int i = 0; i < 3; ++i) users->userData->teams.push_back(std::make_shared<UserTeamData>());
    }
    ~HeroFixture() override { engine::SortingLayers::Declare({}); }

    // A bot whose hero stats at level 1 are exactly these (each a multiple of its stat's factor).
    CharacterData* Bot(const std::string& id, ColorEnum color, int health = 100, int damage = 8,
                       int recovery = 10, int cost = 1) {
        auto* stats = content->gameData.Add<CharacterTemplateData>();
        stats->healthFactor = static_cast<float>(health) / CharacterData::HEALTH_K;
        stats->damageFactor = static_cast<float>(damage) / CharacterData::DAMAGE_K;
        stats->recoveryFactor = static_cast<float>(recovery) / CharacterData::RECOVERY_K;
        auto* bot = content->gameData.Add<CharacterData>();
        bot->name = id;
        bot->color = color;
        bot->templateData = stats;
        bot->minPower = bot->maxPower = 1;
        bot->cost = cost;
        content->gameData.characterDatas.push_back(bot);
        content->gameData.InitDictionary();
        return bot;
    }
    // Owns the bots and makes them saved team `index`, in this order.
    void Team(const std::vector<std::string>& ids, int index = 0) {
        for (const std::string& id : ids)
            if (!users->userData->HasHero(id))
                users->userData->heroes.push_back(std::make_shared<UserHeroData>(id));
        users->userData->teams[index]->characterIDs = ids;
    }
    // Makes the heroes of saved team 0 at once, as the level start's first step does; they join the
    // heroes already there.
    std::vector<Hero*> LoadTeam(const std::vector<std::string>& ids) {
        Team(ids);
        team->LoadHeroes(AnimationManager::GetNewRootAction(), 0);
        return Heroes();
    }
    std::vector<Hero*> Heroes() const {
        std::vector<Hero*> heroes;
        for (const auto& member : team->heroes) heroes.push_back(member.Get());
        return heroes;
    }
    // One hero of that colour with these stats, alone in the team.
    Hero* OneHero(ColorEnum color, int damage = 8, int health = 100) {
        const std::string id = "hero_" + std::to_string(content->gameData.characterDatas.size());
        Bot(id, color, health, damage);
        return LoadTeam({id}).back();
    }

    // A charged active ability on the hero, whose full charge is 400 points.
    Ability* GiveActive(Hero* hero) {
        AbilityData& record = records.emplace_back();
        record.className = "Quiet";
        record.chargeNeededEnum = AbilityChargeEnum::C_20;
        auto* user = hero->GetComponent<AbilityUser>();
        auto ability = std::make_shared<QuietAbility>();
        record.SetUpAbility(ability, user, user->activeAbilities);
        return ability.get();
    }
    std::shared_ptr<QuietAbility> GivePassive(Hero* hero, bool icon = true,
                                              AbilityTrigger trigger = AbilityTrigger::NONE) {
        AbilityData& record = records.emplace_back();
        record.className = "Quiet";
        record.trigger = trigger;
        auto* user = hero->GetComponent<AbilityUser>();
        auto ability = std::make_shared<QuietAbility>(icon);
        record.SetUpAbility(ability, user, user->passiveAbilities);
        return ability;
    }
    static int ChargeGained(const Ability* ability) {
        return ability->FullCharge() - ability->chargeNeeded();
    }

    // A live enemy of that colour and health in layout slot `slot`.
    Enemy* AddEnemy(ColorEnum color, int hitPoints, int slot = 2) {
        const std::string id = "enemy_" + std::to_string(enemyRecords.size());
        CharacterData& record = enemyRecords.emplace_back();
        record.name = id;
        record.color = color;
        engine::Object* object = MakeRect(enemiesParent, id, {150, 150});
        object->transform.SetAnchoredPosition({-400 + 200.0f * static_cast<float>(slot), 0});
        auto* character = object->AddComponent<GameCharacter>();
        character->characterData = &record;
        auto* enemy = object->AddComponent<Enemy>();
        enemy->gameCharacter = character;
        enemy->enemyPositionIndex = slot;
        enemy->hitSpot = MakeRect(object, "HitSpot", {10, 10});
        auto* health = object->AddComponent<Health>();
        health->StartGame(nullptr, hitPoints);
        levels->enemies.push_back(enemy);
        levels->liveEnemies.push_back(enemy);
        return enemy;
    }
    static int HealthOf(const Enemy* enemy) { return enemy->GetComponent<Health>()->currentHealth(); }

    // The colour squares now on the flying layer, and their numbers.
    std::vector<ColorSquare*> FlyingSquares() const {
        std::vector<ColorSquare*> squares;
        engine::Object* layer = flying->flyingIconsParent.Get();
        for (int i = 0; i < layer->childCount(); ++i)
            if (auto* square = layer->GetChild(i)->GetComponent<ColorSquare>()) squares.push_back(square);
        return squares;
    }

    engine::Object* enemiesParent = nullptr;
    std::deque<AbilityData> records;
    std::deque<CharacterData> enemyRecords;
};
