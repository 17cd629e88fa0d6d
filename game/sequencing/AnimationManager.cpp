#include "game/sequencing/AnimationManager.h"

#include <algorithm>

#include "engine/core/Pool.h"

PendingActionPtr AnimationManager::GetNewRootAction() {
    auto root = engine::MakePooled<PendingAction>();
    if (AnimationManager* manager = instance()) manager->rootPendingActions.push_back(root);
    return root;
}

bool AnimationManager::IsActionActive(const PendingActionPtr& action) {
    AnimationManager* manager = instance();
    if (!manager) return false;
    for (const PendingActionPtr& root : manager->rootPendingActions)
        if (root->Contains(action)) return true;
    return false;
}

void AnimationManager::Update() {
    if (paused || rootPendingActions.empty()) return;
    // Finished roots leave the list after the sweep, so that the walk over it is not disturbed.
    std::vector<PendingActionPtr> finished;
    // The length is read afresh each time: roots appended during the sweep run in it.
    for (size_t i = 0; i < rootPendingActions.size(); ++i) {
        // Held here: a step may drop every tree, this one included, while it runs.
        PendingActionPtr root = rootPendingActions[i];
        if (root->TryComplete()) finished.push_back(root);
        // A step paused the runner, or cleared or reshaped the root list before this position.
        if (paused || i >= rootPendingActions.size() || rootPendingActions[i] != root) break;
    }
    for (const PendingActionPtr& done : finished) {
        auto it = std::find(rootPendingActions.begin(), rootPendingActions.end(), done);
        if (it != rootPendingActions.end()) rootPendingActions.erase(it);
    }
}
