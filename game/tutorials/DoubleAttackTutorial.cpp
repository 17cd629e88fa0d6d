#include "game/tutorials/DoubleAttackTutorial.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/tutorials/TutorialBattle.h"

namespace {

// The tip's dialog is this much wider than a plain one.
constexpr float TIP_EXTRA_WIDTH = 200;

}  // namespace

DoubleAttackTutorial::DoubleAttackTutorial() {
    id = "DoubleAttackTutorial";
}

void DoubleAttackTutorial::Setup() {
    AddWaveArrivalSteps(1);
    SetRelativeToBoard(0, 0);
    AddTutorialStep("TIP: Nanobots that <b>MATCH</b> the badbot's color get to <b>ATTACK TWICE</b>",
                    TutorialTrigger::AFTER_SPAWN, TutorialTrigger::TAP_ANYWHERE_TO_CLOSE);
    GetLastStep()->extraWidth = TIP_EXTRA_WIDTH;
    AddRowsToLastStep(HIDDEN_BOARD);
    AddRuntimeActionToLastStep([] {
        // Badbots of a wave stand closer than a caption is wide: the first arrow says what they all
        // point at.
        bool captioned = false;
        for (Enemy* enemy : TutorialBattle::LiveEnemies()) {
            const GameCharacter* character = enemy->gameCharacter.Get();
            const engine::Image* color = character ? character->colorImage.Get() : nullptr;
            if (TutorialBattle::Arrow(color ? color->gameObject() : nullptr, 0, 15, true,
                                      captioned ? "" : "Color"))
                captioned = true;
        }
    });
    AddTutorialStep(std::nullopt, TutorialTrigger::AFTER_PREVIOUS, TutorialTrigger::IMMEDIATELY);
}
