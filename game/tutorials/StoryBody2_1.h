// The story told after a win of level 1 of body 2 (campaign level 16).
#pragma once

#include "game/tutorials/StoryScript.h"

class StoryBody2_1 : public StoryScript {
public:
    StoryBody2_1() : StoryScript("StoryBody2_1") {}
    void Setup() override;
};
