// Removes its own object as soon as it starts.
#pragma once

#include "engine/core/Component.h"

class DestroyConsole : public engine::Component {
protected:
    void Start() override;
    // Never reached: the object is gone before its first frame.
    void Update() override;
};
