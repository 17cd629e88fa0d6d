/*
 * Combines the widget's own switch with the groups above it.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/Group.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable_ && Group::AllowsInteraction(gameObject());
}

}  // namespace engine
