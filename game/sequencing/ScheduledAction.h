// One callback scheduled on the game clock; the caller keeps it to read or move its due time.
#pragma once

#include <functional>
#include <memory>

class ScheduledAction;
using ScheduledActionPtr = std::shared_ptr<ScheduledAction>;

class ScheduledAction {
public:
    ScheduledAction(double time, std::function<void()> action) : time(time), action(std::move(action)) {}

    // Due time on the game clock, in seconds.
    double time;
    // What runs when the entry fires.
    std::function<void()> action;

    // Seconds from the scene timer's clock to the due time; negative once it has passed.
    double GetTimeUntil() const;
    // Moves the due time (a negative value brings it forward) and has the timer choose its next entry.
    void AddTime(double time);
};
