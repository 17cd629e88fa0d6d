// The story told after a win of level 15 of body 6 (campaign level 90).
#pragma once

#include "game/tutorials/StoryScript.h"

class StoryBody6_15 : public StoryScript {
public:
    StoryBody6_15() : StoryScript("StoryBody6_15") {}
    void Setup() override;
};
