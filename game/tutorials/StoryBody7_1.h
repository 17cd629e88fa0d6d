// The story told after a win of level 1 of body 7 (campaign level 91).
#pragma once

#include "game/tutorials/StoryScript.h"

class StoryBody7_1 : public StoryScript {
public:
    StoryBody7_1() : StoryScript("StoryBody7_1") {}
    void Setup() override;
};
