/*
 * Leads the player through the team screens in one chain of steps, each starting when the one
 * before it ends on the player's action. Every PointAt method finds its view afresh, ends the
 * previous target's pulse and marks the next target with an arrow, a pulse and mostly a lift above
 * the dimmer. The bot picked in PointAtNewBot is remembered for PointAtUse, so those two must run
 * in that order. The pulse, the dimmer and the must-swap mode are each recorded when started, so
 * that CleanUp can end them wherever the lesson stops.
 */
#include "game/tutorials/EditTeamTutorial.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/ChangeTeamEntry.h"
#include "game/menus/ChangeTeamView.h"
#include "game/menus/MainMenu.h"
#include "game/menus/NavBar.h"
#include "game/menus/SelectTeamView.h"
#include "game/player/UserHeroData.h"
#include "game/presentation/DialogManager.h"
#include "game/presentation/EffectsManager.h"
#include "game/presentation/FocusArrow.h"
#include "game/sequencing/OptionalManager.h"
#include "game/tutorials/TutorialManager.h"

namespace {

MainMenu* Menu() {
    return OptionalManager<MainMenu>();
}

// Null without a menu or a bar. Like the other lookups here, it is repeated in each step, because
// views can come and go between steps.
NavBar* Bar() {
    MainMenu* menu = Menu();
    return menu ? menu->navBar.Get() : nullptr;
}

::ChangeTeamView* Editor() {
    MainMenu* menu = Menu();
    return menu ? menu->changeTeamView.Get() : nullptr;
}

// The editor's card of that bot, when it has one in view.
ChangeTeamEntry* CardOf(const std::shared_ptr<UserHeroData>& hero) {
    ::ChangeTeamView* editor = Editor();
    // The map is keyed by the bot's address, so only the very object the editor lists finds its
    // card. Another object with the same data would not.
    if (!editor || !hero) return nullptr;
    auto found = editor->heroToEntry.find(hero.get());
    return found == editor->heroToEntry.end() ? nullptr : found->second.Get();
}

// Gives the object behind a component handle, or null when the handle holds nothing, so the result
// can go straight to PointArrow or Pulse.
template <class T>
engine::Object* ObjectOf(const engine::Handle<T>& part) {
    T* live = part.Get();
    return live ? live->gameObject() : nullptr;
}

}  // namespace

void EditTeamTutorial::Setup() {
    // Drops the bot of an earlier run; PointAtNewBot picks it again.
    newBot_.reset();
    NavBar* bar = Bar();
    engine::Object* anchor = bar ? bar->gameObject() : nullptr;

    SetRelativePosition(anchor, 0, BAR_DIALOG_Y);
    // Always six: the lesson starts as the sixth bot comes in.
    AddTutorialStep("You have 6 nanobots now!", TutorialTrigger::START_TUTORIAL,
                    TutorialTrigger::TAP_ANYWHERE_TO_CLOSE);
    SetLastStepAsStory(true, std::nullopt);

    AddTutorialStep("Time to assemble a team!", TutorialTrigger::AFTER_PREVIOUS, TutorialTrigger::NAV_TEAMS);
    SetLastStepAsStory(true, std::nullopt);
    AddRuntimeActionToLastStep([this] {
        NavBar* nav = Bar();
        engine::Object* button = nav ? nav->teamButtonTransform.Get() : nullptr;
        // Without the button the step shows its dialog only and still waits for the teams screen
        // to be opened.
        if (!button) return;
        PointArrow(button, 108, true, "", false);
        if (DialogManager* dialogs = OptionalManager<DialogManager>())
            dialogs->RelayerAboveBlur(button, true);
        nav->Select(button);
        Pulse(button, BUTTON_PULSE);
    });

    // This step has no dialog and so no dimmer of its own, which is why PointAtTeamChoice puts one
    // up by hand.
    AddTutorialStep(std::nullopt, TutorialTrigger::AFTER_PREVIOUS, TutorialTrigger::TAP_TEAM);
    AddRuntimeActionToLastStep([this] { PointAtTeamChoice(); });

    SetRelativePosition(anchor, 0, EDITOR_DIALOG_Y);
    AddTutorialStep("<b>TAP</b> your new red nanobot", TutorialTrigger::AFTER_PREVIOUS,
                    TutorialTrigger::TAP_ANIMAL);
    SetLastStepAsStory(true, std::nullopt);
    AddRuntimeActionToLastStep([this] { PointAtNewBot(); });

    AddTutorialStep("Tap <b>USE</b> to add it to your team", TutorialTrigger::AFTER_PREVIOUS,
                    TutorialTrigger::TAP_USE_ANIMAL);
    SetLastStepAsStory(true, std::nullopt);
    AddRuntimeActionToLastStep([this] { PointAtUse(); });

    SetRelativePosition(anchor, 0, SWAP_DIALOG_Y);
    AddTutorialStep("<b>TAP</b> the nanobot you want to replace", TutorialTrigger::AFTER_PREVIOUS,
                    TutorialTrigger::SWAP_ANIMAL);
    SetLastStepAsStory(false, std::nullopt);
    AddRuntimeActionToLastStep([this] { PointAtMemberToReplace(); });

    SetRelativePosition(anchor, 0, BAR_DIALOG_Y);
    AddTutorialStep("Get back to the action!", TutorialTrigger::AFTER_PREVIOUS,
                    TutorialTrigger::MAP_LOAD_DONE);
    SetLastStepAsStory(true, std::nullopt);
    AddRuntimeActionToLastStep([this] {
        // Done from here on: leaving before the map loads does not teach it again.
        MarkDone(id);
        PointAtMap();
    });

    AddTutorialStep(std::nullopt, TutorialTrigger::AFTER_PREVIOUS, TutorialTrigger::NONE);
    AddRuntimeActionToLastStep([this] {
        // The pulse is ended first, then this lesson is stopped, and only then is the next menu
        // lesson looked for. Asking earlier would ask while this one still runs.
        StopPulse();
        if (TutorialManager* tutorials = OptionalManager<TutorialManager>()) {
            tutorials->StopTutorial();
            tutorials->CheckAndStartMetagameTutorial();
        }
    });
}

void EditTeamTutorial::PointAtTeamChoice() {
    MainMenu* menu = Menu();
    const ::SelectTeamView* teams = menu ? menu->selectTeamView.Get() : nullptr;
    engine::Object* boxes = teams ? teams->allTeamsParent.Get() : nullptr;
    PointArrow(boxes, 383, false, Tap, false);
    DialogManager* dialogs = OptionalManager<DialogManager>();
    // The returned entry is kept because Unblur needs it, either in the next step or in CleanUp.
    if (dialogs)
        teamChoiceDimmer_ =
            dialogs->Blur(DialogManager::DIALOG_LAYER, nullptr, 0, TEAM_CHOICE_DIMMER_OPACITY, 0);
    // An empty list of teams has no child 0 to fetch. The step then goes on without a lifted or
    // pulsing box.
    engine::Object* firstBox = boxes && boxes->childCount() > 0 ? boxes->GetChild(0) : nullptr;
    if (dialogs && firstBox) dialogs->RelayerAboveBlur(firstBox, true);
    // The order counts: StopPulse after Pulse would end the new pulse together with the team
    // button's.
    StopPulse();
    Pulse(firstBox, TEAM_BOX_PULSE);
}

void EditTeamTutorial::PointAtNewBot() {
    ::ChangeTeamView* editor = Editor();
    // The front of the editor's sorted list is taken as the bot to use. With no editor or an empty
    // list it is null, and CardOf then finds no card.
    newBot_ = editor && !editor->sortedAllHeroes.empty() ? editor->sortedAllHeroes.front() : nullptr;
    // The team choice's dimmer goes; this step's own dialog keeps one.
    if (DialogManager* dialogs = OptionalManager<DialogManager>(); dialogs && teamChoiceDimmer_)
        dialogs->Unblur(*teamChoiceDimmer_);
    // Forgotten once removed, so that CleanUp does not remove the same entry a second time.
    teamChoiceDimmer_.reset();
    ChangeTeamEntry* card = CardOf(newBot_);
    StopPulse();
    if (!card) return;
    PointArrow(ObjectOf(card->frameImage), -87, false, Tap, false);
    if (DialogManager* dialogs = OptionalManager<DialogManager>())
        dialogs->RelayerAboveBlur(card->gameObject(), true);
    Pulse(ObjectOf(card->image), BUTTON_PULSE);
}

void EditTeamTutorial::PointAtUse() {
    // The card is looked up again from the bot, not kept from the last step, so a card the editor
    // has replaced meanwhile does no harm.
    ChangeTeamEntry* card = CardOf(newBot_);
    engine::Object* use = card ? ObjectOf(card->useButtonText) : nullptr;
    // Comes before the check for the button, so the editor demands a swap even when there is
    // nothing to point at.
    if (::ChangeTeamView* editor = Editor()) {
        editor->StartMustSwap();
        startedMustSwap_ = true;
    }
    StopPulse();
    if (!use) return;
    // The tip rests under the button's bottom edge, the button's word left in view.
    engine::Object* button = use->parent() ? use->parent() : use;
    // Negative, to sit below the button's centre: for a button 100 high it is -(57 + 50) = -107.
    PointArrow(button, -(USE_ARROW_GAP + button->transform.sizeDelta().y / 2), false, "", false);
    // The card's buttons open in this frame: it is lifted once they stand.
    if (DialogManager* dialogs = OptionalManager<DialogManager>())
        dialogs->RelayerAboveBlurLater(card->gameObject());
    Pulse(use->parent(), BUTTON_PULSE);
}

void EditTeamTutorial::PointAtMemberToReplace() {
    ::ChangeTeamView* editor = Editor();
    // Done before the checks, so the USE button's pulse ends even when no member can be pointed
    // at.
    StopPulse();
    // The fifth member; a shorter team's last; no arrow without members.
    if (!editor || editor->teamHeroes.empty()) return;
    // A team of six gives min(4, 5) = 4, the fifth member; a team of three gives min(4, 2) = 2,
    // its last. The empty check above is needed because size() - 1 would wrap around at zero.
    const size_t member = std::min<size_t>(REPLACED_MEMBER, editor->teamHeroes.size() - 1);
    ChangeTeamEntry* card = CardOf(editor->teamHeroes[member]);
    if (!card) return;
    if (FocusArrow* arrow = PointArrow(ObjectOf(card->frameImage), -87, false, Tap, true))
        if (engine::Text* label = arrow->text.Get()) label->SetColor(REPLACE_LABEL_COLOR);
    Pulse(ObjectOf(card->image), BUTTON_PULSE);
}

void EditTeamTutorial::PointAtMap() {
    NavBar* nav = Bar();
    engine::Object* button = nav ? nav->mapButtonTransform.Get() : nullptr;
    StopPulse();
    if (!button) return;
    nav->HideForTutorial(button, false);
    PointArrow(button, 108, true, "", false);
    if (DialogManager* dialogs = OptionalManager<DialogManager>()) dialogs->RelayerAboveBlur(button, true);
    nav->Select(button);
    Pulse(button, BUTTON_PULSE);
}

void EditTeamTutorial::Pulse(engine::Object* target, float amount) {
    // A missing target leaves pulsing_ as it was, so callers need not check.
    if (!target) return;
    EffectsManager::Pulse(target, amount);
    pulsing_ = true;
}

void EditTeamTutorial::StopPulse() {
    // The manager's call names no target, so it is made only when this lesson has started a pulse
    // itself.
    if (pulsing_) EffectsManager::StopPulse();
    pulsing_ = false;
}

void EditTeamTutorial::CleanUp() {
    StopPulse();
    // The player may have finished the swap already, so the editor's own flag is asked too before
    // the mode is ended.
    if (startedMustSwap_)
        if (::ChangeTeamView* editor = Editor(); editor && editor->mustSwap) editor->StopMustSwap();
    startedMustSwap_ = false;
    if (teamChoiceDimmer_)
        if (DialogManager* dialogs = OptionalManager<DialogManager>()) dialogs->Unblur(*teamChoiceDimmer_);
    teamChoiceDimmer_.reset();
}
