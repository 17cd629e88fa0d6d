/*
 * Charges other heroes' active abilities in a queued step that sorts the candidates by the charge
 * they still need, lets GetHeroTargets choose among them by count and colour, and queues one child
 * per chosen hero. Each child finds the ability again through a handle, floats a "Bonus!" text and
 * applies the charge. The choice is made when the step runs, so charge gained before that counts.
 */
#include "game/abilities/ChargeAbilityAbility.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/abilities/AbilityData.h"
#include "game/abilities/AbilityMarker.h"
#include "game/abilities/AbilityTargets.h"
#include "game/abilities/AbilityText.h"
#include "game/abilities/AbilityUser.h"
#include "game/battle/board/ColorEnumHelper.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/battle/combat/Hero.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/sequencing/OptionalManager.h"

namespace {

constexpr int BONUS_FONT_SIZE = 36;

}  // namespace

void ChargeAbilityAbility::Execute(const PendingActionPtr& invoker) {
    auto self = std::static_pointer_cast<ChargeAbilityAbility>(shared_from_this());
    invoker->AddAction(
        [self](PendingActionPtr node) {
            std::vector<Hero*> heroes = AbilityTargets::HeroesWithActiveAbility();
            // The least charged first: the most charge still needed.
            std::stable_sort(heroes.begin(), heroes.end(), [](Hero* a, Hero* b) {
                // Both sides are dereferenced unchecked, so the list must hold only heroes that
                // have an active ability. Heroes needing the same keep their order: needs of 2, 7
                // and 7 sort as 7, 7, 2, with the two sevens as they stood.
                return AbilityTargets::FirstActiveAbility(*a)->chargeNeeded() >
                       AbilityTargets::FirstActiveAbility(*b)->chargeNeeded();
            });
            const AbilityData& record = *self->data;
            for (Hero* hero :
                 self->GetHeroTargets(heroes, record.IntField("count"), record.ColorField("color"), true)) {
                engine::Handle<Hero> target(hero);
                // Copied into the child, which then needs neither the record nor this ability.
                const float percent = record.FloatField("percent");
                node->AddAction([target, percent](PendingActionPtr child) {
                    Hero* charged = target.Get();
                    // Looked up again because the hero may have gone since it was chosen; the
                    // child then does nothing.
                    Ability* ability = charged ? AbilityTargets::FirstActiveAbility(*charged) : nullptr;
                    if (!ability) return;
                    GameCharacter* character = charged->gameCharacter.Get();
                    engine::Image* badge = character ? character->colorImage.Get() : nullptr;
                    FlyingIconManager* flying = OptionalManager<FlyingIconManager>();
                    // Only the text depends on the icon manager; the charge below is applied
                    // without it too.
                    if (flying)
                        flying->Float(FlyingIconManager::CreateText(
                            AbilityMarker::PositionOf(badge ? badge->gameObject() : nullptr,
                                                      charged->transform().position()),
                            "Bonus!", BONUS_FONT_SIZE));
                    // The share is taken of the full charge, not of what is missing: 0.5 of a full
                    // charge of 12 adds 6, however much the hero already holds.
                    charged->ApplyAbilityCharge(
                        child, true,
                        AbilityText::FloorTimes(percent, static_cast<float>(ability->FullCharge())));
                });
            }
        },
        true);
}

void ChargeAbilityAbility::SetDescription() {
    const int count = data->IntField("count");
    const ColorEnum color = data->ColorField("color");
    // No limit reaches every other hero, as five does.
    description = "Charge " +
                  (count == 5 || count == 0 ? std::string("all other ") : std::to_string(count) + " other ");
    if (color != ColorEnum::None) description += ColorEnumHelper::ColorEnumToIconInText(color) + " ";
    // The ending carries the possessive as well as the plural: a count of 1 gives "1 other
    // nanobot's ability", a count of 2 "2 other nanobots' abilities".
    description += "nanobot" + std::string(count == 1 ? "'s ability" : "s' abilities");
    description += " by " + AbilityText::Percent(data->FloatField("percent"));
}

void ChargeAbilityAbility::SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const {
    fields.push_back({"float", "percent", ""});
    fields.push_back({"int", "count", ""});
    fields.push_back({"color", "color", ""});
}
