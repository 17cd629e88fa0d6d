/*
 * Starts with three dialogs on the map, then moves to the fullscreen view for two speeches and
 * returns.
 */
#include "game/tutorials/StoryBody1_8.h"

void StoryBody1_8::Setup() {
    using Background = FullscreenStoryView::BackgroundType;
    AddStoryDialog(Words(), Reply(), true, TutorialTrigger::MAP_LOAD_DONE);
    AddStoryDialog(Words(), Reply(), true, TutorialTrigger::AFTER_PREVIOUS);
    AddStoryDialog(Words(), Reply(), true, TutorialTrigger::AFTER_PREVIOUS);
    // Triggered by the previous step and not by the map load, which has already started the first
    // dialog.
    AddSwitchToFullscreenStoryView(nullptr, TutorialTrigger::AFTER_PREVIOUS);
    AddFullscreenStorySpeech(Words(), Reply(), true, Background::NONE, TutorialTrigger::AFTER_PREVIOUS);
    AddFullscreenStorySpeech(Words(), Reply(), true, Background::NONE, TutorialTrigger::AFTER_PREVIOUS);
    AddSwitchToMapStep();
}
