#include "game/tutorials/Tutorial5.h"

#include "game/battle/board/GameEngine.h"
#include "game/battle/board/Grid.h"
#include "game/sequencing/OptionalManager.h"
#include "game/tutorials/TutorialBattle.h"
#include "game/tutorials/TutorialManager.h"

namespace {

using T = TutorialTrigger;

// Every square of the board of 6 rows by 4 columns hidden.
const std::vector<std::string> HIDDEN_NARROW_BOARD(6, "    ");

}  // namespace

Tutorial5::Tutorial5() {
    id = "Tutorial5";
    hideTeamSelection = true;
    setRewardAnimals = std::vector<std::string>{REWARD_BOT};
}

void Tutorial5::PreStartGame() {
    if (GameEngine* battle = TutorialBattle::LessonRules()) {
        battle->supressHints = true;
        battle->hideGridAtStart = true;
        battle->noBonus = true;
        battle->dynamicEnemyHealth = true;
    }
    Grid::cols = BOARD_COLS;
}

void Tutorial5::Setup() {
    // 1 and 2: the first wave strikes before any link, and a turn passes.
    AddTutorialStep(std::nullopt, T::AFTER_SPAWN, T::IMMEDIATELY);
    AddRowsToLastStep(HIDDEN_NARROW_BOARD);
    AddRuntimeActionToLastStep(TutorialBattle::EnemiesStrikeAtOnce);
    AddTutorialStep(std::nullopt, T::READY_TURN, T::READY_TURN);
    AddRowsToLastStep(HIDDEN_NARROW_BOARD);

    // 3 and 4: a row of hearts repairs the force field; then the heroes attack.
    SetRelativeToBoard(0, -90);
    AddTutorialStep("TIP: Link .ch. to <b>REPAIR</b> your force field", T::AFTER_PREVIOUS, T::AFTER_LINK);
    AddRowsToLastStep({"    ", "    ", "hhhh", "    ", "    ", "    "});
    AddRuntimeActionToLastStep([] {
        TutorialBattle::PauseGameClock();
        TutorialBattle::SetEnemyCountdowns(HEART_LESSON_COUNTDOWN, true);
        if (TutorialManager* tutorials = OptionalManager<TutorialManager>())
            tutorials->ShowDragTutorialLabelOnGrid({{0, 3}, {3, 3}}, true, true);
    });
    AddTutorialStep(std::nullopt, T::AFTER_LINK_ANIMATION, T::READY_TURN);
    AddRuntimeActionToLastStep([] {
        if (GameEngine* battle = TutorialBattle::Battle()) battle->StopTurn(false);
    });

    // 5: normal play from here, with a fresh turn count.
    AddTutorialStep(std::nullopt, T::AFTER_PREVIOUS, T::IMMEDIATELY);
    AddRuntimeActionToLastStep([] {
        if (GameEngine* battle = TutorialBattle::Battle()) {
            battle->turnsTaken = 0;
            battle->noBonus = false;
        }
        TutorialBattle::FindAndShowHint();
        TutorialBattle::ResumeTimedTurns();
    });

    AddAbilitiesReminderSteps();
}
