// A component that has the finished frame redrawn through its material, such as the full-screen warp.
// While several are enabled the newest one counts. A material whose strength is 0 leaves the frame as
// it is, at no cost.
//
//   class FullScreenWarpCamera : public engine::ImageEffect { ... material = Warp::CreateMaterial(); ... };
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Material.h"

namespace engine {

class ImageEffect : public Component {
public:
    MaterialPtr material;

protected:
    // Subclasses that override these call them too.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
