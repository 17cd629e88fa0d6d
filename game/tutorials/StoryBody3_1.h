// The story told after a win of level 1 of body 3 (campaign level 31).
#pragma once

#include "game/tutorials/StoryScript.h"

class StoryBody3_1 : public StoryScript {
public:
    StoryBody3_1() : StoryScript("StoryBody3_1") {}
    void Setup() override;
};
