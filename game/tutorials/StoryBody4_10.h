// The story told after a win of level 10 of body 4 (campaign level 55).
#pragma once

#include "game/tutorials/StoryScript.h"

class StoryBody4_10 : public StoryScript {
public:
    StoryBody4_10() : StoryScript("StoryBody4_10") {}
    void Setup() override;
};
