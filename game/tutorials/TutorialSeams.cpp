#include "game/tutorials/TutorialSeams.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "game/battle/board/Grid.h"
#include "game/battle/board/OptionalManager.h"

namespace {

void Trace(const std::string& operation) {
    engine::Log::Debug("[seam] " + operation);
}

}  // namespace

bool TutorialSeams::GameViewShowing() {
    Grid* grid = OptionalManager<Grid>();
    return grid && grid->gameObject()->activeInHierarchy();
}

void TutorialSeams::SwitchToView(const engine::Template& viewPrefab) {
    Trace("MainMenu.SwitchToView " + viewPrefab.name());
}

void TutorialSeams::NewscastView(const std::string& breakingNews) {
    Trace("MainMenu.NewscastView " + breakingNews);
}

void TutorialSeams::NewscastShowSpeechBubble(const std::string& message) {
    Trace("NewscastView.ShowSpeechBubble " + message);
}

void TutorialSeams::NewscastShowInterviewee(int index, const std::string& message) {
    Trace("NewscastView.ShowInterviewee " + std::to_string(index) + " " + message);
}

void TutorialSeams::FullscreenStoryView() {
    Trace("MainMenu.FullscreenStoryView");
}

void TutorialSeams::FullscreenStoryShow(const std::string& content, const std::string& buttonText,
                                        bool normal, StoryBackground background) {
    Trace("FullscreenStoryView.Show " + content + " | " + buttonText + (normal ? " normal " : " right ") +
          std::to_string(static_cast<int>(background)));
}

void TutorialSeams::FinalCelebrationView() {
    Trace("MainMenu.FinalCelebrationView");
}

void TutorialSeams::MapView() {
    Trace("MainMenu.MapView");
}

void TutorialSeams::PickBodyView() {
    Trace("MainMenu.PickBodyView");
}

void TutorialSeams::CheckAndStartMetagameTutorial() {
    Trace("TutorialManager.CheckAndStartMetagameTutorial");
}
