/*
 * Builds a tutorial as a list of steps and supplies the actions those steps run later.
 * AddTutorialStep copies the settings in force into each new step, so position, dimmer opacity and
 * the all-steps flags must be set before the steps they are meant for. The builders named for the
 * last step then change the newest one. Actions find the menus, dialogs and battle through
 * OptionalManager when they run, not when they are built, so each has to cope with a manager that
 * is absent.
 */
#include "game/tutorials/Tutorial.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/abilities/Ability.h"
#include "game/abilities/AbilityBar.h"
#include "game/abilities/AbilityUser.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/board/Grid.h"
#include "game/battle/combat/Hero.h"
#include "game/battle/combat/HeroManager.h"
#include "game/content/CharacterData.h"
#include "game/content/GameDataManager.h"
#include "game/menus/MainMenu.h"
#include "game/menus/NewscastView.h"
#include "game/player/UserData.h"
#include "game/player/UserDataManager.h"
#include "game/presentation/Dialog.h"
#include "game/presentation/DialogManager.h"
#include "game/presentation/EffectsManager.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/presentation/IconInText.h"
#include "game/sequencing/OptionalManager.h"
#include "game/tutorials/TutorialBattle.h"
#include "game/tutorials/TutorialManager.h"

// The middle of the screen, so a 1000 by 2000 screen gives (500, 1000). Without a running engine
// there is no screen to ask, and the origin stands in.
engine::Vec2 Tutorial::DefaultDialogPosition() {
    if (!engine::Engine::HasCurrent()) return {0, 0};
    return engine::Screen::Current().size() * 0.5f;
}

// Empties the list, which also restarts the step numbers that are counted from it. The relative
// target is dropped so that new steps do not follow an object chosen by an earlier setup.
void Tutorial::Reset() {
    tutorialSteps.clear();
    currentPosition = DefaultDialogPosition();
    relativeTarget.Reset();
}

// The other step builders come through here. The step is shared between the list and the caller,
// so changes made through the returned pointer reach the stored step.
TutorialStepPtr Tutorial::AddTutorialStep(const std::optional<std::string>& content, TutorialTrigger trigger,
                                          TutorialTrigger doneTrigger, bool pauseAnimation) {
    auto step = std::make_shared<TutorialStep>();
    step->content = content;
    step->trigger = trigger;
    step->doneTrigger = doneTrigger;
    step->pauseAnimation = pauseAnimation || addPauseAnimationToAllSteps;
    step->position = currentPosition;
    // The step follows the target only while currentPosition is still the target's point. If a
    // script has assigned another position since, or the target has moved, the two differ and the
    // step keeps the fixed position alone.
    if (relativeTarget && currentPosition == relativePosition()) {
        step->relativeTarget = relativeTarget;
        step->relativeOffset = relativeOffset;
    }
    step->dimmerOpacityOverride = dimmerOpacityOverride;
    tutorialSteps.push_back(step);
    // Setting the flag later does not reach steps already added;
    // AddContentTextMistakeActionToLastStep does the same for a single step.
    if (addContentMistakeActionToAllSteps) step->contentMistakeAction = ShowMistakeFeedback;
    return step;
}

TutorialStepPtr Tutorial::GetLastStep() const {
    if (tutorialSteps.empty()) {
        engine::Log::Error("Tutorial " + id + " has no step to change");
        return nullptr;
    }
    return tutorialSteps.back();
}

// Gives the builders a borrowed pointer to the newest step, which the list still owns. It is null
// when the list is empty, so each builder tests it; the builder's name goes into the log to show
// which call came too early.
TutorialStep* Tutorial::LastStepToChange(const char* builder) const {
    if (tutorialSteps.empty()) {
        engine::Log::Error(std::string(builder) + " in tutorial " + id + " before any step was added");
        return nullptr;
    }
    return tutorialSteps.back().get();
}

// The offset is added before the parent's transform is applied, so it is measured in the parent's
// space and not in world units. A target at local (0, 200) with offset (0, -500) hands (0, -300)
// to the parent. An object without a parent already has its local point in world space.
engine::Vec3 Tutorial::WorldPointBeside(const engine::Object* target, float xOffset, float yOffset) {
    const engine::Vec3 local = target->transform.localPosition() + engine::Vec3{xOffset, yOffset, 0};
    const engine::Object* space = target->parent();
    return space ? space->transform.TransformPoint(local) : local;
}

void Tutorial::SetRelativePosition(const engine::Object* target, float xOffset, float yOffset) {
    // A null target leaves the earlier target and position in force, so callers may pass a lookup
    // that found nothing.
    if (!target) return;
    relativeTarget = const_cast<engine::Object*>(target);
    relativeOffset = {xOffset, yOffset};
    // Target and offset must both be stored by now, because relativePosition reads them.
    currentPosition = relativePosition();
}

engine::Vec2 Tutorial::relativePosition() const {
    const engine::Object* target = relativeTarget.Get();
    // Once the target is gone the last known position is kept.
    if (!target) return currentPosition;
    const engine::Vec3 world = WorldPointBeside(target, relativeOffset.x, relativeOffset.y);
    return {world.x, world.y};
}

// Without a board the current position stays as it was.
void Tutorial::SetRelativeToBoard(float xOffset, float yOffset) {
    if (Grid* grid = OptionalManager<Grid>()) SetRelativePosition(grid->gameObject(), xOffset, yOffset);
}

void Tutorial::SetLastStepAsStory(bool dimBackground, const std::optional<std::string>& closeButtonText) {
    if (TutorialStep* step = LastStepToChange("SetLastStepAsStory")) {
        step->story = true;
        step->dimBackground = dimBackground;
        step->closeButtonText = closeButtonText;
    }
}

void Tutorial::KeepLastStepClearOfTheMenu() {
    if (TutorialStep* step = LastStepToChange("KeepLastStepClearOfTheMenu")) step->clearOfTheMenu = true;
}

void Tutorial::AddRowsToLastStep(std::vector<std::string> rows) {
    if (TutorialStep* step = LastStepToChange("AddRowsToLastStep")) step->rows = std::move(rows);
}

// Replaces whatever action the step has, including one set by a builder such as
// AddFullscreenStorySpeech. AddExtraRuntimeActionToLastStep keeps it.
void Tutorial::AddRuntimeActionToLastStep(std::function<void()> action) {
    if (TutorialStep* step = LastStepToChange("AddRuntimeActionToLastStep"))
        step->runtimeAction = std::move(action);
}

// Chains the action behind the one the step already has. Repeated calls nest, so after A, B and C
// are added they run in that order.
void Tutorial::AddExtraRuntimeActionToLastStep(std::function<void()> action) {
    TutorialStep* step = LastStepToChange("AddExtraRuntimeActionToLastStep");
    if (!step) return;
    // Moving the old action out is fine because both paths below assign runtimeAction again.
    std::function<void()> before = std::move(step->runtimeAction);
    // An empty std::function throws when called, so a step without an action takes the new one
    // directly, and the chain tests the new one before calling it.
    if (!before) {
        step->runtimeAction = std::move(action);
        return;
    }
    step->runtimeAction = [before = std::move(before), action = std::move(action)] {
        before();
        if (action) action();
    };
}

void Tutorial::AddMistakeActionToLastStep(std::vector<engine::Vec2> cells) {
    TutorialStep* step = LastStepToChange("AddMistakeActionToLastStep");
    if (!step) return;
    // The cells are stored in the action because it runs long after this call returns. The kind of
    // mistake is ignored, so every error shows the same drag hint.
    step->multipleMistakeAction = [cells = std::move(cells)](TeachError) {
        if (TutorialManager* tutorials = OptionalManager<TutorialManager>())
            tutorials->ShowDragTutorialLabelOnGrid(cells, false, false);
    };
}

void Tutorial::AddContentTextMistakeActionToLastStep() {
    if (TutorialStep* step = LastStepToChange("AddContentTextMistakeActionToLastStep"))
        step->contentMistakeAction = ShowMistakeFeedback;
}

namespace {

// Switches the main menu to the view of that template (the newscast, the full-screen story view, the map
// with no body given, the body-pick view or the final celebration); any other template switches nothing.
void SwitchMenuToView(const engine::Template& viewPrefab) {
    // Views are told apart by template name, and the first match in the chain below wins. A new
    // menu view needs its own branch here before a step can switch to it.
    const std::string& name = viewPrefab.name();
    MainMenu* menu = OptionalManager<MainMenu>();
    if (!menu) {
        engine::Log::Debug("a tutorial step switches to the view " + name + " without the menus");
        return;
    }
    if (name == menu->newscastViewPrefab.name())
        menu->NewscastView();
    else if (name == menu->fullscreenStoryViewPrefab.name())
        menu->FullscreenStoryView();
    else if (name == menu->mapViewPrefab.name())
        menu->MapView(nullptr, false, false);
    else if (name == menu->pickBodyViewPrefab.name())
        menu->PickBodyView();
    else if (name == menu->finalCelebrationViewPrefab.name())
        menu->FinalCelebrationView();
    else
        engine::Log::Warning("a tutorial step switches to the view " + name +
                             ", which the main menu does not switch to");
}

}  // namespace

// Replaces the step's action, so anything that must also run belongs in extraAction or in a later
// AddExtraRuntimeActionToLastStep.
void Tutorial::AddViewSwitchActionToLastStep(const engine::Template& viewPrefab,
                                             std::function<void()> extraAction) {
    TutorialStep* step = LastStepToChange("AddViewSwitchActionToLastStep");
    if (!step) return;
    // The template is captured by copy, so the action does not depend on the caller's reference
    // staying alive.
    step->runtimeAction = [viewPrefab, extraAction = std::move(extraAction)] {
        SwitchMenuToView(viewPrefab);
        if (extraAction) extraAction();
    };
}

// Builds the box from two opposite corners. The minimum and absolute difference keep the size from
// going negative when the corners come in reverse: (300, 500) and (100, 200) give a box at (100,
// 200), 200 wide and 300 high. A missing or inactive object yields a default box.
engine::Rect Tutorial::ScreenBox(const engine::Object* object) {
    if (!object || !object->activeInHierarchy()) return {};
    engine::Vec3 corners[4];
    object->transform.GetWorldCorners(corners);
    return {std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y),
            std::fabs(corners[2].x - corners[0].x), std::fabs(corners[2].y - corners[0].y)};
}

// Lifts the nanobot so that it stands on top of the full-screen speech panel instead of covering
// the words. It does nothing when that view is not on screen, as in stories told with ordinary
// dialogs.
void Tutorial::StandClearOfTheStorysWords(engine::Object& bot) {
    MainMenu* menu = OptionalManager<MainMenu>();
    const FullscreenStoryView* view = menu ? menu->fullscreenStoryView.Get() : nullptr;
    if (!view || !view->gameObject()->activeInHierarchy()) return;
    const engine::Text* words = nullptr;
    // If both texts are active, the right one is used because it comes last.
    for (const engine::Text* text : {view->normalText.Get(), view->rightText.Get()})
        if (text && text->gameObject()->activeInHierarchy()) words = text;
    // The text's parent is taken as the panel, so a change in that nesting changes what the
    // nanobot avoids.
    const engine::Object* panel = words ? words->gameObject()->parent() : nullptr;
    if (!panel) return;
    const engine::Rect speech = ScreenBox(panel);
    engine::Rect box = ScreenBox(&bot);
    // The comparisons are strict, so boxes that only touch do not overlap. A nanobot whose bottom
    // is at 400 on a panel whose top is at 400 stays where it is.
    const bool overlaps = box.x < speech.x + speech.width && speech.x < box.x + box.width &&
                          box.y < speech.y + speech.height && speech.y < box.y + box.height;
    // The height test also keeps the division below away from zero.
    if (!overlaps || box.height <= 0) return;
    // Standing on the panel's top edge; smaller when the room up to the screen's top is short.
    const float floor = speech.y + speech.height;
    const float room = engine::Screen::Current().size().y - floor;
    if (box.height > room) {
        // With 600 units of room and a nanobot 800 high, the factor is 0.75. Both sides shrink by
        // it, which keeps the picture's proportions.
        const float shrink = room / box.height;
        bot.transform.SetSizeDelta(bot.transform.sizeDelta() * shrink);
        // Measured again because resizing can move the bottom edge that the final shift is
        // computed from.
        box = ScreenBox(&bot);
    }
    const engine::Vec3 at = bot.transform.position();
    // Shifts by the distance from the nanobot's bottom to the panel's top: a bottom at 150 and a
    // top at 400 raise it by 250. x and z are kept.
    bot.transform.SetPosition({at.x, at.y + floor - box.y, at.z});
}

void Tutorial::AddShowNanobotActionToLastStep(const std::string& characterID, float sizeX, float sizeY,
                                              float localPosX, float localPosY) {
    // Added behind the existing action, so on a full-screen speech step the words are already
    // shown when the nanobot is fitted around them.
    AddExtraRuntimeActionToLastStep([characterID, sizeX, sizeY, localPosX, localPosY] {
        GameEngine* battle = OptionalManager<GameEngine>();
        FlyingIconManager* flying = OptionalManager<FlyingIconManager>();
        engine::Object* layer = flying ? flying->flyingIconsParent.Get() : nullptr;
        // Without a battle, a flying layer or a template the step goes on with no nanobot.
        if (!battle || !layer || battle->flyingHeroPrefab.empty()) return;
        engine::Object* bot = engine::Instantiate(battle->flyingHeroPrefab, layer);
        GameDataManager* content = OptionalManager<GameDataManager>();
        // An unknown character leaves the template's own picture in place.
        if (const CharacterData* character =
                content ? content->gameData.FindCharacterData(characterID) : nullptr)
            if (auto* image = bot->GetComponentInChildren<engine::Image>(true))
                image->SetSprite(character->image());
        bot->transform.SetSizeDelta({sizeX, sizeY});
        bot->transform.SetLocalPosition({localPosX, localPosY, 0});
        // Needs the final size and position, since it measures the nanobot's box on screen.
        StandClearOfTheStorysWords(*bot);
        if (DialogManager* dialogs = OptionalManager<DialogManager>()) dialogs->RelayerAboveBlur(bot, false);
    });
}

// The step's content is the message itself, and a tap closes it. It appears at the position in
// force when this is called.
void Tutorial::AddStoryDialog(const std::string& message, const std::optional<std::string>& okayMessage,
                              bool dimBackground, TutorialTrigger trigger) {
    AddTutorialStep(message, trigger, TutorialTrigger::TAP_ANYWHERE_TO_CLOSE);
    SetLastStepAsStory(dimBackground, okayMessage);
}

void Tutorial::AddSpeechBubbleDialog(const std::string& message,
                                     const std::optional<std::string>& okayMessage, bool dimBackground,
                                     TutorialTrigger trigger, bool left) {
    // AddTutorialStep always returns a step, so the pointer is used without a test. Exactly one of
    // the two bubble flags is set, according to left.
    TutorialStepPtr step = AddTutorialStep(message, trigger, TutorialTrigger::TAP_ANYWHERE_TO_CLOSE);
    step->dimBackground = dimBackground;
    step->closeButtonText = okayMessage;
    (left ? step->leftSpeechBubble : step->speechBubble) = true;
}

// For words shown by a menu view and not by a dialog: the step has no content, its action puts the
// words up, and the tap ends it.
void Tutorial::AddTapStep(TutorialTrigger trigger, std::function<void()> action) {
    AddTutorialStep(std::nullopt, trigger, TutorialTrigger::TAP_ANYWHERE_TO_CLOSE)->runtimeAction =
        std::move(action);
}

// Ends without waiting for the player, so a following AFTER_PREVIOUS step can begin directly. The
// view switches use it for that reason.
void Tutorial::AddImmediateStep(TutorialTrigger trigger, std::function<void()> action) {
    AddTutorialStep(std::nullopt, trigger, TutorialTrigger::IMMEDIATELY)->runtimeAction = std::move(action);
}

namespace {

// The main menu's newscast and full-screen story views, once made.
NewscastView* Newscast() {
    // The view is absent until the menu has made it, so a switch to the newscast has to come
    // before the speeches. Otherwise the step logs a warning and still waits for its tap.
    MainMenu* menu = OptionalManager<MainMenu>();
    NewscastView* view = menu ? menu->newscastView.Get() : nullptr;
    if (!view) engine::Log::Warning("Tutorial: a newscast step without the newscast view");
    return view;
}

FullscreenStoryView* FullscreenStory() {
    MainMenu* menu = OptionalManager<MainMenu>();
    FullscreenStoryView* view = menu ? menu->fullscreenStoryView.Get() : nullptr;
    if (!view) engine::Log::Warning("Tutorial: a story step without the full-screen story view");
    return view;
}

}  // namespace

// The message is copied into the action and the view is looked up only when the step runs, because
// it may not exist during Setup.
void Tutorial::AddNewsSpeech(const std::string& message, TutorialTrigger trigger) {
    AddTapStep(trigger, [message] {
        if (NewscastView* news = Newscast()) news->ShowSpeechBubble(message);
    });
}

void Tutorial::AddNewsInterviewee(const std::string& message, int index, TutorialTrigger trigger) {
    AddTapStep(trigger, [message, index] {
        if (NewscastView* news = Newscast()) news->ShowInterviewee(index, message);
    });
}

void Tutorial::AddFullscreenStorySpeech(const std::string& content, const std::string& buttonText,
                                        bool normal, FullscreenStoryView::BackgroundType backgroundType,
                                        TutorialTrigger trigger) {
    AddTapStep(trigger, [content, buttonText, normal, backgroundType] {
        if (FullscreenStoryView* story = FullscreenStory())
            story->Show(content, buttonText, normal, backgroundType);
    });
}

namespace {

// The action, then the extra action when there is one.
std::function<void()> Then(std::function<void()> action, std::function<void()> extraAction) {
    return [action = std::move(action), extraAction = std::move(extraAction)] {
        // Called without a test, so the first action must not be empty; the callers here pass a
        // lambda. The extra action may be nullptr.
        action();
        if (extraAction) extraAction();
    };
}

}  // namespace

void Tutorial::AddSwitchToNewscastView(std::function<void()> extraAction, const std::string& breakingNews,
                                       TutorialTrigger trigger) {
    AddImmediateStep(trigger, Then(
                                  [breakingNews] {
                                      MainMenu* menu = OptionalManager<MainMenu>();
                                      if (!menu) return;
                                      // The switch comes before the lookup of newscastView, since
                                      // the view may be made by it. Setting the text first could
                                      // miss it.
                                      menu->NewscastView();
                                      if (NewscastView* news = menu->newscastView.Get();
                                          news && news->breakingNewsText)
                                          news->breakingNewsText->SetText(breakingNews);
                                  },
                                  std::move(extraAction)));
}

// The extra action runs after the switch, and also when there is no menu to switch.
void Tutorial::AddSwitchToFullscreenStoryView(std::function<void()> extraAction, TutorialTrigger trigger) {
    AddImmediateStep(trigger, Then(
                                  [] {
                                      if (MainMenu* menu = OptionalManager<MainMenu>())
                                          menu->FullscreenStoryView();
                                  },
                                  std::move(extraAction)));
}

void Tutorial::AddSwitchToFinalCelebrationView(std::function<void()> extraAction, TutorialTrigger trigger) {
    AddImmediateStep(trigger, Then(
                                  [] {
                                      if (MainMenu* menu = OptionalManager<MainMenu>())
                                          menu->FinalCelebrationView();
                                  },
                                  std::move(extraAction)));
}

// The trigger is fixed to AFTER_PREVIOUS, so this step is meant to follow another one and not to
// open a tutorial.
void Tutorial::AddSwitchToMapStep() {
    AddImmediateStep(TutorialTrigger::AFTER_PREVIOUS, [] {
        if (MainMenu* menu = OptionalManager<MainMenu>()) menu->MapView(nullptr, false, false);
    });
}

void Tutorial::AddSwitchToBodiesViewStep() {
    AddImmediateStep(TutorialTrigger::AFTER_PREVIOUS, [] {
        if (MainMenu* menu = OptionalManager<MainMenu>()) menu->PickBodyView();
    });
}

// Records the tutorial as done and by default stops it. The done trigger is NONE, so the step does
// not end by itself; StopTutorial ends the whole script.
void Tutorial::AddSaveStep(const std::string& saveId, std::function<void()> extraAction,
                           bool noStopTutorial) {
    AddTutorialStep(std::nullopt, TutorialTrigger::AFTER_PREVIOUS, TutorialTrigger::NONE)->runtimeAction =
        [saveId, extraAction = std::move(extraAction), noStopTutorial] {
            // The flag is stored before the stop, so whatever reacts to the stop already finds the
            // tutorial done. The extra action comes last, after the stop when there is one.
            MarkDone(saveId);
            if (!noStopTutorial)
                if (TutorialManager* tutorials = OptionalManager<TutorialManager>())
                    tutorials->StopTutorial();
            if (extraAction) extraAction();
        };
}

// Runs the scheduler from within the script and does not stop it first, unlike
// StoryScript::HandOverAndStop.
void Tutorial::AddCheckAndStartTutorialStep() {
    AddTutorialStep(std::nullopt, TutorialTrigger::AFTER_PREVIOUS, TutorialTrigger::NONE)->runtimeAction =
        [] {
            if (TutorialManager* tutorials = OptionalManager<TutorialManager>())
                tutorials->CheckAndStartMetagameTutorial();
        };
}

// Each step waits for its own spawn, so 2 arrivals hold back the next step until the second wave
// is there. Zero or a negative count adds nothing.
void Tutorial::AddWaveArrivalSteps(int arrivals) {
    for (int i = 0; i < arrivals; ++i)
        AddTutorialStep(std::nullopt, TutorialTrigger::AFTER_SPAWN, TutorialTrigger::IMMEDIATELY);
}

// Adds two steps: a story dialog closed by a tap, then a tip that stays until a link is made. The
// action belongs to the tip, so the arrows appear only after the dialog has gone.
void Tutorial::AddLinkThroughSquaresSteps(TutorialTrigger trigger, const std::string& story,
                                          const std::string& tip, ColorEnum color) {
    AddStoryDialog(story, std::nullopt, true, trigger);
    AddTutorialStep(tip, TutorialTrigger::AFTER_PREVIOUS, TutorialTrigger::AFTER_LINK);
    AddRuntimeActionToLastStep([color] {
        TutorialBattle::HideHintLine();
        TutorialBattle::ArrowsAtSquares(color, SQUARE_ARROW_HEIGHT);
    });
}

void Tutorial::AddAbilitiesReminderSteps() {
    // This position stays in force after the call, so steps added later also stand beside the
    // board until another position is set.
    SetRelativeToBoard(0, ABILITIES_REMINDER_ABOVE_BOARD);
    AddTutorialStep(ABILITIES_REMINDER, TutorialTrigger::READY_TURN_WITH_ABILITY_CHARGED,
                    TutorialTrigger::VIEW_ABILITY);
    SetLastStepAsStory(false, std::nullopt);
    AddRowsToLastStep(HIDDEN_BOARD);
    AddRuntimeActionToLastStep([] {
        if (HeroManager* team = OptionalManager<HeroManager>())
            for (const engine::Handle<Hero>& member : team->heroes) {
                // A hero who is gone, or who has no ability user, ability or bar, is passed over
                // and the others still get their arrows.
                const auto* user = member ? member->GetComponent<AbilityUser>() : nullptr;
                const Ability* ability = user ? user->firstActiveAbility() : nullptr;
                AbilityBar* bar = user ? user->abilityBar.Get() : nullptr;
                // Nothing left to charge means the ability is ready: a hero who still needs 3 gets
                // no arrow, one at 0 does. Several heroes can be marked at once.
                if (ability && bar && ability->chargeNeeded() <= 0)
                    TutorialBattle::Arrow(bar->gameObject(), 0, -11, false, "Ability");
            }
        TutorialBattle::HideHintLine();
    });
    // Becomes the last step, so an action added after this call lands here, once the ability has
    // been viewed, and leaves the reminder's own action alone.
    AddTutorialStep(std::nullopt, TutorialTrigger::AFTER_PREVIOUS, TutorialTrigger::IMMEDIATELY);
}

std::optional<std::string> Tutorial::MistakeFeedbackText(TeachError teachError) {
    switch (teachError) {
        case TeachError::TOO_LONG:
        // Both lengths share one text, so a link of 3 symbols and one of 5 get the same advice.
        case TeachError::TOO_SHORT:
            return "Use exactly 4 symbols!";
        case TeachError::NO_MATCH:
            return "Those don't match!";
        case TeachError::NO_DIAGONALS:
            return "No diagonal moves!";
        case TeachError::NO_TAP:
            return "Draw a line!";
        // Listed without a default so that a compiler that checks enum switches can point out a
        // new error kind with no text. NONE has no feedback.
        case TeachError::NONE:
            break;
    }
    return std::nullopt;
}

// Shows the feedback label of the battle, and does nothing outside one.
void Tutorial::ShowMistakeFeedback(TeachError teachError) {
    GameEngine* battle = OptionalManager<GameEngine>();
    engine::Text* text = battle ? battle->tutorialFeedbackText.Get() : nullptr;
    if (!text) return;
    engine::Object* object = text->gameObject();
    object->SetActive(true);
    TutorialManager* tutorials = OptionalManager<TutorialManager>();
    const Dialog* dialog = tutorials ? tutorials->currentDialog.Get() : nullptr;
    const Grid* grid = OptionalManager<Grid>();
    // A visible dialog may take up the label's usual place, so the label moves below the board's
    // lowest row, centred on the board's x. In other cases it returns to its fixed anchored
    // position, which also undoes an earlier move.
    if (dialog && grid && dialog->gameObject()->activeInHierarchy())
        object->transform.SetPosition({grid->gameObject()->transform.position().x,
                                       grid->FindLowestPos(FEEDBACK_BELOW_LOWEST_ROW, false), 0});
    else
        object->transform.SetAnchoredPosition(FEEDBACK_ANCHORED_POSITION);
    // An error without feedback text leaves the label's present words, and the pop still plays.
    if (std::optional<std::string> feedback = MistakeFeedbackText(teachError)) text->SetText(*feedback);
    EffectsManager::DialogPop(nullptr, object, {}, DialogManager::DIALOG_POP_X, DialogManager::DIALOG_POP_Y);
}

FocusArrow* Tutorial::PointArrow(engine::Object* target, float yOffset, bool pointDown,
                                 const std::string& label, bool animated) {
    if (!target) return nullptr;
    // The last argument has the opposite sense of animated, hence the negation. A null target
    // returns null, so callers must test the arrow.
    return FlyingIconManager::CreateArrow(target, 0, 0, yOffset, true, pointDown, label, !animated);
}

void Tutorial::MarkDone(const std::string& saveId) {
    UserDataManager* users = OptionalManager<UserDataManager>();
    if (!users || !users->userData) return;
    // The key is the shared prefix followed by saveId, so changing an id makes players who
    // finished that tutorial count as new to it. The flag is set before SaveUser so that this save
    // contains it.
    users->userData->AddFlag(UserData::USERFLAG_TUTORIAL_ + saveId);
    users->SaveUser(true, false);
}

// Null when the dialog manager, its vignette or the button on it is absent, so callers must test
// it.
engine::Button* Tutorial::DimmerTapTarget() {
    DialogManager* dialogs = OptionalManager<DialogManager>();
    engine::Object* target = dialogs ? dialogs->vignetteEffect.Get() : nullptr;
    return target ? target->GetComponent<engine::Button>() : nullptr;
}

void Tutorial::PulseCurrentDialogIcons() {
    TutorialManager* tutorials = OptionalManager<TutorialManager>();
    Dialog* dialog = tutorials ? tutorials->currentDialog.Get() : nullptr;
    engine::Text* text = dialog ? dialog->contentText.Get() : nullptr;
    // Only text that carries an IconInText has icons to pulse; without a dialog or that component
    // the call has no effect.
    if (auto* icons = text ? text->GetComponent<IconInText>() : nullptr) icons->PulseIcons();
}
