// The story told after a win of level 3 of body 2 (campaign level 18).
#pragma once

#include "game/tutorials/StoryScript.h"

class StoryBody2_3 : public StoryScript {
public:
    StoryBody2_3() : StoryScript("StoryBody2_3") {}
    void Setup() override;
};
