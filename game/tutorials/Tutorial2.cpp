/*
 * Prepares a small-board battle and then scripts it as six steps, each opened by one trigger and
 * closed by another. An action belongs to the step added just before it and runs later, so the
 * order of calls in Setup is the script itself. Flags set before the start stay in force until a
 * step's action takes them back: the fifth step allows bonus time and drops the link delay.
 */
#include "game/tutorials/Tutorial2.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/board/Grid.h"
#include "game/battle/combat/Health.h"
#include "game/battle/combat/HeroManager.h"
#include "game/presentation/FocusArrow.h"
#include "game/sequencing/OptionalManager.h"
#include "game/tutorials/TutorialBattle.h"

namespace {

using T = TutorialTrigger;

// The force-field arrow's caption sits this far right of the arrow.
constexpr float FORCE_FIELD_CAPTION_SHIFT = 65;

}  // namespace

Tutorial2::Tutorial2() {
    id = "Tutorial2";
    hideTeamSelection = true;
    // std::begin and std::end take the length from the array's declaration, so the list of names
    // is kept in one place.
    setRewardAnimals = std::vector<std::string>(std::begin(REWARD_BOTS), std::end(REWARD_BOTS));
}

void Tutorial2::PreStartGame() {
    // Without a battle engine LessonRules returns null and only the flags are skipped; the board
    // size below is still set.
    if (GameEngine* battle = TutorialBattle::LessonRules()) {
        battle->hideRepairs = true;
        battle->noAbilities = true;
        battle->hideGridAtStart = true;
        battle->noBonus = true;
        battle->keepErrorTextForLonger = true;
        battle->noUnderdrawAssist = true;
        battle->noDiagonalAssist = true;
        battle->delayLinkClear = true;
        battle->linkClearDelay = LINK_CLEAR_DELAY;
        battle->doNumberHighlighting = true;
        battle->doMatchHighlighting = true;
        battle->pauseOnError = true;
    }
    threeRewardsInOneCrate = true;
    // These are static, so they can be set without a grid object, and they keep their values until
    // something assigns them again.
    Grid::rows = BOARD_SIZE;
    Grid::cols = BOARD_SIZE;
}

void Tutorial2::PointAtForceField() {
    HeroManager* team = OptionalManager<HeroManager>();
    // Each lookup hands null on to the next, so a missing team, wall or label ends as a null
    // target. Arrow then returns null and the caption is left alone.
    Health* wall = team ? team->health() : nullptr;
    engine::Text* label = wall ? wall->label.Get() : nullptr;
    FocusArrow* arrow = TutorialBattle::Arrow(label ? label->gameObject() : nullptr, 0, -40, false, "Health");
    if (engine::Text* caption = arrow ? arrow->text.Get() : nullptr) {
        engine::Transform& place = caption->transform();
        // The shift is added to the caption's present position, so it must run once per arrow: a
        // caption at x 10 ends at 75, and a second pass would put it at 140.
        place.SetLocalPosition(place.localPosition() + engine::Vec3{FORCE_FIELD_CAPTION_SHIFT, 0, 0});
    }
}

void Tutorial2::PointAtBonusTime() {
    GameEngine* battle = TutorialBattle::Battle();
    engine::Image* bar = battle ? battle->timerBarFill.Get() : nullptr;
    TutorialBattle::Arrow(bar ? bar->gameObject() : nullptr, -300, 20, true, "Bonus Time");
}

void Tutorial2::Setup() {
    // 1: the force field, while the game clock stands still.
    SetRelativeToBoard(0, 190);
    AddTutorialStep("Badbots attack your\n<b>FORCE FIELD</b>", T::START_GAME, T::TAP_ANYWHERE_TO_CLOSE);
    SetLastStepAsStory(false, std::nullopt);
    AddRowsToLastStep(HIDDEN_BOARD);
    AddRuntimeActionToLastStep([] {
        TutorialBattle::PauseGameClock();
        PointAtForceField();
    });

    // 2: the badbots strike before the first link.
    AddTutorialStep(std::nullopt, T::AFTER_PREVIOUS, T::READY_TURN);
    AddRuntimeActionToLastStep([] {
        // The health is set first because the next call ends the turn.
        TutorialBattle::SetEnemyHealth(FIRST_WAVE_HEALTH);
        TutorialBattle::EnemiesStrikeAtOnce();
        PointAtForceField();
    });

    // 3: turns of links, each ended by a light-blue or a purple one.
    SetRelativeToBoard(0, 636);
    AddTutorialStep("Knock them out before they knock you out!", T::AFTER_PREVIOUS, T::AFTER_LINK);
    SetLastStepAsStory(false, std::nullopt);
    AddRuntimeActionToLastStep([] {
        TutorialBattle::FindAndShowHint();
        if (GameEngine* battle = TutorialBattle::Battle()) {
            // The clock has stood still since the first step, so these flags let a link end the
            // turn until the fifth step clears them.
            battle->stopTurnAfterBlueLink = true;
            battle->stopTurnAfterPurpleLink = true;
        }
        PointAtForceField();
    });

    // 4: the next wave.
    AddTutorialStep(std::nullopt, T::AFTER_SPAWN, T::IMMEDIATELY);

    // 5 and 6: timed turns with bonus time, against stronger badbots.
    SetRelativeToBoard(0, 835);
    AddTutorialStep("Use bonus time to make extra links!", T::READY_TURN, T::AFTER_LINK);
    AddRuntimeActionToLastStep([] {
        if (GameEngine* battle = TutorialBattle::Battle()) {
            // The new rules are in place before ResumeTimedTurns lets the clock run, so no timed
            // turn starts under the old ones.
            battle->stopTurnAfterBlueLink = false;
            battle->stopTurnAfterPurpleLink = false;
            battle->noBonus = false;
            battle->linkClearDelay = 0;
        }
        TutorialBattle::FindAndShowHint();
        TutorialBattle::ResumeTimedTurns();
        PointAtBonusTime();
        // This reaches the enemies alive now, which is why it waits for the wave that the fourth
        // step let arrive.
        TutorialBattle::SetEnemyHealth(SECOND_WAVE_HEALTH);
    });
    AddTutorialStep("Make bonus links until time runs out!", T::AFTER_PREVIOUS, T::AFTER_TIMER);
    AddRuntimeActionToLastStep(PointAtBonusTime);
}
