// One difficulty row of an event level's preview: a star, filled once the difficulty is completed, and
// "<difficulty>: Complete" or "<difficulty>: Ready".
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class LevelDifficultyUI : public engine::Component {
public:
    engine::Handle<engine::Image> starImage;
    engine::Handle<engine::Text> descriptionText;

    void RefreshUI(bool filled, const std::string& difficulty);
};
