// The story told after a win of level 9 of body 1 (campaign level 9).
#pragma once

#include "game/tutorials/StoryScript.h"

class StoryBody1_9 : public StoryScript {
public:
    StoryBody1_9() : StoryScript("StoryBody1_9") {}
    void Setup() override;
};
