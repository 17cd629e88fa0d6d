// The story told after a win of level 2 of body 1 (campaign level 2).
#pragma once

#include "game/tutorials/StoryScript.h"

class StoryBody1_2 : public StoryScript {
public:
    StoryBody1_2() : StoryScript("StoryBody1_2") {}
    void Setup() override;
};
