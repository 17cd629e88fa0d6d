/*
 * Adds two battle flags to the shared lesson rules, sizes the board, and leaves its whole script
 * to the inherited AddAbilitiesReminderSteps, with no step of its own.
 */
#include "game/tutorials/Tutorial4.h"

#include "game/battle/board/GameEngine.h"
#include "game/battle/board/Grid.h"
#include "game/tutorials/TutorialBattle.h"

Tutorial4::Tutorial4() {
    id = "Tutorial4";
    hideTeamSelection = true;
    setRewardAnimals = std::vector<std::string>{REWARD_BOT};
}

void Tutorial4::PreStartGame() {
    if (GameEngine* battle = TutorialBattle::LessonRules()) {
        battle->hideRepairs = true;
        battle->dynamicEnemyHealth = true;
    }
    Grid::rows = BOARD_SIZE;
    Grid::cols = BOARD_SIZE;
}

void Tutorial4::Setup() {
    AddAbilitiesReminderSteps();
}
