/*
 * Works out what one shield leaves of a hit, reading the wall's state from the Health on
 * HeroManager's object. HeroManager feeds each shield the result of the one before, so
 * ModifyDamage returns the damage unchanged whenever its shield does not act. A calculateOnly call
 * gets the same number without the text or the pop.
 */
#include "game/battle/combat/HeroShieldData.h"

#include "engine/core/Object.h"
#include "game/battle/combat/FloatText.h"
#include "game/battle/combat/Health.h"
#include "game/battle/combat/HeroManager.h"
#include "game/battle/combat/StatusEffect.h"
#include "game/presentation/EffectsManager.h"
#include "game/sequencing/OptionalManager.h"

namespace {

Health* Wall() {
    HeroManager* team = OptionalManager<HeroManager>();
    return team ? team->GetComponent<Health>() : nullptr;
}

}  // namespace

void HeroShieldData::Init(StatusEffect* icon, ColorEnum newColor, float newBlockPercent, int newTurnsLeft,
                          float newWallThreshold, bool newSurvivalShield) {
    statusEffect = icon;
    color = newColor;
    blockPercent = newBlockPercent;
    turnsLeft = newTurnsLeft;
    wallThreshold = newWallThreshold;
    survivalShield = newSurvivalShield;
    if (!icon) return;
    icon->iconText = survivalShield ? "Survive" : "Shield";
    icon->RefreshUI(false);
}

float HeroShieldData::ModifyDamage(float damage, ColorEnum hitColor, bool calculateOnly) {
    Health* wall = Wall();
    // What the wall has left, bonus included, and the share of its maximum it holds, bonus not counted.
    const float remaining = wall ? static_cast<float>(wall->currentHealthPlusBonusHealth()) : 0;
    const float share = wall ? wall->healthLeftFactor() : 0;
    StatusEffect* icon = statusEffect.Get();
    engine::Object* iconObject = icon ? icon->gameObject() : nullptr;

    if (survivalShield) {
        if (damage >= remaining && share >= wallThreshold) {
            // With 40 points remaining, a hit of 40 or 55 becomes 39, which leaves one.
            damage = remaining - 1;
            if (calculateOnly) return damage;
            if (iconObject) FloatText(iconObject->transform.position(), "Survival!");
        }
        if (!calculateOnly && iconObject) EffectsManager::Pop(nullptr, iconObject);
        return damage;
    }

    if (color != ColorEnum::None && hitColor != color) return damage;
    if (wallThreshold > 0 && share < wallThreshold) return damage;
    // A blockPercent of 0.25 turns a hit of 80 into 60.
    damage = (1 - blockPercent) * damage;
    if (!calculateOnly && iconObject) EffectsManager::Pop(nullptr, iconObject);
    return damage;
}

void HeroShieldData::Reset() {
    // Tested before the countdown, which would take -1 to -2 and remove a shield meant for the
    // whole level.
    if (turnsLeft == -1) return;
    --turnsLeft;
    if (turnsLeft > 0) return;
    // The team's list may hold the last shared pointer to this shield, so no member may be touched
    // after this call.
    if (HeroManager* team = OptionalManager<HeroManager>()) team->RemoveShield(this);
}

void HeroShieldData::DestroyStatusEffect() {
    if (StatusEffect* icon = statusEffect.Get()) engine::Object::Destroy(icon->gameObject());
}
