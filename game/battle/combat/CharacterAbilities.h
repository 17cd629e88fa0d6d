// What the battle asks of a bot's abilities: their start, an enemy's arrival, the steps of a raised
// trigger, the charge of the first active ability, the per-turn reset, the team bonuses, the charge bar
// and the ability popup. The abilities' holder, AbilityUser (game/abilities), derives from it; the
// battle finds it with GetComponent<CharacterAbilities>() on a hero or an enemy.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/abilities/AbilityList.h"
#include "game/abilities/AbilityTrigger.h"
#include "game/sequencing/PendingAction.h"

namespace engine {
class Object;
}

class CharacterAbility;
class ChargeBar;

class CharacterAbilities : public engine::Component {
public:
    // The open ability popup, set by the popup as it opens; none while none is open.
    static inline engine::Handle<engine::Object> openTip;

    // Adds the abilities' holder to a bot's object; the scene hands the battle's templates the
    // abilities' own maker.
    using Maker = CharacterAbilities* (*)(engine::Object& object);
    // Closes the open ability popup.
    static void HideTip();

    // Fresh abilities from the bot's character record; the charge bar shows the first active one.
    virtual void StartGame() = 0;
    // The owner enemy entered the field.
    virtual void OnEnemySpawned(const PendingActionPtr& invoker) = 0;
    // Appends to node one step per ability of the list, in order, each trying its ability on the trigger;
    // the triggerer is read when the step runs.
    virtual void AddTriggeredSteps(const PendingActionPtr& node, AbilityList list, AbilityTrigger trigger,
                                   const engine::Handle<engine::Object>& raisedBy) const = 0;
    // The only ability that is charged and shown on the bar; none without active abilities.
    virtual CharacterAbility* firstActiveAbility() const = 0;
    // The passive abilities, in order: the team bonuses, of which only the leader's act.
    virtual std::vector<std::shared_ptr<CharacterAbility>> TeamBonuses() const = 0;
    // Adds `value` charge points to the first active ability.
    virtual void ChargeAbility(int value) = 0;
    // The per-turn reset of each active ability.
    virtual void ResetActiveAbilities() = 0;
    // Opens the ability popup for this bot, closing any open one.
    virtual void ShowTip() = 0;
    // The hero's charge bar in battle; none elsewhere.
    virtual ChargeBar* chargeBar() const = 0;
    // Builds the charge bar on `object` and keeps it as this holder's.
    virtual ChargeBar* BuildChargeBar(engine::Object& object) = 0;
};
