// The start-up screen's one component: it records the first start-up metric, turns its spinner one
// turn a second without end and loads the main scene "Main" in the background; the platform switches
// to it once loaded. The managers of the start-up scene are kept alive into the main scene.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
struct SceneLoad;
}  // namespace engine

class PreloadView : public engine::Component {
public:
    static constexpr const char* MAIN_SCENE = "Main";
    // One turn of the spinner, in seconds.
    static constexpr float SPINNER_TURN = 1;

    // The turning indicator.
    engine::Handle<engine::Image> spinner;

protected:
    void Start() override;

private:
    engine::Routine LoadMainScene();
};
