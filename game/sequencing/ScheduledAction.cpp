/*
 * Reads an entry's due time against the scene's Timer, and makes the timer choose again after a
 * move.
 */
#include "game/sequencing/ScheduledAction.h"

#include "game/sequencing/Timer.h"

double ScheduledAction::GetTimeUntil() const {
    Timer* timer = Timer::instance();
    return timer ? time - timer->time : 0.0;
}

void ScheduledAction::AddTime(double time) {
    this->time += time;
    if (Timer* timer = Timer::instance()) timer->SetNextAction();
}
