/*
 * Turns on the multi-attack for heroes drawn at random. Execute queues one step with two ways in:
 * a use from the popup first flies its icon and then calls DoIt, while other uses and returning
 * ones call DoIt directly. DoIt draws the heroes and, for a popup use, asks for the later turns.
 */
#include "game/abilities/NextAttackAOEAbility.h"

#include "engine/core/Object.h"
#include "game/abilities/AbilityData.h"
#include "game/abilities/AbilityMarker.h"
#include "game/abilities/AbilityTargets.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/battle/combat/Hero.h"
#include "game/battle/combat/StatusEffect.h"
#include "game/sequencing/OptionalManager.h"

void NextAttackAOEAbility::Execute(const PendingActionPtr& invoker) {
    auto self = std::static_pointer_cast<NextAttackAOEAbility>(shared_from_this());
    invoker->AddAction([self](PendingActionPtr node) {
        if (!self->IsActive() || self->reactivating) {
            self->DoIt();
            return;
        }
        // An icon left from an earlier use goes first, because the handle can follow just one.
        AbilityMarker::DestroyIcon(self->activeStatusEffect);
        AbilityMarker::FlyToBonusIcon(node, self, [self](StatusEffect* icon, const PendingActionPtr&) {
            self->activeStatusEffect = icon;
            self->DoIt();
        });
    });
}

void NextAttackAOEAbility::DoIt() {
    const int count = data->IntField("count");
    std::vector<Hero*> heroes = AbilityTargets::Heroes();
    if (count != 0) {
        // The shuffle must come before the cut, or the same first heroes would be taken each time.
        GameEngine::Shuffle(heroes);
        if (static_cast<int>(heroes.size()) > count) heroes.resize(count);
    }
    // A stunned hero is not replaced by another.
    for (Hero* hero : heroes) {
        GameCharacter* character = hero->gameCharacter.Get();
        if (!character || character->stunnedTurns() == 0) hero->EnableAOEAttack(true);
    }
    // The present use is already one of the turns, so a record of 3 asks for 2 more.
    if (IsActive()) CheckAndStartReactivation(AbilityTrigger::BEFORE_TURN, data->IntField("turns") - 1);
}

void NextAttackAOEAbility::Reset() {
    // While the ability is coming back its icon must stay, as it still marks the turns to come.
    if (!reactivating) AbilityMarker::DestroyIcon(activeStatusEffect);
}

void NextAttackAOEAbility::SetDescription() {
    const int count = data->IntField("count");
    std::string bots = count == 0   ? "All bots multi-attack"
                       : count == 1 ? "1 random bot multi-attacks"
                                    : std::to_string(count) + " bots multi-attack";
    if (IsActive()) {
        const int turns = Ensure1(data->IntField("turns"));
        description = bots + " for " + std::to_string(turns) + " turn" + (turns >= 2 ? "s" : "");
    } else {
        description = bots + " each turn";
    }
}

void NextAttackAOEAbility::SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const {
    fields.push_back({"int", "turns", ""});
    fields.push_back({"int", "count", ""});
}
