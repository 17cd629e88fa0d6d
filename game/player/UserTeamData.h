// One team: owned character ids in team order, the leader first.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/io/NrbfRecord.h"

class UserData;
class UserHeroData;

// The saved fields keep their save-file names, types and order.
class UserTeamData {
public:
    std::vector<std::string> characterIDs;

    // The owned bot of each id, in order; an id that is not owned gives a none entry at its place.
    std::vector<std::shared_ptr<UserHeroData>> GetHeroes(const UserData& userData) const;
    // The team becomes the given bots, in the given order.
    void SetHeroes(const std::vector<std::shared_ptr<UserHeroData>>& heroes);
};

template <>
struct engine::NrbfRecord<UserTeamData> {
    static constexpr std::string_view className = "UserTeamData";
    static constexpr auto members =
        std::tuple{engine::NrbfMember("characterIDs", &UserTeamData::characterIDs)};
};
