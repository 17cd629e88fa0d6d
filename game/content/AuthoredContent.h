// Everything read from the content folder at start-up, before it is handed to the managers.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/content/GameData.h"
#include "game/content/SoundClipRecord.h"
#include "game/content/SpriteReferenceData.h"

class AuthoredContent {
public:
    GameData gameData;
    // The sprite registry's lists and the placeholder's sprite name.
    std::vector<SpriteReferenceData> spriteReferenceDatas;
    std::string notFoundSprite;
    // The audio manager's clip fields and its music playlist, by sound name.
    std::vector<SoundClipRecord> soundClips;
    std::vector<SoundClipRecord> music;
    // The enemy-ability effect templates, by the field of the template holder they fill.
    std::map<std::string, std::string> effectTemplates;
};
