// A bot card of a team box: the bot's portrait and, while it can be upgraded now, a pulsing upgrade mark.
#pragma once

#include "engine/core/Handle.h"
#include "game/menus/HeroEntry.h"

namespace engine {
class Image;
}

class TeamBoxEntry : public HeroEntry {
public:
    engine::Handle<engine::Image> upgradeableIcon;

    void RefreshUI() override;
    // Ends the mark's pulse (the card is hidden or its box closed).
    void StopPulse();

protected:
    void OnDisable() override;
};
