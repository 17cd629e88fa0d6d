// Raises the line bonus for some turns. A use from the popup only arms it and shows its "Bonus" icon; the
// raises come at the end of that turn and of the next ones, when the bonus is about to be counted.
#pragma once

#include "engine/core/Handle.h"
#include "game/abilities/Ability.h"

class StatusEffect;

class AddBonusAbility : public Ability {
public:
    // The "Bonus" icon of a use from the popup; none when there is none.
    engine::Handle<StatusEffect> activeStatusEffect;

    // Unless the ability is still armed, its icon goes.
    void Reset() override;
    void SetDescription() override;

protected:
    void Execute(const PendingActionPtr& invoker) override;
    void SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const override;

private:
    // Before the bonus is counted: the bonus flies from the icon to the bonus figure and joins the line
    // bonus. Otherwise a use from the popup arms the turns.
    void DoIt(const PendingActionPtr& node);
};
