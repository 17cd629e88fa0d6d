/*
 * Maps a team's stored ids to hero records and back, looking the records up anew on each call.
 */
#include "game/player/UserTeamData.h"

#include "game/player/UserData.h"

std::vector<std::shared_ptr<UserHeroData>> UserTeamData::GetHeroes(const UserData& userData) const {
    std::vector<std::shared_ptr<UserHeroData>> heroes;
    heroes.reserve(characterIDs.size());
    for (const std::string& id : characterIDs) heroes.push_back(userData.GetUserHeroData(id));
    return heroes;
}

void UserTeamData::SetHeroes(const std::vector<std::shared_ptr<UserHeroData>>& heroes) {
    std::vector<std::string> ids;
    ids.reserve(heroes.size());
    // Empty entries are dropped and later ones move up: {A, none, B} is stored as A, B.
    for (const auto& hero : heroes)
        if (hero) ids.push_back(hero->characterID);
    characterIDs = std::move(ids);
}
