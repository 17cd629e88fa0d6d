#include "game/tutorials/ShieldTutorial.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/combat/Enemy.h"
#include "game/presentation/FocusArrow.h"
#include "game/tutorials/TutorialBattle.h"

namespace {

// The shield of the first live enemy; with shielded, only while it has one.
engine::Object* FirstShield(bool shielded) {
    const Enemy* first = TutorialBattle::LiveEnemy(0);
    return first && (first->shield || !shielded) ? first->shieldParent.Get() : nullptr;
}

// The arrow points up at the shield from under it, where the shielded enemy's health bar reads: its
// caption stands left of the arrow, level with it, off the bar's number.
void CaptionBeside(FocusArrow* arrow) {
    engine::Text* caption = arrow ? arrow->text.Get() : nullptr;
    const engine::Image* picture = arrow ? arrow->image.Get() : nullptr;
    if (!caption || !picture) return;
    constexpr float GAP = 12;
    const float reach = picture->transform().sizeDelta().x / 2 + GAP + caption->preferredSize(0) / 2;
    caption->transform().SetLocalPosition({-reach, 0, caption->transform().localPosition().z});
}

}  // namespace

ShieldTutorial::ShieldTutorial() {
    id = "ShieldTutorial";
}

void ShieldTutorial::Setup() {
    AddWaveArrivalSteps(5);
    SetRelativeToBoard(0, 250);
    AddTutorialStep("Tap to see this enemy's <b>SHIELD</b>", TutorialTrigger::AFTER_SPAWN_EFFECTS,
                    TutorialTrigger::TAP_STATUS_EFFECT);
    AddRowsToLastStep(HIDDEN_BOARD);
    AddRuntimeActionToLastStep([] {
        engine::Object* shield = FirstShield(true);
        CaptionBeside(TutorialBattle::Arrow(shield, 0, -15, false, Tap));
        TutorialBattle::HideHintLine();
        TutorialBattle::PulseForever(shield);
    });
    SetRelativeToBoard(0, 400);
    AddTutorialStep("Make a 4-of-a-Kind link in a <b>STRAIGHT LINE</b> to break this shield",
                    TutorialTrigger::AFTER_PREVIOUS, TutorialTrigger::TAP_ANYWHERE_TO_CLOSE);
    AddRuntimeActionToLastStep([] {
        TutorialBattle::StopPulse(FirstShield(false));
        TutorialBattle::HideHintLine();
    });
}
