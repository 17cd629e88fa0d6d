/*
 * Takes gathered charge away from heroes' active abilities. Execute queues one action that lists
 * the heroes with an active ability, shuffles them and sends a "Drain!" text to those
 * GetHeroTargets picks. One callback says where each text lands, the other raises the hero's
 * remaining charge. Nothing is chosen before the action runs.
 */
#include "game/abilities/DrainAbilityChargeAbility.h"

#include "engine/core/Object.h"
#include "game/abilities/AbilityBar.h"
#include "game/abilities/AbilityData.h"
#include "game/abilities/AbilityMarker.h"
#include "game/abilities/AbilityTargets.h"
#include "game/abilities/AbilityText.h"
#include "game/abilities/AbilityUser.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/combat/Hero.h"

void DrainAbilityChargeAbility::Execute(const PendingActionPtr& invoker) {
    auto self = std::static_pointer_cast<DrainAbilityChargeAbility>(shared_from_this());
    invoker->AddAction(
        [self](PendingActionPtr node) {
            std::vector<Hero*> heroes = AbilityTargets::HeroesWithActiveAbility();
            // The order is shuffled before the count is applied, so which heroes are hit does not
            // follow the order of the list.
            GameEngine::Shuffle(heroes);
            const AbilityData& record = *self->data;
            const float drainPercent = record.FloatField("drainPercent");
            AbilityMarker::FlyToHeroes(
                node, "Drain!", AbilityMarker::OwnerPosition(*self),
                self->GetHeroTargets(heroes, record.IntField("count"), record.ColorField("color"), false),
                [](Hero& hero) {
                    // The text aims at the hero's ability bar; a hero without an ability user or a
                    // bar gets it at its own position.
                    AbilityUser* user = hero.GetComponent<AbilityUser>();
                    AbilityBar* bar = user ? user->abilityBar.Get() : nullptr;
                    return AbilityMarker::PositionOf(bar ? bar->gameObject() : nullptr,
                                                     hero.transform().position());
                },
                [drainPercent](Hero& hero) {
                    // The ability is looked up again here, when the effect is applied, and a hero
                    // without one by then is passed over.
                    Ability* ability = AbilityTargets::FirstActiveAbility(hero);
                    if (!ability) return;
                    // The charge gathered, full minus remaining, shrinks by the share.
                    const int remaining = ability->chargeNeeded();
                    // With a full charge of 10 and 4 remaining, 6 are gathered; a drainPercent of
                    // 0.5 takes 3, so 7 remain. A share of 1 brings the ability back to its full
                    // charge, and one with nothing gathered is unchanged.
                    ability->SetChargeNeeded(
                        remaining + AbilityText::FloorTimes(
                                        static_cast<float>(ability->FullCharge() - remaining), drainPercent));
                });
        },
        true);
}

void DrainAbilityChargeAbility::SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const {
    fields.push_back({"int", "count", ""});
    fields.push_back({"color", "color", ""});
    fields.push_back({"float", "drainPercent", ""});
}
