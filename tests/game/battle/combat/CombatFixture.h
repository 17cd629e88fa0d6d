// A battle scene as the enemy side sees it: the player-data managers, a 1000 by 1000 screen, the action
// runner, the flying layer, an enemies holder 1000 by 400 with an enemy template, and a one-organ
// campaign whose random waves draw Sentinel fillers and Wingspanner wanderers in red and green, with
// purple as the secondary colour.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animator/Animator.h"
#include "engine/animator/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Surface.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/abilities/Ability.h"
#include "game/abilities/AbilityUser.h"
#include "game/battle/board/ColorEnumHelper.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/battle/combat/Hero.h"
#include "game/battle/combat/HeroManager.h"
#include "game/content/CharacterData.h"
#include "game/content/CharacterTemplateData.h"
#include "game/content/OrganTypeData.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/sequencing/AnimationManager.h"
#include "tests/game/player/PlayerFixture.h"

// A team-bonus ability that answers every trigger it is made for by noting "<trigger> <triggerer>" ("-"
// for none) in the fixture's log.
class RaiseProbe : public Ability {
public:
    explicit RaiseProbe(std::vector<std::string>& log) : log_(log) {}

protected:
    bool PopStatusIcon() const override { return false; }
    bool PlaySound() const override { return false; }
    void Execute(const PendingActionPtr&) override {
        engine::Object* by = currentTriggerer.Get();
        log_.push_back(AbilityTriggerName(currentTrigger) + " " + (by ? by->name : std::string("-")));
    }

private:
    std::vector<std::string>& log_;
};

class CombatFixture : public PlayerFixture {
protected:
    static constexpr float HOLDER_HEIGHT = 400;

    CombatFixture() {
        engine().GetService<engine::UiSystem>().SetScreenSize({1000, 1000});
        engine::Object* managers = metrics->gameObject();
        managers->AddComponent<AnimationManager>();
        engine::Object* canvas = engine::Object::Create("Canvas");
        canvas->AddComponent<engine::Surface>();
        flying = managers->AddComponent<FlyingIconManager>();
        flying->flyingIconsParent = MakeRect(canvas, "Flying", {1000, 1000});
        flying->flyingTextPrefab = engine::Template("FlyingText", [](engine::Object& root) {
            root.transform.SetSizeDelta({300, 60});
            root.AddComponent<engine::Text>();
        });
        flying->flyingImagePrefab = engine::Template("FlyingImage", [](engine::Object& root) {
            root.transform.SetSizeDelta({100, 100});
            root.AddComponent<engine::Image>();
        });
        battle->enemyHitPrefab = engine::Template("EnemyHit", [](engine::Object& root) {
            root.transform.SetSizeDelta({40, 40});
            root.AddComponent<engine::Image>();
        });
        holder = MakeRect(canvas, "Enemies", {1000, HOLDER_HEIGHT});
        levels->enemiesParent = holder;
        levels->enemyTemplate = EnemyTemplate();
        engine::Image* marker = MakeRect(canvas, "Target", {50, 50})->AddComponent<engine::Image>();
        marker->gameObject()->SetActive(false);
        levels->targetImages = {marker};
        team = managers->AddComponent<HeroManager>();
        BuildContent();
    }

    // A leader whose team bonuses note each raise of these triggers in `raised`.
    void ListenTo(std::vector<AbilityTrigger> triggers) {
        engine::Object* object = engine::Object::Create("Leader");
        auto* leader = object->AddComponent<Hero>();
        auto* user = object->AddComponent<AbilityUser>();
        team->teamBonusHero = leader;
        for (AbilityTrigger trigger : triggers) {
            AbilityData& record = probeRecords.emplace_back();
            record.className = "RaiseProbe";
            record.trigger = trigger;
            record.SetUpAbility(std::make_shared<RaiseProbe>(raised), user, user->passiveAbilities);
        }
    }
    // The raises noted since the last call.
    std::vector<std::string> TakeRaised() { return std::exchange(raised, {}); }

    static engine::Object* MakeRect(engine::Object* parent, const std::string& name, engine::Vec2 size) {
        engine::Object* o = engine::Object::Create(name, parent);
        o->transform.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        o->transform.SetSizeDelta(size);
        return o;
    }

    static engine::Template EnemyTemplate() {
        static auto controller = [] {
            auto c = std::make_shared<engine::AnimatorController>();
            for (const char* trigger : {"hit", "attack", "death"}) c->AddTrigger(trigger);
            c->AddBool("ready");
            return c;
        }();
        return engine::Template("Enemy", [](engine::Object& root) {
            root.transform.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            root.transform.SetSizeDelta({300, 300});
            auto* character = root.AddComponent<GameCharacter>();
            character->image = MakeRect(&root, "Portrait", {300, 300})->AddComponent<engine::Image>();
            engine::Object* badge = MakeRect(&root, "Badge", {60, 60});
            character->colorImage = MakeRect(badge, "Color", {50, 50})->AddComponent<engine::Image>();
            auto* enemy = root.AddComponent<Enemy>();
            enemy->hitSpot = MakeRect(&root, "HitSpot", {10, 10});
            enemy->statusEffectsParent = MakeRect(&root, "Status", {200, 40});
            enemy->dangerText = MakeRect(&root, "Danger", {200, 40})->AddComponent<engine::Text>();
            root.AddComponent<AbilityUser>();
            auto* animator = root.AddComponent<engine::Animator>();
            animator->SetController(controller);
            enemy->animator = animator;
        });
    }

    // One bot in all five colours, "<base>_<colour>".
    void AddBot(const std::string& base, CharacterRarity rarity = CharacterRarity::COMMON,
                float ePower = 100) {
        for (ColorEnum color : ColorEnumHelper::ALL_COLORS) {
            CharacterData* bot = data().Add<CharacterData>();
            bot->name = base + "_" + ColorEnumHelper::ColorEnumToString(color);
            bot->color = color;
            bot->rarity = rarity;
            bot->ePower = ePower;
            bot->eTemplateData = enemyStats;
            data().characterDatas.push_back(bot);
        }
    }
    const CharacterData* Bot(const std::string& id) { return data().GetCharacterDataById(id); }

    GameData& data() { return content->gameData; }

    // Campaign levels L1 to L10 in one organ, all with 4 waves and an authored boss wave 3.
    void BuildContent() {
        enemyStats = data().Add<CharacterTemplateData>();
        enemyStats->name = "enemy";
        enemyStats->healthFactor = 1;
        enemyStats->damageFactor = 1;
        enemyStats->cooldown = 3;
        AddBot("1_CC_sentinel");
        AddBot("2_UC_wingspanner", CharacterRarity::UNCOMMON);
        AddBot("5_RB_boss", CharacterRarity::RARE, 300);
        look = data().Add<OrganTypeData>();
        look->organ = OrganEnum::KIDNEY;
        look->primaryColors = {ColorEnum::Red, ColorEnum::Green};
        look->secondaryColors = {ColorEnum::Purple};
        data().organTypeData.push_back(look);
        campaign = AddCampaign(10);
        organ = data().GetOrganDataForLevelData(campaign[0]);
        organ->families = {CharacterSpecies::SENTINEL};
        organ->wanderers = std::vector<const CharacterData*>(6, Bot("2_UC_wingspanner_ltblue"));
        for (LevelData* level : campaign) {
            level->numWaves = 4;
            level->AddStaticWave(3).enemyInstances.emplace_back(Bot("5_RB_boss_red"));
        }
        data().InitDictionary();
    }

    // Starts a level as the battle engine does.
    void StartLevel(LevelData* level, int eventDifficulty = 0) {
        levels->eventLevelDifficulty = eventDifficulty;
        levels->levelData = level;
        levels->StartGame(level);
    }

    // Loads wave `index` of the level in play as the wave check does, with its layout.
    std::vector<Enemy*> LoadWave(int index) {
        levels->currentWave = index - 1;
        levels->reloadSameEnemies = false;
        levels->LoadNextWave();
        std::vector<Enemy*> loaded;
        for (const auto& handle : levels->liveEnemies) loaded.push_back(handle.Get());
        return loaded;
    }

    // The seam lines logged since the last call, without the "[seam] " prefix.
    std::vector<std::string> TakeSeams() {
        std::vector<std::string> seams;
        for (const engine::LogLine& line : engine::Log::Captured())
            if (line.text.rfind("[seam] ", 0) == 0) seams.push_back(line.text.substr(7));
        engine::Log::ClearCaptured();
        return seams;
    }

    HeroManager* team = nullptr;
    std::vector<std::string> raised;
    std::deque<AbilityData> probeRecords;
    FlyingIconManager* flying = nullptr;
    engine::Object* holder = nullptr;
    CharacterTemplateData* enemyStats = nullptr;
    OrganTypeData* look = nullptr;
    OrganData* organ = nullptr;
    std::vector<LevelData*> campaign;
};
