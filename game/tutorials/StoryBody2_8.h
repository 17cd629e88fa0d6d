// The story told after a win of level 8 of body 2 (campaign level 23).
#pragma once

#include "game/tutorials/StoryScript.h"

class StoryBody2_8 : public StoryScript {
public:
    StoryBody2_8() : StoryScript("StoryBody2_8") {}
    void Setup() override;
};
