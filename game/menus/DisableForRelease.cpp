/*
 * Switches its whole game object off on awakening, whatever the build.
 */
#include "game/menus/DisableForRelease.h"

#include "engine/core/Object.h"

void DisableForRelease::Awake() {
    gameObject()->SetActive(false);
}
