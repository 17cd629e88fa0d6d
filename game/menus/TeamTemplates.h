// The looks of the team choice and the team editor, built in code at the 1152 by 2048 design size: the
// editor with its scrolled area, the pool of rows, the stats strip and the sort control; a row; the team
// choice with its three boxes; a box and its bot card.
#pragma once

#include "engine/core/Template.h"

namespace engine {
class Object;
}

class SelectTeamView;

class TeamTemplates {
public:
    static constexpr float ROW_WIDTH = 1122;
    static constexpr float ROW_HEIGHT = 168;

    static engine::Template ChangeTeamView();
    static engine::Template ChangeTeamEntry();
    static engine::Template SelectTeamView();
    static engine::Template TeamBox();
    static engine::Template TeamBoxEntry();
    // Gives a team choice its holder of boxes: `holder` lays the boxes side by side.
    static void HoldTeams(::SelectTeamView& view, engine::Object* holder);
};
