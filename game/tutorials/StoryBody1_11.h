// The story told after a win of level 11 of body 1 (campaign level 11).
#pragma once

#include "game/tutorials/StoryScript.h"

class StoryBody1_11 : public StoryScript {
public:
    StoryBody1_11() : StoryScript("StoryBody1_11") {}
    void Setup() override;
};
