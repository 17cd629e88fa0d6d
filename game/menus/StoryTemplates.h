// The looks of the two story views, built in code: the newscast with its studio, newscaster, bubble,
// interview frame and three interviewees, and the full-screen story panel in its two layouts. Sizes are
// in units of the 1152 by 2048 design.
#pragma once

#include "engine/core/Template.h"

class StoryTemplates {
public:
    static engine::Template NewscastView();
    static engine::Template FullscreenStoryView();
};
