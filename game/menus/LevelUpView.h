// The overlay that celebrates a new player level while the experience ring fills: the level, the team
// weight limit of the level before and how much it grows. The ring's sequence waits on a blocking step
// until the player closes the overlay.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/sequencing/PendingAction.h"

namespace engine {
class Text;
}

class LevelUpView : public engine::Component {
public:
    // The weight limit of a team at the previous level.
    engine::Handle<engine::Text> oldCostText;
    // How much the limit grows: "+5".
    engine::Handle<engine::Text> costChangeText;
    // The new player level.
    engine::Handle<engine::Text> levelText;
    // The step that waits for the overlay to close, or none.
    PendingActionPtr blockingAction;

    // Fills and announces the overlay for the new level; keeps the step that waits for it.
    void Load(PendingActionPtr blockingAction, int32_t level);
    // The close button: the main menu hides the overlay and lets the waiting step go.
    void HandleClose();
    // The star sound, for the overlay's own animation to play.
    void PlaySound();
};
