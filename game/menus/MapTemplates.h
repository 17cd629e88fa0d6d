// The looks of the body map, built in code: the map view with its scroll view, marker, body button,
// development row and level preview; one organ template per organ kind with its location slots; the
// level node; the preview's goal row; the healing swirl; the development button. Sizes are in units of
// the 1152 by 2048 design.
#pragma once

#include "engine/core/Template.h"
#include "game/content/OrganEnum.h"

class MapTemplates {
public:
    // The whole map view, its templates filled in.
    static engine::Template MapView();
    // The organ of a kind: its sick picture and five location slots along a path over it.
    static engine::Template Organ(OrganEnum organ);
    static engine::Template LevelNode();
    // One row of the preview's list, carrying both row components.
    static engine::Template StarRow();
    // The sparkles spinning over a healing organ.
    static engine::Template OrganRevealSwirl();
    static engine::Template CheatButton();

    // The organ's picture is this big; the organs stack with gaps between them.
    static constexpr float ORGAN_SIZE = 860;
    static constexpr float NODE_SIZE = 150;
    static constexpr float STAR_ROW_HEIGHT = 110;
};
