#include "game/sequencing/PendingAction.h"

#include <algorithm>

#include "engine/core/Isolation.h"
#include "engine/core/Pool.h"
#include "game/sequencing/AnimationManager.h"

namespace {

bool RunnerPaused() {
    AnimationManager* manager = AnimationManager::instance();
    return manager && manager->paused;
}

}  // namespace

PendingActionPtr PendingAction::AddAction(PendingActionCallback action, bool parallelizeChildren) {
    auto child = engine::MakePooled<PendingAction>();
    child->action = std::move(action);
    child->parallelize = parallelizeChildren;
    AddChild(child);
    return child;
}

PendingActionPtr PendingAction::AddPause(float time) {
    return AddTween(engine::Tweens::NewSequence()->AppendInterval(time));
}

PendingActionPtr PendingAction::AddTween(engine::TweenPtr tween) {
    auto child = engine::MakePooled<PendingAction>();
    // An animation that has already ended sends no further notification: it would hold the node
    // for ever, so the node does not wait for it.
    if (tween && tween->IsActive()) {
        const engine::Tween* held = tween.get();
        tween->OnKill([holder = std::weak_ptr<PendingAction>(child), held] {
            if (auto node = holder.lock(); node && node->tween.get() == held) node->tween = nullptr;
        });
        child->tween = std::move(tween);
    }
    AddChild(child);
    return child;
}

PendingActionPtr PendingAction::AddBlocking() {
    auto child = engine::MakePooled<PendingAction>();
    child->blocking = true;
    AddChild(child);
    return child;
}

void PendingAction::AddChild(PendingActionPtr element) {
    element->parentAction = weak_from_this();
    childActions.push_back(std::move(element));
}

bool PendingAction::TryComplete() {
    if (RunnerPaused()) return false;
    if (action) {
        // Already running further up the call stack.
        if (started) return false;
        started = true;
        PendingActionPtr self = shared_from_this();
        // A step that throws is logged and counts as run, so its tree goes on.
        engine::Guarded("pending action", [&] { action(self); });
        action = nullptr;
    }
    if (tween || blocking) return false;
    for (size_t i = 0; i < childActions.size();) {
        // Held here: a step may append to this list (moving it) or drop the whole tree while it runs.
        PendingActionPtr child = childActions[i];
        if (child->TryComplete()) {
            if (i < childActions.size() && childActions[i] == child) {
                childActions.erase(childActions.begin() + static_cast<std::ptrdiff_t>(i));
            } else if (auto it = std::find(childActions.begin(), childActions.end(), child);
                       it != childActions.end()) {
                childActions.erase(it);
            }
        } else if (parallelize) {
            ++i;
        } else {
            break;
        }
        if (RunnerPaused()) break;
    }
    return childActions.empty();
}

PendingActionPtr PendingAction::FindRootAction() {
    PendingActionPtr node = shared_from_this();
    while (PendingActionPtr parent = node->parentAction.lock()) node = parent;
    return node;
}

bool PendingAction::Contains(const PendingActionPtr& child) const {
    for (const PendingActionPtr& c : childActions)
        if (c == child || c->Contains(child)) return true;
    return false;
}

float PendingAction::GetTimeLeft() const {
    if (!tween) return 0;
    return tween->Duration(true) - tween->Elapsed(true);
}
