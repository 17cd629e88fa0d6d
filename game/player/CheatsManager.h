// A development component that does nothing, before its first frame or on any frame.
#pragma once

#include "engine/core/Component.h"

class CheatsManager : public engine::Component {
public:
    void Start() override {}
    void Update() override {}
};
