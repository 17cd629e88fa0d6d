// The abilities of one hero or enemy, in three lists rebuilt from its character record: active (used
// from the popup; only the first is charged), passive (team bonuses; only the leader's act) and enemy.
// Menus build one on their own objects too, to read a bot's ability texts.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/abilities/Ability.h"
#include "game/battle/combat/CharacterAbilities.h"
#include "game/sequencing/PendingAction.h"

namespace engine {
class Object;
}

class AbilityBar;

class AbilityUser : public CharacterAbilities {
public:
    // Adds a holder to a bot's object: the maker the battle's hero template is given.
    static CharacterAbilities* AddTo(engine::Object& object);

    std::vector<AbilityPtr> passiveAbilities;
    std::vector<AbilityPtr> activeAbilities;
    std::vector<AbilityPtr> enemyAbilities;
    // The hero's charge bar in battle; none elsewhere.
    engine::Handle<AbilityBar> abilityBar;
    // While a use from the popup has the hero away from its place: where it left from, and how many of
    // that use's abilities have yet to bring it back. A second ability of the use starts while the first
    // is still flying back, so it must not take the hero's position then for its place.
    engine::Vec3 liftHome{};
    int liftsAway = 0;

    // The only ability that is charged and shown on the bar; none without active abilities.
    Ability* firstActiveAbility() const override {
        return activeAbilities.empty() ? nullptr : activeAbilities.front().get();
    }
    // Where this bot's ability status icons go: its enemy's own row, else the battle's shared row.
    engine::Object* statusEffectsParent() const;

    // Fresh instances from the character record of the GameCharacter on this object, in record order;
    // then the bar shows the first active one. Earlier instances are dropped.
    void StartGame() override;
    // The descriptions of one list joined by ". ".
    std::string GetActiveDescription() const { return GetDescription(activeAbilities); }
    std::string GetPassiveDescription() const { return GetDescription(passiveAbilities); }
    std::string GetEnemyDescription() const { return GetDescription(enemyAbilities); }
    // Adds `value` charge points to the first active ability.
    void ChargeAbility(int value) override;
    // The owner enemy entered the field: the spawn hook of each enemy ability, unless enemy abilities
    // are off.
    void OnEnemySpawned(const PendingActionPtr& invoker) override;

    void AddTriggeredSteps(const PendingActionPtr& node, AbilityList list, AbilityTrigger trigger,
                           const engine::Handle<engine::Object>& raisedBy) const override;
    std::vector<std::shared_ptr<CharacterAbility>> TeamBonuses() const override;
    void ResetActiveAbilities() override;
    void ShowTip() override;
    ChargeBar* chargeBar() const override;
    ChargeBar* BuildChargeBar(engine::Object& object) override;

private:
    // Each description after the first text is preceded by ". ", so an empty description between two
    // others leaves ". . " between them.
    static std::string GetDescription(const std::vector<AbilityPtr>& list);
};
