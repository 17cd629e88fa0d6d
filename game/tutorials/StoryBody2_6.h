// The story told after a win of level 6 of body 2 (campaign level 21).
#pragma once

#include "game/tutorials/StoryScript.h"

class StoryBody2_6 : public StoryScript {
public:
    StoryBody2_6() : StoryScript("StoryBody2_6") {}
    void Setup() override;
};
