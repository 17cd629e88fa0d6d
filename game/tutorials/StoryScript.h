// The base of the story scripts: the short scenes told on the menus after the win of certain campaign
// levels. A story's Setup appends its steps with the tutorial builders; its words and button labels are
// authored content, looked up by the script's id and the number of the step being appended. The end
// actions are the parameterless actions the stories attach to their steps. A story keeps no record of
// having been told: every win of its level tells it again.
#pragma once

#include <string>

#include "game/tutorials/Tutorial.h"

namespace engine {
class Object;
}

class StoryScript : public Tutorial {
public:
    // The dimmer's opacity behind the dialogs of a story that shows a nanobot.
    static constexpr float NANOBOT_DIMMER_OPACITY = 0.9f;
    // Where a lowered nanobot ends, in the flying layer's units, and how long it takes to get there.
    static constexpr float LOWERED_NANOBOT_Y = 150;
    static constexpr float LOWER_DURATION = 0.25f;

    // ---- end actions
    // Empties the flying layer, a shown nanobot included.
    static void ClearFlyingLayer();
    // The first object on the flying layer, the nanobot the story shows, moves down.
    static void LowerNanobot();
    // Only a nanobot's speech bubble stays on the full-screen story view.
    static void HideFullscreenSpeech();
    // On the body picker, its dialog that congratulates on the saved patient and points to the next.
    static void ShowSwipeHint();
    // The body picker drops the body-cleared picture its celebration left on the flying layer.
    static void RemoveBodyClearedPicture();
    // Clears the flying layer, stops the story, then runs the menu-tutorial scheduler with no script current.
    static void HandOverAndStop();

protected:
    explicit StoryScript(const char* scriptId);

    // The words of the step about to be appended: its text, and the label of its button.
    std::string Words() const;
    std::string Reply() const;
    // The flying layer, the stories' target for dialog positions.
    static engine::Object* FlyingLayer();
    // A step that runs the end action and ends at once.
    void AddEndStep(void (*endAction)());
    // The last step also switches to the body picker.
    void AddBodyPickSwitchToLastStep();
};
