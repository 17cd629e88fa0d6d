/*
 * Gives an enemy one more attack and shows the player that it has it. The record's trigger picks
 * the wording and the look: on spawn OnEnemySpawned adds the status icon and, for triggers other
 * than AFTER_THIS_ENEMY_ATTACK, starts an endless red pulse on the portrait. Execute later makes
 * the attack itself. Each step finds the owning enemy anew and stops if there is none.
 */
#include "game/abilities/ExtraAttackAbility.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/abilities/AbilityData.h"
#include "game/abilities/AbilityTargets.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/battle/combat/StatusEffect.h"
#include "game/presentation/AudioManager.h"

namespace {

// The red pulse of an enemy that answers hits: this deep, this fast each way.
constexpr float PULSE_OPACITY = 0.35f;
constexpr float PULSE_SECONDS = 0.5f;
// Red at zero opacity, not plain transparent black, so that a fade from it changes the opacity
// alone.
constexpr engine::Color RED_CLEAR{1, 0, 0, 0};

}  // namespace

void ExtraAttackAbility::OnEnemySpawned(const PendingActionPtr&) {
    Enemy* enemy = AbilityTargets::OwnerEnemy(*this, "ExtraAttackAbility");
    if (!enemy) return;
    const bool afterAttack = data->trigger == AbilityTrigger::AFTER_THIS_ENEMY_ATTACK;
    // The enemy that strikes twice gets no pulse, only its icon.
    if (!afterAttack) StartTintAnimation();
    StatusEffect::CreateStatusEffect(this, "", afterAttack ? "Double!" : "Grr...", enemy);
    if (AudioManager* audio = AudioManager::instance.Get())
        audio->PlayEffect(audio->clipEnemyActivateAbility);
}

void ExtraAttackAbility::StartTintAnimation() {
    Enemy* enemy = AbilityTargets::OwnerEnemy(*this, "ExtraAttackAbility");
    const GameCharacter* character = enemy ? enemy->gameCharacter.Get() : nullptr;
    engine::Image* portrait = character ? character->image.Get() : nullptr;
    if (!portrait) return;
    // Its hits no longer flash: the pulse is its look for life.
    enemy->noTintOnHit = true;
    portrait->SetColor(RED_CLEAR);
    // The tween loops without end, so it holds a handle and leaves the image alone once that is
    // gone.
    engine::Handle<engine::Image> image = portrait;
    // The opacity climbs from 0 to 0.35 in half a second and the yoyo loop takes it back down, one
    // full pulse a second. Naming the portrait as target ties the tween to it.
    engine::Tweens::Float(0, PULSE_OPACITY, PULSE_SECONDS,
                          [image](float opacity) {
                              if (engine::Image* shown = image.Get()) shown->SetColor({1, 0, 0, opacity});
                          })
        ->SetLoops(-1, engine::LoopType::Yoyo)
        ->SetTarget(engine::TweenTarget::Of(*portrait));
}

void ExtraAttackAbility::Execute(const PendingActionPtr& invoker) {
    Enemy* enemy = AbilityTargets::OwnerEnemy(*this, "ExtraAttackAbility");
    if (!enemy) return;
    // The attack is given the invoker, so it can join the running sequence.
    enemy->DoAttack(invoker);
    enemy->DoTintAnimation(RED_CLEAR);
}

void ExtraAttackAbility::SetDescription() {
    description = data->trigger == AbilityTrigger::AFTER_THIS_ENEMY_ATTACK ? "Attacks twice with no warning"
                                                                           : "Attacks back when damaged";
}
