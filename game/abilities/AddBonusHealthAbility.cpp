/*
 * Turns a fraction of the wall's maximum health into bonus health, shown by a number flying from
 * the owner to the wall's label. The amount is worked out once at the firing, and the wall is
 * raised in an action queued behind the flight.
 */
#include "game/abilities/AddBonusHealthAbility.h"

#include "engine/ui/Text.h"
#include "game/abilities/AbilityData.h"
#include "game/abilities/AbilityMarker.h"
#include "game/abilities/AbilityText.h"
#include "game/battle/combat/Health.h"
#include "game/battle/combat/HeroManager.h"
#include "game/sequencing/OptionalManager.h"

void AddBonusHealthAbility::Execute(const PendingActionPtr& invoker) {
    HeroManager* team = OptionalManager<HeroManager>();
    Health* wall = team ? team->health() : nullptr;
    if (!wall) return;
    // The field is a fraction, not a number out of 100: 0.25 with a maximum of 200 gives 50.
    const int amount =
        AbilityText::FloorTimes(data->FloatField("percent"), static_cast<float>(wall->maxHealth));
    const engine::Vec3 from = AbilityMarker::OwnerPosition(*this);
    engine::Text* label = wall->label.Get();
    AbilityMarker::FlyText(invoker, std::to_string(amount), from,
                           AbilityMarker::PositionOf(label ? label->gameObject() : nullptr, from));
    // The action holds a handle rather than the raw pointer, so a wall gone by then is skipped.
    engine::Handle<Health> raised(wall);
    invoker->AddAction([raised, amount](PendingActionPtr) {
        if (Health* health = raised.Get()) health->AddBonusHealth(amount);
    });
}

void AddBonusHealthAbility::SetDescription() {
    description = "Gain " + AbilityText::Percent(data->FloatField("percent")) + " bonus wall .ih.";
}

void AddBonusHealthAbility::SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const {
    fields.push_back({"float", "percent", ""});
}
