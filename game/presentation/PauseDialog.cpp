/*
 * Freezes a battle behind a dialog and thaws it again. What Show saves (two pause switches, the
 * stopped tweens, the dimmer entry) sits in static members, so Hide can restore it without relying
 * on the dialog's own fields. Resume, help, a confirmed quit and outside destruction all go
 * through Hide, which does nothing once currentDialog is empty.
 */
#include "game/presentation/PauseDialog.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/services/PublishingService.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Text.h"
#include "game/battle/combat/LevelData.h"
#include "game/presentation/DialogManager.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/presentation/PausedBattle.h"
#include "game/presentation/SceneTemplates.h"
#include "game/presentation/SettingsPanel.h"
#include "game/sequencing/AnimationManager.h"
#include "game/sequencing/BonusText.h"
#include "game/sequencing/Hook.h"
#include "game/sequencing/OptionalManager.h"
#include "game/sequencing/Timer.h"

namespace {

void SetFlyingLayerShown(bool shown) {
    // A missing manager or layer is skipped, so pausing works without flying icons.
    if (FlyingIconManager* flying = OptionalManager<FlyingIconManager>())
        if (engine::Object* layer = flying->flyingIconsParent.Get()) layer->SetActive(shown);
}

void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (engine::Text* label = text.Get()) label->SetText(value);
}

}  // namespace

void PauseDialog::Show() {
    // A second Show would save the switches the first one had already set to true, and Hide would
    // then leave the battle paused.
    if (currentDialog) return;
    SceneTemplates* battle = SceneTemplates::Lookup();
    DialogManager* dialogs = DialogManager::instance();
    if (!battle || !dialogs) return;
    AnimationManager* animations = OptionalManager<AnimationManager>();
    Timer* timer = OptionalManager<Timer>();
    // Both switches must be read before they are set below. A clock already paused gives true
    // here, and Hide writes true back; a missing timer counts as not paused.
    timerWasPaused = timer && timer->paused;
    animationManagerWasPaused = animations && animations->paused;

    if (animations) animations->paused = true;
    // Only what plays now is stopped, so that only it plays again on closing.
    pausedTweens.clear();
    // This sweep runs before the dialog and its dimmer are made, so a tween started by either is
    // not caught in it.
    engine::TweenRunner::Current().ForEachLive([](engine::Tween& tween) {
        if (!tween.IsPlaying()) return;
        tween.Pause();
        // A weak pointer does not keep the tween alive: one freed during the pause fails to lock
        // in Hide and is skipped.
        pausedTweens.push_back(tween.weak_from_this());
    });
    if (timer) timer->paused = true;
    SetFlyingLayerShown(false);

    engine::Object* object =
        engine::Instantiate(battle->pauseDialogPrefab, dialogs->dialogsParent.Get(), false);
    auto* dialog = object->GetComponent<PauseDialog>();
    // A component added here has no labels bound; SetText skips each of them.
    if (!dialog) dialog = object->AddComponent<PauseDialog>();
    currentDialog = dialog;
    dialog->RefreshUI();
    if (auto* settings = object->GetComponentInChildren<SettingsPanel>(true)) settings->Load();
    _dimmerEntry = dialogs->Blur(
        DialogManager::DIALOG_LAYER, [] { Hide(); }, DIMMER_SORTING_ORDER,
        DialogManager::DIALOG_DIMMER_OPACITY, 0);
}

void PauseDialog::Hide() {
    PauseDialog* dialog = currentDialog.Get();
    if (!dialog) return;
    engine::PublishingService::Current().SetIconSize(engine::PublishingService::IconSize::Small);
    engine::Object::Destroy(dialog->gameObject());
    // With the handle empty, a further Hide returns at its top and Show can open a new dialog.
    currentDialog.Reset();
    // Its own entry: a confirmation still open over it keeps its own.
    if (DialogManager* dialogs = OptionalManager<DialogManager>()) dialogs->Unblur(_dimmerEntry);
    _dimmerEntry = 0;
    SetFlyingLayerShown(true);

    // The managers are looked up afresh, since either may have gone since Show.
    if (AnimationManager* animations = OptionalManager<AnimationManager>())
        animations->paused = animationManagerWasPaused;
    for (const auto& paused : pausedTweens)
        if (engine::TweenPtr tween = paused.lock()) tween->Play();
    pausedTweens.clear();
    if (Timer* timer = OptionalManager<Timer>()) timer->paused = timerWasPaused;
}

void PauseDialog::OnDestroy() {
    // Only the current dialog may thaw the battle; destroying another instance changes nothing.
    if (currentDialog.Get() == this) Hide();
}

void PauseDialog::Help() {
    // Runs ahead of the manager check, so the battle resumes even when no guide can be shown.
    Hide();
    DialogManager* dialogs = DialogManager::instance();
    if (!dialogs) return;
    // Help always ends with the guide shown: one left open under this pause opens again at its first page
    // (showing it while it is open would only close it).
    if (dialogs->referenceGuide) dialogs->HideReferenceGuide();
    dialogs->ShowReferenceGuide(0);
}

namespace {

void QuitLevel() {
    if (PausedBattle* battle = Hook<PausedBattle>()) battle->QuitPausedLevel();
}

}  // namespace

void PauseDialog::Quit() {
    const PausedBattle* battle = Hook<PausedBattle>();
    const LevelData* level = battle ? battle->PausedLevel() : nullptr;
    // Without a battle or level there is nothing to confirm, so this path just closes the dialog.
    if (!level || !level->isEvent) {
        Hide();
        QuitLevel();
        return;
    }
    DialogManager* dialogs = DialogManager::instance();
    if (!dialogs) return;
    // Position in the button list below: Cancel is 0, Quit is 1. Any other answer leaves the pause
    // dialog open and the battle frozen.
    constexpr int QUIT = 1;
    dialogs->ShowSmall(
        "<b>This is an event! Are you sure you want to quit and lose a chance?</b>", {"Cancel", "Quit"}, "",
        true, true,
        [](Dialog* answered) {
            if (answered->buttonClicked != QUIT) return;
            // The pause states are put back before the level is left, so they do not carry over.
            Hide();
            QuitLevel();
        },
        true);
}

std::string PauseDialog::PercentText(float factor) {
    std::string text = BonusPercentText(factor);
    return text.empty() ? "0%" : text;
}

void PauseDialog::RefreshUI() {
    PausedBattle* battle = Hook<PausedBattle>();
    const LevelData* level = battle ? battle->PausedLevel() : nullptr;
    if (level)
        SetText(levelName,
                level->isEvent ? level->displayName : "Level " + std::to_string(level->GetInUseLevelNum()));

    if (!battle) {
        // The battle engine is what this dialog pauses: its lookup's line.
        engine::Log::Error(SceneTemplates::NO_BATTLE_ENGINE);
        return;
    }
    // Before the first turn has ended there is no average.
    const int turns = battle->TurnsTaken();
    // A total of 0.75 over 3 turns averages 0.25, passed on as the factor 1.25; with no turns the
    // factor is 1.
    const float bonus = turns > 0 ? battle->TotalTeamBonus() / static_cast<float>(turns) : 0;
    SetText(bonusText, PercentText(bonus + 1));
    SetText(wallHealthText, PercentText(battle->LowestHealthPercent() + 1));
    SetText(turnCountText, std::to_string(turns));
}
