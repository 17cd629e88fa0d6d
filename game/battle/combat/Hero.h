// One bot of the player's team in battle. Only what the board reads and sets is here so far.
#pragma once

#include "engine/core/Handle.h"
#include "game/battle/board/ColorEnum.h"
#include "game/battle/board/MouseTarget.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/content/CharacterData.h"

namespace engine {
class Object;
}

class GameCharacter;

class Hero : public MouseTarget {
public:
    engine::Handle<GameCharacter> gameCharacter;
    // The slime symbol stuck on the hero this turn; a slimed hero does not attack.
    engine::Handle<engine::Object> slime;
    // None, or the colour that replaces the character's colour for some turns.
    ColorEnum colorOverride = ColorEnum::None;

    // The override when there is one, else the character's colour: every rule that matches a hero by
    // colour reads this.
    ColorEnum color() const {
        if (colorOverride != ColorEnum::None) return colorOverride;
        const GameCharacter* character = gameCharacter.Get();
        return character && character->characterData ? character->characterData->color : ColorEnum::None;
    }
};
