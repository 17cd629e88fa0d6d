// The looks of the collection book, built in code at the 1152 by 2048 design size: the view with its
// scrolled list and the two pools inside it, a group's heading and a bot's cell.
#pragma once

#include "engine/core/Template.h"

class BookTemplates {
public:
    // A cell's size.
    static constexpr float CELL_WIDTH = 320;
    static constexpr float CELL_HEIGHT = 280;

    static engine::Template BookView();
    static engine::Template GroupEntry();
    static engine::Template Entry();
};
