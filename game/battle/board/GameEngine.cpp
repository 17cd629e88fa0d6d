#include "game/battle/board/GameEngine.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/abilities/Ability.h"
#include "game/abilities/AbilityUser.h"
#include "game/battle/board/MatchHighlight.h"
#include "game/battle/board/MouseManager.h"
#include "game/battle/board/NumberHighlight.h"
#include "game/battle/board/OptionalManager.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/Hero.h"
#include "game/battle/combat/HeroManager.h"
#include "game/battle/combat/LevelManager.h"
#include "game/sequencing/Timer.h"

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

namespace {

void Trace(const std::string& operation) {
    engine::Log::Debug("[seam] " + operation);
}

}  // namespace

void GameEngine::FinishShowingMistake(bool) {
    Trace("GameEngine.FinishShowingMistake");
    showingMistake = false;
    showingMistakeLine = false;
}

void GameEngine::StartTurn() {
    Trace("GameEngine.StartTurn");
    Timer* timer = OptionalManager<Timer>();
    if (!timer) return;
    auto fired = std::make_shared<std::weak_ptr<ScheduledAction>>();
    timerAction = timer->Schedule(BASE_TIME_PER_TURN, [this, fired] {
        // A timer the turn has let go of (it stopped meanwhile) does nothing.
        if (!timerAction || timerAction != fired->lock()) return;
        MouseManager* mouse = OptionalManager<MouseManager>();
        if (mouse && mouse->drawState.currentLine) {
            // The link under the finger is finished as usual; its release stops the turn.
            timeDone = true;
            timerAction.reset();
        } else {
            StopTurn(false);
        }
    });
    *fired = timerAction;
}

void GameEngine::OnAddLine(const std::shared_ptr<Line>&) {
    Trace("GameEngine.OnAddLine");
}

void GameEngine::StopTurn(bool) {
    if (gameOver || turnStopped) return;
    Trace("GameEngine.StopTurn");
    timeDone = true;
    turnStopped = true;
    bonusTime = 0;
    timerAction.reset();
    if (MouseManager* mouse = OptionalManager<MouseManager>()) mouse->ChangeState(&mouse->bonusDisplayState);
    if (doNumberHighlighting)
        for (const engine::Handle<NumberHighlight>& marker : numberHighlights)
            if (NumberHighlight* highlight = marker.Get()) highlight->Hide();
    if (doMatchHighlighting)
        for (MatchHighlight* highlight : {squareHighlight1.Get(), squareHighlight2.Get()})
            if (highlight) highlight->Hide();
}

void GameEngine::StartFreeMovementTurn() {
    Trace("GameEngine.StartFreeMovementTurn");
    Timer* timer = OptionalManager<Timer>();
    if (!timer) return;
    timerAction = timer->Schedule(freeMovementTime, [this] { StopFreeMovementTurn(); });
}

void GameEngine::StopFreeMovementTurn() {
    Trace("GameEngine.StopFreeMovementTurn");
    timerAction.reset();
    if (MouseManager* mouse = OptionalManager<MouseManager>()) mouse->ChangeState(&mouse->readyState);
    freeMovementEnabled = false;
}
