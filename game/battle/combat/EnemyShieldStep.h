// One step of an enemy's shield: the kind of link that completes it, the colour that link must have,
// and the icon beside the enemy that shows what is still to do.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Handle.h"
#include "game/battle/board/ColorEnum.h"
#include "game/battle/combat/EnemyShieldStepType.h"

class EnemyShieldData;
class StatusEffect;

class EnemyShieldStep {
public:
    EnemyShieldStepType type = EnemyShieldStepType::ANY;
    // The colour the link must have; None accepts every colour.
    ColorEnum color = ColorEnum::None;
    // For a BONUS step: how far the line bonus must rise above 1 (0.5 asks for a bonus of 1.5).
    float bonus = 0;
    // The step's icon.
    engine::Handle<StatusEffect> statusEffect;

    // A colour of Random becomes at once one of the colours the board drops now, so that each step of a
    // shield draws its own.
    EnemyShieldStep(EnemyShieldStepType type, ColorEnum color, float bonus);
    // A step from an ability record's type name; none, with the error "Invalid shield type", for a name
    // that is not one of the five.
    static std::optional<EnemyShieldStep> FromRecord(const std::string& typeName, ColorEnum color,
                                                     float bonus);
    // "line", "square", "bonus", "any" or "aoe", exactly; none for any other text.
    static std::optional<EnemyShieldStepType> StringToType(const std::string& typeName);

    // The icon shows while the step is still to do (and the shield is not coming back), with the step's
    // text.
    void RefreshStatusEffect(const EnemyShieldData& data, int stepIndex);
    // The colour's inline icon (none for None) and "Line", "Square", the bonus percent, "" or "Multi".
    std::string IconText() const;
};
