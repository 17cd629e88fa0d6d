// The story told after a win of level 15 of body 3 (campaign level 45).
#pragma once

#include "game/tutorials/StoryScript.h"

class StoryBody3_15 : public StoryScript {
public:
    StoryBody3_15() : StoryScript("StoryBody3_15") {}
    void Setup() override;
};
