#include "game/sequencing/Timer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Isolation.h"

ScheduledActionPtr Timer::Schedule(double time, std::function<void()> action) {
    auto entry = std::make_shared<ScheduledAction>(this->time + time, std::move(action));
    actions.push_back(entry);
    SetNextAction();
    return entry;
}

void Timer::ClearActions() {
    actions = {};
    nextAction = nullptr;
}

void Timer::SetNextAction() {
    nextAction = nullptr;
    // Strictly earlier only: among equal due times the first scheduled stays chosen.
    for (const ScheduledActionPtr& entry : actions)
        if (!nextAction || nextAction->time > entry->time) nextAction = entry;
}

void Timer::FixedUpdate() {
    if (paused) return;
    time += engine::Engine::Current().fixedDeltaTime();
    if (!nextAction || time < nextAction->time) return;
    // Held here: the callback may clear the entries, this one's last owner included.
    ScheduledActionPtr firing = nextAction;
    // The entry leaves the list before it runs, so its callback may schedule or clear freely.
    if (auto it = std::find(actions.begin(), actions.end(), firing); it != actions.end()) actions.erase(it);
    // A callback that throws is logged; it has left the list and the next entry is chosen all the same.
    if (firing->action) engine::Guarded("scheduled action", firing->action);
    SetNextAction();
}
