// Stands every cube of an ice wall at once: the cubes built when there are none yet, without the growth
// that runs from cube to cube.
#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Group.h"
#include "game/battle/combat/IceCube.h"
#include "game/battle/combat/IceWall.h"

inline void StandEveryCube(IceWall& ice) {
    if (ice.cubes.empty()) {
        ice.StartGame();
        engine::Tweens::KillAll();
        ice.StopAllRoutines();
    }
    for (auto& cube : ice.cubes) {
        cube->alive = true;
        cube->GetComponent<engine::Group>()->SetAlpha(1);
        cube->transform().SetLocalScale({1, 1, 1});
    }
}
