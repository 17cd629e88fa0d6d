// The story told after a win of level 2 of body 2 (campaign level 17).
#pragma once

#include "game/tutorials/StoryScript.h"

class StoryBody2_2 : public StoryScript {
public:
    StoryBody2_2() : StoryScript("StoryBody2_2") {}
    void Setup() override;
};
