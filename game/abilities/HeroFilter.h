// The heroes a team bonus reaches: by colour ("color", "color2") or by species ("family", "family2"),
// the text that names them, and the tests of power and stun the bonuses share.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/sequencing/PendingAction.h"

class Ability;
class AbilityData;
class Hero;
class StatusEffect;

class HeroFilter {
public:
    // A hero of a named colour, or of a named species. A colour left None and an empty species name
    // name no hero.
    static bool Matches(const AbilityData& data, const Hero& hero);
    // Whether the hero's species name is exactly `family`; never for an empty name.
    static bool SpeciesIs(const Hero& hero, const std::string& family);
    // The colour's icon code (" and " the second's), else the family (" and " the second), else "".
    static std::string Text(const AbilityData& data);
    // The team's heroes in team order that match and, with `powered`, have power and are not stunned.
    static std::vector<Hero*> Matching(const AbilityData& data, bool powered);
    static bool HasPower(const Hero& hero);
    static bool IsStunned(const Hero& hero);
    // Where a team bonus's flying texts start: its status icon, or the owner when it has none (a bonus
    // of a hero that is not the leader, or one whose icon is gone).
    static engine::Vec3 BonusSource(const Ability& ability, const StatusEffect* icon);
    // One side-by-side step: for each hero `heroesNow` gives when it runs, the percent text of `bonus`
    // flies from `from` to the hero's power label, and on arrival the hero's power is multiplied by
    // 1 + bonus and pops.
    static void FlyPowerBonus(const PendingActionPtr& invoker, float bonus, engine::Vec3 from,
                              std::function<std::vector<Hero*>()> heroesNow);
};
