#include "game/abilities/KillSelfAbility.h"

#include "engine/core/Object.h"
#include "game/abilities/AbilityUser.h"
#include "game/battle/combat/Health.h"

void KillSelfAbility::Execute(const PendingActionPtr& invoker) {
    AbilityUser* user = owner.Get();
    Health* health = user ? user->GetComponent<Health>() : nullptr;
    if (!health) return;
    engine::Handle<Health> own = health;
    // Bonus health, where there is any, absorbs part of it as in any hit.
    invoker->AddAction([own](PendingActionPtr node) {
        if (Health* self = own.Get()) self->Damage(node, self->maxHealth - self->damage, false);
    });
}
