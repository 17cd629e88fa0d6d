/*
 * Stands in for the heroes' side of a turn with trace lines and a few direct field changes. The
 * class holds no state: what a turn gathers lives in the heroes and the wall, and ResetHeroes
 * clears the heroes' share. Battle, board and team are looked up at the time of the call, and a
 * missing one is tolerated.
 */
#include "game/battle/board/TurnSeams.h"

#include <string>

#include "engine/core/Log.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/board/Grid.h"
#include "game/battle/board/OptionalManager.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/battle/combat/Health.h"
#include "game/battle/combat/Hero.h"
#include "game/battle/combat/HeroManager.h"

namespace {

void Trace(const std::string& operation) {
    engine::Log::Debug("[seam] " + operation);
}

}  // namespace

int TurnSeams::AoeLinksNeeded() {
    // Without a running battle the answer is 5, the same as for a level that allows multi-attack.
    const GameEngine* battle = OptionalManager<GameEngine>();
    return battle && battle->noMultiAttack ? 9999 : 5;
}

void TurnSeams::ApplyInstantLineBonus(float bonusSoFar) {
    Trace("HeroManager.ApplyInstantLineBonus");
    const Grid* grid = OptionalManager<Grid>();
    HeroManager* team = OptionalManager<HeroManager>();
    // Without a board only the test against 1 remains. A bonus equal to the board's base also
    // changes nothing.
    if (!team || bonusSoFar <= 1 || (grid && bonusSoFar <= grid->baseLineBonus)) return;
    for (const engine::Handle<Hero>& member : team->heroes) {
        Hero* hero = member.Get();
        const GameCharacter* character = hero ? hero->gameCharacter.Get() : nullptr;
        if (!hero || hero->slime || (character && character->stunnedTurns() != 0) ||
            hero->turnMultiplierBeforeBonus <= 0)
            continue;
        // Works from the power before the bonus, so repeated calls in a turn don't compound: 200
        // becomes 300 at 1.5, then 400 at 2, not 600.
        hero->turnMultiplier = hero->turnMultiplierBeforeBonus * bonusSoFar;
    }
    if (Health* wall = team->health(); wall && wall->healBeforeBonus > 0) {
        wall->heal = wall->healBeforeBonus * bonusSoFar;
        wall->RefreshUI();
    }
}

void TurnSeams::ResetHeroes(HeroManager& team) {
    Trace("Hero.Reset");
    for (const engine::Handle<Hero>& member : team.heroes)
        if (Hero* hero = member.Get()) {
            hero->turnMultiplier = 0;
            hero->numMatches = 0;
            hero->pendingMatches = 0;
            hero->aoeBonus = false;
        }
}

void TurnSeams::RefreshHero(Hero&) {
    Trace("Hero.RefreshUI");
}

void TurnSeams::OnAddPower(Hero&, bool firstOfLine) {
    Trace(firstOfLine ? "Hero.OnAddPower first" : "Hero.OnAddPower");
}

void TurnSeams::EnableAOEAttack(Hero& hero, bool enabled) {
    Trace("Hero.EnableAOEAttack");
    // The flag stays set until a call with false or ResetHeroes clears it.
    hero.aoeBonus = enabled;
}

void TurnSeams::ApplyAbilityCharge(const PendingActionPtr& invoker, Hero&) {
    Trace("Hero.ApplyAbilityCharge");
    // The invoker is used unchecked here, so it must not be null.
    invoker->AddPause(0.5f);
}

void TurnSeams::DoHeroTurn(const PendingActionPtr&) {
    Trace("HeroManager.DoHeroTurn");
}
