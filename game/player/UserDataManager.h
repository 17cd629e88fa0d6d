// Owner of the save record in use.
#pragma once

#include <memory>

#include "game/player/UserData.h"
#include "game/sequencing/Singleton.h"

class UserDataManager : public Singleton<UserDataManager> {
public:
    static constexpr const char* SINGLETON_NAME = "UserDataManager";
    // The record in use; every subsystem reads it here. A load or a reset replaces it.
    std::shared_ptr<UserData> userData = std::make_shared<UserData>();

    // Writes the record to the save file.
    void SaveUser(bool saveToServerImmediately, bool noServerSave);
};
