// One bot of the player's team in battle. Only what the board reads and sets is here so far.
#pragma once

#include "engine/core/Handle.h"
#include "game/battle/board/MouseTarget.h"

namespace engine {
class Object;
}

class GameCharacter;

class Hero : public MouseTarget {
public:
    engine::Handle<GameCharacter> gameCharacter;
    // The slime symbol stuck on the hero this turn; a slimed hero does not attack.
    engine::Handle<engine::Object> slime;
};
