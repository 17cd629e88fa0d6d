// The story told after a win of level 5 of body 2 (campaign level 20).
#pragma once

#include "game/tutorials/StoryScript.h"

class StoryBody2_5 : public StoryScript {
public:
    StoryBody2_5() : StoryScript("StoryBody2_5") {}
    void Setup() override;
};
