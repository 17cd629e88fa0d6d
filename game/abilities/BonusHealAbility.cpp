/*
 * Enlarges the repair already pending on the wall, hero by hero. Each matching hero's part of the
 * team's recovery decides its part of the pending amount, and the bonus is taken from that.
 * Execute queues an outer action that works out the amounts, one child for each hero that flies
 * the number, and a last step that adds it to the wall. The wall is looked up afresh in the outer
 * and last steps because it may have gone in between.
 */
#include "game/abilities/BonusHealAbility.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/ui/Text.h"
#include "game/abilities/AbilityData.h"
#include "game/abilities/AbilityMarker.h"
#include "game/abilities/AbilityText.h"
#include "game/abilities/HeroFilter.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/battle/combat/Health.h"
#include "game/battle/combat/Hero.h"
#include "game/battle/combat/HeroManager.h"
#include "game/presentation/EffectsManager.h"
#include "game/sequencing/OptionalManager.h"

namespace {

Health* Wall() {
    HeroManager* team = OptionalManager<HeroManager>();
    return team ? team->health() : nullptr;
}

}  // namespace

bool BonusHealAbility::CanExecuteNow() {
    Health* wall = Wall();
    // With no damage there is nothing to repair, and with no pending repair each share would be 0.
    return wall && wall->damage > 0 && wall->heal > 0;
}

void BonusHealAbility::Execute(const PendingActionPtr& invoker) {
    const float bonus = data->FloatField("bonus");
    auto self = shared_from_this();
    invoker->AddAction(
        [self, bonus](PendingActionPtr node) {
            Health* wall = Wall();
            // A team whose repair values sum to 0 has no shares to add to.
            if (!wall || wall->recovery <= 0) return;
            // Read once before the children add to it, so one hero's bonus does not swell the next
            // hero's share.
            const float pending = wall->heal;
            const float total = static_cast<float>(wall->recovery);
            const engine::Vec3 from = AbilityMarker::OwnerPosition(*self);
            engine::Text* label = wall->repairLabel.Get();
            const engine::Vec3 to = label ? label->transform().position() : from;
            for (Hero* hero : HeroFilter::Matching(*self->data, false)) {
                const GameCharacter* character = hero->gameCharacter.Get();
                // A hero without a character counts as 0 and still shows "+0".
                const float recovery = character ? static_cast<float>(character->recovery()) : 0;
                // With recovery 25 of 100, 50 pending and a bonus of 0.5, the share is 12.5 and
                // the bonus 6.25, rounded up to 7. Rounding happens for each hero, so the sum can
                // exceed the bonus on the whole.
                const int amount = engine::CeilToInt(recovery / total * pending * bonus);
                engine::Handle<Hero> target = hero;
                node->AddAction([target, amount, to](PendingActionPtr child) {
                    Hero* flying = target.Get();
                    // A hero gone by now loses both the number and its part of the repair.
                    if (!flying) return;
                    AbilityMarker::FlyText(child, "+" + std::to_string(amount),
                                           flying->transform().position(), to);
                    // Queued on the child behind the flight, so that the wall's figure changes
                    // after the number has been sent.
                    child->AddAction([amount](PendingActionPtr) {
                        Health* repaired = Wall();
                        if (!repaired) return;
                        repaired->heal += static_cast<float>(amount);
                        repaired->RefreshUI();
                        if (engine::Text* shown = repaired->repairLabel.Get())
                            EffectsManager::FastPop(nullptr, shown->gameObject());
                    });
                });
            }
        },
        true);
}

void BonusHealAbility::SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const {
    fields.push_back({"float", "bonus", ""});
    fields.push_back({"color", "color", ""});
    fields.push_back({"string", "family", ""});
    fields.push_back({"color", "color2", ""});
    fields.push_back({"string", "family2", ""});
}

void BonusHealAbility::SetDescription() {
    description =
        AbilityText::Percent(data->FloatField("bonus")) + " bonus repair for all " + HeroFilter::Text(*data);
}
