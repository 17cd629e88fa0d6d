// The menu lesson of the rewards screen after a won campaign level: after level 1 how to open a crate and
// leave, after level 2 how to choose a leader, after level 3 how to look at a bot, and after level 6 what
// loot is for, which marks it done. After any other level it only waits to be stopped.
#pragma once

#include "engine/core/Handle.h"
#include "game/player/MenuLessonIds.h"
#include "game/tutorials/Tutorial.h"

namespace engine {
class Object;
}

class CollectAnimalsTutorial : public Tutorial {
public:
    static constexpr const char* ID = MenuLessonIds::COLLECT_ANIMALS;
    // Revealed cards pulse to this scale while the player chooses a leader.
    static constexpr float CHOICE_PULSE = 1.05f;

    CollectAnimalsTutorial() { id = ID; }

    void Setup() override;
    // Shows the Done button again when the lesson hid it.
    void CleanUp() override;

private:
    void AddFirstLevelSteps();
    void AddLeaderChoiceSteps();
    void AddLookAtBotSteps();
    void AddLootStep();
    void ShowDoneButton(bool shown);
    // The rewards screen's crate-phase group, where the dialogs stand.
    engine::Handle<engine::Object> anchor_;
    // The Done button while this lesson keeps it hidden.
    engine::Handle<engine::Object> hiddenDoneButton_;
};
