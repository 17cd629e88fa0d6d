// An enemy's step shield: an ordered list of steps that qualifying links complete one after another
// within a turn; completing the last breaks the shield. While it is whole the heroes' attacks bounce off
// the enemy. A shield broken by links stays down for the rest of that turn and the whole next one, and
// is whole again when the turn after begins.
//
// Judging one link (OnAddLine), in order:
//   1. a broken or regenerating shield ignores it;
//   2. a link of the current step's colour (or any link, for a step of no colour) completes the step when
//      its kind fits; a multi-attack step ends the judging here, completed or not;
//   3. at the second step, a link of the first step's colour is ignored;
//   4. otherwise the progress made this turn is lost.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/battle/combat/EnemyShieldStep.h"

namespace engine {
class Object;
}

class CharacterAbility;
class Enemy;
class Line;

class EnemyShieldData {
public:
    std::vector<EnemyShieldStep> steps;
    // Index of the next step to complete; the number of steps once broken.
    int currentStep = 0;
    engine::Handle<Enemy> owner;
    // The broken shield comes back at the next start of a drawing turn.
    bool regenerating = false;
    // A step was completed since the last start of a turn.
    bool sequenceInProgress = false;
    // The shield's picture over the enemy.
    engine::Handle<engine::Object> shieldImage;
    // The break instructions are on the first step's tooltip already.
    bool tooltipInited = false;

    bool broken() const { return currentStep >= static_cast<int>(steps.size()); }

    // Each step's icon, in step order, under the enemy's shield holder; the tooltips tell the ability's
    // status text until the break instructions replace it.
    void CreateStatusEffects(CharacterAbility* ability, Enemy* targetEnemy);
    // One valid link of the turn.
    void OnAddLine(const Line& line);
    // The current step is done; the last one breaks the shield.
    void OnAddGoodLine();
    // Start of a drawing turn: progress is lost, a broken shield starts coming back, a regenerating one
    // is whole again.
    void Reset();
    // Breaks the shield at once: back at the next start of a turn for turns below 2, one turn later
    // otherwise.
    void Break(int turns);
    // Each step icon shows whether it is still to do, and the picture whether the shield stands.
    void RefreshStatusEffects();
    // The first step's tooltip, telling how to break the shield, below the enemy's other tooltips.
    void ShowTooltip();
    void CloseTooltip();
    // How to break the shield, from its first step.
    std::string BreakInstructions() const;
};

using EnemyShieldDataPtr = std::shared_ptr<EnemyShieldData>;
