/*
 * Pushes enemies back by adding turns to their countdowns. Execute chooses the enemies at once,
 * not in a queued step: an active ability takes the current target and then others by countdown, a
 * passive one the enemy that triggered it. For each, a marker flies out on the invoker and a step
 * queued behind it changes the countdown, reading the turns left only at that moment.
 */
#include "game/abilities/DelayAbility.h"

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/abilities/AbilityData.h"
#include "game/abilities/AbilityMarker.h"
#include "game/abilities/AbilityTargets.h"
#include "game/abilities/AbilityText.h"
#include "game/battle/combat/Enemy.h"
#include "game/presentation/EffectsManager.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/sequencing/AnimationManager.h"
#include "game/sequencing/OptionalManager.h"

namespace {

// The delay marker flies a little slower than other markers.
constexpr float DELAY_FLIGHT_FACTOR = 1.25f;
// On its way it swells by this much and shrinks back.
constexpr float DELAY_SWELL = 2;
// The share of the flight spent swelling; the rest goes to shrinking. For a flight of 1 second
// that is 0.3 and 0.7, so both parts together last as long as the flight.
constexpr float DELAY_SWELL_SHARE = 0.3f;

// The triggers whose triggerer is taken to be the enemy to delay. With any other, a passive
// ability chooses nobody and Execute has no effect.
bool TriggeredByOneEnemy(AbilityTrigger trigger) {
    return trigger == AbilityTrigger::AFTER_THIS_ENEMY_BEGINS_LATER_APPROACHES ||
           trigger == AbilityTrigger::AFTER_THIS_ENEMY_SPAWN;
}

}  // namespace

void DelayAbility::Execute(const PendingActionPtr& invoker) {
    std::vector<Enemy*> chosen;
    if (IsActive()) {
        chosen = AbilityTargets::CurrentTargetThenByCountdown(data->IntField("targets"), false);
    } else if (IsPassive() && TriggeredByOneEnemy(data->trigger)) {
        // The triggerer may be gone or may not be an enemy; the list then stays empty.
        engine::Object* triggerer = currentTriggerer.Get();
        if (Enemy* enemy = triggerer ? triggerer->GetComponent<Enemy>() : nullptr) chosen.push_back(enemy);
    }

    FlyingIconManager* flying = OptionalManager<FlyingIconManager>();
    const engine::Vec3 from = AbilityMarker::OwnerPosition(*this);
    const float flight = AnimationManager::FLYING_ICON_DURATION * DELAY_FLIGHT_FACTOR;
    const int turns = data->IntField("turns");
    for (Enemy* enemy : chosen) {
        // Without the icon manager there is no marker, but the countdown step below is still
        // queued.
        if (engine::Object* marker =
                flying ? FlyingIconManager::CreateImage(from, "delay", SpriteSize::GridSquare) : nullptr) {
            flying->Fly(invoker, marker, from, enemy->transform().position(), 0, flight, {},
                        engine::Ease::InCubic);
            // Both parts are relative, so they cancel out: a marker at scale 1 grows to 3 and
            // returns to 1. Change the two amounts together, or it lands at another size.
            auto swell = engine::Tweens::NewSequence();
            swell->Append(engine::Tweens::Scale(marker->transform, {DELAY_SWELL, DELAY_SWELL, 0},
                                                DELAY_SWELL_SHARE * flight)
                              ->SetRelative()
                              ->SetEase(engine::Ease::OutCubic));
            swell->Append(engine::Tweens::Scale(marker->transform, {-DELAY_SWELL, -DELAY_SWELL, 0},
                                                (1 - DELAY_SWELL_SHARE) * flight)
                              ->SetRelative()
                              ->SetEase(engine::Ease::InCubic));
            // This ease covers the whole sequence, on top of the eases of its two parts.
            swell->SetEase(engine::Ease::InQuad);
        }
        // The countdowns move on the node the ability was given, so all of them follow the last landing.
        engine::Handle<Enemy> target(enemy);
        // Held weakly because the invoker stores this step: a shared pointer inside it would make
        // the invoker own itself.
        std::weak_ptr<PendingAction> outer = invoker;
        invoker->AddAction([target, outer, turns](PendingActionPtr node) {
            Enemy* delayed = target.Get();
            if (!delayed) return;
            PendingActionPtr countdowns = outer.lock();
            // An enemy with 2 turns left and a delay of 3 goes to 5. If the outer node is gone,
            // the step's own node carries the update.
            delayed->UpdateTurnsLeft(countdowns ? countdowns : node, delayed->turnsLeft() + turns, true);
            if (EffectsManager* effects = OptionalManager<EffectsManager>())
                effects->SmallSmoke(delayed->transform().position(), ColorEnum::White);
        });
    }
}

void DelayAbility::SetDescription() {
    // Passive abilities with other triggers keep the description they had, in line with Execute,
    // which does nothing for them.
    if (IsActive()) {
        const int turns = data->IntField("turns");
        description = "Delay " + AbilityText::Enemies(data->IntField("targets")) + " by " +
                      std::to_string(turns) + " turn" + (turns >= 2 ? "s" : "");
    } else if (IsPassive() && data->trigger == AbilityTrigger::AFTER_THIS_ENEMY_BEGINS_LATER_APPROACHES) {
        description = "Any attacking enemy gets pushed back an extra step";
    } else if (IsPassive() && data->trigger == AbilityTrigger::AFTER_THIS_ENEMY_SPAWN) {
        description = "All enemies begin pushed back an extra step";
    }
}

void DelayAbility::SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const {
    fields.push_back({"int", "turns", ""});
    fields.push_back({"int", "targets", ""});
}
