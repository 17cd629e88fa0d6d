// The full-screen view the last story script shows at the end of the campaign. A tap anywhere tells the
// tutorial engine; the running script decides what follows.
#pragma once

#include "engine/core/Component.h"

class FinalCelebrationView : public engine::Component {
public:
    // The full-screen button's tap.
    void HandleClick();
};
