#include "game/content/AchievementData.h"

#include "game/player/UserData.h"
#include "game/player/UserDataManager.h"

namespace {

const UserData& CurrentUser() {
    static const UserData none;
    UserDataManager* users = UserDataManager::instance();
    return users ? *users->userData : none;
}

}  // namespace

bool AchievementData::IsActive() const {
    return IsActive(CurrentUser());
}

bool AchievementData::IsActive(const UserData& userData) const {
    return userData.GetCurrentAchievementStep(id) < static_cast<int>(steps.size());
}

int AchievementData::progress() const {
    return progress(CurrentUser());
}

int AchievementData::progress(const UserData& userData) const {
    switch (type) {
        case AchievementType::UPGRADE_NANOBOTS:
            return userData.TotalUpgradesDone();
        case AchievementType::COMPLETE_LEVEL:
            return static_cast<int>(userData.levelsCompleted.size());
        case AchievementType::COLLECT_NANOBOTS:
            return static_cast<int>(userData.heroes.size());
        case AchievementType::WIN_EVENTS:
            return static_cast<int>(userData.eventLevelsCompleted.size());
        case AchievementType::COLLECT_STARS:
            return userData.TotalStarsCollected();
    }
    return 0;
}

int AchievementData::GetPriorProgress(int stepIndex) const {
    if (type == AchievementType::COMPLETE_LEVEL && stepIndex > 0) return steps[stepIndex - 1].threshold;
    return 0;
}

std::string AchievementData::GetName(int stepIndex) const {
    static const std::string marker = "<threshold>";
    std::string name = steps[stepIndex].name;
    std::string amount = std::to_string(steps[stepIndex].threshold - GetPriorProgress(stepIndex));
    for (size_t at = name.find(marker); at != std::string::npos; at = name.find(marker, at + amount.size()))
        name.replace(at, marker.size(), amount);
    return name;
}
