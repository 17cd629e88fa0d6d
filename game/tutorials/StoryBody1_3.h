// The story told after a win of level 3 of body 1 (campaign level 3).
#pragma once

#include "game/tutorials/StoryScript.h"

class StoryBody1_3 : public StoryScript {
public:
    StoryBody1_3() : StoryScript("StoryBody1_3") {}
    void Setup() override;
};
