// The ability scene with what board abilities touch: the symbol template for flying copies, the effects,
// the wall with its ice cubes on the team's object, the battle's row of status icons, and enemies that hit
// as hard as their record says. Abilities are made from real records through the class registry.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Group.h"
#include "game/abilities/AbilityRegistry.h"
#include "game/battle/combat/Health.h"
#include "game/battle/combat/IceCube.h"
#include "game/battle/combat/IceWall.h"
#include "game/battle/combat/StatusEffect.h"
#include "game/content/CharacterTemplateData.h"
#include "tests/game/abilities/AbilityFixture.h"
#include "tests/game/battle/combat/StandingCubes.h"

class BoardAbilityFixture : public AbilityFixture {
protected:
    BoardAbilityFixture() {
        engine::Random::Seed(27);
        // Flying copies draw their symbol over the whole of whatever size they are given.
        battle->colorSquarePrefab = engine::Template("Symbol", [](engine::Object& root) {
            root.transform.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            auto* visual = root.AddComponent<ColorSquare>();
            engine::Object* symbol = engine::Object::Create("Symbol", &root);
            symbol->transform.SetAnchors({0, 0}, {1, 1});
            symbol->transform.SetSizeDelta({0, 0});
            visual->bgImage = symbol->AddComponent<engine::Image>();
        });
        engine::Object* canvas = grid->gameObject()->parent();
        battle->statusEffectsParent = MakeRect(canvas, "TeamIcons", {400, 60});
        battle->statusEffectsParent->transform.SetAnchoredPosition({0, 300});
        flying->statusEffectPrefab = StatusEffect::Prefab();

        wall = team->gameObject()->AddComponent<Health>();
        engine::Object* wallObject = MakeRect(canvas, "IceWall", {1000, 200});
        wallObject->transform.SetAnchoredPosition({-500, -450});
        battle->wallToShake = wallObject;
        ice = wallObject->AddComponent<IceWall>();
        ice->cubeTemplate = engine::Template("IceCube", [](engine::Object& root) {
            root.transform.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            root.transform.SetSizeDelta({60, 60});
            root.AddComponent<engine::Group>();
            auto* cube = root.AddComponent<IceCube>();
            cube->fillImage = MakeRect(&root, "Fill", {60, 60})->AddComponent<engine::Image>();
            cube->frameImage = MakeRect(&root, "Frame", {60, 60})->AddComponent<engine::Image>();
            cube->smudgeImage = MakeRect(&root, "Smudge", {60, 60})->AddComponent<engine::Image>();
        });
        wall->iceWall = ice;
        AddEffects();
        enemyStats.damageFactor = 0.2f;
        enemyStats.cooldown = 3;
    }

    // A standing wall of 1000 with every cube up.
    void StandWall() {
        wall->maxHealth = 1000;
        wall->damage = 0;
        StandEveryCube(*ice);
        wall->RefreshUI();
    }

    // A record of one of the game's classes with its values.
    AbilityData& Ability(const std::string& className, AbilityTrigger trigger,
                         std::vector<AbilityDataField> fields) {
        AbilityData& record = records.emplace_back();
        record.className = className;
        record.trigger = trigger;
        record.fields = std::move(fields);
        return record;
    }
    static AbilityDataField Int(const char* name, int value) {
        return {.name = name, .type = "int", .intValue = value};
    }
    static AbilityDataField Float(const char* name, float value) {
        return {.name = name, .type = "float", .floatValue = value};
    }
    static AbilityDataField Color(const char* name, ColorEnum value) {
        return {.name = name, .type = "color", .colorValue = value};
    }

    // The instance the record makes in that list, as a level start makes it.
    ::Ability* Make(AbilityUser* user, std::vector<AbilityPtr>& list, const AbilityData& record) {
        record.CreateAbility(user, list);
        return list.empty() ? nullptr : list.back().get();
    }

    // An enemy of that colour whose attack is its record's damage at level 1, with a row for its icons.
    AbilityUser* AddEnemy(ColorEnum color) {
        CharacterData& record = Character(color);
        record.eTemplateData = &enemyStats;
        record.ePower = 1000;
        GameCharacter* character =
            Bot(enemiesParent, "Enemy" + std::to_string(levels->enemies.size() + 1), record);
        auto* enemy = character->gameObject()->AddComponent<Enemy>();
        enemy->gameCharacter = character;
        enemy->statusEffectsParent = MakeRect(character->gameObject(), "Icons", {200, 40});
        levels->enemies.push_back(enemy);
        levels->liveEnemies.push_back(enemy);
        return character->GetComponent<AbilityUser>();
    }
    // Five heroes, one of each colour.
    void AddRainbowTeam() {
        for (ColorEnum color : ColorEnumHelper::ALL_COLORS) AddHero(color);
    }

    // Raises a trigger and lets `seconds` pass.
    void RaiseFor(AbilityTrigger trigger, engine::Object* triggerer, float seconds) {
        battle->TriggerAbilities(AnimationManager::GetNewRootAction(), trigger, triggerer);
        Seconds(seconds);
    }

    // The symbol copies now on the flying layer, by colour.
    int FlyingSymbols(ColorEnum color) const {
        int found = 0;
        engine::Object* layer = flying->flyingIconsParent.Get();
        for (int i = 0; i < layer->childCount(); ++i)
            if (auto* visual = layer->GetChild(i)->GetComponent<ColorSquare>())
                found += visual->color() == color && !layer->GetChild(i)->isPendingDestroy();
        return found;
    }
    int Squares(ColorEnum color) const {
        return static_cast<int>(std::count_if(grid->gridSquares.begin(), grid->gridSquares.end(),
                                              [color](const auto& s) { return s->state.color == color; }));
    }
    static int Letters(const std::vector<std::string>& picture, char letter) {
        int found = 0;
        for (const std::string& row : picture)
            found += static_cast<int>(std::count(row.begin(), row.end(), letter));
        return found;
    }
    // The squares whose symbol differs between two pictures of one board.
    static int Changed(const std::vector<std::string>& before, const std::vector<std::string>& after) {
        int changed = 0;
        for (size_t row = 0; row < before.size(); ++row)
            for (size_t col = 0; col < before[row].size(); ++col)
                changed += before[row][col] != after[row][col];
        return changed;
    }

    // The texts of the status icons under a row.
    static std::vector<std::string> IconTexts(engine::Object* row) {
        std::vector<std::string> texts;
        for (int i = 0; i < row->childCount(); ++i) {
            engine::Object* icon = row->GetChild(i);
            if (icon->isPendingDestroy() || !icon->GetComponent<StatusEffect>()) continue;
            texts.push_back(icon->GetComponent<StatusEffect>()->iconText);
        }
        return texts;
    }

    Health* wall = nullptr;
    IceWall* ice = nullptr;
    CharacterTemplateData enemyStats;
};
