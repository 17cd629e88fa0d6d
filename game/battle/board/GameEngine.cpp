#include "game/battle/board/GameEngine.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/abilities/Ability.h"
#include "game/abilities/AbilityUser.h"
#include "game/battle/board/OptionalManager.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/Hero.h"
#include "game/battle/combat/HeroManager.h"
#include "game/battle/combat/LevelManager.h"

void GameEngine::Start() {
    if (engine::Image* bar = timerBarFill.Get()) {
        timerFillStartX = bar->transform().localPosition().x;
        maxTimerBarOffset = bar->transform().rect().width;
    }
}

void GameEngine::ResetPerLevelState() {
    gameOver = false;
    static_cast<GameEngineLevelState&>(*this) = GameEngineLevelState{};
}

void GameEngine::DestroyChildren(engine::Object* parent) {
    if (!parent) return;
    while (parent->childCount() > 0) {
        engine::Object* child = parent->GetChild(0);
        child->Detach();
        engine::Object::Destroy(child);
    }
}

void GameEngine::DrawMistakeLine(Line*, TeachError) {
    showingMistakeLine = true;
}

namespace {

// One step per owner that, when it runs and the owner still exists, appends one step per ability of one
// of its lists.
template <class Owner, class MakeStep>
void AppendStepsPerOwner(const PendingActionPtr& invoker, const std::vector<engine::Handle<Owner>>& owners,
                         std::vector<AbilityPtr> AbilityUser::*list, const MakeStep& stepFor) {
    for (const engine::Handle<Owner>& member : owners) {
        engine::Handle<Owner> owner = member;
        invoker->AddAction([owner, list, stepFor](PendingActionPtr node) {
            Owner* live = owner.Get();
            auto* user = live ? live->template GetComponent<AbilityUser>() : nullptr;
            if (!user) return;
            for (const AbilityPtr& ability : user->*list) node->AddAction(stepFor(ability));
        });
    }
}

}  // namespace

void GameEngine::TriggerAbilities(const PendingActionPtr& invoker, AbilityTrigger trigger,
                                  engine::Object* triggerer) {
    if (gameOver || !invoker) return;
    engine::Handle<engine::Object> raisedBy(triggerer);
    // The triggerer is read when each ability step runs; one destroyed meanwhile reads as none.
    auto stepFor = [trigger, raisedBy](const AbilityPtr& ability) {
        return [ability, trigger, raisedBy](PendingActionPtr step) {
            ability->TryExecuteTriggered(step, trigger, raisedBy.Get());
        };
    };
    if (HeroManager* team = OptionalManager<HeroManager>()) {
        if (Hero* leader = team->teamBonusHero.Get())
            if (auto* user = leader->GetComponent<AbilityUser>())
                for (const AbilityPtr& ability : user->passiveAbilities) invoker->AddAction(stepFor(ability));
        AppendStepsPerOwner(invoker, team->heroes, &AbilityUser::activeAbilities, stepFor);
    }
    if (LevelManager* level = OptionalManager<LevelManager>())
        AppendStepsPerOwner(invoker, level->enemies, &AbilityUser::enemyAbilities, stepFor);
}
