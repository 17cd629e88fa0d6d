/*
 * Turns the numbers of ability effects into whole amounts and into text for descriptions.
 */
#include "game/abilities/AbilityText.h"

#include <charconv>
#include <cmath>

#include "engine/core/Math.h"
#include "game/abilities/Ability.h"
#include "game/battle/board/Grid.h"
#include "game/battle/combat/GameCharacter.h"

int AbilityText::FloorTimes(float value, float factor) {
    const float product = value * factor;
    return engine::FloorToInt(product);
}

int AbilityText::OwnerDamageTimes(const Ability& ability, float factor) {
    const GameCharacter* character = ability.gameCharacter();
    return character ? FloorTimes(static_cast<float>(character->damage()), factor) : 0;
}

std::string AbilityText::Number(float value) {
    char text[32];
    // to_chars writes no terminating zero, so the string is built from the range up to its end
    // pointer.
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

std::string AbilityText::Percent(float fraction) {
    // The grid's text function takes the whole multiplier, so 0.25 is passed as 1.25.
    return Grid::LineBonusToText(1 + fraction);
}

std::string AbilityText::Enemies(int targets) {
    if (targets == 1) return "1 enemy";
    if (targets >= 2) return std::to_string(targets) + " enemies";
    return "all enemies";
}
