// The story told after a win of level 4 of body 2 (campaign level 19).
#pragma once

#include "game/tutorials/StoryScript.h"

class StoryBody2_4 : public StoryScript {
public:
    StoryBody2_4() : StoryScript("StoryBody2_4") {}
    void Setup() override;
};
