// The story told after a win of level 5 of body 4 (campaign level 50).
#pragma once

#include "game/tutorials/StoryScript.h"

class StoryBody4_5 : public StoryScript {
public:
    StoryBody4_5() : StoryScript("StoryBody4_5") {}
    void Setup() override;
};
