#include "game/battle/combat/Enemy.h"

#include <algorithm>

#include "engine/animator/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/abilities/AbilityUser.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/board/Grid.h"
#include "game/battle/board/OptionalManager.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/battle/combat/LevelData.h"
#include "game/battle/combat/LevelManager.h"
#include "game/battle/combat/StatusEffect.h"
#include "game/content/CharacterData.h"
#include "game/content/CharacterTemplateData.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/sequencing/AnimationManager.h"

namespace {

void RaiseTrigger(const PendingActionPtr& node, AbilityTrigger trigger, engine::Object* triggerer) {
    if (GameEngine* battle = OptionalManager<GameEngine>())
        battle->TriggerAbilities(node, trigger, triggerer);
}

bool EnemiesAlwaysAtWall() {
    LevelManager* levels = OptionalManager<LevelManager>();
    return levels && levels->levelData && levels->levelData->GetEnemiesAlwaysAtWall();
}

const CharacterData* Record(const Enemy& enemy) {
    GameCharacter* character = enemy.gameCharacter.Get();
    return character ? character->characterData : nullptr;
}

int TemplateCooldown(const Enemy& enemy) {
    const CharacterData* record = Record(enemy);
    return record && record->eTemplateData ? record->eTemplateData->cooldown : 1;
}

bool AttacksThroughAbility(const Enemy& enemy) {
    const CharacterData* record = Record(enemy);
    if (!record) return false;
    return std::any_of(
        record->enemyAbilityDatas.begin(), record->enemyAbilityDatas.end(),
        [](const AbilityData& a) { return a.trigger == AbilityTrigger::INSTEAD_OF_ENEMY_ATTACK; });
}

// Appends an action that runs with the enemy while it still exists and its death has not started.
template <class Step>
void WhileAlive(const PendingActionPtr& invoker, Enemy* enemy, Step step) {
    engine::Handle<Enemy> self(enemy);
    invoker->AddAction([self, step](PendingActionPtr node) {
        Enemy* e = self.Get();
        if (e && !e->destroyed) step(*e, node);
    });
}

void Trigger(const PendingActionPtr& invoker, Enemy* enemy, AbilityTrigger trigger) {
    WhileAlive(invoker, enemy, [trigger](Enemy& e, const PendingActionPtr& node) {
        RaiseTrigger(node, trigger, e.gameObject());
    });
}

}  // namespace

void Enemy::Awake() {
    if (!gameCharacter) gameCharacter = GetComponent<GameCharacter>();
}

ColorEnum Enemy::color() const {
    const CharacterData* record = Record(*this);
    return record ? record->color : ColorEnum::None;
}

int Enemy::damage() const {
    GameCharacter* character = gameCharacter.Get();
    return (character ? character->eDamage() : 0) + extraDamage;
}

// The first countdown: the template cooldown, for an enemy that is not static changed by one random
// draw (walked through turnDiffChances), never below 1. The draw is made for static enemies too, so
// both kinds use up the same random numbers.
void Enemy::StartGame() {
    StartHealth();
    if (auto* user = GetComponent<AbilityUser>()) user->StartGame();
    int countdown = TemplateCooldown(*this);
    float r = engine::Random::Value();
    if (!isStatic)
        for (size_t i = 0; i < turnDiffChances.size(); ++i) {
            if (r < turnDiffChances[i]) {
                countdown += turnDiffs[i];
                break;
            }
            r -= turnDiffChances[i];
        }
    countdown = std::max(countdown, 1);
    UpdateTurnsLeft(nullptr, EnemiesAlwaysAtWall() ? 1 : countdown, false);
}

void Enemy::UpdateTurnsLeft(const PendingActionPtr& invoker, int newValue, bool step) {
    _turnsLeft = newValue;
    PendingActionPtr steps = invoker ? invoker : AnimationManager::GetNewRootAction();
    engine::Transform& place = transform();
    engine::Vec3 position = place.localPosition();
    position.y = CalculateYPos(startStepPos, _turnsLeft);
    const float scale = CalculateDistanceScale(_turnsLeft);
    if (step) {
        steps->AddTween(engine::Tweens::LocalMove(place, position, AnimationManager::ENEMY_STEP_DURATION));
        engine::Tweens::Scale(place, engine::Vec3{scale, scale, 1}, AnimationManager::ENEMY_STEP_DURATION);
    } else {
        place.SetLocalPosition(position);
        place.SetLocalScale({scale, scale, 1});
    }
    engine::Handle<Enemy> self(this);
    steps->AddAction([self](PendingActionPtr) {
        Enemy* e = self.Get();
        if (!e) return;
        if (engine::Animator* animator = e->animator.Get()) animator->SetBool("ready", e->_turnsLeft < 2);
    });
}

float Enemy::CalculateYPos(float startStepPos, int turnsLeft) {
    return startStepPos + STEP_HEIGHT * static_cast<float>(turnsLeft);
}

float Enemy::CalculateDistanceScale(int turnsLeft) {
    // Abilities can add many turns; the enemy shrinks into the distance but never vanishes or flips.
    return std::max(MIN_DISTANCE_SCALE, 1 - STEP_SHRINK * static_cast<float>(turnsLeft - 1));
}

void Enemy::TakeTurn(const PendingActionPtr& invoker) {
    if (!invoker || frozen) return;
    if (reprogrammedTurns > 0) {
        std::vector<engine::Handle<Enemy>> others;
        if (LevelManager* levels = OptionalManager<LevelManager>()) others = levels->GetLiveEnemies();
        GameEngine::Shuffle(others);
        Enemy* target = this;
        for (const engine::Handle<Enemy>& other : others)
            if (other.Get() && other.Get() != this) {
                target = other.Get();
                break;
            }
        const engine::Vec3 from = target == this ? StatusIconPosition("Wha?!?") : transform().position();
        FlyEnemyHit(invoker, from, *target);
        engine::Handle<Enemy> shot(target);
        engine::Handle<Enemy> self(this);
        invoker->AddAction([self, shot](PendingActionPtr node) {
            Enemy* e = self.Get();
            if (!e) return;
            if (Enemy* hit = shot.Get()) hit->ApplyHeroDamage(node, e->damage(), false);
            if (--e->reprogrammedTurns <= 0) e->RemoveReprogrammed();
        });
    } else if (_turnsLeft >= 2) {
        UpdateTurnsLeft(invoker, _turnsLeft - 1, true);
    } else {
        const bool insteadOfAttack = AttacksThroughAbility(*this);
        engine::Handle<Enemy> self(this);
        invoker->AddAction([self, insteadOfAttack](PendingActionPtr node) {
            Enemy* e = self.Get();
            if (!e || insteadOfAttack) return;
            e->DoAttack(node);
            e->RemoveExtraDamage();
        });
        engine::Handle<Enemy> triggerer(this);
        invoker->AddAction([triggerer](PendingActionPtr node) {
            if (Enemy* e = triggerer.Get())
                RaiseTrigger(node, AbilityTrigger::AFTER_THIS_ENEMY_ATTACK, e->gameObject());
        });
        invoker->AddAction([triggerer](PendingActionPtr node) {
            if (Enemy* e = triggerer.Get())
                RaiseTrigger(node, AbilityTrigger::INSTEAD_OF_ENEMY_ATTACK, e->gameObject());
        });
        // The countdown starts again from the plain template cooldown; its step back runs on its own root.
        WhileAlive(invoker, this, [](Enemy& e, const PendingActionPtr&) {
            if (EnemiesAlwaysAtWall())
                e.UpdateTurnsLeft(nullptr, 1, false);
            else
                e.UpdateTurnsLeft(nullptr, TemplateCooldown(e), true);
        });
        Trigger(invoker, this, AbilityTrigger::AFTER_THIS_ENEMY_BEGINS_APPROACH);
        Trigger(invoker, this, AbilityTrigger::AFTER_THIS_ENEMY_BEGINS_LATER_APPROACHES);
    }

    WhileAlive(invoker, this, [](Enemy& e, const PendingActionPtr& node) {
        if (e.poisonedDamage <= 0) return;
        e.FlyEnemyHit(node, e.StatusIconPosition("Sick"), e);
        engine::Handle<Enemy> sick(&e);
        node->AddAction([sick](PendingActionPtr hit) {
            if (Enemy* poisoned = sick.Get()) poisoned->ApplyHeroDamage(hit, poisoned->poisonedDamage, false);
        });
    });
}

void Enemy::FlyEnemyHit(const PendingActionPtr& invoker, engine::Vec3 from, const Enemy& target) {
    GameEngine* battle = OptionalManager<GameEngine>();
    FlyingIconManager* flying = OptionalManager<FlyingIconManager>();
    if (!battle || !flying || battle->enemyHitPrefab.empty()) return;
    engine::Object* projectile = engine::Instantiate(battle->enemyHitPrefab);
    engine::Object* spot = target.hitSpot.Get();
    const engine::Vec3 to = spot ? spot->transform.position() : target.transform().position();
    flying->Fly(invoker, projectile, from, to, 0, AnimationManager::ATTACK_PROJECTILE_DURATION, {},
                engine::Ease::InCirc);
}

engine::Vec3 Enemy::StatusIconPosition(const std::string& text) const {
    if (StatusEffect* icon = FindStatusEffect(text)) return icon->transform().position();
    if (engine::Object* holder = statusEffectsParent.Get()) return holder->transform.position();
    return transform().position();
}

void Enemy::OnAddLine(Line*) {}

void Enemy::Reset() {}

bool Enemy::IsCurrentlyShielded() const {
    return false;
}

void Enemy::StartDarkness() {
    darkness = true;
    if (Grid* grid = OptionalManager<Grid>()) grid->CacheDarkness();
}

void Enemy::OnEnemyDestroy() {
    if (Grid* grid = OptionalManager<Grid>()) grid->OnEnemyDestroy(this);
}

StatusEffect* Enemy::FindStatusEffect(const std::string&) const {
    return nullptr;
}

void Enemy::RemoveFrozen() {
    frozen = false;
    if (engine::Animator* a = animator.Get()) a->speed = 1;
}

void Enemy::RemoveReprogrammed() {
    reprogrammedTurns = 0;
}

void Enemy::RemoveExtraDamage() {
    extraDamage = 0;
}

// ---- waiting for the wall's damage path
void Enemy::StartHealth() {}
void Enemy::DoAttack(const PendingActionPtr&) {}
void Enemy::DoAttack(const PendingActionPtr&, const engine::Template*, engine::Vec3, int, ColorEnum,
                     engine::Animator*, float) {}
void Enemy::ApplyHeroDamage(const PendingActionPtr&, int, bool) {}
void Enemy::DoTintAnimation(engine::Color) {}
void Enemy::RefreshDangerText() {}
