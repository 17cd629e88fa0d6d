/*
 * Answers an attack by sending a shot and damage back to the enemy found on the triggering object.
 * Flight, damage and wave check are put on the invoker in that order, so the check comes behind
 * the damage that may have emptied the wave. The flight is only for show: when a manager or the
 * prefab is absent, the other two are still queued.
 */
#include "game/abilities/AttackBackAbility.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "game/abilities/AbilityData.h"
#include "game/abilities/AbilityText.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/Health.h"
#include "game/battle/combat/HeroManager.h"
#include "game/battle/combat/IceWall.h"
#include "game/battle/combat/LevelManager.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/sequencing/AnimationManager.h"
#include "game/sequencing/OptionalManager.h"

void AttackBackAbility::Execute(const PendingActionPtr& invoker) {
    engine::Object* triggerer = currentTriggerer.Get();
    Enemy* enemy = triggerer ? triggerer->GetComponent<Enemy>() : nullptr;
    // A trigger raised by something without an Enemy component ends here, with nothing queued.
    if (!enemy) return;
    GameEngine* battle = OptionalManager<GameEngine>();
    FlyingIconManager* flying = OptionalManager<FlyingIconManager>();
    HeroManager* team = OptionalManager<HeroManager>();
    Health* wall = team ? team->health() : nullptr;
    IceWall* ice = wall ? wall->iceWall.Get() : nullptr;
    if (battle && flying && !battle->enemyHitPrefab.empty()) {
        engine::Object* projectile = engine::Instantiate(battle->enemyHitPrefab);
        projectile->transform.SetSizeDelta(projectile->transform.sizeDelta() * 0.5f);
        const engine::Object* spot = enemy->hitSpot.Get();
        // With an ice wall the shot leaves from the spot last hit on it, otherwise from where the
        // new projectile was placed.
        const engine::Vec3 from = ice ? ice->lastHitSpot : projectile->transform.position();
        flying->Fly(invoker, projectile, from,
                    spot ? spot->transform.position() : enemy->transform().position(), 0,
                    AnimationManager::ATTACK_PROJECTILE_DURATION, {}, engine::Ease::InCirc);
    }
    const float percent = data->FloatField("percent");
    engine::Handle<Enemy> target = enemy;
    invoker->AddAction([target, percent](PendingActionPtr node) {
        Enemy* hit = target.Get();
        // The enemy may have gone or been marked destroyed between the firing and this action.
        if (!hit || hit->destroyed) return;
        // The enemy's damage is read now, not at the firing. A percent of 0.5 on 40 damage returns
        // 20, and a product below 1 still deals 1.
        hit->ApplyHeroDamage(
            node, std::max(1, AbilityText::FloorTimes(static_cast<float>(hit->damage()), percent)), false);
    });
    // Copied into a local so that the action below needs no pointer to the ability.
    const bool active = IsActive();
    invoker->AddAction([active](PendingActionPtr node) {
        if (LevelManager* levels = OptionalManager<LevelManager>())
            levels->CheckForNewWave(node, true, false, active);
    });
}

void AttackBackAbility::SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const {
    fields.push_back({"float", "percent", ""});
}

void AttackBackAbility::SetDescription() {
    description = "When attacked, deal back " + AbilityText::Percent(data->FloatField("percent")) +
                  " of the damage to the enemy";
}
