// Action trees and their runner: order of steps, holds (pauses, animations, blocking), the runner's
// pause, and steps that reshape the list of roots while the sweep walks it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/sequencing/AnimationManager.h"
#include "game/sequencing/PendingAction.h"
#include "tests/support/EngineTest.h"

using engine::Tweens;

namespace {

using Notes = std::vector<std::string>;

class ActionTreeTest : public testing_support::EngineTest {
protected:
    // The manager has to exist before a test asks for a root action. One frame passes here, so
    // every test counts its frames from a manager that has already been through one.
    ActionTreeTest() {
        manager = engine::Object::Create("AnimationManager")->AddComponent<AnimationManager>();
        Frames(1);
    }

    // A step that only writes its label down.
    PendingActionCallback Note(const std::string& label) {
        // The label is captured by value because the step runs long after this call has returned;
        // the fixture is captured by pointer and must outlive the tree.
        return [this, label](PendingActionPtr) { notes.push_back(label); };
    }
    bool Noted(const std::string& label) const {
        return std::find(notes.begin(), notes.end(), label) != notes.end();
    }
    // Game seconds from now until `label` is written down (frames of 1/60 s), or -1 past `limit`.
    double SecondsUntil(const std::string& label, double limit = 5) {
        double start = engine().time();
        // The label is checked before a frame is run, so one already written down gives 0. The
        // limit is also checked between frames, so a failed wait can overrun it by up to a frame.
        while (!Noted(label)) {
            if (engine().time() - start > limit) return -1;
            Frames(1);
        }
        return engine().time() - start;
    }

    AnimationManager* manager = nullptr;
    Notes notes;
};

TEST_F(ActionTreeTest, StepsRunInOrderAndAnActionsOwnStepsComeBeforeItsNextSibling) {
    PendingActionPtr root = AnimationManager::GetNewRootAction();
    root->AddAction(Note("a"));
    int runs = 0;
    root->AddAction([&](PendingActionPtr self) {
        ++runs;
        notes.push_back("b");
        // Tried again while its action is still running: nothing runs twice.
        EXPECT_FALSE(self->TryComplete());
        self->AddAction(Note("b.1"));
        self->AddAction([&](PendingActionPtr inner) {
            notes.push_back("b.2");
            inner->AddAction(Note("b.2.1"));
        });
    });
    root->AddAction([&](PendingActionPtr) {
        notes.push_back("c");
        // Steps appended to the parent instead go to the end of its list.
        for (const char* label : {"d", "e", "f"}) root->AddAction(Note(label));
    });
    // This step is in the list before the sweep starts, while "d", "e" and "f" are appended only
    // when "c" runs. That is why "c.next" comes ahead of them.
    root->AddAction(Note("c.next"));
    EXPECT_TRUE(notes.empty());

    Frames(1);
    // All ten notes come from a single frame: a step that holds nothing lets the sweep go straight
    // on, down into new children and along to the next sibling.
    EXPECT_EQ(notes, (Notes{"a", "b", "b.1", "b.2", "b.2.1", "c", "c.next", "d", "e", "f"}));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(manager->rootPendingActions.empty());
    EXPECT_TRUE(root->childActions.empty());
}

TEST_F(ActionTreeTest, HoldsLastAsLongAsTheirAnimations) {
    // Each case builds its holds on a fresh root; `seconds` is the wait expected before a step
    // added after them runs.
    struct Case {
        const char* name;
        std::function<void(PendingActionPtr)> build;
        double seconds;
    };
    const Case cases[] = {
        {"a pause holds the next step", [](PendingActionPtr root) { root->AddPause(1); }, 1.0},
        {"pauses made ahead of time play from the start, side by side even in sequence",
         [](PendingActionPtr root) {
             // A node without a callback serves as a plain container. Both pauses start counting
             // when they are made, so the wait is 1 second and not 1 + 0.5.
             PendingActionPtr node = root->AddAction(nullptr);
             node->AddPause(1);
             node->AddPause(0.5f);
         },
         1.0},
        {"a pause made by a step starts when that step runs",
         [](PendingActionPtr root) {
             root->AddPause(1);
             // This pause does not exist until the first one has ended, so here the lengths do add
             // up: 1 + 0.5 = 1.5.
             root->AddAction([](PendingActionPtr self) { self->AddPause(0.5f); });
         },
         1.5},
        {"parallel children last as long as the longest",
         [](PendingActionPtr root) {
             PendingActionPtr node = root->AddAction(nullptr, true);
             node->AddPause(1);
             node->AddPause(0.5f);
         },
         1.0},
        {"an action's own steps run side by side under parallelizeChildren",
         [](PendingActionPtr root) {
             root->AddAction(
                 [](PendingActionPtr self) {
                     self->AddPause(0.5f);
                     self->AddPause(1);
                 },
                 true);
         },
         1.0},
        {"a value animation holds its node",
         [](PendingActionPtr root) { root->AddTween(Tweens::Float(0, 1, 0.75f, [](float) {})); }, 0.75},
    };
    constexpr double kFrame = 1.0 / 60.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case waits for the same label. A "next" left over from the case before would end
        // the wait at once with 0 seconds.
        notes.clear();
        PendingActionPtr root = AnimationManager::GetNewRootAction();
        c.build(root);
        root->AddAction(Note("next"));
        double waited = SecondsUntil("next");
        // This bound also catches a timeout, since the -1 returned then is below every expected
        // length.
        EXPECT_GE(waited, c.seconds - 1e-6);
        // One frame of slack is for time moving in whole frames, the other for the next step
        // running a sweep after the hold ends. A 1 second pause may thus take up to about 1.033
        // seconds.
        EXPECT_LE(waited, c.seconds + 2 * kFrame + 1e-6);
        EXPECT_TRUE(manager->rootPendingActions.empty());
    }
}

TEST_F(ActionTreeTest, TheStepAfterAPauseRunsInTheFirstSweepAfterItRanOut) {
    PendingActionPtr root = AnimationManager::GetNewRootAction();
    PendingActionPtr pause = root->AddPause(1);
    root->AddAction(Note("next"));
    int ended = -1, ran = -1;
    // The limit of 120 frames is two seconds, twice the pause, so the loop ends even if the step
    // never runs.
    for (int frame = 1; frame <= 120 && ran < 0; ++frame) {
        Frames(1);
        // A node lets go of its tween when the animation ends, so a null `tween` marks the frame
        // in which the pause ran out. Only the first such frame is kept.
        if (ended < 0 && !pause->tween) ended = frame;
        if (Noted("next")) ran = frame;
    }
    ASSERT_GT(ended, 0);
    EXPECT_EQ(ran, ended + 1);
}

TEST_F(ActionTreeTest, AnAnimationEndsItsHoldWhenKilledAndReportsTheTimeLeft) {
    PendingActionPtr root = AnimationManager::GetNewRootAction();
    engine::TweenPtr tween = Tweens::Float(0, 1, 2, [](float) {});
    PendingActionPtr held = root->AddTween(tween);
    root->AddAction(Note("after kill"));
    // A node with no animation has no time left, even one made outside any tree.
    EXPECT_EQ(std::make_shared<PendingAction>()->GetTimeLeft(), 0);

    Seconds(0.5);
    // Half of a second has gone from an animation of 2, leaving 1.5, give or take two frames.
    EXPECT_NEAR(held->GetTimeLeft(), 1.5, 2.0 / 60.0);
    EXPECT_FALSE(Noted("after kill"));
    // Killing ends the hold early, with about 1.5 seconds still to play. The node then drops its
    // tween and the next step is free to run.
    tween->Kill();
    Frames(2);
    EXPECT_EQ(held->tween, nullptr);
    EXPECT_TRUE(Noted("after kill"));

    // An animation that has already ended before it is handed over holds nothing.
    engine::TweenPtr ended = Tweens::Float(0, 1, 2, [](float) {});
    ended->Kill();
    PendingActionPtr other = AnimationManager::GetNewRootAction();
    other->AddTween(ended);
    other->AddAction(Note("after ended"));
    Frames(1);
    EXPECT_TRUE(Noted("after ended"));
}

TEST_F(ActionTreeTest, ABlockingStepHoldsItsParentAndLaterSiblingsUntilUnblocked) {
    PendingActionPtr blocker;
    PendingActionPtr root = AnimationManager::GetNewRootAction();
    root->AddAction([&](PendingActionPtr self) {
        // The blocking node becomes the first child of the running step, so it holds "inner"
        // behind it and, through the unfinished parent, "sibling" too. Other roots are not
        // affected.
        blocker = self->AddBlocking();
        self->AddAction(Note("inner"));
    });
    root->AddAction(Note("sibling"));
    AnimationManager::GetNewRootAction()->AddAction(Note("other tree"));

    Seconds(1);
    EXPECT_EQ(notes, (Notes{"other tree"}));
    // The pointer is set inside the step, so it would still be null here if the step had not run.
    ASSERT_NE(blocker, nullptr);
    // Unblocking only lifts the hold. The waiting steps run in the next sweep, not inside this
    // call.
    blocker->Unblock();
    EXPECT_EQ(notes, (Notes{"other tree"}));
    Frames(1);
    EXPECT_EQ(notes, (Notes{"other tree", "inner", "sibling"}));
    EXPECT_TRUE(manager->rootPendingActions.empty());
}

TEST_F(ActionTreeTest, PausedStopsEveryNodeButNotTheAnimations) {
    PendingActionPtr waiting = AnimationManager::GetNewRootAction();
    PendingActionPtr pause = waiting->AddPause(0.5f);
    waiting->AddAction(Note("after pause"));
    PendingActionPtr pausing = AnimationManager::GetNewRootAction();
    pausing->AddAction([&](PendingActionPtr self) {
        notes.push_back("pause runner");
        // The pause takes effect in the middle of the sweep: this step's own child, its sibling
        // and the root after it all stay unrun in the same frame.
        manager->paused = true;
        self->AddAction(Note("own step"));
    });
    pausing->AddAction(Note("sibling"));
    AnimationManager::GetNewRootAction()->AddAction(Note("later root"));

    Frames(1);
    EXPECT_EQ(notes, (Notes{"pause runner"}));
    Seconds(1);
    EXPECT_EQ(notes, (Notes{"pause runner"}));
    // The half-second animation played out during the second in which the runner stood still, so
    // its step is ready as soon as the runner resumes.
    EXPECT_EQ(pause->tween, nullptr);
    // Nothing runs even when tried directly.
    EXPECT_FALSE(pausing->TryComplete());
    EXPECT_EQ(notes, (Notes{"pause runner"}));

    manager->paused = false;
    Frames(1);
    // After resuming, the roots are swept in the order they were made, so "after pause" comes
    // before the steps of the tree that paused the runner.
    EXPECT_EQ(notes, (Notes{"pause runner", "after pause", "own step", "sibling", "later root"}));
    EXPECT_TRUE(manager->rootPendingActions.empty());
}

TEST_F(ActionTreeTest, ClearingTheRootsMidSweepFinishesThePassThenStopsTheSweep) {
    PendingActionPtr early = AnimationManager::GetNewRootAction();
    // The pause keeps this tree unfinished when the roots are cleared, so "old tree" is never
    // written, although more than 0.1 seconds go by later.
    early->AddPause(0.1f);
    early->AddAction(Note("old tree"));
    // Only the runner holds this tree: clearing the roots must not free it while it runs.
    PendingActionPtr clearing = AnimationManager::GetNewRootAction();
    clearing->AddAction([&](PendingActionPtr self) {
        notes.push_back("clear");
        manager->RemoveAllPendingActions();
        self->AddAction(Note("own step"));
        // Made after the clearing, this root survives it, but it waits for the next frame because
        // the current sweep ends with this tree.
        AnimationManager::GetNewRootAction()->AddAction(Note("new tree"));
    });
    clearing->AddAction(Note("same pass"));
    clearing.reset();
    AnimationManager::GetNewRootAction()->AddAction(Note("later root"));

    Frames(1);
    EXPECT_EQ(notes, (Notes{"clear", "own step", "same pass"}));
    Seconds(1);
    EXPECT_EQ(notes, (Notes{"clear", "own step", "same pass", "new tree"}));
    EXPECT_TRUE(manager->rootPendingActions.empty());
}

TEST_F(ActionTreeTest, RootsStartedDuringASweepRunInItAndEmptyRootsAreDropped) {
    AnimationManager::GetNewRootAction()->AddAction([&](PendingActionPtr) {
        notes.push_back("first");
        // The new root goes to the end of the list being walked, so it runs in this same frame,
        // after "second".
        AnimationManager::GetNewRootAction()->AddAction(Note("appended"));
    });
    AnimationManager::GetNewRootAction()->AddAction(Note("second"));
    PendingActionPtr empty = AnimationManager::GetNewRootAction();
    // A root without steps counts until a sweep drops it; the test's own pointer to it does not
    // keep it in the list.
    EXPECT_EQ(manager->rootPendingActions.size(), 3u);

    Frames(1);
    EXPECT_EQ(notes, (Notes{"first", "second", "appended"}));
    EXPECT_TRUE(manager->rootPendingActions.empty());
}

TEST_F(ActionTreeTest, AThrowingStepIsLoggedAndItsTreeGoesOn) {
    PendingActionPtr root = AnimationManager::GetNewRootAction();
    root->AddAction([](PendingActionPtr) { throw std::runtime_error("bad step"); });
    root->AddAction(Note("after"));
    AnimationManager::GetNewRootAction()->AddAction(Note("other tree"));

    Frames(1);
    // The exception ends only its own step. The sibling and the other tree still run in the same
    // frame, and the failed step does not hold its root.
    EXPECT_EQ(notes, (Notes{"after", "other tree"}));
    EXPECT_TRUE(engine::Log::Contains("bad step", engine::LogLevel::Error));
    EXPECT_TRUE(manager->rootPendingActions.empty());
}

TEST_F(ActionTreeTest, ContainsAndIsActionActiveSearchBelowTheRoots) {
    PendingActionPtr root = AnimationManager::GetNewRootAction();
    PendingActionPtr child = root->AddBlocking();
    PendingActionPtr grandchild = child->AddAction(nullptr);
    PendingActionPtr other = AnimationManager::GetNewRootAction();
    other->AddBlocking();

    // A node does not contain itself; the search covers descendants at any depth, never ancestors.
    EXPECT_FALSE(root->Contains(root));
    EXPECT_TRUE(root->Contains(grandchild));
    EXPECT_FALSE(child->Contains(root));
    EXPECT_EQ(grandchild->FindRootAction(), root);
    EXPECT_TRUE(AnimationManager::IsActionActive(grandchild));
    // The search starts below the roots, so a root does not count as active itself. Once it is
    // added under another root, the same node is found.
    EXPECT_FALSE(AnimationManager::IsActionActive(other));
    root->AddChild(other);
    EXPECT_TRUE(AnimationManager::IsActionActive(other));

    // A node kept past its tree's end is safe to ask.
    manager->RemoveAllPendingActions();
    root.reset();
    child.reset();
    EXPECT_FALSE(AnimationManager::IsActionActive(grandchild));
    // With the list cleared and both outer pointers dropped, no ancestor is left to reach, so the
    // node is its own root.
    EXPECT_EQ(grandchild->FindRootAction(), grandchild);
}

}  // namespace
