/*
 * Answers how far the player is on an achievement's ladder and how its steps read. The overloads
 * without a record look up the one in use and fall back to a fresh player's answer when there is
 * none.
 */
#include "game/content/AchievementData.h"

#include "game/content/PlayerRecord.h"
#include "game/content/RecordInUse.h"
#include "game/sequencing/Hook.h"

namespace {

const PlayerRecord* CurrentUser() {
    RecordInUse* users = Hook<RecordInUse>();
    return users ? users->PlayerRecordInUse() : nullptr;
}

}  // namespace

bool AchievementData::IsActive() const {
    const PlayerRecord* record = CurrentUser();
    // Without a record nothing is collected yet.
    return record ? IsActive(*record) : !steps.empty();
}

bool AchievementData::IsActive(const PlayerRecord& userData) const {
    // The current step counts from zero, so with three steps 2 is still active and 3 means
    // finished.
    return userData.GetCurrentAchievementStep(id) < static_cast<int>(steps.size());
}

int AchievementData::progress() const {
    const PlayerRecord* record = CurrentUser();
    return record ? progress(*record) : 0;
}

int AchievementData::progress(const PlayerRecord& userData) const {
    return userData.AchievementProgress(type);
}

int AchievementData::GetPriorProgress(int stepIndex) const {
    if (type == AchievementType::COMPLETE_LEVEL && stepIndex > 0) return steps[stepIndex - 1].threshold;
    return 0;
}

std::string AchievementData::GetName(int stepIndex) const {
    static const std::string marker = "<threshold>";
    std::string name = steps[stepIndex].name;
    // For COMPLETE_LEVEL thresholds 10 and 25, step 1 shows 25 - 10 = 15; other types show 25.
    // stepIndex must be a valid index.
    std::string amount = std::to_string(steps[stepIndex].threshold - GetPriorProgress(stepIndex));
    for (size_t at = name.find(marker); at != std::string::npos; at = name.find(marker, at + amount.size()))
        name.replace(at, marker.size(), amount);
    return name;
}
