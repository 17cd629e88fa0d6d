// The calls the turn engine makes into the heroes, which are not built yet. Each
// stands for the operation its comment names, writes one debug line "[seam] <operation>" and does the
// least that keeps the turn going; when the operation is built, its seam calls it.
#pragma once

#include "game/sequencing/PendingAction.h"

class Hero;
class HeroManager;

class TurnSeams {
public:
    // HeroManager.aoeLinksNeeded: 5 links of a hero's colour in one turn, or 9999 when the level has no
    // multi-attack.
    static int AoeLinksNeeded();
    // HeroManager.ApplyInstantLineBonus(bonusSoFar): for now the rule itself on the heroes' power and the
    // wall's repair (nothing unless the bonus is above 1 and above the board's base; a slimed or stunned
    // hero, or one without power before the bonus, keeps its power).
    static void ApplyInstantLineBonus(float bonusSoFar);
    // Hero.Reset of each hero, through HeroManager.Reset: for now only the turn's power and links.
    static void ResetHeroes(HeroManager& team);
    // Hero.RefreshUI, Hero.OnAddPower(invoker, firstOfLine), Hero.EnableAOEAttack(enabled): for now the
    // trace; EnableAOEAttack(true) is noted so that a turn's multi-attack can be seen.
    static void RefreshHero(Hero& hero);
    static void OnAddPower(Hero& hero, bool firstOfLine);
    static void EnableAOEAttack(Hero& hero, bool enabled);
    // Hero.ApplyAbilityCharge(invoker, false, 0): for now its 0.5 s pause only.
    static void ApplyAbilityCharge(const PendingActionPtr& invoker, Hero& hero);
    // HeroManager.DoHeroTurn(invoker): no hero attacks yet.
    static void DoHeroTurn(const PendingActionPtr& invoker);
};
