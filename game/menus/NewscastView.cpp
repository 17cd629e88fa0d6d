/*
 * Stages a newscast in which the newscaster speaks alone or moves aside for an interviewee in a
 * frame, with one speech bubble for both. Load and DoDefaultLayout set the resting layout
 * directly, while ShowSpeechBubble and ShowInterviewee hide and place the bubble at once and queue
 * the moves and pops on a new root action. Whether the interviewee frame is active is the state
 * these two share: it decides if the newscaster has to move. Queued steps hold a handle to the
 * view and look up its parts again when they run.
 */
#include "game/menus/NewscastView.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/presentation/EffectsManager.h"
#include "game/sequencing/AnimationManager.h"
#include "game/sequencing/LessonEvents.h"
#include "game/sequencing/OptionalManager.h"

using engine::Handle;
using engine::Object;
using engine::Vec3;

namespace {

// The dialogs' gentle pop, which keeps a mirrored object mirrored.
void Pop(const PendingActionPtr& step, Object* object) {
    EffectsManager::DialogPop(step, object, {}, 1.08f, 1.05f);
}

}  // namespace

// Hiding the frame also resets the shared state, so the next ShowInterviewee moves the newscaster
// aside again.
void NewscastView::Load() {
    if (Object* frame = intervieweeFrame.Get()) frame->SetActive(false);
    if (Object* caster = newscaster.Get()) caster->transform.SetLocalPosition(newscasterDefaultLocation);
    DoDefaultLayout();
}

// Places everything without tweens and leaves the frame and the interviewees as they are.
void NewscastView::DoDefaultLayout() {
    if (Object* caster = newscaster.Get()) {
        caster->transform.SetLocalPosition(newscasterDefaultLocation);
        caster->transform.SetLocalScale({1, 1, 1});
    }
    if (Object* bubble = speechBubble.Get()) {
        bubble->transform.SetLocalPosition(speechbubbleDefaultLocation);
        Vec3 scale = bubble->transform.localScale();
        bubble->transform.SetLocalScale({1, 1, scale.z});
    }
}

// The text takes the bubble's scale on top of its own, so each factor counts twice for it: -1
// gives 1, but 2 would give 4. Only factors of 1 and -1 keep the text at its normal size.
void NewscastView::ScaleBubble(Vec3 scale) {
    if (Object* bubble = speechBubble.Get()) bubble->transform.SetLocalScale(scale);
    if (engine::Text* text = speechBubbleText.Get()) text->transform().SetLocalScale(scale);
}

void NewscastView::HideAllInterviewees() {
    for (auto& figure : interviewees)
        if (Object* object = figure.Get()) object->SetActive(false);
}

void NewscastView::ShowSpeechBubble(const std::string& message) {
    PendingActionPtr root = AnimationManager::GetNewRootAction();
    if (Object* bubble = speechBubble.Get()) {
        // Hidden at once, so the old message does not stay up while the newscaster moves; the
        // queued step below shows the bubble again.
        bubble->SetActive(false);
        bubble->transform.SetLocalPosition(speechbubbleDefaultLocation);
    }
    ScaleBubble({1, 1, 1});

    Object* frame = intervieweeFrame.Get();
    // An active frame means an interview was on screen, so the newscaster returns to the default
    // place. Otherwise only the bubble changes.
    if (frame && frame->activeSelf()) {
        if (Object* caster = newscaster.Get()) {
            root->AddTween(
                engine::Tweens::LocalMove(caster->transform, newscasterDefaultLocation, MOVE_DURATION));
            // Only the move is added to the root action. The scale is started on its own with the
            // same duration, so the action does not wait for it.
            engine::Tweens::Scale(caster->transform, 1, MOVE_DURATION);
        }
        frame->SetActive(false);
        HideAllInterviewees();
    }

    Handle<NewscastView> self(this);
    // The message is captured by copy, because the caller's string may be gone when the step runs.
    root->AddAction([self, message](PendingActionPtr step) {
        NewscastView* view = self.Get();
        Object* bubble = view ? view->speechBubble.Get() : nullptr;
        if (!bubble) return;
        bubble->SetActive(true);
        if (engine::Text* text = view->speechBubbleText.Get()) text->SetText(message);
        Pop(step, bubble);
    });
}

void NewscastView::ShowInterviewee(int index, const std::string& message) {
    // The range is tested before the list is indexed; with three interviewees, 0 to 2 pass. The
    // check comes before any change, so a bad index or an empty entry leaves the present picture
    // as it was.
    if (index < 0 || index >= static_cast<int>(interviewees.size()) || !interviewees[index]) {
        engine::Log::Warning("NewscastView.ShowInterviewee: no interviewee " + std::to_string(index) +
                             " of " + std::to_string(interviewees.size()) + "; nothing shown");
        return;
    }
    PendingActionPtr root = AnimationManager::GetNewRootAction();
    if (engine::Text* text = speechBubbleText.Get()) text->SetText(message);
    if (Object* bubble = speechBubble.Get()) {
        bubble->SetActive(false);
        bubble->transform.SetLocalPosition(speechbubbleIntervieweeLocation);
    }
    // The bubble is mirrored top to bottom, its pointer toward the interviewee; the text, mirrored twice,
    // reads upright.
    ScaleBubble({1, -1, 1});

    Handle<NewscastView> self(this);
    Object* frame = intervieweeFrame.Get();
    // When the frame is already open, as between two interviewees, the newscaster is in place and
    // both the move and the frame's pop are skipped.
    if (frame && !frame->activeSelf()) {
        if (Object* caster = newscaster.Get()) {
            root->AddTween(
                engine::Tweens::LocalMove(caster->transform, newscasterInterviewLocation, MOVE_DURATION));
            engine::Tweens::Scale(caster->transform, INTERVIEW_SCALE, MOVE_DURATION);
        }
        root->AddAction([self](PendingActionPtr step) {
            NewscastView* view = self.Get();
            Object* shown = view ? view->intervieweeFrame.Get() : nullptr;
            if (!shown) return;
            shown->SetActive(true);
            Pop(step, shown);
        });
    }

    // Tested now, not when the step runs. If the same interviewee speaks again, the figure stays
    // put and only the bubble pops.
    if (!interviewees[index]->activeSelf()) {
        // The step is stored in the tree, so a shared pointer back to the root would make a cycle
        // that keeps both alive. The weak pointer avoids that and is locked only when the step
        // runs.
        std::weak_ptr<PendingAction> tree = root;
        root->AddAction([self, index, tree](PendingActionPtr) {
            NewscastView* view = self.Get();
            if (!view) return;
            // Hiding all the figures before showing one leaves no earlier interviewee visible
            // beside the new one.
            view->HideAllInterviewees();
            if (Object* figure = view->interviewees[index].Get()) figure->SetActive(true);
            if (Object* group = view->intervieweesParentToAnimate.Get()) {
                // The group is put at its starting offset before the tween is made, so the slide
                // runs from SLIDE_FROM_X to 0.
                group->transform.SetLocalPosition({SLIDE_FROM_X, 0, 0});
                // The bubble pops while the figure slides in; the tree waits for the slide at its end.
                if (PendingActionPtr speech = tree.lock())
                    speech->AddTween(engine::Tweens::LocalMove(group->transform, {0, 0, 0}, MOVE_DURATION));
            }
        });
    }

    // Queued last, after any steps for the frame and the figure. The text was already set above,
    // so this step only shows the bubble.
    root->AddAction([self](PendingActionPtr step) {
        NewscastView* view = self.Get();
        Object* bubble = view ? view->speechBubble.Get() : nullptr;
        if (!bubble) return;
        bubble->SetActive(true);
        Pop(step, bubble);
    });
}

// A tap changes nothing in the view itself; it only reports the trigger, and closing or going on
// is left to whatever listens for it.
void NewscastView::HandleClick() {
    NotifyLesson(TutorialTrigger::TAP_ANYWHERE_TO_CLOSE);
}
