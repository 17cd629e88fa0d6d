// The story told after a win of level 5 of body 1 (campaign level 5).
#pragma once

#include "game/tutorials/StoryScript.h"

class StoryBody1_5 : public StoryScript {
public:
    StoryBody1_5() : StoryScript("StoryBody1_5") {}
    void Setup() override;
};
