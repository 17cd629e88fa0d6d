/*
 * Builds the rewards screen's lesson from the level just finished: Setup finds the screen's fading
 * crate group, keeps it as the dialogs' anchor and adds the steps of one branch, or of none. A
 * last step then follows that stops the whole tutorial once the step before it ends. The step
 * actions run long after Setup, so they look the rewards view and its cards up again instead of
 * keeping pointers. ShowDoneButton and CleanUp share the handle of the hidden Done button, so a
 * lesson stopped halfway still gives the button back.
 */
#include "game/tutorials/CollectAnimalsTutorial.h"

#include "engine/core/Object.h"
#include "engine/ui/Group.h"
#include "engine/ui/Text.h"
#include "game/battle/combat/LevelData.h"
#include "game/menus/MainMenu.h"
#include "game/menus/RewardEntry.h"
#include "game/menus/RewardsView.h"
#include "game/presentation/EffectsManager.h"
#include "game/presentation/FocusArrow.h"
#include "game/sequencing/OptionalManager.h"
#include "game/tutorials/TutorialManager.h"

namespace {

::RewardsView* Rewards() {
    // Null without a main menu or while it holds no rewards view, so callers test the result
    // before reading a member.
    MainMenu* menu = OptionalManager<MainMenu>();
    return menu ? menu->rewardsView.Get() : nullptr;
}

// A crate arrow's label stays on one line.
void KeepOnOneLine(FocusArrow* arrow) {
    // PointArrow's result is passed straight in, so both a null arrow and an arrow without a text
    // are let through.
    if (engine::Text* label = arrow ? arrow->text.Get() : nullptr)
        label->SetHorizontalOverflow(engine::Text::HorizontalOverflow::Overflow);
}

// The cards the opened crates revealed, in order.
std::vector<engine::Object*> RevealedCards() {
    std::vector<engine::Object*> cards;
    const ::RewardsView* rewards = Rewards();
    engine::Object* parent = rewards ? rewards->newAnimalsParent.Get() : nullptr;
    if (!parent) return cards;
    // A card waiting to be destroyed is still a child of the parent, so it has to be left out here
    // or the lesson would pulse or point at it.
    for (int i = 0; i < parent->childCount(); ++i)
        if (engine::Object* card = parent->GetChild(i); !card->isPendingDestroy()) cards.push_back(card);
    return cards;
}

// The first of them that is a bot's card (the others are loot), or none.
engine::Object* FirstBotCard() {
    // A bot's card is told from loot by its RewardEntry component: with loot, bot, bot in the row,
    // the second card is returned.
    for (engine::Object* card : RevealedCards())
        if (card->GetComponent<RewardEntry>()) return card;
    return nullptr;
}

}  // namespace

void CollectAnimalsTutorial::Setup() {
    // The same lesson object can be set up again, so no button from an earlier run is carried
    // over.
    hiddenDoneButton_.Reset();
    const ::RewardsView* rewards = Rewards();
    const LevelData* level = rewards ? rewards->justFinishedLevelData : nullptr;
    const engine::Group* crates = rewards ? rewards->toFade2.Get() : nullptr;
    anchor_ = crates ? crates->gameObject() : nullptr;
    // Without a rewards view or level data the number counts as 0, which takes the default branch
    // and adds no lesson steps.
    switch (level ? level->GetInUseLevelNum() : 0) {
        case 1:
            AddFirstLevelSteps();
            break;
        case 2:
            AddLeaderChoiceSteps();
            break;
        case 3:
            AddLookAtBotSteps();
            break;
        case 6:
            AddLootStep();
            break;
        default:
            break;
    }
    // Started only by the end of another step: after other levels the lesson stays, showing nothing,
    // until the rewards screen's end stops it.
    AddTutorialStep(std::nullopt, TutorialTrigger::AFTER_PREVIOUS, TutorialTrigger::NONE);
    // The manager is looked up when the step starts, and nothing of the lesson is captured.
    AddRuntimeActionToLastStep([] {
        if (TutorialManager* tutorials = OptionalManager<TutorialManager>()) tutorials->StopTutorial();
    });
}

void CollectAnimalsTutorial::AddFirstLevelSteps() {
    SetRelativePosition(anchor_.Get(), 0, -600);
    AddTutorialStep("Collect new nanobots!", TutorialTrigger::START_TUTORIAL, TutorialTrigger::TAP_CRATE);
    SetLastStepAsStory(false, std::nullopt);
    AddRuntimeActionToLastStep(
        [this] { KeepOnOneLine(PointArrow(anchor_.Get(), -175, false, "TAP A CRATE", true)); });

    // Has no dialog: after the new nanobot's page closes, only the arrow at Done shows, until the
    // map view loads.
    AddTutorialStep(std::nullopt, TutorialTrigger::AFTER_NEW_NANOBOT_CLOSE, TutorialTrigger::LOAD_MAP_VIEW);
    AddRuntimeActionToLastStep([] {
        const ::RewardsView* rewards = Rewards();
        // The offset depends on the button's height: one 100 high gives 60 + 50 = 110. Without a
        // button the sum stays 60 and PointArrow gets a null target.
        engine::Object* done = rewards ? rewards->doneButton.Get() : nullptr;
        // The arrow's tip rests on the button's top edge, off its label.
        PointArrow(done, 60 + (done ? done->transform.sizeDelta().y / 2 : 0), true, "", true);
    });
}

void CollectAnimalsTutorial::AddLeaderChoiceSteps() {
    // The first step only points at the crates. The question has to wait for the choices to pop
    // out, as there are no leader cards to pulse before that.
    AddTutorialStep(std::nullopt, TutorialTrigger::START_TUTORIAL, TutorialTrigger::TAP_CRATE);
    AddRuntimeActionToLastStep([] {
        const ::RewardsView* rewards = Rewards();
        KeepOnOneLine(
            PointArrow(rewards ? rewards->cratesParent.Get() : nullptr, -466, false, "TAP A CRATE", true));
    });

    SetRelativePosition(anchor_.Get(), 0, -610);
    AddTutorialStep("Vudarar <b>LEADERS</b>! Which one do you want?",
                    TutorialTrigger::AFTER_TAP_CRATE_AND_CHOICES_POP_OUT, TutorialTrigger::TAP_ANIMAL);
    SetLastStepAsStory(false, std::nullopt);
    AddRuntimeActionToLastStep([] {
        const ::RewardsView* rewards = Rewards();
        // The crates are switched off while the leaders are on offer, and no later step of this
        // lesson switches them on again.
        if (engine::Object* crates = rewards ? rewards->cratesParent.Get() : nullptr)
            crates->SetActive(false);
        for (engine::Object* card : RevealedCards()) EffectsManager::Pulse(card, CHOICE_PULSE);
    });

    // Ends at once and exists only for its action, which runs after the tap and ends the pulses.
    // The cards are listed anew, so one destroyed by the choice is skipped.
    AddTutorialStep(std::nullopt, TutorialTrigger::AFTER_PREVIOUS, TutorialTrigger::IMMEDIATELY);
    AddRuntimeActionToLastStep([] {
        for (engine::Object* card : RevealedCards()) EffectsManager::StopPulse(card);
    });
}

void CollectAnimalsTutorial::AddLookAtBotSteps() {
    SetRelativePosition(anchor_.Get(), 0, -50);
    AddTutorialStep("Tap a bot to learn more about it", TutorialTrigger::AFTER_NEW_NANOBOT_CLOSE,
                    TutorialTrigger::TAP_ANIMAL);
    SetLastStepAsStory(false, std::nullopt);
    AddRuntimeActionToLastStep([this] {
        // Crates of spare parts only leave no bot to tap: "Done" stays.
        engine::Object* card = FirstBotCard();
        // Returning before ShowDoneButton(false) matters: with Done hidden and no bot to tap, the
        // player would have no way to go on.
        if (!card) return;
        PointArrow(card, 60, true, Tap, true);
        ShowDoneButton(false);
    });

    // Once a bot has been tapped, Done comes back, since the player needs it to leave for the map
    // this step waits for.
    AddTutorialStep(std::nullopt, TutorialTrigger::AFTER_PREVIOUS, TutorialTrigger::LOAD_MAP_VIEW);
    AddRuntimeActionToLastStep([this] { ShowDoneButton(true); });
}

void CollectAnimalsTutorial::AddLootStep() {
    SetRelativePosition(anchor_.Get(), 0, -100);
    AddTutorialStep("LOOT! This stuff can be used to UPGRADE nanobots.", TutorialTrigger::AFTER_LOOT_ANIMATE,
                    TutorialTrigger::TAP_ANYWHERE_TO_CLOSE);
    SetLastStepAsStory(false, std::nullopt);
    // Done as soon as the tip shows.
    AddRuntimeActionToLastStep([this] { MarkDone(id); });
}

void CollectAnimalsTutorial::ShowDoneButton(bool shown) {
    const ::RewardsView* rewards = Rewards();
    engine::Object* done = rewards ? rewards->doneButton.Get() : nullptr;
    // The handle is set only while the button is hidden, which is how CleanUp knows whether there
    // is anything to give back. Without a button, both cases leave it empty.
    if (done) done->SetActive(shown);
    hiddenDoneButton_ = shown ? nullptr : done;
}

void CollectAnimalsTutorial::CleanUp() {
    // Matters when the lesson is stopped between hiding Done and the step that shows it again.
    // After that step the handle is empty and nothing happens.
    if (engine::Object* done = hiddenDoneButton_.Get()) done->SetActive(true);
    hiddenDoneButton_.Reset();
}
