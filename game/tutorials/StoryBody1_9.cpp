/*
 * Four fullscreen speeches in a row, framed by the switch into the view and the switch back to the
 * map.
 */
#include "game/tutorials/StoryBody1_9.h"

void StoryBody1_9::Setup() {
    using Background = FullscreenStoryView::BackgroundType;
    // The only step tied to the map load; the rest follow one another, so the order of these calls
    // is the order of the story.
    AddSwitchToFullscreenStoryView(nullptr, TutorialTrigger::MAP_LOAD_DONE);
    AddFullscreenStorySpeech(Words(), Reply(), true, Background::NONE, TutorialTrigger::AFTER_PREVIOUS);
    AddFullscreenStorySpeech(Words(), Reply(), true, Background::NONE, TutorialTrigger::AFTER_PREVIOUS);
    AddFullscreenStorySpeech(Words(), Reply(), true, Background::NONE, TutorialTrigger::AFTER_PREVIOUS);
    AddFullscreenStorySpeech(Words(), Reply(), true, Background::NONE, TutorialTrigger::AFTER_PREVIOUS);
    AddSwitchToMapStep();
}
