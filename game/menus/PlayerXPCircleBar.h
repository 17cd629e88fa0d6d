// The player's experience ring: a circular fill toward the next player level with the level in its
// middle. On the rewards screen it first shows the state before the level's gain, then fills up to the
// present state, stopping at each level reached for the level-up view. It holds no state of its own:
// every refresh reads the save record.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/sequencing/PendingAction.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class PlayerXPCircleBar : public engine::Component {
public:
    // Each fill takes this long, whatever the duration asked for.
    static constexpr float FILL_DURATION = 0.5f;

    // Its fill amount, 0 to 1, is the progress.
    engine::Handle<engine::Image> fillImage;
    engine::Handle<engine::Text> levelText;
    // The gain, written by the rewards screen as "+" and the amount; the ring never writes it.
    engine::Handle<engine::Text> changeText;

    // Shows the present state.
    void RefreshUI();
    // fill = toward / for next (0 when the level spans no experience), the level in decimal.
    void DoRefresh(int level, int xpForNextLevel, int xpTowardsNextLevel);
    // Shows the state before `change` was gained; the record is left as it was.
    void PreAnimateRefresh(int change);
    // Appends the animated fill from the state before `change` to the present one: a full fill and a
    // level-up view for each level reached, then the fill to the present progress.
    void AnimateFrom(PendingActionPtr invoker, int change, float duration);

private:
    struct Progress {
        int level = 1;
        int forNext = 0;
        int toward = 0;
    };
    // The record's progress with `change` taken off its experience.
    static Progress Before(int change);
};
