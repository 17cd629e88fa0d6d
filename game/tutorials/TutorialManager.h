// The tutorial engine, as far as the battle uses it: the running script and step, the mistakes handed
// over by the link checks, and the game events reported to it.
#pragma once

#include <map>
#include <string>

#include "engine/core/Handle.h"
#include "game/sequencing/Singleton.h"
#include "game/tutorials/TeachError.h"
#include "game/tutorials/Tutorial.h"
#include "game/tutorials/TutorialTrigger.h"

class Line;
class LinkTestDisplay;

class TutorialManager : public Singleton<TutorialManager> {
public:
    static constexpr const char* SINGLETON_NAME = "TutorialManager";
    // Levels numbered below this get half the base bonus time per link.
    static constexpr int LESS_BONUS_TIME_BEFORE_LEVEL = 5;
    // A shortened story: story dialogs then always use the plain template. Nothing turns it on.
    static inline bool LESS_STORY = false;

    // The running script, or none. The manager does not own it.
    Tutorial* tutorial = nullptr;
    // The step that has started and not yet ended, or none.
    TutorialStepPtr currentStep;
    // The link test strip a script shows, or none; no script shows one today.
    engine::Handle<LinkTestDisplay> linkTestDisplay;

    // A rejected link: floats errorText over the link's last square ("" floats nothing), then runs the
    // current step's mistake actions. A single tap never counts against the allowed mistakes.
    void HandleMistake(Line* line, TeachError teachError, const std::string& errorText);
    // Replaces the content text of the dialog the current step opened, when one is open. Step dialogs are
    // not built yet, so for now there never is one.
    void SetCurrentDialogContentText(const std::string& content);
    // At a level's start, after the battle's switches are reset: the running script, if any, adjusts
    // the level (its switches, the board's size).
    void PreStartGame();
    // Reports a game event; with no script running it does nothing.
    void TriggerTutorialStep(TutorialTrigger trigger);

    // The level tutorials by level number; scripts register themselves here.
    static inline std::map<int, Tutorial*> levelTutorials;
    // The level tutorial registered for that number, or none.
    static Tutorial* GetTutorial(int levelNum) {
        auto found = levelTutorials.find(levelNum);
        return found == levelTutorials.end() ? nullptr : found->second;
    }
};
