// What the menus ask of the lessons: which menu lesson to start when a screen settles, a level's lesson
// when it is chosen, the upgrade lesson's offer, the story after a win. The tutorial manager implements
// it; without one the menus run untaught.
#pragma once

class LevelData;

class MenuLessonHook {
public:
    virtual ~MenuLessonHook() = default;

    // Whether a lesson or story runs now.
    virtual bool IsLessonRunning() const = 0;
    // A menu screen settled: at most one menu lesson starts.
    virtual void MenuSettled() = 0;
    // The level is about to be played: its lesson, if it has one, starts afresh.
    virtual void LevelChosen(const LevelData& level) = 0;
    // Whether choosing this team before a level offers the upgrade lesson; a true answer counts as an
    // offer made.
    virtual bool ShouldOfferUpgradeLesson(int teamIndex) = 0;
    virtual void StartUpgradeLesson() = 0;
    // Starts the story that follows the win of that overall level number, when there is one.
    virtual void StartStoryMoment(int overallLevelNum) = 0;
};
