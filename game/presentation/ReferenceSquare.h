// One coloured square of a help-guide diagram or of the tutorials' link-test strip, drawn on the symbol
// visual of its object: the symbol, full when it matches the link's first square and half-faded when
// not, pulsing when it matches, with its place in the link on a badge.
#pragma once

#include "engine/core/Component.h"
#include "game/battle/board/ColorEnum.h"

class SymbolVisual;

class ReferenceSquare : public engine::Component {
public:
    static constexpr float UNMATCHED_ALPHA = 0.5f;
    static constexpr float PULSE_SCALE = 1.3f;
    static constexpr float PULSE_DURATION = 0.5f;
    static constexpr int LARGE_FONT = 50;
    static constexpr int SMALL_FONT = 30;

    // The symbol matches the first square of its link.
    bool matched = false;
    // The badge's number; 0 or less shows none.
    int number = 0;
    // None draws nothing.
    ColorEnum color = ColorEnum::None;
    // Part of the tutorials' link-test strip.
    bool forLinkTest = false;

    void RefreshUI();
    void ShowNumber(int shown);

protected:
    // Squares placed in a page with authored fields draw themselves.
    void Start() override { RefreshUI(); }

private:
    SymbolVisual* visual() const;
};
