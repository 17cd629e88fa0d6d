// The story told after a win of level 5 of body 3 (campaign level 35).
#pragma once

#include "game/tutorials/StoryScript.h"

class StoryBody3_5 : public StoryScript {
public:
    StoryBody3_5() : StoryScript("StoryBody3_5") {}
    void Setup() override;
};
