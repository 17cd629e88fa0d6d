// The looks of the bot pages, built in code at the 1152 by 2048 design size: the info pager with its
// swipe hint, its page, the upgrade overlay (the page in upgrade mode with the gains and the show
// animations) and the new-nanobot overlay.
#pragma once

#include "engine/core/Template.h"

class InfoTemplates {
public:
    // The show animations of the upgrade overlay, in seconds.
    static constexpr float SHOW_LENGTH = 1.0f;
    static constexpr float SHOW_FAST_LENGTH = 0.4f;
    // The overlays' drawing order on the "AboveParticles" layer: above the dimmers they push there.
    static constexpr int OVERLAY_SORTING_ORDER = 2;
    static constexpr const char* OVERLAY_SORTING_LAYER = "AboveParticles";

    static engine::Template InfoView();
    static engine::Template InfoPage();
    static engine::Template UpgradeView();
    static engine::Template NewNanobotView();
};
