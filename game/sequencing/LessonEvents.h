// What every layer tells the running lesson: a game event a step may wait for, and that the lesson must
// stop. The tutorial manager implements it; without one (a tool, a test scene) the news goes nowhere.
#pragma once

#include "game/sequencing/Hook.h"
#include "game/tutorials/TutorialTrigger.h"

class LessonEvents {
public:
    virtual ~LessonEvents() = default;
    // A game event; the running lesson's step runner handles it at once, inside this call.
    virtual void Notify(TutorialTrigger trigger) = 0;
    // Ends the running lesson, if any, and undoes what its current step showed.
    virtual void StopLesson() = 0;
};

// Tells the scene's lesson of an event; nothing without one.
inline void NotifyLesson(TutorialTrigger trigger) {
    if (LessonEvents* lessons = Hook<LessonEvents>()) lessons->Notify(trigger);
}
