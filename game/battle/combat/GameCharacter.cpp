#include "game/battle/combat/GameCharacter.h"

#include "game/content/CharacterData.h"

int GameCharacter::eHealth() const {
    return characterData ? characterData->GetEHealth(level, healthDifficulty) : 0;
}

int GameCharacter::eDamage() const {
    return characterData ? characterData->GetEDamage(level) : 0;
}
