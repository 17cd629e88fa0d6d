/*
 * Holds a bot's ability instances and passes battle events on to them. StartGame makes the
 * instances from the character record, and everything else works on the lists it leaves behind.
 * Charging, the bar and the popup's readiness all follow the front of the active list, so the
 * order in the record decides which ability is charged. Triggered abilities are not run directly
 * but added as steps to the caller's action node.
 */
#include "game/abilities/AbilityUser.h"

#include "engine/core/Object.h"
#include "game/abilities/AbilityBar.h"
#include "game/abilities/AbilityData.h"
#include "game/abilities/AbilityTip.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/content/CharacterData.h"
#include "game/sequencing/OptionalManager.h"

CharacterAbilities* AbilityUser::AddTo(engine::Object& object) {
    return object.AddComponent<AbilityUser>();
}

engine::Object* AbilityUser::statusEffectsParent() const {
    // An enemy's row is returned even when it is empty; the shared row is used only for bots that
    // are not enemies.
    if (Enemy* enemy = GetComponent<Enemy>()) return enemy->statusEffectsParent.Get();
    GameEngine* battle = OptionalManager<GameEngine>();
    return battle ? battle->statusEffectsParent.Get() : nullptr;
}

void AbilityUser::StartGame() {
    // Cleared before the record is looked up, so a bot without one ends with empty lists instead
    // of its earlier abilities.
    passiveAbilities = {};
    activeAbilities = {};
    enemyAbilities = {};
    GameCharacter* character = GetComponent<GameCharacter>();
    const CharacterData* record = character ? character->characterData : nullptr;
    if (!record) return;
    if (record->HasActiveAbility()) {
        for (const AbilityData& data : record->activeAbilityDatas) data.CreateAbility(this, activeAbilities);
        if (AbilityBar* bar = abilityBar.Get()) {
            // The bar gets the same instance that ChargeAbility charges, or none if the records
            // produced no ability.
            bar->ability = activeAbilities.empty() ? nullptr : activeAbilities.front();
            bar->RefreshUI();
        }
    }
    for (const AbilityData& data : record->passiveAbilityDatas) data.CreateAbility(this, passiveAbilities);
    for (const AbilityData& data : record->enemyAbilityDatas) data.CreateAbility(this, enemyAbilities);
}

std::string AbilityUser::GetDescription(const std::vector<AbilityPtr>& list) {
    std::string text;
    for (const AbilityPtr& ability : list) {
        // The test looks at the text so far, not the index: an empty first description followed by
        // "B" gives "B" with no leading separator.
        if (!text.empty()) text += ". ";
        text += ability->description;
    }
    return text;
}

void AbilityUser::ChargeAbility(int value) {
    // The stored value is the charge still missing, so adding charge subtracts: 10 needed and 3
    // gained leaves 7.
    if (Ability* ability = firstActiveAbility()) ability->SetChargeNeeded(ability->chargeNeeded() - value);
}

void AbilityUser::OnEnemySpawned(const PendingActionPtr& invoker) {
    GameEngine* battle = OptionalManager<GameEngine>();
    if (battle && battle->noEnemyAbilities) return;
    // A hook may summon or change abilities; walk the instances as they stood.
    std::vector<AbilityPtr> abilities = enemyAbilities;
    for (const AbilityPtr& ability : abilities) ability->OnEnemySpawned(invoker);
}

void AbilityUser::AddTriggeredSteps(const PendingActionPtr& node, AbilityList list, AbilityTrigger trigger,
                                    const engine::Handle<engine::Object>& raisedBy) const {
    // Any value other than ACTIVE or PASSIVE selects the enemy list.
    const std::vector<AbilityPtr>& abilities = list == AbilityList::ACTIVE    ? activeAbilities
                                               : list == AbilityList::PASSIVE ? passiveAbilities
                                                                              : enemyAbilities;
    for (const AbilityPtr& ability : abilities)
        node->AddAction([ability, trigger, raisedBy](PendingActionPtr step) {
            // The object that raised the trigger is looked up only when the step runs, because
            // earlier steps may have removed it by then.
            ability->TryExecuteTriggered(step, trigger, raisedBy.Get());
        });
}

std::vector<std::shared_ptr<CharacterAbility>> AbilityUser::TeamBonuses() const {
    // The new list shares the passive instances themselves, so a change made through it reaches
    // this bot's abilities.
    return {passiveAbilities.begin(), passiveAbilities.end()};
}

void AbilityUser::ResetActiveAbilities() {
    for (const AbilityPtr& ability : activeAbilities) ability->Reset();
}

void AbilityUser::ShowTip() {
    AbilityTip::Show(this);
}

ChargeBar* AbilityUser::chargeBar() const {
    return abilityBar.Get();
}

// StartGame hands the first ability only to a bar that already exists, so the bar has to be built
// before it.
ChargeBar* AbilityUser::BuildChargeBar(engine::Object& object) {
    AbilityBar* bar = AbilityBar::Build(object);
    abilityBar = bar;
    return bar;
}
