/*
 * Adds a part to the UiSystem on waking and removes it on destruction, if the service still
 * exists.
 */
#include "engine/ui/UiBehaviour.h"

#include "engine/ui/UiSystem.h"

namespace engine {

void UiBehaviour::Awake() {
    UiSystem::Current().AddPart(this);
}

void UiBehaviour::OnDestroy() {
    if (UiSystem* ui = UiSystem::Find()) ui->RemovePart(this);
}

}  // namespace engine
