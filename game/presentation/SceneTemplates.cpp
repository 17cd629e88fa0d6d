#include "game/presentation/SceneTemplates.h"

#include "engine/core/Log.h"
#include "game/sequencing/Hook.h"

SceneTemplates* SceneTemplates::Lookup() {
    SceneTemplates* templates = Find();
    // The battle engine holds them: its lookup's line.
    if (!templates) engine::Log::Error(NO_BATTLE_ENGINE);
    return templates;
}

SceneTemplates* SceneTemplates::Find() {
    return Hook<SceneTemplates>();
}
