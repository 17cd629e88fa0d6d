// The story told after a win of level 10 of body 6 (campaign level 85).
#pragma once

#include "game/tutorials/StoryScript.h"

class StoryBody6_10 : public StoryScript {
public:
    StoryBody6_10() : StoryScript("StoryBody6_10") {}
    void Setup() override;
};
