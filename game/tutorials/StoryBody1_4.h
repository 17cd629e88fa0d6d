// The story told after a win of level 4 of body 1 (campaign level 4).
#pragma once

#include "game/tutorials/StoryScript.h"

class StoryBody1_4 : public StoryScript {
public:
    StoryBody1_4() : StoryScript("StoryBody1_4") {}
    void Setup() override;
};
