/*
 * Reads a character's stats from its record at the current level and draws its portrait, badge and
 * stun state. The record has to be set before StartGame, since without it RefreshUI draws nothing
 * and the stats come out as 0. SetStunnedTurns keeps the turn count and its visuals in step.
 */
#include "game/battle/combat/GameCharacter.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/board/ColorEnumHelper.h"
#include "game/battle/combat/FloatText.h"
#include "game/content/CharacterData.h"
#include "game/content/SpriteReferencesManager.h"

namespace {

constexpr engine::Color STUNNED_TINT{0.3f, 0.3f, 0.3f, 1};

}  // namespace

void GameCharacter::SetStunnedTurns(int value) {
    // The text floats on the change from 0 only: going from 2 turns to 3, or down to 1, stays
    // quiet.
    if (value > 0 && _stunnedTurns == 0) {
        engine::Image* portrait = image.Get();
        FloatText(portrait ? portrait->transform().position() : transform().position(), "Stunned!", 36);
    }
    // Stored before the marker check, so a character without a marker is still stunned but gets no
    // counter or tint.
    _stunnedTurns = value;
    engine::Image* marker = stunnedImage.Get();
    if (!marker) return;
    const bool stunned = _stunnedTurns > 0;
    marker->gameObject()->SetActive(stunned);
    if (engine::Text* counter = stunnedText.Get()) counter->SetText(std::to_string(_stunnedTurns));
    const engine::Color tint = stunned ? STUNNED_TINT : engine::Color::White();
    if (engine::Image* portrait = image.Get()) portrait->SetColor(tint);
    if (engine::Image* top = imageTopHalf.Get()) top->SetColor(tint);
}

int GameCharacter::health() const {
    return characterData ? characterData->GetHealth(level) : 0;
}

int GameCharacter::damage() const {
    return characterData ? characterData->GetDamage(level) : 0;
}

int GameCharacter::recovery() const {
    return characterData ? characterData->GetRecovery(level) : 0;
}

int GameCharacter::eHealth() const {
    return characterData ? characterData->GetEHealth(level, healthDifficulty) : 0;
}

int GameCharacter::eDamage() const {
    return characterData ? characterData->GetEDamage(level) : 0;
}

void GameCharacter::StartGame() {
    // Health::BuildWall sizes the hero's heart from this width, so it must be measured before the
    // hearts are made.
    if (engine::Image* badge = colorImage.Get()) colorImageSize = badge->transform().rect().width;
    RefreshUI();
}

void GameCharacter::RefreshUI() {
    if (!characterData) return;
    if (engine::Image* portrait = image.Get()) portrait->SetSprite(characterData->image());
    if (engine::Image* badge = colorImage.Get())
        SpriteReferencesManager::SetSprite(ColorEnumHelper::ColorEnumToSpriteKey(characterData->color),
                                           *badge);
}
