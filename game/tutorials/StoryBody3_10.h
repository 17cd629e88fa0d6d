// The story told after a win of level 10 of body 3 (campaign level 40).
#pragma once

#include "game/tutorials/StoryScript.h"

class StoryBody3_10 : public StoryScript {
public:
    StoryBody3_10() : StoryScript("StoryBody3_10") {}
    void Setup() override;
};
