/*
 * Adds turns to the wall's frozen count after a "Freeze" text has been sent to the wall's label.
 * Without a team or a wall it does nothing.
 */
#include "game/abilities/FreezeWallAbility.h"

#include "engine/ui/Text.h"
#include "game/abilities/AbilityData.h"
#include "game/abilities/AbilityMarker.h"
#include "game/battle/combat/Health.h"
#include "game/battle/combat/HeroManager.h"
#include "game/sequencing/OptionalManager.h"

void FreezeWallAbility::Execute(const PendingActionPtr& invoker) {
    HeroManager* team = OptionalManager<HeroManager>();
    Health* wall = team ? team->health() : nullptr;
    if (!wall) return;
    const engine::Vec3 from = AbilityMarker::OwnerPosition(*this);
    // The label only gives the text its destination; without one the text ends where it starts,
    // and the freeze still follows.
    engine::Text* label = wall->label.Get();
    AbilityMarker::FlyText(invoker, "Freeze", from,
                           AbilityMarker::PositionOf(label ? label->gameObject() : nullptr, from));
    // A handle, because the wall is touched in a later action and may be gone by then.
    engine::Handle<Health> frozen(wall);
    const int turns = data->IntField("turns");
    // A negative count thaws the wall, never below 0.
    invoker->AddAction([frozen, turns](PendingActionPtr) {
        // Uses add up: 2 turns left plus a record of 3 make 5.
        if (Health* health = frozen.Get()) health->SetFrozenTurns(health->frozenTurns() + turns);
    });
}

void FreezeWallAbility::SetDescription() {
    description = "No wall damage or repair for " + std::to_string(data->IntField("turns")) + " turns";
}

void FreezeWallAbility::SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const {
    fields.push_back({"int", "turns", ""});
}
