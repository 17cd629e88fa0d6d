// The story told after a win of level 10 of body 1 (campaign level 10).
#pragma once

#include "game/tutorials/StoryScript.h"

class StoryBody1_10 : public StoryScript {
public:
    StoryBody1_10() : StoryScript("StoryBody1_10") {}
    void Setup() override;
};
