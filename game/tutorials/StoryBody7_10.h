// The story told after a win of level 10 of body 7 (campaign level 100).
#pragma once

#include "game/tutorials/StoryScript.h"

class StoryBody7_10 : public StoryScript {
public:
    StoryBody7_10() : StoryScript("StoryBody7_10") {}
    void Setup() override;
};
