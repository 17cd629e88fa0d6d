// The story told after a win of level 8 of body 1 (campaign level 8).
#pragma once

#include "game/tutorials/StoryScript.h"

class StoryBody1_8 : public StoryScript {
public:
    StoryBody1_8() : StoryScript("StoryBody1_8") {}
    void Setup() override;
};
