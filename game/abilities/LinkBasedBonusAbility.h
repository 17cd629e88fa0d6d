// More line bonus for kinds of links drawn this turn ("4link", "zigzag", "square"), of some colours: per
// qualifying link, or once "count" of them are drawn.
#pragma once

#include <string>
#include <vector>

#include "game/abilities/Ability.h"

class LinkBasedBonusAbility : public Ability {
public:
    void SetDescription() override;
    // The percent text of `bonus` flies from `from` to the bonus panel's final figure; then the turn's
    // base line bonus rises by it, the figure shows and pops, and the heroes and the repair take the new
    // line bonus at once.
    static void AddLineBonus(const PendingActionPtr& invoker, float bonus, engine::Vec3 from);

protected:
    void Execute(const PendingActionPtr& invoker) override;
    void SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const override;
    // Enough qualifying links this turn.
    bool CanExecuteNow() override;

private:
    // Counts the qualifying links into validLines; whether there are enough.
    bool GetValidLines(int& validLines) const;
    std::string ColorString() const;
    std::string LinkTypeString() const;
};
