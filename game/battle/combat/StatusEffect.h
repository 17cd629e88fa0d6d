// A status icon with its tooltip on a character. The board only reads which enemy an icon belongs to, and
// destroys the icon of a colour restriction that runs out.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Enemy;

class StatusEffect : public engine::Component {
public:
    // The enemy the icon belongs to; none for an icon of the wall or of a text.
    engine::Handle<Enemy> targetEnemy;
};
