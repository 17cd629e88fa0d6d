// A tutorial script for tests: its steps come from a builder given to it, and it can count the game
// events it hears.
#pragma once

#include <functional>
#include <string>

#include "game/tutorials/Tutorial.h"

class ScriptedTutorial : public Tutorial {
public:
    using Builder = std::function<void(ScriptedTutorial&)>;

    explicit ScriptedTutorial(std::string name = "ScriptedTutorial", Builder build = {})
        : build(std::move(build)) {
        id = std::move(name);
    }

    Builder build;
    // Runs as the script's level adjustment.
    std::function<void()> preStart;
    // How many times Setup ran.
    int setups = 0;

    void Setup() override {
        ++setups;
        if (build) build(*this);
    }
    void PreStartGame() override {
        if (preStart) preStart();
    }

    // A script that only counts each report of the trigger: one repeating step that ends at once.
    static ScriptedTutorial Counting(TutorialTrigger trigger, int& count) {
        return ScriptedTutorial("Counting", [trigger, &count](ScriptedTutorial& script) {
            script.AddTutorialStep(std::nullopt, trigger, TutorialTrigger::IMMEDIATELY);
            script.GetLastStep()->repeats = true;
            script.AddRuntimeActionToLastStep([&count] { ++count; });
        });
    }
};
