// A player who has been through every menu tutorial: the screens' menu-tutorial checks start none, for
// tests of the screens themselves.
#pragma once

#include <string>

#include "game/player/UserData.h"
#include "game/tutorials/BodiesButtonTutorial.h"
#include "game/tutorials/CollectAnimalsTutorial.h"
#include "game/tutorials/EditTeamTutorial.h"
#include "game/tutorials/PlayTutorialLevelsTutorial.h"
#include "game/tutorials/UpgradeTutorial.h"

inline void MarkMenuTutorialsSeen(UserData& record) {
    for (const char* id : {PlayTutorialLevelsTutorial::ID, CollectAnimalsTutorial::ID, EditTeamTutorial::ID,
                           UpgradeTutorial::ID, BodiesButtonTutorial::ID})
        record.AddFlag(std::string(UserData::USERFLAG_TUTORIAL_) + id);
}
