// Chosen heroes hit every enemy with their next attack. From the popup it shows a "Bonus" icon and comes
// back at the next turns' preparations for as many turns as the record says, with a new choice each time.
#pragma once

#include "engine/core/Handle.h"
#include "game/abilities/Ability.h"

class StatusEffect;

class NextAttackAOEAbility : public Ability {
public:
    // The "Bonus" icon of a use from the popup; none when there is none.
    engine::Handle<StatusEffect> activeStatusEffect;

    // Unless the ability is coming back, its icon goes.
    void Reset() override;
    void SetDescription() override;

protected:
    void Execute(const PendingActionPtr& invoker) override;
    void SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const override;

private:
    // Multi-attack for `count` random heroes (all at 0) that are not stunned; from the popup it also arms
    // the later turns.
    void DoIt();
};
