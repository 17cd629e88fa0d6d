// The templates of the home tab, built in code at the 1152 by 2048 design size: the home view with its
// settings sub-view, achievements preview and full list, and one achievement row.
#pragma once

#include "engine/core/Template.h"

class HomeTemplates {
public:
    // The whole home tab; the room at the bottom is the navigation bar's.
    static engine::Template HomeView();
    // One row of an achievements list, carrying its AchievementBox.
    static engine::Template AchievementRow();
};
