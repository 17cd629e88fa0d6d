/*
 * Heals the wall by the owner's recovery times a multiplier, after a number has been sent flying
 * to the repair label. CanExecuteNow holds the ability back while the wall is undamaged. Execute
 * and SetDescription share one formula, so the text quotes the figure the heal would use at that
 * moment.
 */
#include "game/abilities/AutoHealAbility.h"

#include "engine/ui/Text.h"
#include "game/abilities/AbilityData.h"
#include "game/abilities/AbilityMarker.h"
#include "game/abilities/AbilityText.h"
#include "game/abilities/HeroFilter.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/battle/combat/Health.h"
#include "game/battle/combat/HeroManager.h"
#include "game/sequencing/OptionalManager.h"

namespace {

// Recovery 40 with a multiplier of 1.5 gives 60. An ability without a character gives 0, which
// lets the description be built without an owner.
int Repair(const Ability& ability, float multiplier) {
    const GameCharacter* character = ability.gameCharacter();
    return character ? AbilityText::FloorTimes(static_cast<float>(character->recovery()), multiplier) : 0;
}

}  // namespace

bool AutoHealAbility::CanExecuteNow() {
    HeroManager* team = OptionalManager<HeroManager>();
    Health* wall = team ? team->health() : nullptr;
    return wall && wall->damage > 0;
}

void AutoHealAbility::Execute(const PendingActionPtr& invoker) {
    // Fixed at the firing, so the number that flies and the amount healed agree even if recovery
    // changes in between.
    const int amount = Repair(*this, data->FloatField("multiplier"));
    HeroManager* team = OptionalManager<HeroManager>();
    Health* wall = team ? team->health() : nullptr;
    if (!wall) return;
    const engine::Vec3 from = HeroFilter::BonusSource(*this, teamBonusStatusEffect.Get());
    engine::Text* label = wall->repairLabel.Get();
    AbilityMarker::FlyText(invoker, std::to_string(amount), from,
                           label ? label->transform().position() : from);
    // Looked up again when the action runs; if the wall has gone, the heal is dropped.
    engine::Handle<Health> repaired = wall;
    invoker->AddAction([repaired, amount](PendingActionPtr node) {
        if (Health* health = repaired.Get()) health->Heal(node, amount);
    });
}

void AutoHealAbility::SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const {
    fields.push_back({"float", "multiplier", ""});
}

void AutoHealAbility::SetDescription() {
    const float multiplier = data->FloatField("multiplier");
    description = AbilityText::Number(multiplier) + "x repair (" + std::to_string(Repair(*this, multiplier)) +
                  ") of the wall each turn";
}
