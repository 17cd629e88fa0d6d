// The story told after a win of level 15 of body 2 (campaign level 30).
#pragma once

#include "game/tutorials/StoryScript.h"

class StoryBody2_15 : public StoryScript {
public:
    StoryBody2_15() : StoryScript("StoryBody2_15") {}
    void Setup() override;
};
