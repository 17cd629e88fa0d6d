// The story told after a win of level 12 of body 2 (campaign level 27).
#pragma once

#include "game/tutorials/StoryScript.h"

class StoryBody2_12 : public StoryScript {
public:
    StoryBody2_12() : StoryScript("StoryBody2_12") {}
    void Setup() override;
};
