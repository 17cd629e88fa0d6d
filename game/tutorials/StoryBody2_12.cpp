/*
 * Three fullscreen speeches between the switch into the view and the switch back to the map.
 */
#include "game/tutorials/StoryBody2_12.h"

void StoryBody2_12::Setup() {
    using Background = FullscreenStoryView::BackgroundType;
    AddSwitchToFullscreenStoryView(nullptr, TutorialTrigger::MAP_LOAD_DONE);
    // The flag after the reply is false for this speech alone; the two that follow pass true.
    AddFullscreenStorySpeech(Words(), Reply(), false, Background::NONE, TutorialTrigger::AFTER_PREVIOUS);
    AddFullscreenStorySpeech(Words(), Reply(), true, Background::NONE, TutorialTrigger::AFTER_PREVIOUS);
    AddFullscreenStorySpeech(Words(), Reply(), true, Background::NONE, TutorialTrigger::AFTER_PREVIOUS);
    AddSwitchToMapStep();
}
