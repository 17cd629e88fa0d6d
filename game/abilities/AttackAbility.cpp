/*
 * Picks targets from the record's colour and count, then hands the whole list to the owner hero's
 * attack in one call. The hit result and the kind of use decide where the wave check comes from:
 * Execute queues one after a hit that did not come from the popup, while AfterExecuteActive makes
 * the popup's own. The description is built from the same three fields, so a new meaning for one
 * of them has to be handled in both places.
 */
#include "game/abilities/AttackAbility.h"

#include "game/abilities/AbilityData.h"
#include "game/abilities/AbilityMarker.h"
#include "game/abilities/AbilityTargets.h"
#include "game/abilities/AbilityText.h"
#include "game/battle/board/ColorEnumHelper.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/battle/combat/Hero.h"
#include "game/battle/combat/LevelManager.h"
#include "game/sequencing/OptionalManager.h"

void AttackAbility::Execute(const PendingActionPtr& invoker) {
    Hero* hero = AbilityTargets::OwnerHero(*this, "AttackAbility");
    if (!hero) return;
    const ColorEnum color = data->ColorField("color");
    const int count = data->IntField("count");

    std::vector<engine::Handle<Enemy>> chosen;
    // A colour is looked at first, and count then acts as a cap on the matches: 2 stops at the
    // second enemy of that colour, while 0 takes every live one.
    if (color != ColorEnum::None) {
        for (Enemy* enemy : AbilityTargets::LiveEnemies()) {
            if (enemy->color() != color) continue;
            chosen.push_back(enemy);
            if (count > 0 && static_cast<int>(chosen.size()) == count) break;
        }
    } else if (count == 0) {
        for (Enemy* enemy : AbilityTargets::LiveEnemies()) chosen.push_back(enemy);
    } else if (count == 1) {
        // The enemy the heroes' own attacks would take.
        LevelManager* levels = OptionalManager<LevelManager>();
        // The hero's colour goes into the choice of target. Without a level manager the list stays
        // empty.
        if (Enemy* target = levels ? levels->GetCurrentTarget(hero->color(), true, true, true) : nullptr)
            chosen.push_back(target);
    }

    // Damage is worked out here, before the attack is queued, from the same expression the
    // description prints.
    const bool hit = hero->AttackEnemies(invoker, chosen,
                                         AbilityText::OwnerDamageTimes(*this, data->FloatField("multiplier")),
                                         false, AbilityMarker::OwnerPosition(*this), false);
    // From the popup the check comes after the whole use instead.
    if (hit && !IsActive())
        invoker->AddAction([](PendingActionPtr node) {
            if (LevelManager* levels = OptionalManager<LevelManager>())
                levels->CheckForNewWave(node, true, false, false);
        });
}

void AttackAbility::AfterExecuteActive(const PendingActionPtr& invoker) {
    // A cleared wave is replaced at once, and the new wave's before-turn abilities run.
    if (LevelManager* levels = OptionalManager<LevelManager>())
        levels->CheckForNewWave(invoker, true, false, true);
}

void AttackAbility::SetDescription() {
    // Other kinds of use return before the text is touched, so their description keeps the value
    // it had.
    const bool autoAttack = IsPassive() && data->trigger == AbilityTrigger::BEFORE_TURN;
    if (!IsActive() && !autoAttack) return;
    const ColorEnum color = data->ColorField("color");
    const int count = data->IntField("count");
    const std::string multiplier = AbilityText::Number(data->FloatField("multiplier"));
    const std::string damage =
        std::to_string(AbilityText::OwnerDamageTimes(*this, data->FloatField("multiplier")));
    // Count 0 reads "all ... enemies", 1 reads "1 ... enemy" and 3 reads "3 ... enemies", with the
    // colour icon in the gap when one is set.
    std::string targets = count == 0 ? "all" : std::to_string(count);
    if (color != ColorEnum::None) targets += " " + ColorEnumHelper::ColorEnumToIconInText(color);
    targets += count == 1 ? " enemy" : " enemies";

    if (IsActive())
        description = "Attack " + targets + " with " + multiplier + "x .id. (" + damage + " damage)";
    else
        description = multiplier + "x auto-attack (" + damage + ")" + " vs " + targets + " every turn";
}

void AttackAbility::SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const {
    fields.push_back({"float", "multiplier", ""});
    fields.push_back({"color", "color", ""});
    fields.push_back({"int", "count", ""});
}
