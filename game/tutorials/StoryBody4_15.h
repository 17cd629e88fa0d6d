// The story told after a win of level 15 of body 4 (campaign level 60).
#pragma once

#include "game/tutorials/StoryScript.h"

class StoryBody4_15 : public StoryScript {
public:
    StoryBody4_15() : StoryScript("StoryBody4_15") {}
    void Setup() override;
};
