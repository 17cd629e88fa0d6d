// The calls tutorial steps make into the main menu's view switches, in one place. Each names the
// operation it stands for and calls it.
#pragma once

#include <string>

namespace engine {
class Template;
}

class TutorialSeams {
public:
    // Whether MainMenu.gameView is active in the scene; without the menus' battle view, whether the board is.
    static bool GameViewShowing();
    // Switches the main menu to the view of that template (the newscast, the full-screen story view,
    // the map with no body given, the body-pick view or the final celebration); any other template
    // switches nothing.
    static void SwitchToView(const engine::Template& viewPrefab);
    // MainMenu.FinalCelebrationView.
    static void FinalCelebrationView();
    // MainMenu.MapView(none, false, false).
    static void MapView();
    // MainMenu.PickBodyView.
    static void PickBodyView();
};
