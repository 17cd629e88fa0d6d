/*
 * Chooses the rewards from the player's record before the battle, then scripts a painted first
 * turn, the arrival of two waves and a look at an enemy's status icons. The step with the icons
 * switches abilities off and starts a pulse, and the step after it undoes both, so the two must
 * stay together and in that order.
 */
#include "game/tutorials/Tutorial6.h"

#include "engine/core/Object.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/board/Grid.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/LevelData.h"
#include "game/battle/combat/LevelManager.h"
#include "game/player/UserData.h"
#include "game/player/UserDataManager.h"
#include "game/sequencing/OptionalManager.h"
#include "game/tutorials/TutorialBattle.h"

namespace {

using T = TutorialTrigger;

// Each status icon of the enemy, pulsing or put back.
void PulseStatusIcons(Enemy* enemy, bool pulse) {
    engine::Object* icons = enemy ? enemy->statusEffectsParent.Get() : nullptr;
    // A null enemy or a missing parent leaves icons null, which ends the loop before childCount is
    // read.
    for (int i = 0; icons && i < icons->childCount(); ++i) {
        if (pulse)
            TutorialBattle::PulseForever(icons->GetChild(i));
        else
            TutorialBattle::StopPulse(icons->GetChild(i));
    }
}

}  // namespace

Tutorial6::Tutorial6() {
    // The rewards are not set here, since they depend on whether the level was won before.
    id = "Tutorial6";
}

void Tutorial6::PreStartGame() {
    // Battle is used in place of LessonRules, which would turn off the enemy abilities and the
    // attack on all enemies that this lesson teaches.
    if (GameEngine* battle = TutorialBattle::Battle()) battle->hideGridAtStart = true;
    // The lesson's bots come with the first win only.
    const LevelManager* levels = OptionalManager<LevelManager>();
    const UserDataManager* users = OptionalManager<UserDataManager>();
    const LevelData* level = levels ? levels->levelData : nullptr;
    // Anything missing in this chain gives false, so a player without loaded data is dealt the
    // first-win bots.
    const bool won = level && users && users->userData && users->userData->GetCompletedLevel(level->name);
    if (won)
        setRewardAnimals.reset();
    else
        setRewardAnimals = std::vector<std::string>(std::begin(FIRST_WIN_BOTS), std::end(FIRST_WIN_BOTS));
}

void Tutorial6::Setup() {
    // 1 and 2: a board of green for five links of one colour, through the whole first turn.
    AddTutorialStep(std::nullopt, T::START_GAME, T::IMMEDIATELY);
    // Four full rows of g and three single ones make 27 of the 36 squares green, enough for
    // several different links.
    AddRowsToLastStep({"grllrr", "lrglgr", "gggggg", "gggggg", "gggggg", "gggggg"});
    SetRelativeToBoard(0, 730);
    AddTutorialStep(
        "TIP: Make 5 different links of the same color to attack ALL enemies\n\n(Make 5 .cg. links)",
        T::AFTER_PREVIOUS, T::AFTER_TIMER);
    SetLastStepAsStory(false, std::nullopt);
    AddRuntimeActionToLastStep([] {
        // The first step has just repainted the board, so a hint found earlier may no longer fit
        // its squares.
        if (Grid* grid = OptionalManager<Grid>()) grid->RefindHint();
    });

    // 3 and 4: the second and the third wave.
    AddWaveArrivalSteps(2);

    // 5 to 7: once the third wave has arrived, the badbots' own abilities; abilities are off meanwhile.
    SetRelativeToBoard(0, 232);
    AddStoryDialog("Yikes! Some badbots have special abilities too!", std::nullopt, true,
                   T::AFTER_SPAWN_EFFECTS);
    AddTutorialStep("Tap on  .sr.  to see <b>BADBOT ABILITY</b>", T::AFTER_PREVIOUS, T::TAP_STATUS_EFFECT);
    AddRowsToLastStep(HIDDEN_BOARD);
    AddRuntimeActionToLastStep([] {
        // Abilities go off only if there is a second live enemy to point at; the hint line is
        // hidden either way.
        if (Enemy* second = TutorialBattle::LiveEnemy(1)) {
            if (GameEngine* battle = TutorialBattle::Battle()) battle->noAbilities = true;
            TutorialBattle::Arrow(second->statusEffectsParent.Get(), 0, 23, true, Tap);
            PulseStatusIcons(second, true);
        }
        TutorialBattle::HideHintLine();
    });
    AddTutorialStep(std::nullopt, T::AFTER_PREVIOUS, T::IMMEDIATELY);
    AddRuntimeActionToLastStep([] {
        if (GameEngine* battle = TutorialBattle::Battle()) battle->noAbilities = false;
        // All live enemies are covered, because the one that pulsed may have another index by now.
        // For an icon that never pulsed, this just sets its scale to 1.
        for (Enemy* enemy : TutorialBattle::LiveEnemies()) PulseStatusIcons(enemy, false);
    });

    AddAbilitiesReminderSteps();
}
