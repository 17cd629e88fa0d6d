// The story told after a win of level 5 of body 7 (campaign level 95).
#pragma once

#include "game/tutorials/StoryScript.h"

class StoryBody7_5 : public StoryScript {
public:
    StoryBody7_5() : StoryScript("StoryBody7_5") {}
    void Setup() override;
};
