// The story told after a win of level 13 of body 1 (campaign level 13).
#pragma once

#include "game/tutorials/StoryScript.h"

class StoryBody1_13 : public StoryScript {
public:
    StoryBody1_13() : StoryScript("StoryBody1_13") {}
    void Setup() override;
};
