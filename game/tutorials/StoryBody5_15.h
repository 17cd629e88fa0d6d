// The story told after a win of level 15 of body 5 (campaign level 75).
#pragma once

#include "game/tutorials/StoryScript.h"

class StoryBody5_15 : public StoryScript {
public:
    StoryBody5_15() : StoryScript("StoryBody5_15") {}
    void Setup() override;
};
