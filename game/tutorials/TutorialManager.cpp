/*
 * Runs scripted lessons and story scenes as queues of steps, one step at a time. Scripts are kept
 * in maps keyed by level number, or in members for the menu lessons; StartTutorial makes one of
 * them current and fills its queue. Game events arrive through TriggerTutorialStep, which ends the
 * running step when its done trigger matches and starts the front step when its start trigger
 * matches. The script, step and dialog now in use are shared by nearly all methods, so
 * StartTutorial and StopTutorial are the way to change scripts. The rest picks menu lessons from
 * the player's record, counts mistakes and draws swipe hints.
 */
#include "game/tutorials/TutorialManager.h"
#include "game/tutorials/TutorialBattle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/core/Template.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/services/PublishingService.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/Surface.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/board/ColorEnum.h"
#include "game/battle/board/ColorEnumHelper.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/board/Grid.h"
#include "game/battle/board/GridSquare.h"
#include "game/battle/board/Line.h"
#include "game/battle/board/MouseManager.h"
#include "game/battle/combat/Hero.h"
#include "game/battle/combat/HeroManager.h"
#include "game/battle/combat/LevelData.h"
#include "game/content/CharacterData.h"
#include "game/content/GameDataManager.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MapView.h"
#include "game/menus/NavBar.h"
#include "game/player/MetricsManager.h"
#include "game/player/TimeManager.h"
#include "game/player/UserData.h"
#include "game/player/UserDataManager.h"
#include "game/player/UserHeroData.h"
#include "game/player/UserTeamData.h"
#include "game/presentation/Dialog.h"
#include "game/presentation/DialogManager.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/presentation/FocusArrow.h"
#include "game/presentation/PracticeLinksDialog.h"
#include "game/sequencing/AnimationManager.h"
#include "game/sequencing/OptionalManager.h"
#include "game/tutorials/BodiesButtonTutorial.h"
#include "game/tutorials/BombsTutorial.h"
#include "game/tutorials/CollectAnimalsTutorial.h"
#include "game/tutorials/DoubleAttackTutorial.h"
#include "game/tutorials/EditTeamTutorial.h"
#include "game/tutorials/EmptySpacesTutorial.h"
#include "game/tutorials/HelpButtonTutorial.h"
#include "game/tutorials/PlayTutorialLevelsTutorial.h"
#include "game/tutorials/ShieldTutorial.h"
#include "game/tutorials/StoryBody1_10.h"
#include "game/tutorials/StoryBody1_11.h"
#include "game/tutorials/StoryBody1_12.h"
#include "game/tutorials/StoryBody1_13.h"
#include "game/tutorials/StoryBody1_14.h"
#include "game/tutorials/StoryBody1_15.h"
#include "game/tutorials/StoryBody1_2.h"
#include "game/tutorials/StoryBody1_3.h"
#include "game/tutorials/StoryBody1_4.h"
#include "game/tutorials/StoryBody1_5.h"
#include "game/tutorials/StoryBody1_6.h"
#include "game/tutorials/StoryBody1_7.h"
#include "game/tutorials/StoryBody1_8.h"
#include "game/tutorials/StoryBody1_9.h"
#include "game/tutorials/StoryBody2_1.h"
#include "game/tutorials/StoryBody2_10.h"
#include "game/tutorials/StoryBody2_12.h"
#include "game/tutorials/StoryBody2_14.h"
#include "game/tutorials/StoryBody2_15.h"
#include "game/tutorials/StoryBody2_2.h"
#include "game/tutorials/StoryBody2_3.h"
#include "game/tutorials/StoryBody2_4.h"
#include "game/tutorials/StoryBody2_5.h"
#include "game/tutorials/StoryBody2_6.h"
#include "game/tutorials/StoryBody2_8.h"
#include "game/tutorials/StoryBody3_1.h"
#include "game/tutorials/StoryBody3_10.h"
#include "game/tutorials/StoryBody3_15.h"
#include "game/tutorials/StoryBody3_5.h"
#include "game/tutorials/StoryBody4_1.h"
#include "game/tutorials/StoryBody4_10.h"
#include "game/tutorials/StoryBody4_15.h"
#include "game/tutorials/StoryBody4_5.h"
#include "game/tutorials/StoryBody5_10.h"
#include "game/tutorials/StoryBody5_15.h"
#include "game/tutorials/StoryBody5_5.h"
#include "game/tutorials/StoryBody6_10.h"
#include "game/tutorials/StoryBody6_15.h"
#include "game/tutorials/StoryBody6_5.h"
#include "game/tutorials/StoryBody7_1.h"
#include "game/tutorials/StoryBody7_10.h"
#include "game/tutorials/StoryBody7_15.h"
#include "game/tutorials/StoryBody7_5.h"
#include "game/tutorials/Tutorial1.h"
#include "game/tutorials/Tutorial2.h"
#include "game/tutorials/Tutorial3.h"
#include "game/tutorials/Tutorial4.h"
#include "game/tutorials/Tutorial5.h"
#include "game/tutorials/Tutorial6.h"
#include "game/tutorials/UpgradeTutorial.h"

namespace {

using Icon = engine::PublishingService::IconSize;

// At most `count` characters of the text, never cutting one apart.
std::string FirstCharacters(const std::string& text, size_t count) {
    size_t end = 0;
    // Counts UTF-8 characters, not bytes: after each first byte the inner loop also takes the
    // continuation bytes, those of the form 10xxxxxx. With a count of 2, the bytes 6E C3 A9 21
    // give an end of 3, so the two-byte letter stays whole and the fourth byte is dropped. A
    // shorter text comes back unchanged.
    for (size_t taken = 0; end < text.size() && taken < count; ++taken) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    }
    return text.substr(0, end);
}

// Whether the main menu's battle view is active in the scene; without the menus' battle view, whether the
// board is.
bool GameViewShowing() {
    const MainMenu* menu = OptionalManager<MainMenu>();
    if (const GameView* view = menu ? menu->gameView.Get() : nullptr)
        return view->gameObject()->activeInHierarchy();
    Grid* grid = OptionalManager<Grid>();
    return grid && grid->gameObject()->activeInHierarchy();
}

// The share of the screen's width a widened dialog leaves free on each side.
constexpr float DIALOG_MARGIN = 0.02f;

// What a lesson's dialog in battle must not cover: the team's nanobots, which the lessons talk about,
// the arrows with their captions and what they point at, and the board while the step waits for a link
// on it; and had better not: the battle's buttons, and the board otherwise.
void AddBox(std::vector<engine::Rect>& boxes, const engine::Object* object) {
    // An object without an area on the screen adds nothing, so callers may pass on whatever they
    // find without checking it first.
    if (const engine::Rect box = Tutorial::ScreenBox(object); box.width > 0 && box.height > 0)
        boxes.push_back(box);
}

// The shown arrows' pictures and captions, and what they point at.
void AddArrows(std::vector<engine::Rect>& boxes) {
    for (FocusArrow* arrow : engine::Engine::Current().FindObjectsOfType<FocusArrow>()) {
        // Arrows already marked for destruction are still found by the search, but a dialog need
        // not make room for them.
        if (!arrow->gameObject()->activeInHierarchy() || arrow->gameObject()->isPendingDestroy()) continue;
        if (arrow->image && arrow->image->enabled()) AddBox(boxes, arrow->image->gameObject());
        if (arrow->captionPlate && arrow->captionPlate->enabled())
            AddBox(boxes, arrow->captionPlate->gameObject());
        AddBox(boxes, arrow->pointedAt.Get());
    }
}

// No group above the object lets a tap through to it.
bool TakesTaps(const engine::Object* object) {
    // The walk goes from the object up to the root. A group that lets taps through settles the
    // answer at once; one that ignores its parent groups ends the walk with yes, because groups
    // further up have no effect below it.
    for (; object; object = object->parent())
        if (const auto* group = object->GetComponent<engine::Group>()) {
            if (!group->blocksRaycasts()) return false;
            if (group->ignoreParentGroups()) return true;
        }
    return true;
}

// The buttons under `root` that take a tap now.
void AddButtons(std::vector<engine::Rect>& boxes, const engine::Object* root) {
    for (const engine::Button* button : root->GetComponentsInChildren<engine::Button>(false))
        if (button->isActiveAndEnabled() && button->IsInteractable() && TakesTaps(button->gameObject()))
            AddBox(boxes, button->gameObject());
}

// Sorts the battle's screen boxes into those a dialog must avoid and those it had better avoid.
// The board moves between the two: it is a must while the player has to draw a link, and a
// preference while a tap closes the step.
Dialog::ClearOf WhatLessonsPointAt(bool linksOnTheBoard) {
    Dialog::ClearOf clear;
    if (const Grid* grid = OptionalManager<Grid>()) {
        // The shown squares' box.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        // The corners start inside out, so the first shown square sets all four. Squares spanning
        // x 100 to 150 and 200 to 250 give one box from 100 to 250. If no square has a box, x1
        // stays below x0 and no board box is added.
        for (const engine::Handle<GridSquare>& square : grid->gridSquares)
            if (const engine::Rect box = Tutorial::ScreenBox(square ? square->gameObject() : nullptr);
                box.width > 0) {
                x0 = std::min(x0, box.x), y0 = std::min(y0, box.y);
                x1 = std::max(x1, box.x + box.width), y1 = std::max(y1, box.y + box.height);
            }
        if (x1 > x0) (linksOnTheBoard ? clear.must : clear.better).push_back({x0, y0, x1 - x0, y1 - y0});
    }
    if (const HeroManager* team = OptionalManager<HeroManager>())
        for (const engine::Handle<Hero>& hero : team->heroes)
            if (Hero* shown = hero.Get(); shown && shown->gameObject()->activeInHierarchy()) {
                // Its box in the row, and its picture, which stands taller than the box.
                AddBox(clear.must, shown->gameObject());
                AddBox(clear.must, TutorialBattle::PictureOf(shown));
            }
    AddArrows(clear.must);
    const MainMenu* menu = OptionalManager<MainMenu>();
    if (const GameView* view = menu ? menu->gameView.Get() : nullptr)
        AddButtons(clear.better, view->gameObject());
    return clear;
}

// A lesson dialog over a menu left in view stands clear of the arrows and what they point at, and covers
// the middles of as few of the menu's buttons as it can.
Dialog::ClearOf WhatMenuLessonsPointAt() {
    Dialog::ClearOf clear;
    clear.fewestOfTheBetter = true;
    AddArrows(clear.must);
    if (const MainMenu* menu = OptionalManager<MainMenu>()) {
        if (const engine::Component* view = menu->currentView.Get())
            AddButtons(clear.better, view->gameObject());
        if (const NavBar* bar = menu->navBar.Get()) AddButtons(clear.better, bar->gameObject());
    }
    // Each button shrinks to a 2 by 2 box at its centre, so a dialog that overlaps a button's edge
    // does not count as covering it. A button at x 100 with width 60 becomes a box at x 129 with
    // width 2.
    for (engine::Rect& box : clear.better)
        box = {box.x + box.width / 2 - 1, box.y + box.height / 2 - 1, 2, 2};
    return clear;
}

// The two ways a tap ends a step. The answer also decides whether the dialog can be closed,
// whether board input is suspended and whether the board must stay uncovered, so a new tap trigger
// has to be added here.
bool IsTapStep(TutorialTrigger doneTrigger) {
    return doneTrigger == TutorialTrigger::TAP_TO_CLOSE ||
           doneTrigger == TutorialTrigger::TAP_ANYWHERE_TO_CLOSE;
}

// A close button labelled with the player's reply grows sideways to hold the reply on one line, its
// right edge where the round button's was; a reply that fits keeps the round button.
void FitReplyButton(engine::Button& close, engine::Text& label) {
    constexpr float PADDING = 48;
    engine::Transform& button = close.transform();
    const float width = button.size().x;
    const float wanted = label.preferredSize(0) + PADDING;
    if (wanted <= width) return;
    // The button grows around its pivot, so it must move left by the part that grew to the right.
    // With width 60, wanted 160 and a pivot of 0.5, the right edge was 30 from the anchor; after
    // moving 50 left it is 80 from the new one, the same place.
    const engine::Vec2 at = button.anchoredPosition();
    button.SetSize({wanted, button.size().y});
    button.SetAnchoredPosition({at.x - (wanted - width) * (1 - button.pivot().x), at.y});
}

// The board picture's letters are the colours' one-letter codes, the heart's included; a space hides the
// square and any other character leaves it alone.
std::optional<ColorEnum> PictureColor(char letter) {
    const std::string code(1, letter);
    // The heart is matched against its own code first, so the result for it does not depend on
    // what CharToColorEnum makes of that letter.
    if (code == ColorEnumHelper::ColorEnumToChar(ColorEnum::Heart)) return ColorEnum::Heart;
    const ColorEnum color = ColorEnumHelper::CharToColorEnum(code);
    if (color == ColorEnum::None) return std::nullopt;
    return color;
}

// The square grows to the pulse size and back, then rests at its normal size.
void PulseSquare(GridSquare* square, float delay) {
    // Two yoyo loops are one way out and one way back, so the whole pulse takes twice
    // DRAG_PULSE_DURATION after the delay. The callback holds a handle instead of the pointer
    // because the square may be gone by the time the tween completes.
    engine::Transform& transform = square->gameObject()->transform;
    engine::Tweens::Scale(transform,
                          {TutorialManager::DRAG_PULSE_SCALE, TutorialManager::DRAG_PULSE_SCALE, 1},
                          TutorialManager::DRAG_PULSE_DURATION)
        ->SetLoops(2, engine::LoopType::Yoyo)
        ->SetDelay(delay)
        ->OnComplete([handle = engine::Handle<GridSquare>(square)] {
            if (GridSquare* pulsed = handle.Get()) pulsed->gameObject()->transform.SetLocalScale({1, 1, 1});
        });
}

}  // namespace

// Creates the menu lessons, which are held in members because CheckAndStartMetagameTutorial
// chooses them by the player's progress and not by a level number.
void TutorialManager::Awake() {
    playLevelsTutorial = std::make_shared<PlayTutorialLevelsTutorial>();
    collectTutorial = std::make_shared<CollectAnimalsTutorial>();
    editTeamtutorial = std::make_shared<EditTeamTutorial>();
    upgradeTutorial = std::make_shared<UpgradeTutorial>();
    bodiesButtonTutorial = std::make_shared<BodiesButtonTutorial>();
    // At creation, not at the first frame: a level may start in the frame the scene is made.
    RegisterScripts();
}

void TutorialManager::Start() {
    lastDialogPosition.reset();
}

void TutorialManager::RegisterScripts() {
    // The level tutorials and tips go into tutorialsByLevelNum under their level's number, the story
    // scripts in through RegisterStoryMoment.
    tutorialsByLevelNum[1] = std::make_shared<Tutorial1>();
    // Levels without an entry, such as 8, 12 and 13, have no lesson, and GetTutorial returns null
    // for them.
    tutorialsByLevelNum[2] = std::make_shared<Tutorial2>();
    tutorialsByLevelNum[3] = std::make_shared<Tutorial3>();
    tutorialsByLevelNum[4] = std::make_shared<Tutorial4>();
    tutorialsByLevelNum[5] = std::make_shared<Tutorial5>();
    tutorialsByLevelNum[6] = std::make_shared<Tutorial6>();
    tutorialsByLevelNum[7] = std::make_shared<BombsTutorial>();
    tutorialsByLevelNum[9] = std::make_shared<DoubleAttackTutorial>();
    tutorialsByLevelNum[10] = std::make_shared<EmptySpacesTutorial>();
    tutorialsByLevelNum[11] = std::make_shared<HelpButtonTutorial>();
    tutorialsByLevelNum[14] = std::make_shared<ShieldTutorial>();
    RegisterStories();
}

// Each call names a body and a level within it. Gaps are allowed: body 1 starts at level 2 and
// later bodies have a scene at a few levels, and CheckAndStartStoryMoment answers false for the
// rest.
void TutorialManager::RegisterStories() {
    RegisterStoryMoment(1, 2, std::make_shared<StoryBody1_2>());
    RegisterStoryMoment(1, 3, std::make_shared<StoryBody1_3>());
    RegisterStoryMoment(1, 4, std::make_shared<StoryBody1_4>());
    RegisterStoryMoment(1, 5, std::make_shared<StoryBody1_5>());
    RegisterStoryMoment(1, 6, std::make_shared<StoryBody1_6>());
    RegisterStoryMoment(1, 7, std::make_shared<StoryBody1_7>());
    RegisterStoryMoment(1, 8, std::make_shared<StoryBody1_8>());
    RegisterStoryMoment(1, 9, std::make_shared<StoryBody1_9>());
    RegisterStoryMoment(1, 10, std::make_shared<StoryBody1_10>());
    RegisterStoryMoment(1, 11, std::make_shared<StoryBody1_11>());
    RegisterStoryMoment(1, 12, std::make_shared<StoryBody1_12>());
    RegisterStoryMoment(1, 13, std::make_shared<StoryBody1_13>());
    RegisterStoryMoment(1, 14, std::make_shared<StoryBody1_14>());
    RegisterStoryMoment(1, 15, std::make_shared<StoryBody1_15>());
    RegisterStoryMoment(2, 1, std::make_shared<StoryBody2_1>());
    RegisterStoryMoment(2, 2, std::make_shared<StoryBody2_2>());
    RegisterStoryMoment(2, 3, std::make_shared<StoryBody2_3>());
    RegisterStoryMoment(2, 4, std::make_shared<StoryBody2_4>());
    RegisterStoryMoment(2, 5, std::make_shared<StoryBody2_5>());
    RegisterStoryMoment(2, 6, std::make_shared<StoryBody2_6>());
    RegisterStoryMoment(2, 8, std::make_shared<StoryBody2_8>());
    RegisterStoryMoment(2, 10, std::make_shared<StoryBody2_10>());
    RegisterStoryMoment(2, 12, std::make_shared<StoryBody2_12>());
    RegisterStoryMoment(2, 14, std::make_shared<StoryBody2_14>());
    RegisterStoryMoment(2, 15, std::make_shared<StoryBody2_15>());
    RegisterStoryMoment(3, 1, std::make_shared<StoryBody3_1>());
    RegisterStoryMoment(3, 5, std::make_shared<StoryBody3_5>());
    RegisterStoryMoment(3, 10, std::make_shared<StoryBody3_10>());
    RegisterStoryMoment(3, 15, std::make_shared<StoryBody3_15>());
    RegisterStoryMoment(4, 1, std::make_shared<StoryBody4_1>());
    RegisterStoryMoment(4, 5, std::make_shared<StoryBody4_5>());
    RegisterStoryMoment(4, 10, std::make_shared<StoryBody4_10>());
    RegisterStoryMoment(4, 15, std::make_shared<StoryBody4_15>());
    RegisterStoryMoment(5, 5, std::make_shared<StoryBody5_5>());
    RegisterStoryMoment(5, 10, std::make_shared<StoryBody5_10>());
    RegisterStoryMoment(5, 15, std::make_shared<StoryBody5_15>());
    RegisterStoryMoment(6, 5, std::make_shared<StoryBody6_5>());
    RegisterStoryMoment(6, 10, std::make_shared<StoryBody6_10>());
    RegisterStoryMoment(6, 15, std::make_shared<StoryBody6_15>());
    RegisterStoryMoment(7, 1, std::make_shared<StoryBody7_1>());
    RegisterStoryMoment(7, 5, std::make_shared<StoryBody7_5>());
    RegisterStoryMoment(7, 10, std::make_shared<StoryBody7_10>());
    RegisterStoryMoment(7, 15, std::make_shared<StoryBody7_15>());
}

void TutorialManager::RegisterStoryMoment(int body, int level, TutorialPtr script) {
    // Turns body and level into one running level number: levels of body 1 keep their own number,
    // and body 2 level 3 becomes LEVELS_PER_BODY + 3. The level must not exceed LEVELS_PER_BODY,
    // or it would land on a level of the next body. Registering the same pair again replaces the
    // earlier script.
    storyMomentsByLevelNum[(body - 1) * LEVELS_PER_BODY + level] = std::move(script);
}

Tutorial* TutorialManager::GetTutorial(int levelNum) const {
    // The map keeps ownership and the caller gets a plain pointer, valid as long as the entry is
    // not replaced. The same holds for the pointer kept in tutorial, so registering over a running
    // script would leave it dangling.
    auto found = tutorialsByLevelNum.find(levelNum);
    return found == tutorialsByLevelNum.end() ? nullptr : found->second.get();
}

Tutorial* TutorialManager::LessonOfLevel(const LevelData& level) const {
    // An event level gets no lesson here, even if its number matches one of the registered levels.
    return level.isEvent ? nullptr : GetTutorial(level.GetLevelNum(0));
}

void TutorialManager::LevelChosen(const LevelData& level) {
    // A replayed level's tutorial starts afresh.
    if (Tutorial* lesson = LessonOfLevel(level)) {
        // StartTutorial does nothing for the script that is already running, so without this stop
        // a replayed level would carry on in the middle of its old queue. A level without a lesson
        // leaves the running script alone.
        StopTutorial();
        StartTutorial(lesson);
    }
}

bool TutorialManager::CheckAndStartStoryMoment(int overallLevelNum) {
    auto found = storyMomentsByLevelNum.find(overallLevelNum);
    if (found == storyMomentsByLevelNum.end() || !found->second) return false;
    // True means that the level has a story script. It is returned even if that script was already
    // running or its setup left no steps, so it does not promise that a step is showing.
    StartTutorial(found->second.get());
    return true;
}

void TutorialManager::PreStartGame() {
    if (tutorial) tutorial->PreStartGame();
}

// ---- the step runner

void TutorialManager::TriggerTutorialStep(TutorialTrigger trigger) {
    // One event can both end a step and start the next. First a matching done trigger ends the
    // current step, and steps waiting for AFTER_PREVIOUS get their chance through the nested call.
    // If no step is running after that, the same trigger is tried on the front of the queue. Steps
    // start strictly in order: a trigger that matches a later step but not the front one is
    // ignored.
    if (!tutorial) return;
    if (currentStep && trigger == currentStep->doneTrigger) {
        EndCurrentStep();
        TriggerTutorialStep(TutorialTrigger::AFTER_PREVIOUS);
    }
    // The AFTER_PREVIOUS call above may have started a step or stopped the script.
    if (tutorial && !currentStep && !tutorial->tutorialSteps.empty() &&
        tutorial->tutorialSteps.front()->trigger == trigger)
        StartStep(tutorial->tutorialSteps.front());
    // The script ends once nothing runs and nothing waits. If the nested call has already stopped
    // it, tutorial is null and this is skipped.
    if (tutorial && !currentStep && tutorial->tutorialSteps.empty()) StopTutorial();
}

// Undoes what a step may have set up and leaves the script and its queue in place. It must be
// called with a step running, since it reads currentStep at once.
void TutorialManager::EndCurrentStep() {
    // The pause is lifted only if this step asked for it, so the end of another step does not
    // resume animations that were paused elsewhere.
    const bool pausedAnimations = currentStep->pauseAnimation;
    if (GameEngine* battle = OptionalManager<GameEngine>()) {
        // These board settings belong to a single step, so they are cleared here and the next step
        // starts from the plain rules.
        battle->growEndPoints = false;
        battle->allowOverdraw = false;
    }
    CloseCurrentDialog();
    FlyingIconManager::DestroyTrackedObjects();
    if (DialogManager* dialogs = OptionalManager<DialogManager>()) dialogs->RemoveRelayeredAboveBlur();
    ReleasePauseAndInput(pausedAnimations);
    currentStep.reset();
}

// Order matters here: the step becomes current before its dialog opens, because the dialog's close
// callback refers to it, and the dialog opens before runtimeAction, so the action can already
// change its text.
void TutorialManager::StartStep(const TutorialStepPtr& started) {
    // Held here: the step's own action may stop or replace its script, which drops the queue.
    const TutorialStepPtr step = started;
    // Kept to compare with after the action runs, when a different script may be the current one.
    Tutorial* script = tutorial;
    engine::Log::Debug(TutorialTriggerName(step->trigger));
    currentStep = step;
    // The counterpart is in OnStepDialogClosed, which sets the icon small again when this step's
    // dialog closes.
    if (step->ShowPelloranIcon) engine::PublishingService::Current().SetIconSize(Icon::Large);
    // The argument refers to the queue's own front element, which this erase shifts or removes, so
    // from here on the local copy must be used. A repeating step stays at the front and can start
    // again after it has ended.
    if (!step->repeats) script->tutorialSteps.erase(script->tutorialSteps.begin());
    if (step->content) OpenStepDialog(*step);
    // While a tap is expected, the board takes no input, so the closing tap cannot draw a link as
    // well. ReleasePauseAndInput gives the input back when the step or the script ends.
    if (IsTapStep(step->doneTrigger))
        if (MouseManager* mouse = OptionalManager<MouseManager>()) mouse->suspendInput = true;
    if (GameViewShowing()) ForceBoard(*step);
    LogStepMetric(*step);
    if (step->runtimeAction) {
        // Copied so that the function being run does not depend on the step's own field, which the
        // action could change.
        const std::function<void()> action = step->runtimeAction;
        action();
        // The action stopped or replaced the script, or ended its own step: what it left stays.
        if (tutorial != script || currentStep != step) return;
    }
    // Comes after the check above, so a step that was ended by its own action does not leave the
    // animations paused with nobody to release them.
    if (step->pauseAnimation)
        if (AnimationManager* animations = OptionalManager<AnimationManager>()) animations->paused = true;
    // Such a step ends in the same call that started it. The nested trigger finds it as the
    // current step, cleans up after it and goes on to a step waiting for AFTER_PREVIOUS.
    if (step->doneTrigger == TutorialTrigger::IMMEDIATELY) TriggerTutorialStep(TutorialTrigger::IMMEDIATELY);
}

// Builds the dialog for the step that has just become current. The step must have content, and
// currentStep must already point to it. The look is chosen first, then width, place, what to stay
// clear of and how taps are treated.
void TutorialManager::OpenStepDialog(const TutorialStep& step) {
    DialogManager* dialogs = OptionalManager<DialogManager>();
    if (!dialogs) return;
    const std::string& content = *step.content;
    const bool closable = IsTapStep(step.doneTrigger);
    // A weak reference, so an open dialog does not keep a finished step alive. The callback has to
    // cope with a step that is gone.
    std::weak_ptr<TutorialStep> owner = currentStep;
    DialogCallback onClose = [this, owner](Dialog*) { OnStepDialogClosed(owner); };

    Dialog* dialog = nullptr;
    const bool storyLook = step.story || step.speechBubble || step.leftSpeechBubble;
    // If a step sets more than one look, story wins over the speech bubble, and that over the left
    // one. A plain dialog gets the Okay button just for TAP_TO_CLOSE; with TAP_ANYWHERE_TO_CLOSE
    // it has no button and is closed by the tap handling enabled at the end.
    if (step.story)
        dialog = dialogs->ShowStory(content, step.dimBackground, closable, onClose);
    else if (step.speechBubble)
        dialog = dialogs->ShowSpeechBubble(content, step.dimBackground, closable, onClose);
    else if (step.leftSpeechBubble)
        dialog = dialogs->ShowLeftSpeechBubble(content, step.dimBackground, closable, onClose);
    else
        dialog = dialogs->ShowTutorial(std::nullopt, content,
                                       step.doneTrigger == TutorialTrigger::TAP_TO_CLOSE
                                           ? ButtonLabels(std::vector<std::string>{"Okay"})
                                           : ButtonLabels(std::nullopt),
                                       nullptr, false, onClose, 0);
    if (!dialog) return;
    currentDialog = dialog;
    // A speech bubble speaks for the nanobot a story shows on the flying layer: it draws above it.
    if (step.speechBubble || step.leftSpeechBubble) {
        // A surface of its own lets the bubble be sorted apart from the dialog layer. The
        // raycaster added below goes with it, so that what is drawn on this surface can still be
        // tapped.
        auto* surface = dialog->gameObject()->AddComponent<engine::Surface>();
        surface->SetOverrideSorting(true);
        surface->SetSortingLayerName(BUBBLE_LAYER);
        surface->SetSortingOrder(BUBBLE_SORTING_ORDER);
        dialog->gameObject()->AddComponent<engine::Raycaster>();
    }
    if (storyLook) {
        // Zero means that the step has no override, so a fully clear dimmer cannot be asked for
        // with this field.
        if (step.dimmerOpacityOverride != 0) dialogs->ChangeDimmerOpacity(step.dimmerOpacityOverride);
        if (step.closeButtonText)
            if (engine::Button* close = dialog->closeButton.Get())
                if (auto* label = close->gameObject()->GetComponentInChildren<engine::Text>(true)) {
                    label->SetText(*step.closeButtonText);
                    FitReplyButton(*close, *label);
                }
    }
    // The limit is worked out in screen units and turned back into the panel's own. On a screen
    // 1000 wide, 960 are usable; a box of 800 leaves room for 160, and if the panel's own width is
    // 400 the scale is 2, so at most 80 is added. A panel already too wide gets no extra, while a
    // negative extraWidth still narrows it.
    if (step.extraWidth != 0) {
        // Wider, but never wider than the screen less a margin on each side.
        float extra = step.extraWidth;
        if (engine::Object* panel = dialog->mainParent.Get()) {
            const engine::Rect box = Tutorial::ScreenBox(panel);
            const float scale = box.width / std::max(1.0f, panel->transform.sizeDelta().x);
            const float room = engine::Screen::Current().size().x * (1 - 2 * DIALOG_MARGIN) - box.width;
            if (scale > 0) extra = std::min(extra, std::max(0.0f, room / scale));
        }
        // The panel and its text change by the same amount, so the padding between them stays as
        // it was.
        for (engine::Object* part :
             {dialog->mainParent.Get(), dialog->contentText ? dialog->contentText->gameObject() : nullptr})
            if (part) part->transform.SetSizeDelta(part->transform.sizeDelta() + engine::Vec2{extra, 0});
    }
    dialog->noAutoDestroy = true;
    dialog->HideMask();

    // Plain dialogs glide from one to the next; story and bubble dialogs show where they are.
    if (storyLook || content.empty()) lastDialogPosition.reset();
    engine::Vec3 position{step.position.x, step.position.y, 0};
    // A live target takes priority over the fixed position; if the target is gone, the step falls
    // back to position.
    if (const engine::Object* beside = step.relativeTarget.Get())
        position = Tutorial::WorldPointBeside(beside, step.relativeOffset.x, step.relativeOffset.y);
    // The target may lie at another depth, so z is dropped after either way of choosing the place.
    position.z = 0;
    // A lesson's dialog in battle stands clear of what the lesson points at; a bubble speaks beside its
    // nanobot as placed.
    if (GameViewShowing() && !step.speechBubble && !step.leftSpeechBubble)
        dialog->keepClearOf = [linksOnTheBoard = !IsTapStep(step.doneTrigger)] {
            // Handed over as a function, so the boxes are measured at the time of the call and
            // arrows or nanobots that have moved since are taken where they are.
            return WhatLessonsPointAt(linksOnTheBoard);
        };
    else if (step.clearOfTheMenu)
        dialog->keepClearOf = [] { return WhatMenuLessonsPointAt(); };
    dialog->Reposition(position, lastDialogPosition);
    if (!storyLook && !content.empty()) lastDialogPosition = position;
    // A dialog that no tap closes only tells: the taps on it go to what lies under it (a battle's help
    // button, the wall's status), as the player saw them before it came.
    if (!closable)
        if (engine::Object* panel = dialog->mainParent.Get())
            if (auto* group = panel->GetComponent<engine::Group>()) group->SetBlocksRaycasts(false);
    // Anywhere: around the dialog and on it.
    if (step.doneTrigger == TutorialTrigger::TAP_ANYWHERE_TO_CLOSE) {
        dialog->EnableFullscreenClose();
        dialog->EnableTapToClose();
    }
}

// Closing a dialog moves the script on only if the current step ends with a tap. The step's own
// done trigger is passed on, so both tap triggers work through the same path. For other steps the
// dialog goes and the step keeps waiting for its event.
void TutorialManager::OnStepDialogClosed(const std::weak_ptr<TutorialStep>& owner) {
    if (TutorialStepPtr step = owner.lock(); step && step->ShowPelloranIcon)
        engine::PublishingService::Current().SetIconSize(Icon::Small);
    if (!currentStep) return;
    if (IsTapStep(currentStep->doneTrigger)) TriggerTutorialStep(currentStep->doneTrigger);
}

// Lays out the board as the step's picture shows it. Squares hidden by an earlier step are shown
// again first, so this has an effect even for a step without a picture.
void TutorialManager::ForceBoard(const TutorialStep& step) const {
    Grid* grid = OptionalManager<Grid>();
    if (!grid) return;
    if (engine::Object* hint = grid->hintLine.Get()) hint->SetActive(true);
    for (int line = 0; line < Grid::rows; ++line)
        for (int col = 0; col < Grid::cols; ++col) {
            // Picture lines run from the top; board rows count from the bottom.
            GridSquare* square = grid->GetGridSquare(col, Grid::rows - 1 - line);
            if (!square) continue;
            square->gameObject()->SetActive(true);
            // A picture may be smaller than the board. Squares beyond its lines or columns are
            // shown but keep their colour.
            if (!step.rows || line >= static_cast<int>(step.rows->size()) ||
                col >= static_cast<int>((*step.rows)[line].size()))
                continue;
            const char letter = (*step.rows)[line][col];
            if (letter == ' ')
                square->gameObject()->SetActive(false);
            else if (std::optional<ColorEnum> color = PictureColor(letter))
                square->ChangeColor(*color);
        }
    grid->UnGrowAll();
}

// Needs a current script. StartStep has already taken the step off the queue, so the number logged
// is the count of steps still to come: 0 for a last step, or one more if the step repeats and is
// still queued. The text is cut to 30 whole characters.
void TutorialManager::LogStepMetric(const TutorialStep& step) const {
    MetricsManager* metrics = OptionalManager<MetricsManager>();
    if (!metrics) return;
    metrics->LogUserMetric("Tutorial", static_cast<int>(tutorial->tutorialSteps.size()),
                           tutorial->id + tutorial->extraIDForMetrics,
                           step.content ? FirstCharacters(*step.content, 30) : "", false);
}

void TutorialManager::ReleasePauseAndInput(bool animations) {
    if (animations)
        if (AnimationManager* manager = OptionalManager<AnimationManager>()) manager->paused = false;
    // Input is given back on every call, whichever step suspended it; the animations are resumed
    // just on request.
    if (MouseManager* mouse = OptionalManager<MouseManager>()) mouse->suspendInput = false;
}

// Makes the script current and runs its first step if that one waits for START_TUTORIAL. A first
// step with another trigger leaves the script current with no step running until that event comes.
// Passing null just stops what is running.
void TutorialManager::StartTutorial(Tutorial* script) {
    if (script == tutorial) return;
    StopTutorial();
    if (!script) return;
    engine::Log::Debug("starting tutorial " + script->id);
    tutorial = script;
    // Reset comes before Setup so that steps or state left from an earlier run are not mixed with
    // the new ones. The script objects are reused, not created anew for each start.
    script->Reset();
    script->Setup();
    lastDialogPosition.reset();
    // A script whose setup yields no steps has nothing that could end it later, so it is stopped
    // here at once, which also runs its CleanUp.
    if (script->tutorialSteps.empty())
        StopTutorial();
    else
        TriggerTutorialStep(TutorialTrigger::START_TUTORIAL);
}

// May be called with no script running; the tracked icons, the dialog, the pause and the suspended
// input are cleared all the same.
void TutorialManager::StopTutorial() {
    FlyingIconManager::DestroyTrackedObjects();
    if (DialogManager* dialogs = OptionalManager<DialogManager>()) dialogs->RemoveRelayeredAboveBlur();
    CloseCurrentDialog();
    Tutorial* stopped = tutorial;
    if (stopped) engine::Log::Debug("stopping tutorial " + stopped->id);
    // The state is cleared before CleanUp, so a trigger raised from there finds no script and
    // cannot start another step of the one being stopped.
    tutorial = nullptr;
    currentStep.reset();
    if (stopped) stopped->CleanUp();
    // The step that might have paused the animations is already forgotten at this point, so they
    // are resumed without asking.
    ReleasePauseAndInput(true);
}

// ---- the menu tutorials

int64_t TutorialManager::Now() {
    TimeManager* clock = OptionalManager<TimeManager>();
    // Without a clock the time is 0, and the interval checks below calculate with that.
    return clock ? clock->UnixTimestamp(true) : 0;
}

bool TutorialManager::IsDone(const Tutorial* script) {
    const UserDataManager* users = OptionalManager<UserDataManager>();
    // Also false while no user record is loaded, so false does not prove that the lesson is still
    // open. The flag is built from the script's id, so changing an id would make finished lessons
    // count as new.
    return script && users && users->userData &&
           users->userData->HasFlag(UserData::USERFLAG_TUTORIAL_ + script->id);
}

// Called for the menu view now showing; it starts at most one lesson, the first that fits in the
// order below. An unfinished earlier lesson that fits therefore holds back the later ones.
void TutorialManager::CheckAndStartMetagameTutorial() {
    MainMenu* menu = OptionalManager<MainMenu>();
    UserDataManager* users = OptionalManager<UserDataManager>();
    const engine::Component* view = menu ? menu->currentView.Get() : nullptr;
    if (!view || !users || !users->userData) return;
    engine::Log::Debug("checking the menu tutorials");
    UserData& record = *users->userData;
    ::MapView* map = menu->mapView.Get();
    NavBar* nav = menu->navBar.Get();
    // Counted once, before any repair, so a bot given back below changes the decisions only at the
    // next call.
    const int completed = static_cast<int>(record.levelsCompleted.size());
    const int owned = static_cast<int>(record.heroes.size());
    const bool onMap = map && view == map;
    const bool onBodyPicker = menu->pickBodyView && view == menu->pickBodyView.Get();

    // The bar and the map are locked up front and released at the bottom. A branch that starts a
    // lesson and returns early leaves the lock on, apart from what it releases itself.
    if (nav) nav->HideAllForTutorial(true);
    if (map) map->blockPlaying = true;

    if (onMap && owned <= REPAIR_UP_TO_OWNED && completed >= owned) RepairLostReward(record, completed);

    // Past the level limit the lesson is marked as done without being played, and the checks below
    // go on in the same call.
    if ((onMap || onBodyPicker) && !IsDone(playLevelsTutorial.get())) {
        if (completed < NO_NAVBAR_UNTIL_AFTER_LEVEL) {
            if (map) map->blockPlaying = false;
            StartTutorial(playLevelsTutorial.get());
            return;
        }
        record.AddFlag(UserData::USERFLAG_TUTORIAL_ + playLevelsTutorial->id);
        users->SaveUser(true, false);
    }

    // The rewards of an event level do not start this lesson; it waits for those of an ordinary
    // level.
    const ::RewardsView* rewards = menu->rewardsView.Get();
    if (rewards && view == rewards &&
        !(rewards->justFinishedLevelData && rewards->justFinishedLevelData->isEvent) &&
        !IsDone(collectTutorial.get())) {
        StartTutorial(collectTutorial.get());
        return;
    }

    // Unlike the neighbouring checks, this one asks for no particular view. After everything was
    // hidden above, the team button alone is handled separately, since the lesson leads there.
    if (owned > EDIT_TEAM_AFTER_OWNED && !IsDone(editTeamtutorial.get())) {
        if (tutorial == editTeamtutorial.get()) return;
        if (nav) nav->HideForTutorial(nav->teamButtonTransform.Get(), false);
        StartTutorial(editTeamtutorial.get());
        return;
    }

    if (onMap && completed > BODIES_BUTTON_AFTER_LEVELS && !IsDone(bodiesButtonTutorial.get())) {
        map->blockPlaying = false;
        StartTutorial(bodiesButtonTutorial.get());
        return;
    }

    // The offer is a question, not a lesson, so there is no return here and the bar and map are
    // released as usual. It waits until no script is running, so the two do not compete for the
    // player.
    const ::ChangeTeamView* editor = menu->changeTeamView.Get();
    if (editor && editor->gameObject()->activeInHierarchy() && completed > UPGRADE_OFFER_IN_EDITOR_AFTER &&
        !IsDone(upgradeTutorial.get()) && Now() - timeOfLastUpgradeAsk > UPGRADE_ASK_INTERVAL && !tutorial &&
        record.FindUpgradeableAnimal())
        OfferUpgradeTutorial();

    if (nav) nav->HideAllForTutorial(false);
    if (map) map->blockPlaying = false;

    if (onMap && completed > BACKUP_REMINDER_AFTER_LEVELS &&
        !record.HasFlag(UserData::USERFLAG_BACKUP_REMINDER) && !tutorial) {
        // The flag is saved before the dialog is asked for, so the reminder is not repeated even
        // if the game closes while it is open.
        record.AddFlag(UserData::USERFLAG_BACKUP_REMINDER);
        users->SaveUser(true, false);
        if (DialogManager* dialogs = OptionalManager<DialogManager>()) dialogs->CheckAndShowBackupDialog();
    }
}

void TutorialManager::RepairLostReward(UserData& record, int completed) {
    // Only a level tutorial that deals reward bots says what was lost.
    const Tutorial* lesson = GetTutorial(completed);
    if (!lesson || !lesson->setRewardAnimals || lesson->setRewardAnimals->empty()) {
        engine::Log::Debug("no reward to repair after " + std::to_string(completed) + " levels");
        return;
    }
    // Just the first reward bot of the lesson is checked and given back.
    const std::string& bot = lesson->setRewardAnimals->front();
    // Another bot went missing, not the reward: there is nothing this repair gives back.
    if (record.HasHero(bot)) {
        engine::Log::Debug("the reward " + bot + " of level " + std::to_string(completed) + " is owned");
        return;
    }
    const GameDataManager* content = OptionalManager<GameDataManager>();
    const CharacterData* character = content ? content->gameData.FindCharacterData(bot) : nullptr;
    // Checked before anything in the record changes, so a bot the content does not know cannot end
    // up in the player's collection.
    if (!character || !character->templateData) {
        engine::Log::Warning("the lost reward " + bot + " is not in the content; nothing is repaired");
        return;
    }
    engine::Log::Warning("repairing the lost reward " + bot + " of level " + std::to_string(completed));
    record.AddHero(std::make_shared<UserHeroData>(bot));
    // The experience of the completed levels is what the player has at least; more stays.
    int32_t earned = 0;
    // With 3 levels completed, the sum is the experience of levels 1, 2 and 3. It acts as a lower
    // bound, so running the repair cannot take experience away.
    for (int levelNum = 1; levelNum <= completed; ++levelNum) earned += LevelData::GetLevelXP(levelNum);
    record.xp = std::max(record.xp, earned);
    // Also a lower bound: each completed level lowers the guaranteed amount by one, and a player
    // who has more keeps it.
    record.currentWrenches = std::max(record.currentWrenches, REPAIR_WRENCHES - completed);
    if (UserDataManager* users = OptionalManager<UserDataManager>()) users->SaveUser(true, false);
}

void TutorialManager::OfferUpgradeTutorial() {
    DialogManager* dialogs = OptionalManager<DialogManager>();
    if (!dialogs) return;
    // The time is noted when the question is shown, not when it is answered, so choosing Later
    // also starts the waiting interval.
    timeOfLastUpgradeAsk = static_cast<int32_t>(Now());
    dialogs->ShowSmall(
        UPGRADE_OFFER_TEXT, {"Later", "Yes"}, "", false, true,
        [](Dialog* dialog) {
            // The labels are numbered from 0, so 1 is Yes. The manager is looked up again instead
            // of captured, so an answer that comes after it has gone does nothing.
            if (!dialog || dialog->buttonClicked != 1) return;
            if (TutorialManager* tutorials = OptionalManager<TutorialManager>())
                tutorials->StartTutorial(tutorials->upgradeTutorial.get());
        },
        false);
}

// Tells whether to suggest an upgrade for this team, and has a side effect: a true answer starts
// the interval that OfferUpgradeTutorial shares. Asking again right away gives false, so the
// caller should ask when it is ready to show the prompt.
bool TutorialManager::ShouldPromptUpgrade(int teamIndex) {
    const int64_t now = Now();
    const UserDataManager* users = OptionalManager<UserDataManager>();
    if (!users || !users->userData) return false;
    const UserData& record = *users->userData;
    if (now - timeOfLastUpgradeAsk <= UPGRADE_ASK_INTERVAL ||
        static_cast<int>(record.levelsCompleted.size()) < UPGRADE_PROMPT_FROM_LEVELS || tutorial ||
        IsDone(upgradeTutorial.get()))
        return false;
    // An index outside the list or an empty team slot means no prompt, and the interval is left
    // untouched.
    if (teamIndex < 0 || teamIndex >= static_cast<int>(record.teams.size()) || !record.teams[teamIndex])
        return false;
    for (const std::shared_ptr<UserHeroData>& hero : record.teams[teamIndex]->GetHeroes(record))
        if (hero && hero->CanLevelUp(record, false)) {
            timeOfLastUpgradeAsk = static_cast<int32_t>(now);
            return true;
        }
    return false;
}

void TutorialManager::CloseCurrentDialog() {
    // The handle is empty if the dialog has already gone, so calling this twice does no harm.
    if (Dialog* dialog = currentDialog.Get()) dialog->ManualDestroy();
    currentDialog.Reset();
}

void TutorialManager::SetCurrentDialogContentText(const std::string& content) {
    if (Dialog* dialog = currentDialog.Get()) dialog->SetContentText(content);
}

// ---- mistakes and hints

std::string TutorialManager::LessonTag() const {
    return tutorial ? tutorial->id + tutorial->extraIDForMetrics : "";
}

int TutorialManager::StepsLeft() const {
    return tutorial ? static_cast<int>(tutorial->tutorialSteps.size()) : 0;
}

// The request replaces the text of the open dialog, and the attempt still counts as a mistake. The
// empty error text keeps anything from floating over the line.
void TutorialManager::MoreMatchesAsked(Line* line, const std::string& request) {
    SetCurrentDialogContentText(request);
    HandleMistake(line, TeachError::NONE, "");
}

void TutorialManager::PointerDown() {
    // The manager looks up the action at each press, so it follows the current step and does
    // nothing between steps.
    if (tutorial && currentStep && currentStep->mouseDownAction) currentStep->mouseDownAction();
}

void TutorialManager::HandleMistake(Line* line, TeachError teachError, const std::string& errorText) {
    // The index is that of the line's last square, so for a line of 4 squares the text floats at
    // index 3.
    if (line && !errorText.empty())
        line->FloatErrorText(errorText, static_cast<int>(line->gridSquareStates.size()) - 1);
    TutorialStepPtr step = currentStep;
    if (!step) return;
    if (step->contentMistakeAction) {
        // This action runs at every mistake, while the one below runs once after several. If the
        // first ends or replaces the step, the count must not go to a step that is over or to the
        // next one.
        step->contentMistakeAction(teachError);
        // The action may have ended the step.
        if (currentStep != step) return;
    }
    if (step->multipleMistakeAction && teachError != TeachError::NO_TAP && step->allowedMistakes >= 0) {
        // The value before the decrement is compared, so allowedMistakes is the number of mistakes
        // let pass. With 2, the first two bring it to 1 and 0, and the third finds 0 and runs the
        // action. It is then -1, which the condition above shuts out, so the action runs once. A
        // negative start value turns it off, and NO_TAP does not count.
        int before = step->allowedMistakes--;
        if (before == 0) {
            engine::Log::Debug(std::to_string(step->allowedMistakes));
            step->multipleMistakeAction(teachError);
        }
    }
}

FocusArrow* TutorialManager::ShowDragTutorialLabelOnGrid(const std::vector<engine::Vec2>& cells,
                                                         bool showLabel, bool pointDown) {
    const Grid* grid = OptionalManager<Grid>();
    if (!grid || cells.empty()) return nullptr;
    // Cells are column and row held as floats, cut to whole numbers here and below. The first and
    // last cell also supply the squares that pulse; with one cell, both are the same square.
    auto squareAt = [grid](engine::Vec2 cell) {
        return grid->GetGridSquare(static_cast<int>(cell.x), static_cast<int>(cell.y));
    };
    std::vector<engine::Vec3> positions;
    for (engine::Vec2 cell : cells)
        positions.push_back(grid->LocalToGlobal(
            GridSquareState::CalculatePos(static_cast<int>(cell.x), static_cast<int>(cell.y))));
    return ShowDragTutorialLabel(positions, true, {0, 0}, showLabel, pointDown, squareAt(cells.front()),
                                 squareAt(cells.back()));
}

// Shows a finger that follows the positions in an endless loop and returns its arrow, or null if
// there is no flying layer, no position or no finger. The finger lives on that layer until
// something destroys it.
FocusArrow* TutorialManager::ShowDragTutorialLabel(const std::vector<engine::Vec3>& positions,
                                                   bool showParticles, engine::Vec2 particlesOffset,
                                                   bool showLabel, bool pointDown, GridSquare* startImage,
                                                   GridSquare* endImage) {
    FlyingIconManager* flying = OptionalManager<FlyingIconManager>();
    engine::Object* layer = flying ? flying->flyingIconsParent.Get() : nullptr;
    if (!layer || positions.empty()) return nullptr;
    FocusArrow* finger =
        FlyingIconManager::CreateDragFinger(layer, 0, 0, 0, true, pointDown, showLabel ? "Swipe" : "", true);
    if (!finger) return nullptr;
    engine::Object* object = finger->gameObject();
    auto* group = object->GetComponent<engine::Group>();
    if (!group) group = object->AddComponent<engine::Group>();
    // The finger starts invisible because the cycle begins with a fade in. Tweens already on its
    // transform are killed next, as they would pull against the moves set up below.
    group->SetAlpha(0);
    engine::Tweens::Kill(object->transform);
    object->transform.SetPosition(positions.front());

    const size_t n = positions.size();
    // The time is divided by the number of positions, but there is one move fewer. With 4
    // positions each move takes a quarter of DRAG_PATH_TIME and the path three quarters; with one
    // position there is no move and the path takes no time.
    const float moveDuration = DRAG_PATH_TIME / static_cast<float>(n);
    const float pathDuration = moveDuration * static_cast<float>(n - 1);

    // The trail is the finger's child, so it goes with the finger.
    engine::Handle<engine::ParticleSystem> trail;
    GameEngine* battle = OptionalManager<GameEngine>();
    if (showParticles && battle && !battle->tutorialPathDrawer.empty()) {
        engine::Object* drawer = engine::Instantiate(battle->tutorialPathDrawer, object);
        drawer->transform.SetLocalPosition({0, -particlesOffset.y, 0});
        if (auto* particles = drawer->GetComponentInChildren<engine::ParticleSystem>(true)) {
            // The duration and the lifetime cover the path and one fade, so the start of the trail
            // is still visible when the finger reaches the end.
            particles->main.duration = pathDuration + DRAG_FADE_DURATION;
            particles->main.startLifetime = pathDuration + DRAG_FADE_DURATION;
            particles->Play();
            trail = particles;
        }
    }

    // One cycle runs in this order: pulses and trail start, fade in, moves, fade out, trail
    // cleared, rest. The callbacks hold handles, since squares and particles can disappear while
    // the loop runs.
    engine::SequencePtr cycle = engine::Tweens::NewSequence();
    cycle->AppendCallback(
        [start = engine::Handle<GridSquare>(startImage), end = engine::Handle<GridSquare>(endImage), trail] {
            // A square the player has put into a link already does not pulse.
            if (GridSquare* square = start.Get(); square && !square->line()) PulseSquare(square, 0);
            if (GridSquare* square = end.Get(); square && !square->line()) {
                // The pulse swings back to the scale it began with, so the end square is set to
                // normal size first. Its delay makes it answer after the start square.
                square->gameObject()->transform.SetLocalScale({1, 1, 1});
                PulseSquare(square, DRAG_END_PULSE_DELAY);
            }
            if (engine::ParticleSystem* particles = trail.Get()) particles->Play();
        });
    cycle->Append(engine::UiTweens::GroupFade(*group, 1, DRAG_FADE_DURATION));
    for (size_t i = 1; i < n; ++i)
        cycle->Append(engine::Tweens::Move(object->transform, positions[i], moveDuration));
    cycle->Append(engine::UiTweens::GroupFade(*group, 0, DRAG_FADE_DURATION));
    // Done while the finger is invisible, so no trace of the old path remains when the next cycle
    // starts again at the first position.
    cycle->AppendCallback([trail] {
        if (engine::ParticleSystem* particles = trail.Get()) {
            particles->Stop();
            particles->Clear();
        }
    });
    cycle->AppendInterval(DRAG_REST_DURATION);
    // The loop has no end of its own. The target set below ties it to the finger's transform, so
    // it can be found and stopped through that.
    cycle->SetLoops(-1, engine::LoopType::Restart);
    cycle->SetTarget(engine::TweenTarget::Of(object->transform));
    return finger;
}

void TutorialManager::ShowPracticeLinksDialog(float yOffset) {
    GameEngine* battle = OptionalManager<GameEngine>();
    FlyingIconManager* flying = OptionalManager<FlyingIconManager>();
    const Grid* grid = OptionalManager<Grid>();
    engine::Object* layer = flying ? flying->flyingIconsParent.Get() : nullptr;
    // If something needed is missing, the method returns before hiding, so a panel already showing
    // stays.
    if (!battle || !layer || !grid || battle->practiceLinksDialogPrefab.empty()) return;
    // There is one panel: a second call replaces it.
    HidePracticeLinksDialog();
    engine::Object* panel = engine::Instantiate(battle->practiceLinksDialogPrefab, layer);
    panel->transform.SetPosition(Tutorial::WorldPointBeside(grid->gameObject(), 0, yOffset));
    // A surface with its own layer and order fixes where the panel is drawn, whatever else is on
    // the flying layer.
    auto* surface = panel->AddComponent<engine::Surface>();
    surface->SetOverrideSorting(true);
    surface->SetSortingLayerName(PRACTICE_SORTING_LAYER);
    surface->SetSortingOrder(PRACTICE_SORTING_ORDER);
    practiceLinksDialog = panel->GetComponent<PracticeLinksDialog>();
}

void TutorialManager::HidePracticeLinksDialog() {
    // The handle finds nothing if the panel is already gone, so hiding twice, or with none shown,
    // is harmless.
    if (PracticeLinksDialog* panel = practiceLinksDialog.Get()) engine::Object::Destroy(panel->gameObject());
    practiceLinksDialog.Reset();
}
