/*
 * Four fullscreen speeches told once the map has loaded, each starting after the one before, with
 * the map restored as the last step.
 */
#include "game/tutorials/StoryBody2_14.h"

void StoryBody2_14::Setup() {
    using Background = FullscreenStoryView::BackgroundType;
    AddSwitchToFullscreenStoryView(nullptr, TutorialTrigger::MAP_LOAD_DONE);
    AddFullscreenStorySpeech(Words(), Reply(), true, Background::NONE, TutorialTrigger::AFTER_PREVIOUS);
    AddFullscreenStorySpeech(Words(), Reply(), true, Background::NONE, TutorialTrigger::AFTER_PREVIOUS);
    AddFullscreenStorySpeech(Words(), Reply(), true, Background::NONE, TutorialTrigger::AFTER_PREVIOUS);
    AddFullscreenStorySpeech(Words(), Reply(), true, Background::NONE, TutorialTrigger::AFTER_PREVIOUS);
    AddSwitchToMapStep();
}
