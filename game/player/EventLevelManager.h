// The event-level rotation: the content's event levels take turns, a new one every 7 hours, each open for
// the first hour of its turn.
#pragma once

#include <cstdint>

#include "game/sequencing/Singleton.h"

class LevelData;

class EventLevelManager : public Singleton<EventLevelManager> {
public:
    static constexpr const char* SINGLETON_NAME = "EventLevelManager";
    // Seconds from the start of one event level's turn to the next.
    static constexpr int LEVEL_FREQUENCY = 25200;
    // Seconds an event level is open at the start of its turn.
    static constexpr int LEVEL_DURATION = 3600;

    // The event level open now; none between windows.
    LevelData* currentEventLevelData = nullptr;
    // The event level of the next turn.
    LevelData* nextEventLevelData = nullptr;
    // Seconds until the next window opens; 0 while a window is open.
    int secondsUntilStart = 0;
    // Seconds until the open window closes; 0 between windows.
    int secondsUntilEnd = 0;
    // A displayed count of players of the open event level.
    int playersSoFar = 0;

    // Recomputes the rotation from the clock.
    void RefreshEvents();
    // The rotation at a given Unix time (RefreshEvents reads the clock and calls it).
    void RefreshEventsAt(int64_t time);

private:
    bool updatedPlayersSoFar = false;
};
