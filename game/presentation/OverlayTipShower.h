// A menu element that shows a tip when the player taps it and hides it at the next tap. The taps come
// through the pointer dispatcher, which flips isShowing only while pointer input is in its menu state.
// The tip is made on first showing from the battle engine's tip template and kept for later; its text
// is set only then.
#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/battle/board/MouseTarget.h"

class OverlayTip;

class OverlayTipShower : public MouseTarget {
public:
    // The tip's text; inline icon codes allowed.
    std::string content;
    // The tip's anchored position, relative to the shower.
    engine::Vec2 offset;
    // A sorting layer of the tip's own; empty: the tip draws with the shower.
    std::string layer;
    // The order within layer; 0 keeps the surface's default order.
    int layerOrder = 0;
    bool _isShowing = false;
    engine::Handle<OverlayTip> overlayTip;

    bool isShowing() const { return _isShowing; }
    void SetIsShowing(bool value);
};
