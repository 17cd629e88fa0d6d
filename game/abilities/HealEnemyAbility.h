// An enemy that repairs itself ("self") or a damaged enemy drawn at random ("any") for a share of its maximum
// health; orbs circle beside it and fly to the repaired bar.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "game/abilities/Ability.h"

namespace engine {
class Object;
}
class Enemy;

class HealEnemyAbility : public Ability {
public:
    // The repair effect beside the bot: its children are the orbs that circle it.
    engine::Handle<engine::Object> effectObject;

    // "Repair Mode!", the "Repair" icon and the orbs.
    void OnEnemySpawned(const PendingActionPtr& invoker) override;
    void SetDescription() override;
    // The repair effect: orbs with a burst each, made by code under the content's template name.
    static engine::Template EffectPrefab();

protected:
    void Execute(const PendingActionPtr& invoker) override;
    // A target exists; with "any" that is one draw of the shared generator.
    bool CanExecuteNow() override;
    void SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const override;

private:
    std::vector<Enemy*> GetTargets() const;
    void StartIdleAnimation();
};
