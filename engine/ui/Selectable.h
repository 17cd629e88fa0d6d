// Base of the widgets the player operates (buttons, sliders, input fields): they can be made
// non-interactable, by themselves or through a group above them.
#pragma once

#include "engine/ui/UiBehaviour.h"

namespace engine {

class Selectable : public UiBehaviour {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    // Interactable itself, and every group above lets it be used.
    bool IsInteractable() const;

protected:
    Selectable() = default;

private:
    bool interactable_ = true;
};

}  // namespace engine
