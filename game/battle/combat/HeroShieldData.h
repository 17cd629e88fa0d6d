// One shield on the wall: it removes a share of the hits of its colour while the wall stands high
// enough, or (a survival shield) lets the wall live through a hit that would bring it down, with one
// point left. It lasts a number of turns or the whole level.
#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "game/battle/board/ColorEnum.h"

class StatusEffect;

class HeroShieldData {
public:
    // The hits it acts on: None for every hit, another colour for hits of that colour only.
    ColorEnum color = ColorEnum::None;
    // The share of a matching hit it removes (0.25 a quarter, 1 all).
    float blockPercent = 0;
    // Turns it still lasts; -1 for the whole level.
    int turnsLeft = 0;
    // The share of the wall's maximum the wall must hold for the shield to act (0: always).
    float wallThreshold = 0;
    // Saves the wall from a lethal hit instead of blocking a share.
    bool survivalShield = false;
    // Its icon in the battle's status row.
    engine::Handle<StatusEffect> statusEffect;

    // Fills the record and labels the icon "Survive" or "Shield".
    void Init(StatusEffect* statusEffect, ColorEnum color, float blockPercent, int turnsLeft,
              float wallThreshold, bool survivalShield);
    // This shield's effect on one hit; calculateOnly changes and shows nothing.
    float ModifyDamage(float damage, ColorEnum color, bool calculateOnly);
    // Counts a turn off; a shield whose turns run out leaves the team's list.
    void Reset();
    void DestroyStatusEffect();
};

using HeroShieldDataPtr = std::shared_ptr<HeroShieldData>;
