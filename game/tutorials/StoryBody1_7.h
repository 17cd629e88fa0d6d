// The story told after a win of level 7 of body 1 (campaign level 7).
#pragma once

#include "game/tutorials/StoryScript.h"

class StoryBody1_7 : public StoryScript {
public:
    StoryBody1_7() : StoryScript("StoryBody1_7") {}
    void Setup() override;
};
