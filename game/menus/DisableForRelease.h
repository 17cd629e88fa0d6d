// Marks an object that serves development only: it hides itself the first time it is shown.
#pragma once

#include "engine/core/Component.h"

class DisableForRelease : public engine::Component {
protected:
    void Awake() override;
};
