// One tutorial or story script: a queue of steps that its Setup builds afresh on every start, with the
// builders scripts use to append steps and to change the step appended last.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/battle/board/ColorEnum.h"
#include "game/battle/board/LessonRules.h"
#include "game/menus/FullscreenStoryView.h"
#include "game/tutorials/TutorialStep.h"

namespace engine {
class Button;
class Object;
class Template;
}  // namespace engine
class FocusArrow;

// A level tutorial sets its level's rules (rewards, team choice) in the base.
class Tutorial : public LessonRules {
public:
    // The word scripts use in their instructions and on their pointer arrows.
    static constexpr const char* TAP = "TAP";
    static constexpr const char* Tap = "Tap";
    static constexpr const char* tap = "tap";
    // A board picture of six blank lines: it hides the whole board, whatever its size.
    static inline const std::vector<std::string> HIDDEN_BOARD = std::vector<std::string>(6, "      ");

    virtual ~Tutorial() = default;

    // The script's identity: its class name. The done flag is "Tutorial_" + id.
    std::string id;
    // Appended to id in metrics, to tell a script's parts apart.
    std::string extraIDForMetrics;
    // The queue of steps still to run; the engine takes each started step off its front.
    std::vector<TutorialStepPtr> tutorialSteps;
    // Where the dialog of the next appended step goes, in world units.
    engine::Vec2 currentPosition{0, 0};
    // Where a script's dialogs go until it places them: the middle of the screen. (World units are the
    // screen's pixels from its bottom-left corner, so the world's origin would put a dialog half off it.)
    static engine::Vec2 DefaultDialogPosition();
    // Copied into every step appended afterwards.
    float dimmerOpacityOverride = 0;
    // The object and offsets of the last SetRelativePosition, while currentPosition is still its result:
    // steps appended meanwhile place their dialog beside the object when they start.
    engine::Handle<engine::Object> relativeTarget;
    engine::Vec2 relativeOffset{0, 0};
    // Every step appended while set gets the mistake-feedback action.
    bool addContentMistakeActionToAllSteps = false;
    // Every step appended while set pauses the action trees while it runs.
    bool addPauseAnimationToAllSteps = false;

    // A level tutorial adjusts its level before the board is built: the battle engine's per-level
    // switches and the board's size.
    virtual void PreStartGame() {}
    // Appends the script's steps; runs on every start, right after Reset.
    virtual void Setup() {}
    // Undoes what the script's steps locked and have not released yet (a screen's switches, a dimmer
    // entry, a pulse), so that a script stopped in the middle leaves no screen stuck. StopTutorial calls
    // it after the script has stopped; it must start or stop no script.
    virtual void CleanUp() {}

    // A new empty queue and the dialog position back at the default; the other fields keep their values.
    void Reset();

    // ---- appending steps
    TutorialStepPtr AddTutorialStep(const std::optional<std::string>& content, TutorialTrigger trigger,
                                    TutorialTrigger doneTrigger, bool pauseAnimation = false);
    // The last step of the queue, or none (a script error, logged) when the queue is empty.
    TutorialStepPtr GetLastStep() const;
    // Steps appended afterwards place their dialog at the target's own position plus the offsets,
    // measured in the target parent's space, taken again when each step starts.
    void SetRelativePosition(const engine::Object* target, float xOffset, float yOffset);
    // SetRelativePosition on the board, when there is one.
    void SetRelativeToBoard(float xOffset, float yOffset);
    // The screen box (world units) of what an object draws itself; empty when it is not shown.
    static engine::Rect ScreenBox(const engine::Object* object);
    // The world position of the point at the target's own position plus the offsets, in its parent's space.
    static engine::Vec3 WorldPointBeside(const engine::Object* target, float xOffset, float yOffset);

    // ---- changing the last step
    void SetLastStepAsStory(bool dimBackground, const std::optional<std::string>& closeButtonText);
    void KeepLastStepClearOfTheMenu();
    void AddRowsToLastStep(std::vector<std::string> rows);
    // Replaces the step's action.
    void AddRuntimeActionToLastStep(std::function<void()> action);
    // The step's action becomes its previous action, when it has one, then this one.
    void AddExtraRuntimeActionToLastStep(std::function<void()> action);
    // The third counted mistake shows the drag hint along these (column, row) cells, finger pointing up.
    void AddMistakeActionToLastStep(std::vector<engine::Vec2> cells);
    void AddContentTextMistakeActionToLastStep();
    // Replaces the step's action by: switch the main menu to the view of that template, then extraAction.
    void AddViewSwitchActionToLastStep(const engine::Template& viewPrefab, std::function<void()> extraAction);
    // After the step's action, a picture of the bot on the flying layer, lifted above the dimmer; it
    // stays until its script or the flying layer removes it. Over a full-screen story it stands on the
    // story's words, not over them.
    void AddShowNanobotActionToLastStep(const std::string& characterID, float sizeX, float sizeY,
                                        float localPosX, float localPosY);

    // ---- builders that append steps
    void AddStoryDialog(const std::string& message, const std::optional<std::string>& okayMessage,
                        bool dimBackground, TutorialTrigger trigger);
    void AddSpeechBubbleDialog(const std::string& message, const std::optional<std::string>& okayMessage,
                               bool dimBackground, TutorialTrigger trigger, bool left);
    void AddNewsSpeech(const std::string& message, TutorialTrigger trigger);
    void AddNewsInterviewee(const std::string& message, int index, TutorialTrigger trigger);
    void AddFullscreenStorySpeech(const std::string& content, const std::string& buttonText, bool normal,
                                  FullscreenStoryView::BackgroundType backgroundType,
                                  TutorialTrigger trigger);
    void AddSwitchToNewscastView(std::function<void()> extraAction, const std::string& breakingNews,
                                 TutorialTrigger trigger);
    void AddSwitchToFullscreenStoryView(std::function<void()> extraAction, TutorialTrigger trigger);
    void AddSwitchToFinalCelebrationView(std::function<void()> extraAction, TutorialTrigger trigger);
    void AddSwitchToMapStep();
    void AddSwitchToBodiesViewStep();
    // Marks the script done for the player ("Tutorial_" + id), saves, stops the script unless
    // noStopTutorial, then runs extraAction (which may start another script).
    void AddSaveStep(const std::string& saveId, std::function<void()> extraAction, bool noStopTutorial);
    // Runs the menu-tutorial scheduler, which may start another script in place of this one.
    void AddCheckAndStartTutorialStep();
    // Empty steps that end at once, each on the arrival of a wave: the step after them waits for a later one.
    void AddWaveArrivalSteps(int arrivals);
    // A dimmed story dialog on the trigger, then a tip with an arrow at every square of that colour that
    // lasts until the next valid link.
    void AddLinkThroughSquaresSteps(TutorialTrigger trigger, const std::string& story, const std::string& tip,
                                    ColorEnum color);
    // Waits for a ready turn with a charged ability, hides the board under a tip with arrows on the
    // charged bars, and ends when an ability popup opens; the board shows again after it.
    void AddAbilitiesReminderSteps();

    // The mistake-feedback action: the battle's feedback text for the error, placed and popped.
    static void ShowMistakeFeedback(TeachError teachError);
    // The feedback text for an error; none for NONE, which leaves the text as it is.
    static std::optional<std::string> MistakeFeedbackText(TeachError teachError);
    // The abilities reminder's tip.
    static constexpr const char* ABILITIES_REMINDER = "TIP: Remember to use your abilities!";
    // Arrows at squares stand this far above them.
    static constexpr float SQUARE_ARROW_HEIGHT = 49;
    // Where the feedback text goes without a showing step dialog, and how far under the lowest row
    // it goes with one.
    static constexpr engine::Vec2 FEEDBACK_ANCHORED_POSITION{0, 865};
    static constexpr float FEEDBACK_BELOW_LOWEST_ROW = -150;
    // The abilities reminder's dialog sits this far above the board.
    static constexpr float ABILITIES_REMINDER_ABOVE_BOARD = 87;

protected:
    // A tracked arrow at the target, made at once: yOffset in the units of the target's parent, pointing
    // down at it from above or up at it from below, with its label, bobbing unless still.
    static FocusArrow* PointArrow(engine::Object* target, float yOffset, bool pointDown,
                                  const std::string& label, bool animated);
    // The player's flag "Tutorial_" + saveId, saved at once.
    static void MarkDone(const std::string& saveId);
    // Makes the inline icons of the current step's text pulse.
    static void PulseCurrentDialogIcons();
    // The dimmer's tap target, which closes the overlay under it; none without dialogs.
    static engine::Button* DimmerTapTarget();

private:
    // The bot moved up to stand on the full-screen story's speech panel when it would cover it, and made
    // smaller when the room above is short.
    static void StandClearOfTheStorysWords(engine::Object& bot);
    // The point of the last SetRelativePosition where its object stands now; currentPosition without one.
    engine::Vec2 relativePosition() const;
    // The last step for a builder that changes it; none (logged) on an empty queue.
    TutorialStep* LastStepToChange(const char* builder) const;
    // A step without text that shows nothing and ends on the player's tap on a story view.
    void AddTapStep(TutorialTrigger trigger, std::function<void()> action);
    // A step without text that runs its action and ends at once.
    void AddImmediateStep(TutorialTrigger trigger, std::function<void()> action);
};

using TutorialPtr = std::shared_ptr<Tutorial>;
