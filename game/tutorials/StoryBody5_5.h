// The story told after a win of level 5 of body 5 (campaign level 65).
#pragma once

#include "game/tutorials/StoryScript.h"

class StoryBody5_5 : public StoryScript {
public:
    StoryBody5_5() : StoryScript("StoryBody5_5") {}
    void Setup() override;
};
