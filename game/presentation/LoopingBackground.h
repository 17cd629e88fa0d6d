// Keeps a row of background images endless while a paged list is swiped: whenever the screen's
// bottom-left corner comes onto the last image, the first image moves past the end, and the other way
// round.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class Object;
}

class LoopingBackground : public engine::Component {
public:
    // The images, left to right: the object's direct children, taken before the first frame.
    std::vector<engine::Handle<engine::Object>> images;
    // The step between two images: the first image's width less 1, so neighbours overlap by one unit.
    float imageWidth = 0;
    // The first and last of images.
    engine::Handle<engine::Object> rectTransformMin, rectTransformMax;
    // The horizontal start offset, owned by the paged list that moves the background.
    std::optional<engine::Vec2> startPos;

    // Called by the paged list at each of its moves; recycles at most one image at each end.
    void OnMove();

protected:
    void Start() override;

private:
    void RememberEnds();
};
