/*
 * Adds stunned turns to heroes. Everything is settled inside one queued step: the targets are
 * chosen when it runs, a "Stun" text flies to each, and the turns are added on arrival.
 */
#include "game/abilities/StunHeroAbility.h"

#include "game/abilities/AbilityData.h"
#include "game/abilities/AbilityMarker.h"
#include "game/abilities/AbilityTargets.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/battle/combat/Hero.h"

void StunHeroAbility::Execute(const PendingActionPtr& invoker) {
    auto self = std::static_pointer_cast<StunHeroAbility>(shared_from_this());
    invoker->AddAction(
        [self](PendingActionPtr node) {
            const AbilityData& record = *self->data;
            std::vector<Hero*> targets;
            if (self->IsActive()) {
                // The owner alone, whatever the count says.
                GameCharacter* owner = self->gameCharacter();
                // An owner that is not a hero leaves the target list empty.
                if (Hero* hero = owner ? owner->GetComponent<Hero>() : nullptr) targets.push_back(hero);
            } else {
                std::vector<Hero*> heroes = AbilityTargets::Heroes();
                // GetHeroTargets receives the list already shuffled, which makes the choice of
                // heroes random.
                GameEngine::Shuffle(heroes);
                targets =
                    self->GetHeroTargets(heroes, record.IntField("count"), record.ColorField("color"), false);
            }
            const int turns = record.IntField("turns");
            AbilityMarker::FlyToHeroes(
                node, "Stun", AbilityMarker::OwnerPosition(*self), targets,
                [](Hero& hero) { return hero.transform().position(); },
                [turns](Hero& hero) {
                    // New turns go on top of those left: a hero with 1 turn to go and a record of
                    // 2 ends at 3.
                    if (GameCharacter* character = hero.gameCharacter.Get())
                        character->SetStunnedTurns(character->stunnedTurns() + turns);
                });
        },
        true);
}

void StunHeroAbility::SetDescription() {
    // Uses outside the popup leave the description unchanged.
    if (IsActive()) description = "Become stunned for " + std::to_string(data->IntField("turns")) + " turns";
}

void StunHeroAbility::SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const {
    fields.push_back({"int", "turns", ""});
    fields.push_back({"int", "count", ""});
    fields.push_back({"color", "color", ""});
}
