// The looks of the body picker and the pre-level overlay, built in code: the picker with its pages, page
// dots and swipe hint, one body card, the body-cleared celebration, one page dot, and the overlay that
// holds the team choice. Sizes are in units of the 1152 by 2048 design.
#pragma once

#include "engine/core/Template.h"

class PickBodyTemplates {
public:
    static engine::Template PickBodyView();
    static engine::Template BodyEntry();
    static engine::Template BodyCleared();
    static engine::Template PageDot();
    static engine::Template PreLevelView();
};
