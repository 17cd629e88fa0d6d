// Makes the one content database reachable, and installs the content read at start-up.
#pragma once

#include <string>
#include <vector>

#include "game/content/AuthoredContent.h"
#include "game/content/GameData.h"
#include "game/content/SoundClipRecord.h"
#include "game/sequencing/Singleton.h"

class GameDataManager : public Singleton<GameDataManager> {
public:
    static constexpr const char* SINGLETON_NAME = "GameDataManager";

    GameData gameData;
    // The audio manager's clip fields and music playlist, as authored.
    std::vector<SoundClipRecord> soundClips;
    std::vector<SoundClipRecord> music;
    // The refusal of the last load, naming the file, the record and the rule; empty once content loaded.
    std::string loadError;

    void InitDictionary() { gameData.InitDictionary(); }
    // The character with that id in the content in use. A missing id, or no content manager in the
    // scene, is the content database's fatal error.
    static CharacterData* GetCharacterDataById(const std::string& id);

    // Reads and checks the content folder and installs it. A broken file writes one error line naming the
    // file, the record and the rule, leaves the content as it was and returns false: start-up stops there.
    bool LoadContent(const std::string& folder);
    // Installs checked content: the database here, the sprite lists in the sprite registry and the effect
    // template names in the template holder, when those managers are in the scene.
    void Install(AuthoredContent content);
};
