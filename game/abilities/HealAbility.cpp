/*
 * Works out an amount of repair, flies it as a number to the wall's repair label and then heals
 * the wall by it. The "percent" type measures by the wall's maximum, any other type by the owner's
 * recovery. SetDescription repeats the recovery formula, so the amount it shows and the amount
 * Execute heals must be changed together.
 */
#include "game/abilities/HealAbility.h"

#include "engine/ui/Text.h"
#include "game/abilities/AbilityData.h"
#include "game/abilities/AbilityMarker.h"
#include "game/abilities/AbilityText.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/battle/combat/Health.h"
#include "game/battle/combat/HeroManager.h"
#include "game/sequencing/OptionalManager.h"

// The match is exact, so a missing or differently written type falls back to recovery.
bool HealAbility::IsPercent() const {
    return data->StringField("type") == "percent";
}

// The amount is fixed here, so the flying number and the repair agree even if recovery changes in
// between. A maximum of 200 with a multiplier of 0.25 gives 50; a recovery of 40 with 1.5 gives
// 60. An owner without a character repairs 0.
void HealAbility::Execute(const PendingActionPtr& invoker) {
    HeroManager* team = OptionalManager<HeroManager>();
    Health* wall = team ? team->health() : nullptr;
    if (!wall) return;
    const float multiplier = data->FloatField("multiplier");
    const GameCharacter* character = gameCharacter();
    // Bonus health is not counted in the maximum.
    const int amount =
        IsPercent()
            ? AbilityText::FloorTimes(static_cast<float>(wall->maxHealth), multiplier)
            : AbilityText::FloorTimes(character ? static_cast<float>(character->recovery()) : 0, multiplier);
    const engine::Vec3 from = AbilityMarker::OwnerPosition(*this);
    engine::Text* repairLabel = wall->repairLabel.Get();
    AbilityMarker::FlyText(
        invoker, std::to_string(amount), from,
        AbilityMarker::PositionOf(repairLabel ? repairLabel->gameObject() : nullptr, from));
    // The wall may be gone when the action runs, so it is held by a handle and checked.
    engine::Handle<Health> repaired(wall);
    invoker->AddAction([repaired, amount](PendingActionPtr node) {
        if (Health* health = repaired.Get()) health->Heal(node, amount);
    });
}

void HealAbility::SetDescription() {
    const float multiplier = data->FloatField("multiplier");
    // A multiplier of exactly 1 gets the "Fully repair" wording; any other share is written as a
    // percentage.
    if (IsPercent() && multiplier != 1) {
        description = "Repair " + AbilityText::Percent(multiplier) + " of the wall";
    } else if (IsPercent()) {
        description = "Fully repair the wall";
    } else {
        const GameCharacter* character = gameCharacter();
        const int amount =
            AbilityText::FloorTimes(character ? static_cast<float>(character->recovery()) : 0, multiplier);
        description = "Repair wall by " + AbilityText::Number(multiplier) + "x .ir. (" +
                      std::to_string(amount) + " health)";
    }
    // The ending is added to either kind of text, but only for a passive ability with this
    // trigger.
    if (IsPassive() && data->trigger == AbilityTrigger::AFTER_WAVE_CLEAR) description += " after each wave";
}

void HealAbility::SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const {
    fields.push_back({"float", "multiplier", ""});
    fields.push_back({"string", "type", "variant"});
}
