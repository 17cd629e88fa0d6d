// The story told after a win of level 6 of body 1 (campaign level 6).
#pragma once

#include "game/tutorials/StoryScript.h"

class StoryBody1_6 : public StoryScript {
public:
    StoryBody1_6() : StoryScript("StoryBody1_6") {}
    void Setup() override;
};
