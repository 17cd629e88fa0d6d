/*
 * Carries a portrait's crop values from the character record into fields on the object, then hands
 * those fields to whatever shows the portrait there. A load method fills the fields and Crop reads
 * nothing else, so a value changed on the component shows at the next Crop.
 */
#include "game/battle/combat/HeroCropHelper.h"

#include "game/battle/combat/GameCharacter.h"
#include "game/battle/combat/Hero.h"
#include "game/battle/combat/HeroCropTarget.h"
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
    // A team-editor or collection-book card; both show a record.
    const HeroCropTarget* card = GetComponent<HeroCropTarget>();
    const CharacterData* record = card ? card->CroppedRecord() : nullptr;
    if (!record) return;
    // The cards take the battle crop's offsets and scale as their own.
    teamCropXOffset = record->cropXOffset;
    teamCropYOffset = record->cropYOffset;
    teamCropScale = record->cropScale;
}

// A Hero on the object ends the search, so the team values reach a card only where there is no
// Hero.
void HeroCropHelper::Crop() {
    if (Hero* hero = GetComponent<Hero>()) {
        hero->CropHeroImage(cropHeight, cropXOffset, cropYOffset, cropScale);
        return;
    }
    if (auto* card = GetComponent<HeroCropTarget>())
        card->OldCrop(teamCropXOffset, teamCropYOffset, teamCropScale);
}
