/*
 * Scripts two lessons in a row: three steps that charge, open and use an ability, then two that
 * teach targeting once another wave has spawned. Each action looks up heroes, popup and enemies
 * when it runs, so it works on the battle as it stands at that step. The ability steps depend on
 * their order, since the popup can be held open only after the player has opened it.
 */
#include "game/tutorials/Tutorial3.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/abilities/Ability.h"
#include "game/abilities/AbilityBar.h"
#include "game/abilities/AbilityTip.h"
#include "game/abilities/AbilityUser.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/board/Grid.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/Hero.h"
#include "game/battle/combat/HeroManager.h"
#include "game/presentation/FocusArrow.h"
#include "game/sequencing/OptionalManager.h"
#include "game/tutorials/TutorialBattle.h"

namespace {

using T = TutorialTrigger;

// The first hero's charge bar, while it has an active ability to charge; none otherwise.
engine::Object* FirstAbilityBar() {
    const Hero* hero = TutorialBattle::FirstHero();
    const auto* user = hero ? hero->GetComponent<AbilityUser>() : nullptr;
    // The && binds before the ?:, so the bar is read only for a hero with an active ability.
    // Otherwise the result is null and no arrow is made.
    const AbilityBar* bar = user && user->firstActiveAbility() ? user->abilityBar.Get() : nullptr;
    return bar ? bar->gameObject() : nullptr;
}

void ChargeEveryAbility() {
    HeroManager* team = OptionalManager<HeroManager>();
    if (!team) return;
    // Empty handles and heroes without an active ability are passed over; for the others the first
    // active ability needs 0 more charge.
    for (const engine::Handle<Hero>& member : team->heroes)
        if (const auto* user = member ? member->GetComponent<AbilityUser>() : nullptr)
            if (Ability* ability = user->firstActiveAbility()) ability->SetChargeNeeded(0);
}

// The open ability popup can only be left through its "Use".
void HoldAbilityTipOpen() {
    // With no popup open there is nothing to lock, and the null target makes Arrow log the fact
    // and return.
    AbilityTip* tip = AbilityTip::currentTip.Get();
    if (!tip) {
        TutorialBattle::Arrow(nullptr, 0, -55, false, "");
        return;
    }
    engine::Button* use = tip->useButton.Get();
    TutorialBattle::Arrow(use ? use->gameObject() : nullptr, 0, -55, false, "");
    // The flag is set apart from the button, so it applies even when the popup has no close button
    // object.
    tip->cannotClose = true;
    if (engine::Object* close = tip->closeButton.Get()) close->SetActive(false);
}

}  // namespace

Tutorial3::Tutorial3() {
    id = "Tutorial3";
    hideTeamSelection = true;
    setRewardAnimals = std::vector<std::string>{REWARD_BOT};
}

void Tutorial3::PreStartGame() {
    if (GameEngine* battle = TutorialBattle::LessonRules()) {
        battle->hideRepairs = true;
        battle->hideGridAtStart = true;
        battle->delayLinkClear = true;
        battle->linkClearDelay = 0;
        battle->doNumberHighlighting = true;
        battle->doMatchHighlighting = true;
        battle->pauseOnError = true;
    }
    // Outside the if, so the board becomes 4 by 4 even without a battle engine.
    Grid::rows = BOARD_SIZE;
    Grid::cols = BOARD_SIZE;
}

void Tutorial3::Setup() {
    // 1 to 3: the special ability, charged, viewed and used.
    SetRelativeToBoard(66, 241);
    AddTutorialStep("Each nanobot has a special ability", T::READY_TURN, T::TAP_ANYWHERE_TO_CLOSE);
    SetLastStepAsStory(true, std::nullopt);
    AddRowsToLastStep(HIDDEN_BOARD);
    // Later actions repeat this, because a step that starts in battle brings the hint line back.
    AddRuntimeActionToLastStep(TutorialBattle::HideHintLine);

    AddTutorialStep("Tap to view ability", T::AFTER_PREVIOUS, T::VIEW_ABILITY);
    AddRowsToLastStep(HIDDEN_BOARD);
    AddRuntimeActionToLastStep([] {
        // One bar gets the arrow, while the charge goes to the whole team.
        TutorialBattle::Arrow(FirstAbilityBar(), 0, -11, false, "Ability");
        ChargeEveryAbility();
        TutorialBattle::HideHintLine();
    });

    AddTutorialStep(std::nullopt, T::AFTER_PREVIOUS, T::USE_ABILITY);
    AddRuntimeActionToLastStep([] {
        HoldAbilityTipOpen();
        TutorialBattle::HideHintLine();
    });

    // 4 and 5: the next wave; a badbot tapped becomes the target.
    SetRelativeToBoard(66, 200);
    // Waiting for a spawn instead of the previous step leaves room for ordinary play in between.
    AddTutorialStep("TIP: Tap on a badbot to <b>TARGET</b> it.", T::AFTER_SPAWN, T::TARGET_ANIMAL);
    AddRowsToLastStep(HIDDEN_BOARD);
    AddRuntimeActionToLastStep([] {
        // Index 1 is the second live enemy. With a single one left this is null, so the text shows
        // without an arrow.
        if (Enemy* second = TutorialBattle::LiveEnemy(1))
            if (FocusArrow* arrow =
                    TutorialBattle::Arrow(TutorialBattle::PictureOf(second), 0, 50, true, Tap))
                if (engine::Text* caption = arrow->text.Get())
                    caption->SetColor({TAP_RED, TAP_GREEN, TAP_BLUE, 1});
        TutorialBattle::HideHintLine();
    });
    AddTutorialStep(std::nullopt, T::AFTER_PREVIOUS, T::IMMEDIATELY);
}
