// The story told after a win of level 5 of body 6 (campaign level 80).
#pragma once

#include "game/tutorials/StoryScript.h"

class StoryBody6_5 : public StoryScript {
public:
    StoryBody6_5() : StoryScript("StoryBody6_5") {}
    void Setup() override;
};
