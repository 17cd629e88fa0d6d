/*
 * Runs abilities by appending steps to pending actions, along a triggered path and an active path
 * that both lead to the virtual Execute. Steps hold a shared pointer to the ability but reach the
 * owner through a handle and look it up again when they run, because it may vanish in between. The
 * reactivation fields link CheckAndStartReactivation, which arms them, with TryExecuteTriggered,
 * which uses up counts, and RunTriggered, which ends the cycle. On the active path, liftsAway and
 * liftHome live on the owner, so that several abilities used together share one rise and return.
 */
#include "game/abilities/Ability.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Surface.h"
#include "game/abilities/AbilityBar.h"
#include "game/abilities/AbilityData.h"
#include "game/abilities/AbilityUser.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/board/Grid.h"
#include "game/battle/board/MouseManager.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/battle/combat/Hero.h"
#include "game/battle/combat/StatusEffect.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/EffectsManager.h"
#include "game/sequencing/AnimationManager.h"
#include "game/sequencing/LessonEvents.h"
#include "game/sequencing/OptionalManager.h"

namespace {

// An enemy's ability pauses this long before and after its effect, unless it answers a hit.
constexpr float ENEMY_ABILITY_PAUSE = 0.5f;
// A hero using its ability rises to twice its size over the board, and back, this fast.
constexpr float LIFT_DURATION = 0.5f;
constexpr float LIFT_SCALE = 2;
// Where it rises to, in the board's own units from its centre: two world units of the phone layout.
constexpr engine::Vec3 LIFT_OFFSET{0, 200, 0};
// The risen hero draws above the board.
constexpr const char* LIFT_SORTING_LAYER = "Tiles";
constexpr int LIFT_SORTING_ORDER = 2;

// Triggers raised for one enemy: an enemy's own abilities answer them only for their own bot.
bool IsPerEnemyTrigger(AbilityTrigger trigger) {
    // A new trigger that concerns a single enemy must be listed here; under the default, abilities
    // of other enemies would answer it too.
    switch (trigger) {
        case AbilityTrigger::AFTER_THIS_ENEMY_SPAWN:
        case AbilityTrigger::AFTER_THIS_ENEMY_ATTACK:
        case AbilityTrigger::AFTER_THIS_ENEMY_IS_ATTACKED:
        case AbilityTrigger::INSTEAD_OF_ENEMY_ATTACK:
        case AbilityTrigger::AFTER_THIS_ENEMY_BEGINS_APPROACH:
        case AbilityTrigger::AFTER_THIS_ENEMY_BEGINS_LATER_APPROACHES:
        case AbilityTrigger::AFTER_THIS_ENEMY_DIES:
            return true;
        default:
            return false;
    }
}

bool Holds(const std::vector<AbilityPtr>& list, const Ability* ability) {
    // Compares addresses, so the question is whether this very instance is in the list, not one of
    // the same class.
    return std::any_of(list.begin(), list.end(),
                       [ability](const AbilityPtr& a) { return a.get() == ability; });
}

// Takes a pointer to member, so the clip is looked up only once an audio manager is known to
// exist; without one the call is silent.
void PlaySoundEffect(const AudioClipData AudioManager::*clip) {
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayEffect(audio->*clip);
}

void PlayEnemyAbilityParticles(engine::Vec3 position) {
    GameEngine* battle = OptionalManager<GameEngine>();
    EffectsManager* effects = OptionalManager<EffectsManager>();
    if (battle && effects) effects->PlayAtLocation(battle->enemyAbilityParticlePrefab, position);
}

}  // namespace

GameCharacter* Ability::gameCharacter() const {
    engine::Object* object = OwnerObject();
    return object ? object->GetComponent<GameCharacter>() : nullptr;
}

engine::Object* Ability::statusEffectsParent() const {
    AbilityUser* user = owner.Get();
    return user ? user->statusEffectsParent() : nullptr;
}

engine::Object* Ability::OwnerObject() const {
    AbilityUser* user = owner.Get();
    return user ? user->gameObject() : nullptr;
}

void Ability::SetChargeNeeded(int value) {
    // The value is stored before the refreshes, so the displays read the new charge. An input of
    // -5 is stored as 0, which means ready.
    _chargeNeeded = std::max(0, value);
    if (GameCharacter* character = gameCharacter())
        if (Hero* hero = character->GetComponent<Hero>()) hero->RefreshUI();
    if (AbilityUser* user = owner.Get())
        if (AbilityBar* bar = user->abilityBar.Get()) bar->RefreshUI();
}

int Ability::FullCharge() const {
    // A record with 3 charge units gives 3 * 20 = 60 points; without a record the result is 0.
    return data ? data->chargeNeeded() * CHARGE_SCALE_FACTOR : 0;
}

bool Ability::IsActive() const {
    AbilityUser* user = owner.Get();
    return user && Holds(user->activeAbilities, this);
}

bool Ability::IsPassive() const {
    AbilityUser* user = owner.Get();
    return user && Holds(user->passiveAbilities, this);
}

bool Ability::IsEnemy() const {
    AbilityUser* user = owner.Get();
    return user && Holds(user->enemyAbilities, this);
}

bool Ability::IsFirstActiveAbility() const {
    AbilityUser* user = owner.Get();
    return user && user->firstActiveAbility() == this;
}

bool Ability::HasLiveEnemyOwner() const {
    engine::Object* object = OwnerObject();
    Enemy* enemy = object ? object->GetComponent<Enemy>() : nullptr;
    return enemy && !enemy->destroyed;
}

std::vector<AbilityDataFieldListElement> Ability::GetDataFieldList2() const {
    std::vector<AbilityDataFieldListElement> fields;
    SetDataFields2(fields);
    return fields;
}

// ---- triggered path ---------------------------------------------------------------------------------

void Ability::TryExecuteTriggered(const PendingActionPtr& invoker, AbilityTrigger trigger,
                                  engine::Object* triggerer) {
    // Filters first and queues last: a call that returns early adds no step, though
    // currentTriggerer may already have changed.
    if (!invoker || !data) return;
    if (IsEnemy()) {
        GameEngine* battle = OptionalManager<GameEngine>();
        if (battle && battle->noEnemyAbilities) return;
        if (IsPerEnemyTrigger(trigger) && triggerer != OwnerObject()) return;
    }
    // Set before the gate, so an override of CanExecuteNow can look at who raised the trigger.
    currentTriggerer = triggerer;
    if (!CanExecuteNow()) return;

    // NONE marks abilities used only from the popup: it never fires anything.
    const bool ownTrigger =
        trigger != AbilityTrigger::NONE && (trigger == data->trigger || trigger == extraTrigger);
    // A match with the ability's own triggers leaves the reactivation count alone, even if
    // reactivateTrigger is the same trigger.
    if (!ownTrigger) {
        if (reactivateCount < 1 || trigger != reactivateTrigger) return;
        engine::Log::Debug("reactiveating " + AbilityTriggerName(trigger));
        // The count drops when the step is queued, not when it runs. Armed with 2, two matches
        // take it to 1 and then 0, and a third returns above.
        --reactivateCount;
    }

    // Worked out now and captured by value, since the queued step receives only the trigger and
    // not the triggerer.
    const bool ownDeath =
        trigger == AbilityTrigger::AFTER_THIS_ENEMY_DIES && triggerer && triggerer == OwnerObject();
    // The captured shared pointer keeps the ability alive until its step has run, even if the
    // owner's lists let go of it.
    AbilityPtr self = shared_from_this();
    invoker->AddAction(
        [self, trigger, ownDeath](PendingActionPtr node) { self->RunTriggered(node, trigger, ownDeath); });
}

bool Ability::EnemyOwnerActs(bool ownDeath) const {
    if (HasLiveEnemyOwner()) return true;
    // A dying enemy is marked destroyed before its death is raised; its own death abilities still run,
    // so that one summoning at death takes its place.
    engine::Object* object = OwnerObject();
    return ownDeath && object && object->GetComponent<Enemy>();
}

// The prelude runs at once and may put a pause on the node; the effect, the reactivation check and
// the after-pause are appended behind it as separate steps.
void Ability::RunTriggered(const PendingActionPtr& node, AbilityTrigger trigger, bool ownDeath) {
    engine::Object* object = OwnerObject();
    if (EnemyOwnerActs(ownDeath)) BeforeEnemyExecute(node, trigger);
    if (object && object->GetComponent<Hero>()) {
        if (PopStatusIcon())
            if (StatusEffect* icon = teamBonusStatusEffect.Get())
                EffectsManager::Pop(nullptr, icon->gameObject());
        if (PlaySound()) PlaySoundEffect(&AudioManager::clipActivateAbility);
    }

    AbilityPtr self = shared_from_this();
    node->AddAction([self, trigger, ownDeath](PendingActionPtr step) {
        self->currentTrigger = trigger;
        // The owner is checked again because the prelude's pause may have passed since the first
        // check. A hero only has to exist, while an enemy must be alive or answering its own
        // death.
        if (!self->OwnerObject()) return;
        if (self->OwnerObject()->GetComponent<Enemy>() && !self->EnemyOwnerActs(ownDeath)) return;
        self->Execute(step);
    });
    node->AddAction([self](PendingActionPtr) {
        // During the last repeat the count is already 0 but reactivating is still true, so a
        // CheckAndStartReactivation call made directly from that Execute is ignored. Only then is
        // the flag cleared, which allows arming again. Right after arming with 1, the count is
        // still 1 and this step does nothing.
        if (!self->reactivating || self->reactivateCount != 0) return;
        self->reactivating = false;
        self->OnReactivationComplete();
    });
    node->AddAction([self, trigger, ownDeath](PendingActionPtr step) {
        // Asked afresh, so an enemy destroyed by its own effect adds no closing pause, except when
        // it was answering its own death.
        if (self->EnemyOwnerActs(ownDeath)) self->AfterEnemyExecute(step, trigger);
    });
}

void Ability::BeforeEnemyExecute(const PendingActionPtr& invoker, AbilityTrigger trigger) {
    StatusEffect* icon = enemyStatusEffect.Get();
    if (icon) EffectsManager::Pop(nullptr, icon->gameObject());
    // The particles appear at the status icon if there is one, else at the enemy itself.
    if (icon)
        PlayEnemyAbilityParticles(icon->transform().position());
    else if (engine::Object* object = OwnerObject())
        PlayEnemyAbilityParticles(object->transform.position());
    if (PlaySound()) PlaySoundEffect(&AudioManager::clipEnemyActivateAbility);
    // With the pause in AfterEnemyExecute, an ability normally takes 0.5 + 0.5 = 1 second of
    // waiting; answering a hit skips both. An override of one of the two methods should keep them
    // matched.
    if (trigger != AbilityTrigger::AFTER_THIS_ENEMY_IS_ATTACKED) invoker->AddPause(ENEMY_ABILITY_PAUSE);
}

void Ability::AfterEnemyExecute(const PendingActionPtr& invoker, AbilityTrigger trigger) {
    if (trigger != AbilityTrigger::AFTER_THIS_ENEMY_IS_ATTACKED) invoker->AddPause(ENEMY_ABILITY_PAUSE);
}

void Ability::CheckAndStartReactivation(AbilityTrigger trigger, int turns) {
    // While one reactivation is armed, a second request is dropped: it neither extends the count
    // nor replaces the trigger.
    if (turns <= 0 || reactivating) return;
    engine::Log::Debug("will reactiveating " + AbilityTriggerName(trigger));
    reactivating = true;
    reactivateTrigger = trigger;
    reactivateCount = turns;
}

// ---- active path ------------------------------------------------------------------------------------

bool Ability::TryExecuteActive(const PendingActionPtr& invoker) {
    const bool first = IsFirstActiveAbility();
    // Charge holds back only the first active ability; the others run whatever charge they have.
    // This return comes before input is switched and before liftsAway is raised, so there is
    // nothing to undo.
    if (!invoker || (first && chargeNeeded() > 0)) return true;
    // Input waits while the hero uses its ability.
    if (MouseManager* mouse = OptionalManager<MouseManager>()) mouse->ChangeState(&mouse->defaultState);
    if (first) invoker->AddPause(AnimationManager::FLOATING_TEXT_DURATION * 0.25f);
    engine::Vec3 home{};
    if (AbilityUser* user = owner.Get()) {
        // Only the first ability to lift the hero records its position, because a later one may
        // start while the hero is already off its place. With two abilities the counter goes 0, 1,
        // 2, and both get the same home.
        if (user->liftsAway++ == 0) user->liftHome = user->transform().position();
        home = user->liftHome;
    }
    AbilityPtr self = shared_from_this();

    invoker->AddAction([self, first](PendingActionPtr step) {
        self->currentTrigger = AbilityTrigger::NONE;
        engine::Object* hero = self->OwnerObject();
        if (!hero) return;
        // A surface left by an earlier ability of the same use is kept. Overriding the sorting
        // gives the hero its own draw batch, separate from the board's.
        if (!hero->GetComponent<engine::Surface>()) {
            auto* surface = hero->AddComponent<engine::Surface>();
            surface->SetOverrideSorting(true);
            surface->SetSortingLayerName(LIFT_SORTING_LAYER);
            surface->SetSortingOrder(LIFT_SORTING_ORDER);
        }
        // Only the move is handed to the step; the scaling runs beside it and lasts the same time.
        engine::Tweens::Scale(hero->transform, LIFT_SCALE, LIFT_DURATION);
        Grid* grid = OptionalManager<Grid>();
        // Transforming the offset through the grid makes the target follow the board's placement
        // and scale. Without a grid the hero grows where it stands.
        engine::Vec3 above =
            grid ? grid->transform().TransformPoint(LIFT_OFFSET) : hero->transform.position();
        step->AddTween(engine::Tweens::Move(hero->transform, above, LIFT_DURATION));
        if (first)
            if (AbilityBar* bar = self->owner->abilityBar.Get()) bar->OnUseAbility();
    });
    invoker->AddPause(ENEMY_ABILITY_PAUSE);
    invoker->AddAction([self, first](PendingActionPtr step) {
        if (engine::Object* hero = self->OwnerObject()) PlayEnemyAbilityParticles(hero->transform.position());
        self->Execute(step);
        PlaySoundEffect(&AudioManager::clipActivateAbility);
        if (!first) return;
        // The owner is looked up again, since Execute has run in between.
        if (AbilityUser* user = self->owner.Get())
            if (AbilityBar* bar = user->abilityBar.Get()) bar->OnDoneUseAbility();
        // Only the first ability is recharged, matching the check at the start. SetChargeNeeded
        // also refreshes the hero's display and the bar.
        self->SetChargeNeeded(self->FullCharge());
    });
    invoker->AddAction([self, home](PendingActionPtr) {
        engine::Object* hero = self->OwnerObject();
        if (!hero) return;
        engine::Tweens::Scale(hero->transform, 1.0f, LIFT_DURATION);
        // The landing callback gets a handle, as the owner may be gone before the tween completes.
        // The tween is not handed to the step, so the steps after this one are not tied to the
        // landing.
        engine::Handle<AbilityUser> back = self->owner;
        engine::Tweens::Move(hero->transform, home, LIFT_DURATION)->OnComplete([back, home] {
            AbilityUser* landed = back.Get();
            if (!landed) return;
            // Sets the exact recorded position, so repeated uses cannot add up small offsets.
            landed->transform().SetPosition(home);
            // The last ability of the use to land gives the hero back to the board's drawing.
            if (--landed->liftsAway <= 0) {
                // Two abilities in flight count 2, 1, 0, and the surface is removed at 0.
                // Resetting the counter also keeps it from staying negative, which would stop the
                // next use from recording its home.
                landed->liftsAway = 0;
                if (auto* surface = landed->GetComponent<engine::Surface>()) engine::Object::Destroy(surface);
            }
            NotifyLesson(TutorialTrigger::AFTER_ABILITY_ANIMATION);
        });
    });
    invoker->AddAction([self](PendingActionPtr step) { self->AfterExecuteActive(step); });
    // Back to the ready state, unless something else has switched input meanwhile.
    invoker->AddAction([](PendingActionPtr) {
        MouseManager* mouse = OptionalManager<MouseManager>();
        if (mouse && mouse->currentState == &mouse->defaultState) mouse->ChangeState(&mouse->readyState);
    });
    return true;
}

// ---- shared target picking --------------------------------------------------------------------------

std::vector<Hero*> Ability::GetHeroTargets(const std::vector<Hero*>& eligible, int count, ColorEnum color,
                                           bool excludeOwner) const {
    engine::Object* own = OwnerObject();
    std::vector<Hero*> targets;
    for (Hero* hero : eligible) {
        // Empty entries and filtered heroes do not use up the count.
        if (!hero) continue;
        if (excludeOwner && hero->gameObject() == own) continue;
        if (color != ColorEnum::None && hero->color() != color) continue;
        targets.push_back(hero);
        // Tested after adding, so a count of 2 stops right after the second match; a count of 0 or
        // less sets no limit.
        if (count > 0 && static_cast<int>(targets.size()) == count) break;
    }
    return targets;
}
