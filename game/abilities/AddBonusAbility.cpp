/*
 * Raises the grid's line bonus in two stages that share one entry point, Execute. A use from the
 * popup shows the icon and arms the ability for its turns; each later run before the bonus is
 * counted flies the percent text and adds the bonus. DoIt tells the stages apart by the current
 * trigger. The icon outlives the first stage, because the later flights start from it.
 */
#include "game/abilities/AddBonusAbility.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/abilities/AbilityData.h"
#include "game/abilities/AbilityMarker.h"
#include "game/abilities/AbilityText.h"
#include "game/battle/board/BonusDisplayManager.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/board/Grid.h"
#include "game/battle/combat/HeroManager.h"
#include "game/battle/combat/StatusEffect.h"
#include "game/presentation/EffectsManager.h"
#include "game/sequencing/OptionalManager.h"

void AddBonusAbility::Execute(const PendingActionPtr& invoker) {
    // The steps run later, so they share ownership of the ability to keep it alive until then.
    auto self = std::static_pointer_cast<AddBonusAbility>(shared_from_this());
    invoker->AddAction([self](PendingActionPtr node) {
        if (!self->IsActive() || self->reactivating) {
            self->DoIt(node);
            return;
        }
        // The old icon goes first, so using the ability again never leaves two; the new one is
        // stored before DoIt arms the turns.
        AbilityMarker::DestroyIcon(self->activeStatusEffect);
        AbilityMarker::FlyToBonusIcon(node, self, [self](StatusEffect* icon, const PendingActionPtr& step) {
            self->activeStatusEffect = icon;
            self->DoIt(step);
        });
    });
}

void AddBonusAbility::DoIt(const PendingActionPtr& node) {
    if (currentTrigger != AbilityTrigger::BEFORE_BONUS) {
        if (IsActive())
            CheckAndStartReactivation(AbilityTrigger::BEFORE_BONUS, std::max(1, data->IntField("turns")));
        return;
    }
    const float bonus = data->FloatField("bonus");
    const engine::Vec3 owner = AbilityMarker::OwnerPosition(*this);
    StatusEffect* icon = activeStatusEffect.Get();
    BonusDisplayManager* display = OptionalManager<BonusDisplayManager>();
    engine::Text* figureText = display ? display->finalBonus.Get() : nullptr;
    engine::Object* finalBonus = figureText ? figureText->gameObject() : nullptr;
    const engine::Vec3 from = AbilityMarker::PositionOf(icon ? icon->gameObject() : nullptr, owner);
    // Each end of the flight has a fallback: it starts at the owner when there is no icon, and
    // ends where it started when the bonus figure is missing.
    AbilityMarker::FlyText(node, AbilityText::Percent(bonus), from,
                           AbilityMarker::PositionOf(finalBonus, from));
    // A handle, not a pointer, because the figure may be gone when the step runs.
    engine::Handle<engine::Object> figure(finalBonus);
    node->AddAction([bonus, figure](PendingActionPtr step) {
        Grid* grid = OptionalManager<Grid>();
        if (!grid) return;
        // The bonus adds to the base and does not multiply it: 1.5 with 0.25 gives 1.75. It comes
        // before the text update and GetLineBonus, so both work from the raised value.
        grid->baseLineBonus += bonus;
        if (GameEngine* battle = OptionalManager<GameEngine>()) battle->UpdateBonusText();
        if (engine::Object* shown = figure.Get()) EffectsManager::Pop(step, shown);
        if (HeroManager* team = OptionalManager<HeroManager>())
            team->ApplyInstantLineBonus(grid->GetLineBonus());
    });
}

void AddBonusAbility::Reset() {
    if (!reactivating) AbilityMarker::DestroyIcon(activeStatusEffect);
}

void AddBonusAbility::SetDescription() {
    const int turns = data->IntField("turns");
    const std::string bonus = AbilityText::Percent(data->FloatField("bonus"));
    // A bonus of 0.25 reads "25% team bonus for one turn" for 0 or 1 turns and "25% team bonus for
    // 3 turns" for 3.
    description = turns < 2 ? bonus + " team bonus for one turn"
                            : bonus + " team bonus for " + std::to_string(turns) + " turns";
}

void AddBonusAbility::SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const {
    // These names must match the keys that DoIt and SetDescription read from the record.
    fields.push_back({"float", "bonus", ""});
    fields.push_back({"int", "turns", ""});
}
