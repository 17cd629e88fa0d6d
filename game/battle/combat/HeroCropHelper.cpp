#include "game/battle/combat/HeroCropHelper.h"

#include "game/battle/combat/CombatSeams.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/battle/combat/Hero.h"
#include "game/content/CharacterData.h"

void HeroCropHelper::StartGame() {
    GameCharacter* character = GetComponent<GameCharacter>();
    if (!character || !character->characterData) return;
    const CharacterData& record = *character->characterData;
    cropHeight = record.cropHeight;
    cropXOffset = record.cropXOffset;
    cropYOffset = record.cropYOffset;
    cropScale = record.cropScale;
}

void HeroCropHelper::LoadChangeTeam() {
    const CharacterData* record = CombatSeams::MenuEntryCharacter(gameObject());
    if (!record) return;
    // The cards take the battle crop's offsets and scale as their own.
    teamCropXOffset = record->cropXOffset;
    teamCropYOffset = record->cropYOffset;
    teamCropScale = record->cropScale;
}

void HeroCropHelper::Crop() {
    if (Hero* hero = GetComponent<Hero>()) {
        hero->CropHeroImage(cropHeight, cropXOffset, cropYOffset, cropScale);
        return;
    }
    CombatSeams::OldCrop(gameObject(), teamCropXOffset, teamCropYOffset, teamCropScale);
}
