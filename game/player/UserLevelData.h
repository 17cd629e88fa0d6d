// One completed campaign level and the star goals ever met on it.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/NrbfRecord.h"

// The saved fields keep their save-file names, types and order.
class UserLevelData {
public:
    // The level's asset name.
    std::string levelID;
    // Indices into the level's star goals, each once, in the order they were first met.
    std::vector<int32_t> starIndices;

    UserLevelData() = default;
    explicit UserLevelData(std::string levelID) : levelID(std::move(levelID)) {}

    // Appends each index that is not there yet, in order.
    void AddStars(const std::vector<int32_t>& newStarIndices);
    bool FulfilledStar(int index) const;
};

template <>
struct engine::NrbfRecord<UserLevelData> {
    static constexpr std::string_view className = "UserLevelData";
    static constexpr auto members =
        std::tuple{engine::NrbfMember("levelID", &UserLevelData::levelID),
                   engine::NrbfMember("starIndices", &UserLevelData::starIndices)};
};
