/*
 * Queues one action that picks stunned heroes, sends a "Freedom!" marker from the owner to them
 * and clears their stun through a callback. The choice is made when the action runs, so it sees
 * the stuns of that moment. A "count" of 0 means all stunned heroes, in the picking as in the
 * description.
 */
#include "game/abilities/UnstunHeroAbility.h"

#include "game/abilities/AbilityData.h"
#include "game/abilities/AbilityMarker.h"
#include "game/abilities/AbilityTargets.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/battle/combat/Hero.h"

namespace {

// A hero without a character counts as not stunned and is never picked.
bool IsStunned(const Hero& hero) {
    const GameCharacter* character = hero.gameCharacter.Get();
    return character && character->stunnedTurns() > 0;
}

}  // namespace

void UnstunHeroAbility::Execute(const PendingActionPtr& invoker) {
    AbilityPtr self = shared_from_this();
    invoker->AddAction(
        [self](PendingActionPtr node) {
            const int count = self->data->IntField("count");
            std::vector<Hero*> heroes = AbilityTargets::Heroes();
            // Shuffling matters only when a limit applies: the loop below takes the first stunned
            // heroes it meets, so the shuffled order makes the choice random. With a count of 2
            // and three stunned heroes, it stops at the second.
            if (count != 0) GameEngine::Shuffle(heroes);
            std::vector<Hero*> stunned;
            for (Hero* hero : heroes) {
                if (!IsStunned(*hero)) continue;
                stunned.push_back(hero);
                if (count != 0 && static_cast<int>(stunned.size()) == count) break;
            }
            AbilityMarker::FlyToHeroes(
                node, "Freedom!", AbilityMarker::OwnerPosition(*self), stunned,
                [](Hero& hero) { return hero.transform().position(); },
                [](Hero& hero) {
                    if (GameCharacter* character = hero.gameCharacter.Get()) character->SetStunnedTurns(0);
                });
        },
        true);
}

void UnstunHeroAbility::SetDescription() {
    const int count = data->IntField("count");
    description = count == 0   ? "Free all stunned bots"
                  : count == 1 ? "Free 1 stunned bot"
                               : "Free " + std::to_string(count) + " stunned bots";
}

void UnstunHeroAbility::SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const {
    fields.push_back({"int", "count", ""});
}
