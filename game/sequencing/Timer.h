// The game's own pausable clock: advanced on fixed steps while not paused, it fires callbacks
// scheduled some game-clock seconds ahead, at most one per step.
#pragma once

#include <functional>
#include <vector>

#include "game/sequencing/ScheduledAction.h"
#include "game/sequencing/Singleton.h"

class Timer : public Singleton<Timer> {
public:
    static constexpr const char* SINGLETON_NAME = "Timer";

    // The callbacks not yet fired, in the order they were scheduled.
    std::vector<ScheduledActionPtr> actions;
    // The game clock in seconds: it only grows. Kept in double precision so that hours of play do not
    // swallow the fixed steps.
    double time = 0;
    // While true the clock stands still and nothing fires.
    bool paused = false;
    // The entry of `actions` that fires next: the earliest due, the first scheduled among equals.
    ScheduledActionPtr nextAction;

    // Schedules `action` `time` seconds from now on the game clock; fires at the next step at the earliest.
    ScheduledActionPtr Schedule(double time, std::function<void()> action);
    // Drops every entry; the clock keeps its value.
    void ClearActions();
    // Chooses nextAction again.
    void SetNextAction();

protected:
    void FixedUpdate() override;
};
