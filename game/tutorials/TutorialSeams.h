// The calls tutorial steps make into the story views and the menu-tutorial scheduler, which are not
// built yet, and into the main menu. Each stand-in names its operation and, until that exists, writes
// one debug line "[seam] <operation>" and does the least; when the operation is built, its seam calls it.
// The main menu's calls go to it.
#pragma once

#include <string>

namespace engine {
class Template;
}

class TutorialSeams {
public:
    // FullscreenStoryView.BackgroundType.
    enum class StoryBackground { NONE = 0, BEDROOM = 1, JAIL = 2 };

    // Whether MainMenu.gameView is active in the scene; without the menus' battle view, whether the board is.
    static bool GameViewShowing();
    // Switches the main menu to the view of that template (the newscast, the full-screen story view,
    // the map with no body given, the body-pick view or the final celebration); any other template
    // switches nothing.
    static void SwitchToView(const engine::Template& viewPrefab);
    // MainMenu.NewscastView, then (a stand-in) NewscastView.breakingNewsText.
    static void NewscastView(const std::string& breakingNews);
    // NewscastView.ShowSpeechBubble.
    static void NewscastShowSpeechBubble(const std::string& message);
    // NewscastView.ShowInterviewee.
    static void NewscastShowInterviewee(int index, const std::string& message);
    // MainMenu.FullscreenStoryView.
    static void FullscreenStoryView();
    // FullscreenStoryView.Show.
    static void FullscreenStoryShow(const std::string& content, const std::string& buttonText, bool normal,
                                    StoryBackground background);
    // MainMenu.FinalCelebrationView.
    static void FinalCelebrationView();
    // MainMenu.MapView(none, false, false).
    static void MapView();
    // MainMenu.PickBodyView.
    static void PickBodyView();
    // TutorialManager.CheckAndStartMetagameTutorial, the menu-tutorial scheduler.
    static void CheckAndStartMetagameTutorial();
};
