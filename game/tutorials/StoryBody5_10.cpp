/*
 * Tells a newscast of four speeches, then two full-screen speeches, and returns to the map.
 */
#include "game/tutorials/StoryBody5_10.h"

void StoryBody5_10::Setup() {
    using Background = FullscreenStoryView::BackgroundType;
    AddSwitchToNewscastView(nullptr, Words(), TutorialTrigger::MAP_LOAD_DONE);
    AddNewsSpeech(Words(), TutorialTrigger::AFTER_PREVIOUS);
    AddNewsSpeech(Words(), TutorialTrigger::AFTER_PREVIOUS);
    AddNewsSpeech(Words(), TutorialTrigger::AFTER_PREVIOUS);
    AddNewsSpeech(Words(), TutorialTrigger::AFTER_PREVIOUS);
    AddSwitchToFullscreenStoryView(nullptr, TutorialTrigger::AFTER_PREVIOUS);
    AddFullscreenStorySpeech(Words(), Reply(), true, Background::NONE, TutorialTrigger::AFTER_PREVIOUS);
    AddFullscreenStorySpeech(Words(), Reply(), true, Background::NONE, TutorialTrigger::AFTER_PREVIOUS);
    AddSwitchToMapStep();
}
