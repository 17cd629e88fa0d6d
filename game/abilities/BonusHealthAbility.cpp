/*
 * Raises the health that each matching hero contributes to the wall and sends the percentage
 * flying to it. The start point and the bonus are taken at the firing, while the heroes are
 * matched when the queued action runs. FlyToHeroes receives two functions, one giving the place to
 * fly to and one making the change to a hero.
 */
#include "game/abilities/BonusHealthAbility.h"

#include "engine/ui/Text.h"
#include "game/abilities/AbilityData.h"
#include "game/abilities/AbilityMarker.h"
#include "game/abilities/AbilityText.h"
#include "game/abilities/HeroFilter.h"
#include "game/battle/combat/Hero.h"
#include "game/presentation/EffectsManager.h"

void BonusHealthAbility::Execute(const PendingActionPtr& invoker) {
    const float bonus = data->FloatField("bonus");
    const engine::Vec3 from = HeroFilter::BonusSource(*this, teamBonusStatusEffect.Get());
    // Keeps the ability alive for the action, which reads its record to match the heroes.
    auto self = shared_from_this();
    invoker->AddAction(
        [self, bonus, from](PendingActionPtr node) {
            AbilityMarker::FlyToHeroes(
                node, AbilityText::Percent(bonus), from, HeroFilter::Matching(*self->data, false),
                [](Hero& hero) {
                    // The number flies to the contribution label, or to the hero itself when there
                    // is none.
                    engine::Text* label = hero.wallHealthContributionText.Get();
                    return label ? label->transform().position() : hero.transform().position();
                },
                [bonus](Hero& hero) {
                    // The added 1 keeps the old value: a bonus of 0.5 makes 60 of 40. A second
                    // firing starts from the raised figure and gives 90, so bonuses compound.
                    hero.wallHealthContribution =
                        AbilityText::FloorTimes(static_cast<float>(hero.wallHealthContribution), bonus + 1);
                    // A missing label skips only the display; the contribution has already
                    // changed.
                    if (engine::Text* label = hero.wallHealthContributionText.Get()) {
                        label->SetText(std::to_string(hero.wallHealthContribution));
                        EffectsManager::Pop(nullptr, label->gameObject());
                    }
                    hero.RefreshUI();
                });
        },
        true);
}

void BonusHealthAbility::SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const {
    fields.push_back({"float", "bonus", ""});
    fields.push_back({"color", "color", ""});
    fields.push_back({"string", "family", ""});
    fields.push_back({"color", "color2", ""});
    fields.push_back({"string", "family2", ""});
}

void BonusHealthAbility::SetDescription() {
    description = AbilityText::Percent(data->FloatField("bonus")) + " bonus wall .ih. for all " +
                  HeroFilter::Text(*data);
}
