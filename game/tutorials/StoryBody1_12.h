// The story told after a win of level 12 of body 1 (campaign level 12).
#pragma once

#include "game/tutorials/StoryScript.h"

class StoryBody1_12 : public StoryScript {
public:
    StoryBody1_12() : StoryScript("StoryBody1_12") {}
    void Setup() override;
};
