// Sizes its own element to what the element's layout providers ask for (a list's content growing with
// its entries).
#pragma once

#include "engine/ui/UiBehaviour.h"

namespace engine {

class ContentSizeFitter : public UiBehaviour {
public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };

    ContentSizeFitter() : UiBehaviour(kSizeFitter) {}

    Fit horizontalFit = Fit::Unconstrained;
    Fit verticalFit = Fit::Unconstrained;

    // Called by the layout pass before the element's own group places its children.
    void SetLayout(int axis);
};

}  // namespace engine
