/*
 * Adds seconds to the battle's bonus time. A use from the popup first replaces the "Bonus" icon
 * and adds the time from the icon's callback; a passive firing or a reactivation adds it directly.
 * DoIt serves both paths and, for an active ability, also arms the turns to come.
 */
#include "game/abilities/ExtraTimeAbility.h"

#include "game/abilities/AbilityData.h"
#include "game/abilities/AbilityMarker.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/combat/StatusEffect.h"
#include "game/sequencing/OptionalManager.h"

void ExtraTimeAbility::Execute(const PendingActionPtr& invoker) {
    auto self = std::static_pointer_cast<ExtraTimeAbility>(shared_from_this());
    invoker->AddAction([self](PendingActionPtr node) {
        // A reactivation takes the short path because its icon is already up from the first use.
        if (!self->IsActive() || self->reactivating) {
            self->DoIt();
            self->didOnce = true;
            return;
        }
        // The icon of an earlier use goes first, or it would stay behind once the handle points to
        // the new one.
        AbilityMarker::DestroyIcon(self->activeStatusEffect);
        AbilityMarker::FlyToBonusIcon(node, self, [self](StatusEffect* icon, const PendingActionPtr&) {
            self->activeStatusEffect = icon;
            self->DoIt();
        });
    });
}

void ExtraTimeAbility::DoIt() {
    // The turn's bonus time is cleared when the turn stops, so the seconds count for this turn only.
    if (GameEngine* battle = OptionalManager<GameEngine>()) {
        // Added, not set, so several sources in one turn sum up: 3 and 5 seconds give 8.
        battle->bonusTime += data->IntField("seconds");
        battle->UpdateStartTimerPosition();
    }
    // The current turn has just been served, hence one less: a record of 3 turns passes 2.
    if (IsActive()) CheckAndStartReactivation(AbilityTrigger::BEFORE_TURN, data->IntField("turns") - 1);
}

void ExtraTimeAbility::Reset() {
    // While a reactivation is pending the icon must stay, as it stands for turns still to come.
    if (!reactivating) AbilityMarker::DestroyIcon(activeStatusEffect);
}

void ExtraTimeAbility::SetDescription() {
    description = std::to_string(data->IntField("seconds")) + " extra seconds";
    if (IsActive()) {
        const int turns = Ensure1(data->IntField("turns"));
        description += " for " + std::to_string(turns) + " turn" + (turns >= 2 ? "s" : "");
    } else if (IsPassive()) {
        description += " every turn";
    }
}

void ExtraTimeAbility::SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const {
    fields.push_back({"int", "seconds", ""});
    fields.push_back({"int", "turns", ""});
}
