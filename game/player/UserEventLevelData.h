// One event level that was played, with the difficulty to offer next.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/io/NrbfRecord.h"

// The saved fields keep their save-file names, types and order.
class UserEventLevelData {
public:
    // The event level's asset name.
    std::string levelID;
    // 0 "Normal", 1 "Hard", 2 "Feverish"; the level record caps it at 2.
    int32_t difficultyToPlayNext = 0;
    // When the level was last started or won (Unix seconds).
    int32_t lastPlayTime = 0;

    UserEventLevelData() = default;
    explicit UserEventLevelData(std::string levelID) : levelID(std::move(levelID)) {}

    // Event levels have no limit on tries.
    int TriesLeft() const { return 1; }
};

template <>
struct engine::NrbfRecord<UserEventLevelData> {
    static constexpr std::string_view className = "UserEventLevelData";
    static constexpr auto members =
        std::tuple{engine::NrbfMember("levelID", &UserEventLevelData::levelID),
                   engine::NrbfMember("difficultyToPlayNext", &UserEventLevelData::difficultyToPlayNext),
                   engine::NrbfMember("lastPlayTime", &UserEventLevelData::lastPlayTime)};
};
