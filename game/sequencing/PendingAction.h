// One node of an action tree: an action run once with the node itself, an optional value animation
// and a blocking flag that hold the node open, then its children, in turn or side by side.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

class PendingAction;
using PendingActionPtr = std::shared_ptr<PendingAction>;
// An action step; it receives its own node and appends the steps it starts to it.
using PendingActionCallback = std::function<void(PendingActionPtr)>;

// Nodes are always shared: the tree owns them, and callers may keep a returned node to Unblock it.
class PendingAction : public std::enable_shared_from_this<PendingAction> {
public:
    PendingAction() = default;
    PendingAction(const PendingAction&) = delete;
    PendingAction& operator=(const PendingAction&) = delete;
    virtual ~PendingAction() = default;

    // The node this one was appended to; none for a root.
    std::weak_ptr<PendingAction> parentAction;
    // Children in the order they were appended; completed ones are removed.
    std::vector<PendingActionPtr> childActions;
    // Run once with this node; cleared once it has run.
    PendingActionCallback action;
    // While set the node is not complete; cleared when the animation ends.
    engine::TweenPtr tween;
    // While true the node is not complete; cleared by Unblock.
    bool blocking = false;
    // False: the children run one after another; true: every child is tried in each pass.
    bool parallelize = false;
    // Set just before the action runs.
    bool started = false;

    // Appends a child that runs `action` once; its own children run side by side when
    // parallelizeChildren is true.
    PendingActionPtr AddAction(PendingActionCallback action, bool parallelizeChildren = false);
    // Appends a child that holds for `time` seconds of animation time. Like every value animation the
    // pause plays from the moment it is made, not from when its node is reached: pauses appended ahead
    // of time run side by side; a step that appends its pause when it runs waits after the steps before.
    PendingActionPtr AddPause(float time);
    // Appends a child that holds until `tween` ends (completed or killed). The node owns the tween's
    // kill notification; callers register none of their own.
    PendingActionPtr AddTween(engine::TweenPtr tween);
    // Appends a child that holds until Unblock is called on it.
    PendingActionPtr AddBlocking();
    void Unblock() { blocking = false; }
    void AddChild(PendingActionPtr element);

    // Advances this node and its children as far as they can go now; true when the node is complete.
    virtual bool TryComplete();

    PendingActionPtr FindRootAction();
    // Whether `child` is a descendant of this node (the node itself is not).
    bool Contains(const PendingActionPtr& child) const;
    // The animation's full duration (loops included) minus its elapsed time; 0 without an animation.
    float GetTimeLeft() const;
};
