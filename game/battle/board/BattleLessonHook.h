// What the battle asks of the running lesson: whether one teaches, what it makes of a pointer press and
// a rejected link, its part in starting a level, and the lesson a level has. The tutorial manager
// implements it; without one the battle plays untaught.
#pragma once

#include <string>

#include "game/sequencing/Hook.h"
#include "game/tutorials/TeachError.h"

class LevelData;
class Line;
class LinkTestDisplay;
struct LessonRules;

class BattleLessonHook {
public:
    virtual ~BattleLessonHook() = default;

    // Whether a lesson or story runs now.
    virtual bool IsTeaching() const = 0;
    // The running lesson's name in metrics and the number of its steps not yet started; only while
    // one teaches.
    virtual std::string LessonTag() const = 0;
    virtual int StepsLeft() const = 0;
    // A rejected link: errorText floats over its last square ("" floats nothing), then the current
    // step's mistake actions run.
    virtual void Mistake(Line* line, TeachError error, const std::string& errorText) = 0;
    // A well-formed link with fewer matching symbols than the lesson asks for: the step's dialog shows
    // the request, then it counts as a mistake without an error.
    virtual void MoreMatchesAsked(Line* line, const std::string& request) = 0;
    // The pointer went down on the board: the current step's press action, if it has one.
    virtual void PointerDown() = 0;
    // At a level's start, after the battle's switches are reset: the running lesson adjusts the level.
    virtual void BeforeBattleStart() = 0;
    // The link test strip the lesson shows, or none.
    virtual LinkTestDisplay* LinkStrip() const = 0;
    // The rules of the lesson registered for that level, or none.
    virtual const LessonRules* LevelLesson(const LevelData& level) const = 0;
};

// The link test strip of the scene's lesson, or none.
inline LinkTestDisplay* LessonLinkStrip() {
    const BattleLessonHook* lessons = Hook<BattleLessonHook>();
    return lessons ? lessons->LinkStrip() : nullptr;
}
