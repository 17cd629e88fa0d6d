// The story told after a win of level 10 of body 5 (campaign level 70).
#pragma once

#include "game/tutorials/StoryScript.h"

class StoryBody5_10 : public StoryScript {
public:
    StoryBody5_10() : StoryScript("StoryBody5_10") {}
    void Setup() override;
};
