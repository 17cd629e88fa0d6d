#include "game/battle/combat/Hero.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/content/CharacterData.h"

namespace {

// Inside the texture: no negative corner or size, and no edge past the texture's.
bool Fits(const engine::Rect& rect, engine::Vec2 textureSize) {
    return rect.x >= 0 && rect.y >= 0 && rect.width >= 0 && rect.height >= 0 &&
           rect.x + rect.width <= textureSize.x && rect.y + rect.height <= textureSize.y;
}

// A sprite over `rect` (bottom-left origin) of the texture `source` is drawn from.
engine::SpritePtr CutSprite(const engine::Sprite& source, const engine::Rect& rect) {
    auto sprite = std::make_shared<engine::Sprite>(source);
    // Sprites count their region from the texture's top-left corner.
    sprite->region = {rect.x, source.textureSize.y - rect.y - rect.height, rect.width, rect.height};
    sprite->pivot = {0.5f, 0.5f};
    return sprite;
}

}  // namespace

std::optional<HeroPortraitCrop> Hero::GetPortraitCrop(engine::Vec2 textureSize, float cropHeight,
                                                      float xOffset, float yOffset, float scale) {
    const float w = textureSize.x;
    const float h = textureSize.y;
    // Written so that a NaN anywhere refuses the crop.
    if (!(w > 0 && h > 0 && scale > 0)) return std::nullopt;
    const float S = scale * PORTRAIT_SCALE_UNITS;
    // The share of the texture's width the frame shows.
    const float k = FRAME_WINDOW_WIDTH / S;
    const float l = 1 - k;

    HeroPortraitCrop crop;
    crop.lower = {l * w * 0.5f - (xOffset / S) * w, -(yOffset / S) * h, k * w,
                  cropHeight * h + (yOffset / S) * h};
    crop.upper = {0, cropHeight * h, w, (1 - cropHeight) * h};
    if (!Fits(crop.lower, textureSize) || !Fits(crop.upper, textureSize)) return std::nullopt;
    crop.lowerSize = {k * S, cropHeight * S};
    crop.lowerPosition = {-2, 7.5f};
    crop.upperSize = {S, (1 - cropHeight) * S};
    crop.upperPosition = {xOffset - 2, yOffset + 7.5f + S * cropHeight};
    return crop;
}

void Hero::CropHeroImage(float cropHeight, float xOffset, float yOffset, float scale) {
    GameCharacter* character = gameCharacter.Get();
    if (!character) character = GetComponent<GameCharacter>();
    const std::string id =
        character && character->characterData ? character->characterData->name : gameObject()->name;
    engine::Image* lowerImage = character ? character->image.Get() : nullptr;
    engine::Image* upperImage = character ? character->imageTopHalf.Get() : nullptr;
    const engine::Sprite* texture = lowerImage && lowerImage->sprite() ? lowerImage->sprite().get() : nullptr;

    std::optional<HeroPortraitCrop> crop;
    if (texture) crop = GetPortraitCrop(texture->textureSize, cropHeight, xOffset, yOffset, scale);
    if (!crop) {
        engine::Log::Debug(id + " Bad Crop");
        return;
    }
    // Both sprites come from the whole texture, so take its copy before the lower image changes.
    const engine::Sprite source = *texture;
    lowerImage->SetSprite(CutSprite(source, crop->lower));
    lowerImage->transform().SetSize(crop->lowerSize);
    lowerImage->transform().SetAnchoredPosition(crop->lowerPosition);
    if (upperImage) {
        upperImage->SetSprite(CutSprite(source, crop->upper));
        upperImage->transform().SetSize(crop->upperSize);
        upperImage->transform().SetAnchoredPosition(crop->upperPosition);
    }
}
