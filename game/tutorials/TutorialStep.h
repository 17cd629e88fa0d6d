// One step of a tutorial script: the event that starts it and the one that ends it, the dialog it shows,
// the board picture it forces, the action it runs and what a rejected link does while it is current.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/tutorials/TeachError.h"
#include "game/tutorials/TutorialTrigger.h"

namespace engine {
class Object;
}

class TutorialStep {
public:
    // The dialog is a story dialog.
    bool story = false;
    // The dialog is a speech bubble.
    bool speechBubble = false;
    // The dialog is a speech bubble pointing the other way; with none of the three set it is a plain
    // tutorial dialog.
    bool leftSpeechBubble = false;
    // The dialog's text; none shows no dialog, "" an empty plain one.
    std::optional<std::string> content;
    // The board picture forced when the step starts in battle: one string per row from the top.
    std::optional<std::vector<std::string>> rows;
    // The event that starts the step.
    TutorialTrigger trigger = TutorialTrigger::AFTER_PREVIOUS;
    // The event that ends it.
    TutorialTrigger doneTrigger = TutorialTrigger::NONE;
    // The action trees stand still while the step is current.
    bool pauseAnimation = false;
    // Where the step's dialog goes, in world units.
    engine::Vec2 position{0, 0};
    // When set, the dialog goes beside this object instead, the offsets in its parent's space, wherever
    // the object stands when the step starts: a script is set up before its level lays out the board.
    engine::Handle<engine::Object> relativeTarget;
    engine::Vec2 relativeOffset{0, 0};
    // Runs when the step starts, once its dialog and the board are in place.
    std::function<void()> runtimeAction;
    // Runs once, when the step's allowed mistakes are used up.
    std::function<void(TeachError)> multipleMistakeAction;
    // Runs on every mistake while the step is current.
    std::function<void(TeachError)> contentMistakeAction;
    // Runs at each press that starts a link while the step is current.
    std::function<void()> mouseDownAction;
    // A story or speech-bubble dialog dims the screen behind it.
    bool dimBackground = false;
    // When not 0, the dimmer's opacity while a story or speech-bubble dialog of the step shows.
    float dimmerOpacityOverride = 0;
    // The step stays first in the queue and starts again on each later occurrence of its trigger.
    bool repeats = false;
    // The label of a story or speech-bubble dialog's close button.
    std::optional<std::string> closeButtonText;
    // Extra width of the dialog's panel and text area.
    float extraWidth = 0;
    // Over the menus, the dialog stands clear of the arrows and covers as few of the menu's buttons as
    // it can.
    bool clearOfTheMenu = false;
    // Mistakes tolerated before multipleMistakeAction runs; counts down to -1.
    int allowedMistakes = 2;
    // The publishing service's icon is large while the step's dialog is up.
    bool ShowPelloranIcon = false;
};

using TutorialStepPtr = std::shared_ptr<TutorialStep>;
