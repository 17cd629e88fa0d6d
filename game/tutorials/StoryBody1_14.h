// The story told after a win of level 14 of body 1 (campaign level 14).
#pragma once

#include "game/tutorials/StoryScript.h"

class StoryBody1_14 : public StoryScript {
public:
    StoryBody1_14() : StoryScript("StoryBody1_14") {}
    void Setup() override;
};
