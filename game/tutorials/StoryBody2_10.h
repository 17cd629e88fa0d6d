// The story told after a win of level 10 of body 2 (campaign level 25).
#pragma once

#include "game/tutorials/StoryScript.h"

class StoryBody2_10 : public StoryScript {
public:
    StoryBody2_10() : StoryScript("StoryBody2_10") {}
    void Setup() override;
};
