// Makes the one content database reachable.
#pragma once

#include "game/content/GameData.h"
#include "game/sequencing/Singleton.h"

class GameDataManager : public Singleton<GameDataManager> {
public:
    static constexpr const char* SINGLETON_NAME = "GameDataManager";
    GameData gameData;

    void InitDictionary() { gameData.InitDictionary(); }
};
