// The base of every ability: its record, its owner, its remaining charge, its description, and the two
// ways it runs.
//
// Triggered (TryExecuteTriggered, from the ability steps of GameEngine::TriggerAbilities), in order:
//   1. an enemy-list ability stops while enemy abilities are off, and on a per-enemy trigger raised by
//      another enemy;
//   2. currentTriggerer is noted;
//   3. the gate CanExecuteNow runs, before the trigger is matched, so it sees triggers that will not fire;
//   4. the trigger must be the record's own, extraTrigger, or the reactivation trigger while counts are
//      left (each such match uses one count);
//   5. one step: the enemy prelude (or, for a hero, the bonus icon's pop and the sound), then Execute, the
//      end of a finished reactivation, and the enemy's after-pause. An enemy marked destroyed runs them
//      only for its own death.
// Active (TryExecuteActive, from the popup's "Use"): the hero rises over the board, Execute runs, the
// charge is full again, the hero goes back and input returns to the ready state.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/abilities/AbilityDataFieldListElement.h"
#include "game/abilities/AbilityTrigger.h"
#include "game/battle/board/ColorEnum.h"
#include "game/battle/combat/CharacterAbility.h"
#include "game/sequencing/PendingAction.h"

namespace engine {
class Object;
}

class AbilityData;
class AbilityUser;
class GameCharacter;
class Hero;
class StatusEffect;

class Ability : public CharacterAbility, public std::enable_shared_from_this<Ability> {
public:
    // Charge points per charge unit of a record.
    static constexpr int CHARGE_SCALE_FACTOR = 20;

    virtual ~Ability() = default;

    // The record this instance was made from; shared with the character record, read only.
    const AbilityData* data = nullptr;
    // The hero's or enemy's holder; its object also carries a GameCharacter and a Hero or an Enemy.
    engine::Handle<AbilityUser> owner;
    // Player-facing text built at creation; empty for classes that build none.
    std::string description;
    // Reactivation: armed by CheckAndStartReactivation, each later reactivateTrigger uses one count.
    AbilityTrigger reactivateTrigger = AbilityTrigger::NONE;
    int reactivateCount = 0;
    bool reactivating = false;
    // The triggerer of the last trigger that passed the owner filter.
    engine::Handle<engine::Object> currentTriggerer;
    // The trigger of the execution under way; NONE during a use from the popup. Kept between executions.
    AbilityTrigger currentTrigger = AbilityTrigger::NONE;
    // A second trigger that fires the ability like its record's own.
    AbilityTrigger extraTrigger = AbilityTrigger::NONE;
    // A status icon an enemy ability put on its owner; none otherwise.
    engine::Handle<StatusEffect> enemyStatusEffect;

    // The owner's GameCharacter; none once the owner is gone.
    GameCharacter* gameCharacter() const;
    // Remaining charge in charge points; 0 means ready.
    int chargeNeeded() const override { return _chargeNeeded; }
    // Stores the value (0 for a negative one; there is no upper bound), then refreshes the owner hero's
    // display and the owner's charge bar.
    void SetChargeNeeded(int value);
    // The record's full charge in charge points.
    int FullCharge() const;

    // Called from one ability step of a raised trigger; appends at most one step to invoker.
    void TryExecuteTriggered(const PendingActionPtr& invoker, AbilityTrigger trigger,
                             engine::Object* triggerer);
    // Called by the popup's "Use" once per active ability, each from its own step; always true. The
    // owner's first active ability does nothing while it has charge left.
    bool TryExecuteActive(const PendingActionPtr& invoker);

    // Which of the owner's lists holds this instance: the role, whatever the class.
    bool IsActive() const;
    bool IsPassive() const;
    bool IsEnemy() const;

    // Per-turn reset; the hero's reset calls it for each of its active abilities.
    virtual void Reset() {}
    // The tooltip of the ability's status icons.
    std::string statusEffectDescription() const override { return description; }
    // Whether the leader gets a "Bonus" icon for this passive ability.
    bool AddPassiveStatusIcon() const override { return true; }
    // Where the owner's status icons go: its enemy's own row, else the battle's shared row.
    engine::Object* statusEffectsParent() const override;
    std::weak_ptr<CharacterAbility> weakSelf() override { return weak_from_this(); }
    // The owner enemy has entered the field.
    virtual void OnEnemySpawned(const PendingActionPtr& invoker) { (void)invoker; }
    // Builds description from the record's values and the owner's stats at creation.
    virtual void SetDescription() {}
    // The class's authoring schema: the values it reads from its record.
    std::vector<AbilityDataFieldListElement> GetDataFieldList2() const;

    // The larger of 1 and value; for turn counts.
    static int Ensure1(int value) { return value < 1 ? 1 : value; }

protected:
    // The effect, appended as steps of invoker.
    virtual void Execute(const PendingActionPtr& invoker) { (void)invoker; }
    // Before an enemy's effect: its status icon pops, the enemy-ability particles and sound play, and a
    // pause of 0.5 s follows unless the enemy answers a hit.
    virtual void BeforeEnemyExecute(const PendingActionPtr& invoker, AbilityTrigger trigger);
    // After an enemy's effect: the same pause.
    virtual void AfterEnemyExecute(const PendingActionPtr& invoker, AbilityTrigger trigger);
    virtual void AfterExecuteActive(const PendingActionPtr& invoker) { (void)invoker; }
    virtual void OnReactivationComplete() {}
    // The gate of the triggered path.
    virtual bool CanExecuteNow() { return true; }
    // Whether a triggered execution pops teamBonusStatusEffect.
    virtual bool PopStatusIcon() const { return true; }
    // Whether triggered executions play their sound; the active path always does.
    virtual bool PlaySound() const { return true; }
    virtual void SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const { (void)fields; }

    // Fires the ability again on the next `turns` raises of `trigger`; nothing for 0 turns or while armed.
    void CheckAndStartReactivation(AbilityTrigger trigger, int turns);
    // The heroes of `eligible` in its order, skipping the owner's hero with excludeOwner and, unless color
    // is None, heroes of another colour; at most `count` of them when count is above 0.
    std::vector<Hero*> GetHeroTargets(const std::vector<Hero*>& eligible, int count, ColorEnum color,
                                      bool excludeOwner) const;

private:
    // The owner's object, or none once the owner is gone.
    engine::Object* OwnerObject() const;
    // Whether the owner exists and is an enemy not yet destroyed.
    bool HasLiveEnemyOwner() const;
    // Whether an enemy owner's prelude, effect and after-pause run: a live one, or one answering its own
    // death.
    bool EnemyOwnerActs(bool ownDeath) const;
    bool IsFirstActiveAbility() const;
    void RunTriggered(const PendingActionPtr& node, AbilityTrigger trigger, bool ownDeath);

    int _chargeNeeded = 0;
};

using AbilityPtr = std::shared_ptr<Ability>;
