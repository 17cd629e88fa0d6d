/*
 * Turns a type name, colour and bonus into a shield step and keeps that step's icon up to date.
 * FromRecord is the checked way in, as it rejects unknown type names before constructing anything.
 * The owning shield then calls RefreshStatusEffect with its own state and the step's index, and
 * IconText supplies the words.
 */
#include "game/battle/combat/EnemyShieldStep.h"

#include "engine/core/Object.h"
#include "game/battle/board/ColorEnumHelper.h"
#include "game/battle/board/ColorSquare.h"
#include "game/battle/board/Grid.h"
#include "game/battle/combat/EnemyShieldData.h"
#include "game/battle/combat/StatusEffect.h"
#include "game/player/LogError.h"

// The colour is drawn once, here, so copies of the step keep the same one.
EnemyShieldStep::EnemyShieldStep(EnemyShieldStepType newType, ColorEnum newColor, float newBonus)
    : type(newType),
      color(newColor == ColorEnum::Random ? ColorSquare::GetRandomColor() : newColor),
      bonus(newBonus) {}

std::optional<EnemyShieldStep> EnemyShieldStep::FromRecord(const std::string& typeName, ColorEnum color,
                                                           float bonus) {
    std::optional<EnemyShieldStepType> stepType = StringToType(typeName);
    if (!stepType) {
        LogError::Log("Invalid shield type", false);
        return std::nullopt;
    }
    return EnemyShieldStep(*stepType, color, bonus);
}

// The match is case-sensitive: "Line" gives none.
std::optional<EnemyShieldStepType> EnemyShieldStep::StringToType(const std::string& typeName) {
    if (typeName == "line") return EnemyShieldStepType::LINE;
    if (typeName == "square") return EnemyShieldStepType::SQUARE;
    if (typeName == "bonus") return EnemyShieldStepType::BONUS;
    if (typeName == "any") return EnemyShieldStepType::ANY;
    if (typeName == "aoe") return EnemyShieldStepType::AOE;
    return std::nullopt;
}

std::string EnemyShieldStep::IconText() const {
    std::string text = color == ColorEnum::None ? "" : ColorEnumHelper::ColorEnumToIconInText(color);
    switch (type) {
        case EnemyShieldStepType::LINE:
            return text + "Line";
        case EnemyShieldStepType::SQUARE:
            return text + "Square";
        case EnemyShieldStepType::BONUS:
            // A stored 0.5 is passed on as the full bonus of 1.5.
            return text + Grid::LineBonusToText(bonus + 1);
        case EnemyShieldStepType::ANY:
            return text;
        case EnemyShieldStepType::AOE:
            return text + "Multi";
    }
    return text;
}

void EnemyShieldStep::RefreshStatusEffect(const EnemyShieldData& data, int stepIndex) {
    StatusEffect* icon = statusEffect.Get();
    if (!icon) return;
    // With three steps and currentStep 1, icon 0 is hidden and icons 1 and 2 show; once broken,
    // currentStep is 3 and none shows.
    icon->gameObject()->SetActive(!data.regenerating && stepIndex >= data.currentStep);
    icon->iconText = IconText();
    icon->RefreshUI(true);
}
