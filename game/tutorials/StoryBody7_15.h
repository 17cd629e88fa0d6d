// The story told after a win of level 15 of body 7 (campaign level 105).
#pragma once

#include "game/tutorials/StoryScript.h"

class StoryBody7_15 : public StoryScript {
public:
    StoryBody7_15() : StoryScript("StoryBody7_15") {}
    void Setup() override;
};
