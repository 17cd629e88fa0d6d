// A battle scene with both sides: the board's scene, the hero team's object carrying the wall's health with
// its number and repair label, the ice wall with a cube template 60 units wide, an enemies holder 1000 by
// 400 with an enemy template, and a one-organ campaign of ten levels whose random waves draw Sentinel
// fillers and Wingspanner wanderers in red and green, with purple as the secondary colour.
#pragma once

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animator/Animator.h"
#include "engine/animator/AnimatorController.h"
#include "engine/ui/Slider.h"
#include "game/abilities/Ability.h"
#include "game/abilities/AbilityUser.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/battle/combat/Hero.h"
#include "game/battle/combat/LevelData.h"
#include "game/battle/combat/LevelManager.h"
#include "game/content/CharacterData.h"
#include "game/content/CharacterTemplateData.h"
#include "game/content/OrganTypeData.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/combat/Health.h"
#include "game/battle/combat/HeroManager.h"
#include "game/battle/combat/HeroShieldData.h"
#include "game/battle/combat/IceCube.h"
#include "game/battle/combat/IceWall.h"
#include "game/battle/combat/StatusEffect.h"
#include "tests/game/battle/board/BoardFixture.h"
#include "tests/game/battle/combat/StandingCubes.h"

// A team-bonus ability that answers every trigger it is made for by noting "<trigger> <triggerer>" ("-"
// for none) in the fixture's log.
class RaiseProbe : public Ability {
public:
    // The probe stores a reference, not a copy, so the vector passed in must outlive the probe.
    explicit RaiseProbe(std::vector<std::string>& log) : log_(log) {}

protected:
    bool PopStatusIcon() const override { return false; }
    bool PlaySound() const override { return false; }
    void Execute(const PendingActionPtr&) override {
        // The triggerer is a handle and may be empty; Get() then gives null, and the entry ends in
        // "-" instead of a name.
        engine::Object* by = currentTriggerer.Get();
        log_.push_back(AbilityTriggerName(currentTrigger) + " " + (by ? by->name : std::string("-")));
    }

private:
    std::vector<std::string>& log_;
};

class CombatFixture : public BoardFixture {
protected:
    // Cubes are square: root, fill and frame use the full 60 units, and the smudge a third of it,
    // 20 by 20.
    static constexpr float CUBE_WIDTH = 60;
    static constexpr float HOLDER_HEIGHT = 400;

    // The base constructor has already run, so `grid`, `sprites`, `flying`, `battle` and `levels`
    // can be used here. Scene parts are made first and the content last; a derived fixture can
    // therefore start a level in its own constructor.
    CombatFixture() {
        engine::Object* canvas = grid->gameObject()->parent();
        // One object carries both the hero manager and the wall's Health, so a lookup by component
        // on the team finds the wall's health as well.
        engine::Object* teamObject = MakeRect(canvas, "Team", {400, 100});
        team = teamObject->AddComponent<HeroManager>();
        wall = teamObject->AddComponent<Health>();
        wall->label = MakeRect(teamObject, "Number", {100, 40})->AddComponent<engine::Text>();
        engine::Object* repairObject = MakeRect(teamObject, "Repair", {100, 40});
        repairObject->transform.SetAnchoredPosition({150, 0});
        wall->repairLabel = repairObject->AddComponent<engine::Text>();

        engine::Object* wallObject = MakeRect(canvas, "IceWall", {1000, 200});
        wallObject->transform.SetAnchoredPosition({-330, -380});
        ice = wallObject->AddComponent<IceWall>();
        // The builder captures nothing, since CUBE_WIDTH is a static constant. It therefore holds
        // no pointer into this fixture that could go stale while the template is kept.
        ice->cubeTemplate = engine::Template("IceCube", [](engine::Object& root) {
            root.transform.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            root.transform.SetSizeDelta({CUBE_WIDTH, CUBE_WIDTH});
            root.AddComponent<engine::Group>();
            auto* cube = root.AddComponent<IceCube>();
            cube->fillImage =
                MakeRect(&root, "Fill", {CUBE_WIDTH, CUBE_WIDTH})->AddComponent<engine::Image>();
            // Outline and smudge draw as faint squares over the ice.
            cube->frameImage =
                MakeRect(&root, "Frame", {CUBE_WIDTH, CUBE_WIDTH})->AddComponent<engine::Image>();
            cube->frameImage->SetColor({1, 1, 1, 0.15f});
            cube->smudgeImage =
                MakeRect(&root, "Smudge", {CUBE_WIDTH / 3, CUBE_WIDTH / 3})->AddComponent<engine::Image>();
            cube->smudgeImage->SetColor({0.5f, 0.6f, 0.8f, 0.5f});
        });
        wall->iceWall = ice;

        SpriteReferenceData wallSprites;
        wallSprites.name = "Wall";
        // Keys count from 1: smudge1 to smudge5, with one 60 by 60 sprite apiece. `reference` is a
        // new object on each pass, so sizes do not pile up from one key to the next.
        for (int i = 1; i <= 5; ++i) {
            SpriteReference reference;
            reference.key = "smudge" + std::to_string(i);
            reference.sizes.emplace_back(
                0, std::make_shared<engine::Sprite>(reference.key, engine::Vec2{60, 60}));
            wallSprites.spriteReferences.push_back(reference);
        }
        // The list receives a copy of the local record, so the loop above has to fill it first;
        // later changes to `wallSprites` would not reach the list.
        sprites->spriteReferenceDatas.push_back(wallSprites);
        AddEffects();

        flying->flyingImagePrefab = engine::Template("FlyingImage", [](engine::Object& root) {
            root.transform.SetSizeDelta({100, 100});
            root.AddComponent<engine::Image>();
        });
        battle->enemyHitPrefab = engine::Template("EnemyHit", [](engine::Object& root) {
            root.transform.SetSizeDelta({40, 40});
            root.AddComponent<engine::Image>();
        });
        holder = MakeRect(canvas, "Enemies", {1000, HOLDER_HEIGHT});
        holder->transform.SetAnchoredPosition({0, 250});
        levels->enemiesParent = holder;
        levels->enemyTemplate = EnemyTemplate();
        engine::Image* marker = MakeRect(canvas, "Target", {50, 50})->AddComponent<engine::Image>();
        // The marker starts switched off, so a test that finds it active knows that something
        // turned it on after setup.
        marker->gameObject()->SetActive(false);
        levels->targetImages = {marker};
        // This needs nothing from the scene parts above, but it must finish before StartLevel,
        // LoadWave or Spawn, which read `campaign` and the bots.
        BuildContent();
    }

    // A wall of `maxHealth` that has lost `damage`, its cubes built and every cube standing.
    void StandWall(int maxHealth, int damage = 0, int bonusHealth = 0) {
        // The numbers are written straight into the fields, without passing through any damage or
        // healing call. RefreshUI comes last so that it runs with both the numbers and the cubes
        // in place.
        wall->maxHealth = maxHealth;
        wall->damage = damage;
        wall->bonusHealth = bonusHealth;
        StandEveryCube(*ice);
        wall->RefreshUI();
    }

    // Knocks out the cubes of these indices at once, without an animation.
    void KnockOut(const std::vector<int>& indices) {
        // Only the `alive` flag changes: the wall's `damage` stays as it was, so health and cubes
        // can be made to disagree on purpose. Indices are not checked, so the cubes must be built
        // first, as StandWall does, and each index must be below the cube count.
        for (int i : indices) ice->cubes[i]->alive = false;
    }

    // Indices come out in ascending order, so a test can compare the result with a plain list.
    // With five cubes and KnockOut({1, 3}) it returns 0, 2, 4.
    std::vector<int> AliveIndices() const {
        std::vector<int> indices;
        for (size_t i = 0; i < ice->cubes.size(); ++i)
            if (ice->cubes[i]->alive) indices.push_back(static_cast<int>(i));
        return indices;
    }

    // Compares by identity, not by state, so a knocked-out cube is still found; -1 means the
    // pointer matches none of the wall's cubes.
    int CubeIndexOf(const IceCube* cube) const {
        for (size_t i = 0; i < ice->cubes.size(); ++i)
            if (ice->cubes[i].Get() == cube) return static_cast<int>(i);
        return -1;
    }

    // A status icon in the battle's row with a text, as the shield abilities make one.
    StatusEffect* MakeIcon() {
        // Each call makes a new object under the team, so two shields gained in one test do not
        // share an icon or its text.
        engine::Object* icon = MakeRect(team->gameObject(), "ShieldIcon", {50, 50});
        auto* effect = icon->AddComponent<StatusEffect>();
        effect->text = MakeRect(icon, "Text", {50, 20})->AddComponent<engine::Text>();
        return effect;
    }

    HeroShieldDataPtr GainShield(ColorEnum color, float block, int turns, float threshold,
                                 bool survival = false) {
        // Init runs before the team receives the shield, so the team is not handed a half-filled
        // record. The caller gets a pointer to the very object the team was given, not a copy, and
        // can inspect it later.
        auto shield = std::make_shared<HeroShieldData>();
        shield->Init(MakeIcon(), color, block, turns, threshold, survival);
        team->GainShield(shield);
        return shield;
    }

    std::vector<std::string> FloatingWords() const {
        // The words are copied, so the list stays valid after the floating texts themselves have
        // gone.
        std::vector<std::string> words;
        for (engine::Text* text : FloatingTexts()) words.push_back(text->text());
        return words;
    }

    // A leader whose team bonuses note each raise of these triggers in `raised`.
    void ListenTo(std::vector<AbilityTrigger> triggers) {
        // A further call makes another leader and puts it in `teamBonusHero` in place of the
        // previous one. Probes of both leaders would write to the same log, so pass the triggers
        // of interest in one call.
        engine::Object* object = engine::Object::Create("Leader");
        auto* leader = object->AddComponent<Hero>();
        auto* user = object->AddComponent<AbilityUser>();
        team->teamBonusHero = leader;
        for (AbilityTrigger trigger : triggers) {
            // The reference stays good while more records are added because a deque does not move
            // its elements on emplace_back. In a vector, a second trigger could relocate the first
            // record after its ability was set up from it.
            AbilityData& record = probeRecords.emplace_back();
            record.className = "RaiseProbe";
            record.trigger = trigger;
            // The trigger must be in the record before this call. The ability goes into the user's
            // passive list, and its probe writes to `raised`, which TakeRaised empties in place,
            // so the probe's reference stays valid.
            record.SetUpAbility(std::make_shared<RaiseProbe>(raised), user, user->passiveAbilities);
        }
    }
    // The raises noted since the last call.
    std::vector<std::string> TakeRaised() { return std::exchange(raised, {}); }

    static engine::Template EnemyTemplate() {
        // Built once, on the first call, and shared by the enemies of later fixtures too, so a
        // test that alters the controller alters it for them as well. Having static storage, it
        // can be used in the builder below without a capture.
        static auto controller = [] {
            auto c = std::make_shared<engine::AnimatorController>();
            for (const char* trigger : {"hit", "attack", "death"}) c->AddTrigger(trigger);
            c->AddBool("ready");
            return c;
        }();
        // The builder wires the parts by hand: each pointer set here names a child or component of
        // the same root, so two enemies do not share a portrait, bar or hit spot.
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
            enemy->shieldParent = MakeRect(&root, "ShieldSteps", {200, 40});
            enemy->dangerText = MakeRect(&root, "Danger", {200, 40})->AddComponent<engine::Text>();
            root.AddComponent<AbilityUser>();
            auto* health = root.AddComponent<Health>();
            engine::Object* bar = MakeRect(&root, "Bar", {190, 30});
            bar->transform.SetAnchoredPosition({0, -120});
            health->slider = bar->AddComponent<engine::Slider>();
            auto* animator = root.AddComponent<engine::Animator>();
            animator->SetController(controller);
            enemy->animator = animator;
        });
    }

    // One bot in all five colours, "<base>_<colour>".
    void AddBot(const std::string& base, CharacterRarity rarity = CharacterRarity::COMMON,
                float ePower = 100) {
        // The colour becomes part of the id, so AddBot("5_RB_boss") yields "5_RB_boss_red" among
        // others, and tests look bots up by that full name.
        for (ColorEnum color : ColorEnumHelper::ALL_COLORS) {
            CharacterData* bot = data().Add<CharacterData>();
            bot->name = base + "_" + ColorEnumHelper::ColorEnumToString(color);
            bot->color = color;
            bot->rarity = rarity;
            bot->ePower = ePower;
            // The bots point to one shared stats record. Changing `enemyStats->healthFactor` in a
            // test therefore changes it for the whole cast, while a null `enemyStats` at this
            // moment would be stored as null.
            bot->eTemplateData = enemyStats;
            data().characterDatas.push_back(bot);
        }
    }
    // Returns a reference to the live content, so edits made through it are seen by the game code
    // under test.
    GameData& data() { return content->gameData; }
    const CharacterData* Bot(const std::string& id) { return data().GetCharacterDataById(id); }

    // Campaign levels L1 to L10 in one organ, all with 4 waves and an authored boss wave 3.
    void BuildContent() {
        // The stats record has to exist before the first AddBot, which copies this pointer into
        // the bots. The bots in turn come before the campaign, whose wanderers and boss waves
        // refer to them.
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
        // The campaign's levels share one organ, so setting the families and wanderers through the
        // first level covers the other nine.
        organ = data().GetOrganDataForLevelData(campaign[0]);
        organ->families = {CharacterSpecies::SENTINEL};
        // The six entries are the same pointer, so whichever one is drawn names the same bot.
        organ->wanderers = std::vector<const CharacterData*>(6, Bot("2_UC_wingspanner_ltblue"));
        for (LevelData* level : campaign) {
            level->numWaves = 4;
            // Waves count from 0, so index 3 is the last of the four.
            level->AddStaticWave(3).enemyInstances.emplace_back(Bot("5_RB_boss_red"));
        }
        // The dictionary is set up once the records above are in the lists.
        data().InitDictionary();
    }

    // Starts a level as the battle engine does.
    void StartLevel(LevelData* level, int eventDifficulty = 0) {
        // The difficulty is written on each start, so a value from an earlier event level does not
        // leak into a later call that leaves the argument out. Both fields are set before
        // StartGame runs.
        levels->eventLevelDifficulty = eventDifficulty;
        levels->levelData = level;
        levels->StartGame(level);
    }

    // Loads wave `index` of the level in play as the wave check does, with its layout.
    std::vector<Enemy*> LoadWave(int index) {
        // LoadNextWave moves on by one, so the counter is put one short: for wave 0 it starts at
        // -1. Clearing `reloadSameEnemies` keeps a flag left by an earlier step from affecting
        // this load.
        levels->currentWave = index - 1;
        levels->reloadSameEnemies = false;
        levels->LoadNextWave();
        std::vector<Enemy*> loaded;
        // The pointers follow the order of `liveEnemies` and own nothing. Keep an engine::Handle
        // when an enemy may be destroyed before the test looks at it again.
        for (const auto& handle : levels->liveEnemies) loaded.push_back(handle.Get());
        return loaded;
    }

    // An authored wave of these enemies on level `levelNum`, loaded and laid out.
    std::vector<Enemy*> Spawn(const std::vector<std::string>& ids, int levelNum = 7) {
        // Level numbers count from 1 and the vector from 0, so level 7 is campaign[6]; valid
        // numbers are 1 to 10.
        LevelData* level = campaign[levelNum - 1];
        StaticWaveData& wave = level->AddStaticWave(0);
        for (const std::string& id : ids) wave.enemyInstances.emplace_back(Bot(id));
        // Moves the new wave from the back to the front: [3, 0] becomes [0, 3], and a second Spawn
        // on the level puts its wave 0 ahead of the older one. The enemies must be added before
        // this, because afterwards `wave` refers to whatever now sits in the last slot.
        std::rotate(level->staticWaves.begin(), level->staticWaves.end() - 1, level->staticWaves.end());
        StartLevel(level);
        return LoadWave(0);
    }

    HeroManager* team = nullptr;
    Health* wall = nullptr;
    std::vector<std::string> raised;
    // Holds the records behind the probes for the fixture's lifetime.
    std::deque<AbilityData> probeRecords;
    engine::Object* holder = nullptr;
    CharacterTemplateData* enemyStats = nullptr;
    OrganTypeData* look = nullptr;
    OrganData* organ = nullptr;
    // Levels in order, with L1 at index 0.
    std::vector<LevelData*> campaign;
    IceWall* ice = nullptr;
};
