// The ability that stops up to three colours ("color", and "color2" and "color3" when set) from dropping
// into the board, each with its own "No <colour>" status icon: on an enemy for as long as that enemy
// lives, on a hero for "turns" turn starts (0 lasts one, -1 the whole level).
#pragma once

#include <vector>

#include "game/abilities/Ability.h"
#include "game/battle/board/ColorEnum.h"

class DropRestrictionAbility : public Ability {
public:
    // "No <icons> orbs will drop", and for a hero " for N turn(s)".
    void SetDescription() override;

protected:
    // An enemy's restrictions start at once; a hero's after the text "Restrict" has flown to the battle's
    // row of status icons.
    void Execute(const PendingActionPtr& invoker) override;
    void SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const override;

private:
    // The restricted colours: "color" always, the others when set.
    std::vector<ColorEnum> Colors() const;
    // Registers one restriction with its icon per colour.
    void DoIt();
};
