// One bot of the player's team in battle. Only what the board reads and sets, and the portrait crop, are
// here so far.
#pragma once

#include <optional>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/battle/board/ColorEnum.h"
#include "game/battle/board/MouseTarget.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/content/CharacterData.h"

namespace engine {
class Object;
}

class GameCharacter;

// Where the two images of a hero's portrait are cut from its texture, and how they are placed. The
// rectangles are in texture pixels from the texture's bottom-left corner.
struct HeroPortraitCrop {
    engine::Rect lower;
    engine::Rect upper;
    engine::Vec2 lowerSize;
    engine::Vec2 lowerPosition;
    engine::Vec2 upperSize;
    engine::Vec2 upperPosition;
};

class Hero : public MouseTarget {
public:
    // The width, in units, of the portrait window inside the hero frame.
    static constexpr float FRAME_WINDOW_WIDTH = 163.5f;
    // Units of portrait per unit of crop scale.
    static constexpr float PORTRAIT_SCALE_UNITS = 420;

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

    // Cuts the portrait texture into the lower window that fits the frame and the upper part that rises
    // above it. A crop that cannot be cut from the texture is refused with the line "<id> Bad Crop" and
    // the portrait keeps its sprite.
    void CropHeroImage(float cropHeight, float xOffset, float yOffset, float scale);

    // The crop of a texture of the given pixel size; none when the crop would read outside the texture
    // (or the texture has no pixels, or the scale is not above 0).
    static std::optional<HeroPortraitCrop> GetPortraitCrop(engine::Vec2 textureSize, float cropHeight,
                                                           float xOffset, float yOffset, float scale);
};
