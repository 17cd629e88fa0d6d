// More seconds for the player's turn. From the popup: this turn and, with its "Bonus" icon, the next turns
// as the record says; as a team bonus or an enemy's ability, each time it fires.
#pragma once

#include "engine/core/Handle.h"
#include "game/abilities/Ability.h"

class StatusEffect;

class ExtraTimeAbility : public Ability {
public:
    // Set by the first execution that is not a use from the popup.
    bool didOnce = false;
    // The "Bonus" icon of a use from the popup; none when there is none.
    engine::Handle<StatusEffect> activeStatusEffect;

    // Unless the ability is coming back, its icon goes.
    void Reset() override;
    void SetDescription() override;

protected:
    void Execute(const PendingActionPtr& invoker) override;
    // The leader's "Bonus" icon pops only at the first firing.
    bool PopStatusIcon() const override { return !didOnce; }
    void SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const override;

private:
    // The seconds join this turn's time; from the popup the later turns are armed too.
    void DoIt();
};
