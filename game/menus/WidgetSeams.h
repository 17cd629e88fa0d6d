// The calls the menus' small widgets make into parts of the game that are not built yet (the main menu,
// the experience ring). Each stands for the operation its comment names, writes one debug line
// "[seam] <operation>" and does the least that keeps its caller working; when the operation is built,
// its seam calls it.
#pragma once

class LevelUpView;

namespace engine {
class Object;
}

class WidgetSeams {
public:
    // MainMenu.HideLevelUpView: the overlay's kept step goes on, is forgotten and the overlay hides.
    static void HideLevelUpView(LevelUpView& view);
    // MainMenu.currentView == MainMenu.mapView; the field stands for the main menu's current view.
    static bool MapIsCurrentView();
    static inline bool mapIsCurrentView = false;
    // MainMenu.IsIPhoneX: no screen has a notch.
    static bool IsIPhoneX() { return false; }
    // PlayerXPCircleBar.RefreshUI on the ring's object.
    static void RefreshXPBar(engine::Object* ring);
};
