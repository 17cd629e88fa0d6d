// The hero team's battle scene for the hero ability classes: bots whose records carry real ability
// classes, made into heroes by the team's own loading, enemies with countdowns, and the two ways an
// ability runs (a use from the popup and a raised trigger).
#pragma once

#include <string>
#include <vector>

#include "game/abilities/AbilityData.h"
#include "game/abilities/AbilityUser.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/Hero.h"
#include "game/sequencing/AnimationManager.h"
#include "tests/game/battle/combat/HeroFixture.h"

class HeroAbilityFixture : public HeroFixture {
protected:
    static AbilityDataField Int(const std::string& name, int value) {
        return {.name = name, .type = "int", .intValue = value};
    }
    static AbilityDataField Float(const std::string& name, float value) {
        return {.name = name, .type = "float", .floatValue = value};
    }
    static AbilityDataField Colour(const std::string& name, ColorEnum value) {
        return {.name = name, .type = "color", .colorValue = value};
    }
    static AbilityDataField Text(const std::string& name, const std::string& value) {
        return {.name = name, .type = "string", .stringValue = value};
    }
    static AbilityData Record(const std::string& className, std::vector<AbilityDataField> fields,
                              AbilityTrigger trigger = AbilityTrigger::NONE) {
        AbilityData record;
        record.className = className;
        record.trigger = trigger;
        record.fields = std::move(fields);
        return record;
    }

    // The id of a bot of that colour, damage and recovery whose records are these.
    std::string HeroBot(ColorEnum color, std::vector<AbilityData> active = {},
                        std::vector<AbilityData> passive = {}, int damage = 40, int recovery = 25) {
        const std::string id = "hero_" + std::to_string(content->gameData.characterDatas.size());
        CharacterData* bot = Bot(id, color, 100, damage, recovery);
        bot->activeAbilityDatas = std::move(active);
        bot->passiveAbilityDatas = std::move(passive);
        return id;
    }
    static Ability* Active(Hero* hero) { return hero->GetComponent<AbilityUser>()->firstActiveAbility(); }
    static Ability* Passive(Hero* hero) {
        return hero->GetComponent<AbilityUser>()->passiveAbilities.front().get();
    }

    // "Use" in the hero's popup with its ability ready, and the whole use played out.
    void Use(Hero* hero) {
        PendingActionPtr root = AnimationManager::GetNewRootAction();
        for (const AbilityPtr& ability : hero->GetComponent<AbilityUser>()->activeAbilities) {
            ability->SetChargeNeeded(0);
            root->AddAction([ability](PendingActionPtr step) { ability->TryExecuteActive(step); });
        }
        Seconds(4);
    }
    void Raise(AbilityTrigger trigger, engine::Object* triggerer = nullptr) {
        battle->TriggerAbilities(AnimationManager::GetNewRootAction(), trigger, triggerer);
        Seconds(4);
    }
    // The preparation of a turn as far as abilities see it: every hero's reset, then BEFORE_TURN.
    void PrepareTurn() {
        for (Hero* hero : Heroes()) hero->Reset();
        Raise(AbilityTrigger::BEFORE_TURN);
    }
    Enemy* AddEnemyAt(int turnsLeft, int slot, ColorEnum color = ColorEnum::Green, int hitPoints = 500) {
        Enemy* enemy = AddEnemy(color, hitPoints, slot);
        enemy->UpdateTurnsLeft(nullptr, turnsLeft, false);
        return enemy;
    }
};
