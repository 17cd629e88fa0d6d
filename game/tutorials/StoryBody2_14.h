// The story told after a win of level 14 of body 2 (campaign level 29).
#pragma once

#include "game/tutorials/StoryScript.h"

class StoryBody2_14 : public StoryScript {
public:
    StoryBody2_14() : StoryScript("StoryBody2_14") {}
    void Setup() override;
};
