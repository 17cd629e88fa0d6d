// The bar at the top of the menus with the player's experience ring. The main menu shows the bar on the
// map and the rewards screen only; the ring shows on the map alone.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/player/WalletEvents.h"
#include "game/sequencing/Singleton.h"

namespace engine {
class Object;
}

class TopBar : public Singleton<TopBar>, public WalletEvents {
public:
    static constexpr const char* SINGLETON_NAME = "TopBar";
    // Where the bar rests below the top edge; lower by the notch on a screen with one.
    static constexpr engine::Vec2 RESTING_POSITION{0, -25};

    // The experience ring's object.
    engine::Handle<engine::Object> xpBar;

    // Refreshes the ring, then shows it exactly while the map is the main menu's current view.
    void RefreshUI();
    // RefreshUI of the scene's top bar, when there is one (tools and tests run without).
    static void RefreshIfPresent();
    void WalletChanged() override { RefreshUI(); }

protected:
    // The first time the bar is shown it takes its resting place.
    void OnEnable() override;

private:
    bool placed_ = false;
};
