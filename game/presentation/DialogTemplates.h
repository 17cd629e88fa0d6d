// The looks of the game's dialogs, built in code: the ten dialog templates of the dialog manager, their
// two buttons, the plain icon of inline icon codes, and the dialog layer itself (the dimmer with its tap
// target and the containers the dialogs go in). Sizes are in units of the 1152 by 2048 design.
#pragma once

#include "engine/core/Template.h"

namespace engine {
class Object;
}

class DialogManager;

class DialogTemplates {
public:
    // The normal button and the smaller one of dialogs with several buttons.
    static engine::Template Button();
    static engine::Template SmallButton();
    // A wide button for stacked answers.
    static engine::Template ChoiceButton();

    static engine::Template General();
    static engine::Template Small();
    static engine::Template Story();
    static engine::Template StoryMasked();
    static engine::Template Tutorial();
    static engine::Template SpeechBubble();
    static engine::Template LeftSpeechBubble();
    static engine::Template Feedback();
    static engine::Template FreeformFeedback();
    static engine::Template SingleInput();

    // The plain icon that inline icon codes show (the battle engine's iconPrefab): an image at its root.
    static engine::Template Icon();

    // Fills the manager's ten templates.
    static void AssignTo(DialogManager& manager);
    // Builds the dialog layer under a root surface and gives it to the manager: the dimmer (hidden, on its
    // own surface, with its tap target), then the dialogs' container and the top container above it, each
    // with its own surface on the dialog sorting layer.
    static void BuildDialogLayer(DialogManager& manager, engine::Object* canvas);
};
