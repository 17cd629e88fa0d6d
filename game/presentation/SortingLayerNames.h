// The names of the game's sorting layers that views on several layers of the game draw on.
#pragma once

struct SortingLayerNames {
    // A level's backdrop, under everything of the battle.
    static constexpr const char* BACKGROUND = "Background";
    // The battle's board and what hangs over its rim.
    static constexpr const char* BOARD = "Board";
    // The icons that fly over the battle and the menus, above the dialogs.
    static constexpr const char* FLYING_ICONS = "FlyingIcons";
};
