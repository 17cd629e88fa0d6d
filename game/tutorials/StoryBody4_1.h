// The story told after a win of level 1 of body 4 (campaign level 46).
#pragma once

#include "game/tutorials/StoryScript.h"

class StoryBody4_1 : public StoryScript {
public:
    StoryBody4_1() : StoryScript("StoryBody4_1") {}
    void Setup() override;
};
