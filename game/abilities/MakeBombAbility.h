// The enemy ability that throws bombs onto the board: squares chosen as its recolouring base chooses them
// become bombs with a countdown badge (1 turn when laid before a turn, else 3) carrying the enemy's
// damage. When a bomb's countdown ends at a turn start it explodes and hits the wall.
#pragma once

#include <vector>

#include "engine/core/Template.h"
#include "game/abilities/ChangeColorsAbility.h"
#include "game/sequencing/PendingAction.h"

class GridSquare;
class GridSquareAttachment;

class MakeBombAbility : public ChangeColorsAbility {
public:
    // Smoke plumes on the enemy as it arrives: one, or two when "smokeOffsetX2" is not 0.
    void OnEnemySpawned(const PendingActionPtr& invoker) override;

    // The bomb on gridSquare goes off (GridSquare::Explode); nothing without a square.
    static void Explode(const PendingActionPtr& invoker, GridSquare* gridSquare,
                        GridSquareAttachment* attachment);
    // The smoke plume on a bomb and on the enemy that throws them.
    static engine::Template BombSmokePrefab();

protected:
    // The enemy's prelude, then "Bombs Away!".
    void BeforeEnemyExecute(const PendingActionPtr& invoker, AbilityTrigger trigger) override;
    void SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const override;
    // The bomb flies in an arc from the enemy's hand and lands as a bomb with its badge.
    void AnimateAndReplace(const PendingActionPtr& invoker, ColorEnum newColor,
                           GridSquare* destSquare) override;
};
