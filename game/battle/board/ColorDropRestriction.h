// One colour that board refills must not produce: for a number of turns, for the whole level (-1), or
// while the enemy whose status icon carries it lives.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Handle.h"
#include "game/battle/board/ColorEnum.h"

class StatusEffect;

class ColorDropRestriction {
public:
    // The forbidden colour.
    ColorEnum color = ColorEnum::None;
    // Turns the restriction still lasts; -1 for the rest of the level.
    int32_t turnsLeft = -1;
    // The status icon of the enemy ability that imposed it; none for the level's own restrictions.
    engine::Handle<StatusEffect> statusEffect;

    void Init(StatusEffect* statusEffect, ColorEnum color, int32_t turnsLeft);
    // One turn of countdown, at each turn start. A restriction without an icon lasts the whole level, one
    // whose icon still has its enemy lasts as long as that enemy, and -1 turns last for ever; otherwise
    // the last turn unregisters it and destroys its icon.
    void Reset();
};

using ColorDropRestrictionPtr = std::shared_ptr<ColorDropRestriction>;
