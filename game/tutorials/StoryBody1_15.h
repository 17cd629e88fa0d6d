// The story told after a win of level 15 of body 1 (campaign level 15).
#pragma once

#include "game/tutorials/StoryScript.h"

class StoryBody1_15 : public StoryScript {
public:
    StoryBody1_15() : StoryScript("StoryBody1_15") {}
    void Setup() override;
};
