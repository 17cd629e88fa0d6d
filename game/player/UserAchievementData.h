// One achievement's last collected step.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/io/NrbfRecord.h"

// The saved fields keep their save-file names, types and order.
class UserAchievementData {
public:
    // The achievement's id.
    std::string achievementID;
    // The last step whose reward was collected; -1 when none was.
    int32_t stepCollected = -1;

    UserAchievementData() = default;
    explicit UserAchievementData(std::string achievementID) : achievementID(std::move(achievementID)) {}
};

template <>
struct engine::NrbfRecord<UserAchievementData> {
    static constexpr std::string_view className = "UserAchievementData";
    static constexpr auto members =
        std::tuple{engine::NrbfMember("achievementID", &UserAchievementData::achievementID),
                   engine::NrbfMember("stepCollected", &UserAchievementData::stepCollected)};
};
