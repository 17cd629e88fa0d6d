// Keeps its object (the preloaded managers made on the start-up screen) alive into the main scene.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class KeepAlive : public engine::Component {
protected:
    void Awake() override { gameObject()->DontDestroyOnLoad(); }
};
