#include "game/player/EventLevelManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/content/GameDataManager.h"
#include "game/player/TimeManager.h"

namespace {

// The remainder in [0, divisor): a clock before 1970 still falls into a turn.
int64_t NonNegativeMod(int64_t value, int64_t divisor) {
    int64_t r = value % divisor;
    return r < 0 ? r + divisor : r;
}

}  // namespace

void EventLevelManager::RefreshEvents() {
    TimeManager* clock = TimeManager::instance();
    if (!clock) return;
    RefreshEventsAt(clock->UnixTimestamp(true));
}

void EventLevelManager::RefreshEventsAt(int64_t time) {
    currentEventLevelData = nullptr;
    nextEventLevelData = nullptr;
    secondsUntilStart = 0;
    secondsUntilEnd = 0;

    GameDataManager* content = GameDataManager::instance();
    if (!content) return;
    const auto& eventLevels = content->gameData.eventLevels;
    if (eventLevels.empty()) {
        engine::Log::Warning("no event levels in the content");
        return;
    }
    const int64_t n = static_cast<int64_t>(eventLevels.size());
    // One reading serves both the turn and the phase, so they always belong to the same turn.
    int64_t turn = time >= 0 ? time / LEVEL_FREQUENCY : (time - (LEVEL_FREQUENCY - 1)) / LEVEL_FREQUENCY;
    size_t index = static_cast<size_t>(NonNegativeMod(turn, n));
    size_t nextIndex = index + 1 == static_cast<size_t>(n) ? 0 : index + 1;
    int phase = static_cast<int>(NonNegativeMod(time, LEVEL_FREQUENCY));

    if (phase > LEVEL_DURATION) {
        secondsUntilStart = LEVEL_FREQUENCY - phase;
        playersSoFar = 0;
        updatedPlayersSoFar = false;
        nextEventLevelData = eventLevels[nextIndex];
        return;
    }
    secondsUntilEnd = LEVEL_DURATION - phase;
    currentEventLevelData = eventLevels[index];
    nextEventLevelData = eventLevels[nextIndex];
    if (!updatedPlayersSoFar || engine::Random::Value() < 0.05f) {
        updatedPlayersSoFar = true;
        // One player for every 3 seconds since the window opened.
        playersSoFar = (LEVEL_DURATION - secondsUntilEnd) / 3;
    }
}
