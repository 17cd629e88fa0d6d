#include "game/presentation/DestroyConsole.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

void DestroyConsole::Start() {
    engine::Log::Debug("Destroying console");
    // The object goes at the end of the frame; its update of this frame must not run first.
    SetEnabled(false);
    engine::Object::Destroy(gameObject());
}

void DestroyConsole::Update() {
    engine::Log::Debug("Why is console here");
}
