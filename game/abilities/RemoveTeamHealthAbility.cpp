/*
 * Hits the wall for an amount that depends on its health. HitWall does the work for any ability
 * that passes it a text and a damage rule; Execute passes a rule that takes a percentage.
 */
#include "game/abilities/RemoveTeamHealthAbility.h"

#include "engine/ui/Text.h"
#include "game/abilities/AbilityData.h"
#include "game/abilities/AbilityMarker.h"
#include "game/abilities/AbilityText.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/Health.h"
#include "game/battle/combat/HeroManager.h"
#include "game/sequencing/OptionalManager.h"

void RemoveTeamHealthAbility::HitWall(const PendingActionPtr& invoker, const Ability& ability,
                                      const std::string& text, std::function<int(int)> damage) {
    HeroManager* team = OptionalManager<HeroManager>();
    Health* wall = team ? team->health() : nullptr;
    if (!wall) return;
    const engine::Vec3 from = AbilityMarker::OwnerPosition(ability);
    engine::Text* label = wall->label.Get();
    // Without a label the text ends where it began, and the hit still follows.
    AbilityMarker::FlyText(invoker, text, from, label ? label->transform().position() : from);
    engine::Handle<Health> target = wall;
    invoker->AddAction([target, from, damage = std::move(damage)](PendingActionPtr node) {
        Health* hit = target.Get();
        if (!hit) return;
        // The rule runs here and not in Execute, so it sees the health at the moment of the hit: a
        // wall that drops from 200 to 150 while the text flies is judged at 150.
        Enemy::DoAttack(node, nullptr, from, damage(hit->currentHealthPlusBonusHealth()), ColorEnum::None,
                        nullptr, 0);
    });
}

void RemoveTeamHealthAbility::Execute(const PendingActionPtr& invoker) {
    // Copied into the rule, which therefore needs nothing from the ability later.
    const float percent = data->FloatField("percent");
    HitWall(invoker, *this, "-" + AbilityText::Percent(percent),
            [percent](int current) { return AbilityText::FloorTimes(static_cast<float>(current), percent); });
}

void RemoveTeamHealthAbility::SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const {
    fields.push_back({"float", "percent", ""});
}
