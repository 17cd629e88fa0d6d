// News from the user data manager: every lesson was marked finished at once, so the intro is over too.
// The movie manager implements it; reached through Hook<LessonsFinishedEvents>().
#pragma once

class LessonsFinishedEvents {
public:
    virtual void LessonsFinished() = 0;

protected:
    ~LessonsFinishedEvents() = default;
};
