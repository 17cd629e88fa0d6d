/*
 * Runs a first-battle lesson as a queue of 24 steps, from tracing a single link to fighting a
 * boss. The constructor and PreStartGame set the lesson's rules and switch off much of the battle;
 * Setup then queues steps whose actions switch parts back on as they are taught. Those actions run
 * when a step starts, long after Setup has returned, so they look up the battle, grid, timer and
 * panel at that moment and do nothing where one is absent. State passes between steps through
 * flags on the battle, static grid settings and the practice panel, so the order of the steps
 * matters.
 */
#include "game/tutorials/Tutorial1.h"

#include <cmath>

#include "engine/animator/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/board/Grid.h"
#include "game/battle/board/GridSquare.h"
#include "game/battle/board/NumberHighlight.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/battle/combat/Health.h"
#include "game/battle/combat/Hero.h"
#include "game/battle/combat/HeroManager.h"
#include "game/battle/combat/LevelManager.h"
#include "game/presentation/Dialog.h"
#include "game/presentation/EffectsManager.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/presentation/PracticeLinksDialog.h"
#include "game/sequencing/OptionalManager.h"
#include "game/sequencing/Timer.h"
#include "game/tutorials/TutorialBattle.h"
#include "game/tutorials/TutorialManager.h"

namespace {

using T = TutorialTrigger;
using Cells = std::vector<engine::Vec2>;

// Gives null when there is no manager; the helpers below test for that, so a step action can call
// them without a check of its own.
TutorialManager* Tutorials() {
    return OptionalManager<TutorialManager>();
}

// The dialog belongs to whichever step is current at the call. Don't keep the pointer across
// steps; ask again.
Dialog* StepDialog() {
    TutorialManager* tutorials = Tutorials();
    return tutorials ? tutorials->currentDialog.Get() : nullptr;
}

// Cells are (column, row) with row 0 at the bottom, while a step's row strings are listed from the
// top. On the four-row boards {0, 2} is therefore the first letter of the second string. Only the
// corners of a path need listing: {0, 2} to {3, 2} stands for four squares in a line.
void ShowDragHint(const Cells& cells, bool showLabel, bool pointDown) {
    if (TutorialManager* tutorials = Tutorials())
        tutorials->ShowDragTutorialLabelOnGrid(cells, showLabel, pointDown);
}

// Every square at its resting position at once: after a change of the row offset, or over a refill.
void PlaceSquaresAtRest() {
    Grid* grid = OptionalManager<Grid>();
    if (!grid) return;
    // A handle whose square is gone gives null and is skipped.
    for (const engine::Handle<GridSquare>& square : grid->gridSquares)
        if (GridSquare* resting = square.Get()) resting->RefreshPosition();
}

void HideAllHints() {
    if (Grid* grid = OptionalManager<Grid>()) grid->ManualHideAllHints();
}

// The lesson's switches of the link being drawn, on for the rest of the level.
void TeachWith(bool matchHighlighting, bool numberHighlighting) {
    // Only turns switches on; passing false leaves a switch as it is. Step 4's TeachWith(false,
    // true) therefore keeps the match highlighting that step 1 turned on.
    GameEngine* battle = TutorialBattle::Battle();
    if (!battle) return;
    battle->teachOnMistake = true;
    if (matchHighlighting) battle->doMatchHighlighting = true;
    if (numberHighlighting) battle->doNumberHighlighting = true;
}

void HidePracticePanel() {
    if (TutorialManager* tutorials = Tutorials()) tutorials->HidePracticeLinksDialog();
}

// Null until ShowPracticeLinksDialog has put a panel up, so step 6 asks for it only after showing
// it.
PracticeLinksDialog* PracticePanel() {
    TutorialManager* tutorials = Tutorials();
    return tutorials ? tutorials->practiceLinksDialog.Get() : nullptr;
}

void SetActive(const engine::Handle<engine::Object>& part, bool active) {
    if (engine::Object* object = part.Get()) object->SetActive(active);
}

}  // namespace

// These are set here and not in Setup because Reset, which runs before each Setup, keeps such
// fields. The mistake flag has to be on before the first step is appended, since it acts on steps
// as they are added.
Tutorial1::Tutorial1() {
    id = "Tutorial1";
    hideTeamSelection = true;
    addContentMistakeActionToAllSteps = true;
    setRewardAnimals = std::vector<std::string>{REWARD_BOT};
}

// The flags here are the lesson's starting point, and Setup depends on them: step 11 clears
// noHeroes, step 19 clears noEnemies, step 20 sets it again and step 24 clears supressHints. Setup
// turns none of the other flags set here back off.
void Tutorial1::PreStartGame() {
    GameEngine* battle = TutorialBattle::Battle();
    if (battle) {
        battle->hideRepairs = true;
        battle->supressHints = true;
        battle->noAbilities = true;
        battle->noEnemyAbilities = true;
        battle->noMultipleXP = true;
        battle->hideGridAtStart = true;
        battle->noWaveText = true;
        battle->noMultiAttack = true;
        battle->noBonus = true;
        battle->noWall = true;
        battle->noEnemies = true;
        battle->noHeroes = true;
        battle->keepErrorTextForLonger = true;
        battle->noUnderdrawAssist = true;
        battle->noDiagonalAssist = true;
        battle->delayLinkClear = true;
        battle->linkClearDelay = LINK_CLEAR_DELAY;
        battle->pauseOnError = true;
    }
    // Set even without a battle, and before the board is built. The layouts and hint cells in
    // Setup are written for four rows of four, so a change of size means rewriting them.
    Grid::rows = BOARD_SIZE;
    Grid::cols = BOARD_SIZE;
}

// Works on steps appended afterwards, so call it before AddStep. The offset holds until the next
// call: step 5 reuses the 300 set for step 4. A negative value, as for the practice steps, goes
// below the board's own position.
void Tutorial1::AboveBoard(float yOffset) {
    SetRelativeToBoard(0, yOffset);
}

// The rows are taken by value, so passing HIDDEN_BOARD copies it and the move below empties only
// the copy. With nullopt the step gets no rows of its own, which differs from HIDDEN_BOARD, whose
// blank rows hide the board.
void Tutorial1::AddStep(const std::optional<std::string>& content, TutorialTrigger trigger,
                        TutorialTrigger doneTrigger, std::optional<std::vector<std::string>> rows,
                        bool pauseAnimation) {
    AddTutorialStep(content, trigger, doneTrigger, pauseAnimation);
    // Acts on the last step of the queue, so it must directly follow the append above.
    if (rows) AddRowsToLastStep(std::move(*rows));
}

// Switches off the whole dialog object. Several steps use it as their mouseDownAction, and it
// finds the dialog when it runs, not when Setup assigns it.
void Tutorial1::HideDialog() {
    if (Dialog* dialog = StepDialog()) dialog->gameObject()->SetActive(false);
}

// Switches off only the dialog's main part and leaves its object active, unlike HideDialog. The
// practice steps use it so that their panel is the one that shows.
void Tutorial1::HideDialogPanel() {
    if (Dialog* dialog = StepDialog()) SetActive(dialog->mainParent, false);
}

// Moves the panel first, and only when the move is over changes the title, shows the new part and
// resizes. The rise is added to where the panel stands at the call, so the rises of steps 7 and 8
// add up.
void Tutorial1::GrowPracticePanel(float rise, const std::string& title, bool squares, float height) {
    PracticeLinksDialog* panel = PracticePanel();
    if (!panel) return;
    engine::Transform& place = panel->gameObject()->transform;
    // The panel may be removed before the move ends, as step 9 does when it hides it, so the
    // callback holds a handle and checks it.
    engine::Handle<PracticeLinksDialog> held(panel);
    // In the units of the layout the panel hangs in, as its size.
    engine::Tweens::LocalMove(place, place.localPosition() + engine::Vec3{0, rise, 0}, PRACTICE_MOVE_DURATION)
        ->OnComplete([held, title, squares, height] {
            PracticeLinksDialog* grown = held.Get();
            if (!grown) return;
            if (engine::Text* text = grown->titleText.Get()) text->SetText(title);
            // Turns one part on and never the other off, so the squares stay visible when step 8
            // adds the zigzags.
            SetActive(squares ? grown->squares : grown->zigs, true);
            engine::Tweens::SizeDelta(grown->gameObject()->transform, {PRACTICE_WIDTH, height},
                                      PRACTICE_MOVE_DURATION);
        });
}

// Restarts the first live enemy with health that outlasts one hit of the hero's plain damage. With
// a damage of 40 the boss gets 40 + BOSS_HEALTH_LEFT, and a hit of 40 leaves BOSS_HEALTH_LEFT.
// Returns the new health, or 0 when nothing was changed.
int Tutorial1::SetBossHealthForSuperAttack() {
    LevelManager* levels = OptionalManager<LevelManager>();
    const Hero* hero = TutorialBattle::FirstHero();
    if (!levels || !hero) return 0;
    for (const engine::Handle<Enemy>& member : levels->GetLiveEnemies()) {
        Enemy* boss = member.Get();
        if (!boss) continue;
        auto* health = boss->GetComponent<Health>();
        // Ends the search instead of trying the next enemy: only the first live one counts as the
        // boss.
        if (!health) return 0;
        // The hero's attack is its damage times its power, rounded up.
        const int maxHealth = hero->damage() + BOSS_HEALTH_LEFT;
        health->StartGame(nullptr, maxHealth);
        return maxHealth;
    }
    return 0;
}

// Shows the live enemies one after another, each on a sequence of its own. The callbacks run
// later, so they hold handles and check that the enemy still exists.
void Tutorial1::RevealEnemies() {
    LevelManager* levels = OptionalManager<LevelManager>();
    if (!levels) return;
    EffectsManager* effects = OptionalManager<EffectsManager>();
    const engine::MaterialPtr tint = effects ? effects->tintMaterial : nullptr;
    engine::Handle<Enemy> second;
    // Taken from the full list of enemies, not the live ones, so the arrow's target does not
    // depend on who is still alive. With fewer than two enemies the handle stays empty and no
    // arrow appears.
    if (levels->enemies.size() >= 2) second = levels->enemies[1];
    const std::vector<engine::Handle<Enemy>> live = levels->GetLiveEnemies();
    for (size_t i = 0; i < live.size(); ++i) {
        engine::Handle<Enemy> shown = live[i];
        engine::SequencePtr reveal = engine::Tweens::NewSequence();
        // The sequences start together, so the wait grows with the index: three enemies appear at
        // 0, 1 and 2 times the interval.
        reveal->AppendInterval(ENEMY_REVEAL_INTERVAL * static_cast<float>(i));
        reveal->AppendCallback([shown, tint] {
            Enemy* enemy = shown.Get();
            if (!enemy) return;
            if (engine::Animator* animator = enemy->animator.Get()) animator->speed = 1;
            enemy->SetShown(true);
            const GameCharacter* character = enemy->gameCharacter.Get();
            engine::Image* portrait = character ? character->image.Get() : nullptr;
            if (!portrait) return;
            // The tint at no strength shows the plain picture; without the tint the picture shows
            // through its own colour.
            portrait->SetMaterial(tint);
            portrait->SetColor(tint ? engine::Color{1, 1, 1, 0} : engine::Color::White());
        });
        // Only the first sequence carries the arrow, so one arrow appears for the whole group,
        // BADBOTS_ARROW_DELAY after the first enemy shows.
        if (i == 0)
            reveal->AppendInterval(BADBOTS_ARROW_DELAY)->AppendCallback([second] {
                if (Enemy* pointed = second.Get())
                    FlyingIconManager::CreateArrow(TutorialBattle::PictureOf(pointed), 0, 0, -160, true,
                                                   false, "Badbots", false);
            });
        // The reveal keeps its own time while the step holds the action trees.
        if (Enemy* enemy = shown.Get())
            reveal->SetTarget(engine::TweenTarget::Of(enemy->gameObject()->transform));
    }
}

void Tutorial1::Setup() {
    // The queue must start empty: GetLastStep and the builders that change a step work on its end,
    // and leftover steps would run before the lesson.
    tutorialSteps.clear();

    // 1: the first link, traced by the finger.
    AboveBoard(1000);
    AddStep("I'll show you how to power up your nanobot", T::START_GAME, T::AFTER_LINK,
            std::vector<std::string>{"    ", "lgpl", "    ", "    "});
    SetLastStepAsStory(false, std::nullopt);
    AddRuntimeActionToLastStep([] {
        TeachWith(false, false);
        if (Timer* timer = OptionalManager<Timer>()) timer->paused = true;
        ShowDragHint({{0, 2}, {3, 2}}, true, false);
        if (GameEngine* battle = TutorialBattle::Battle()) battle->doMatchHighlighting = true;
    });

    // 2: matching ends, with the ends grown; no feedback on mistakes.
    AboveBoard(300);
    AddStep("Link <b>MATCHING</b> symbols .cp.", T::AFTER_PREVIOUS, T::AFTER_LINK,
            std::vector<std::string>{"    ", "plgp", "    ", "    "});
    // The constructor's flag has already given this step the feedback action, so it has to be
    // cleared after the append.
    GetLastStep()->contentMistakeAction = nullptr;
    AddRuntimeActionToLastStep([] {
        PulseCurrentDialogIcons();
        ShowDragHint({{0, 2}, {3, 2}}, true, false);
        if (GameEngine* battle = TutorialBattle::Battle()) {
            battle->growEndPoints = true;
            battle->doMatchHighlighting = true;
        }
    });

    // 3: two rows, one of which is a link.
    AboveBoard(500);
    // The ends decide: the top row g p l r starts and ends differently, while the bottom row g l p
    // g matches. The mistake hint below therefore traces row 0.
    AddStep("Which one?", T::AFTER_PREVIOUS, T::AFTER_LINK,
            std::vector<std::string>{"gplr", "    ", "    ", "glpg"});
    AddRuntimeActionToLastStep([] {
        // The squares are put at rest before the "or" is placed at the grid's own position between
        // the two rows.
        PlaceSquaresAtRest();
        TeachWith(false, false);
        Grid* grid = OptionalManager<Grid>();
        if (!grid) return;
        if (engine::Object* orText =
                FlyingIconManager::CreateText(grid->gameObject()->transform.position(), "or", OR_FONT_SIZE)) {
            if (auto* text = orText->GetComponent<engine::Text>()) text->SetColor(engine::Color::White());
            FlyingIconManager::trackedObjects.emplace_back(orText);
        }
    });
    GetLastStep()->mouseDownAction = HideDialog;
    AddMistakeActionToLastStep({{0, 0}, {3, 0}});

    // 4: exactly four squares, counted while drawing.
    AboveBoard(300);
    // The board holds exactly four l squares. The hint's corners (0, 2), (2, 2) and (2, 1) cover
    // them: three along row 2, then one down.
    AddStep("Use exactly <b>4</b> symbols", T::AFTER_PREVIOUS, T::AFTER_LINK,
            std::vector<std::string>{"    ", "lll ", "  l ", "    "});
    AddRuntimeActionToLastStep([] {
        HideAllHints();
        TeachWith(false, true);
        NumberHighlight::GetReady();
    });
    GetLastStep()->mouseDownAction = HideDialog;
    AddMistakeActionToLastStep({{0, 2}, {2, 2}, {2, 1}});

    // 5: an L, with room to draw too far.
    AddStep("Can you link?", T::AFTER_PREVIOUS, T::AFTER_LINK,
            std::vector<std::string>{"    ", "  p ", "  p ", "ppp "});
    AddRuntimeActionToLastStep([] {
        HideAllHints();
        TeachWith(false, true);
        // Without this the player could not draw onto the fifth square and learn from it. Setup
        // does not turn it off again.
        if (GameEngine* battle = TutorialBattle::Battle()) battle->allowOverdraw = true;
    });
    GetLastStep()->mouseDownAction = HideDialog;
    AddMistakeActionToLastStep({{2, 2}, {2, 0}, {1, 0}});

    // 6 to 8: the practice panel shows the shapes of links; the step dialogs stay empty and hidden.
    AboveBoard(-350);
    AddStep("", T::AFTER_PREVIOUS, T::AFTER_LINK, std::vector<std::string>{"    ", "lrpl", "gprg", "    "});
    AddRuntimeActionToLastStep([] {
        TeachWith(true, true);
        HideDialogPanel();
        // The board is drawn one square higher for the rest of the level.
        Grid::rowOffset = 1;
        // The squares already stand at positions worked out with the old offset, so they must be
        // placed again after it changes.
        PlaceSquaresAtRest();
        TutorialManager* tutorials = Tutorials();
        if (!tutorials) return;
        tutorials->ShowPracticeLinksDialog(PRACTICE_ABOVE_BOARD);
        PracticeLinksDialog* panel = PracticePanel();
        if (!panel) return;
        if (engine::Text* title = panel->titleText.Get())
            title->SetText("<b>Tip: Look for straight lines...</b>");
        // Both parts start hidden, because GrowPracticePanel reveals them one at a time in steps 7
        // and 8.
        SetActive(panel->squares, false);
        SetActive(panel->zigs, false);
        panel->gameObject()->transform.SetSizeDelta({PRACTICE_WIDTH, PRACTICE_LINES_HEIGHT});
    });
    AddMistakeActionToLastStep({{0, 2}, {3, 2}});

    AddStep("", T::AFTER_PREVIOUS, T::AFTER_LINK, std::vector<std::string>{"    ", "gllp", "grrp", "    "});
    AddRuntimeActionToLastStep([] {
        GrowPracticePanel(PRACTICE_SQUARES_RISE, "<b>and squares...</b>", true, PRACTICE_SQUARES_HEIGHT);
        HideDialogPanel();
    });
    // The corners of a square: l at (1, 2), r at (1, 1), r at (2, 1), l at (2, 2), so the link
    // starts and ends on l.
    AddMistakeActionToLastStep({{1, 2}, {1, 1}, {2, 1}, {2, 2}});

    AddStep("", T::AFTER_PREVIOUS, T::AFTER_LINK, std::vector<std::string>{"    ", "plg ", "grp ", "lpl "});
    AddRuntimeActionToLastStep([] {
        GrowPracticePanel(PRACTICE_ZIGS_RISE, "<b>and L's or Zig-Zags</b>", false, PRACTICE_ZIGS_HEIGHT);
        HideDialogPanel();
    });
    // The path goes down column 1 and then right: l, r, p, and l at (2, 0), which makes an L.
    AddMistakeActionToLastStep({{1, 2}, {1, 0}, {2, 0}});

    // 9 and 10: on their own again.
    auto practiseAlone = [] {
        HidePracticePanel();
        TeachWith(true, true);
    };
    AboveBoard(300);
    AddStep("Can you link?", T::AFTER_PREVIOUS, T::AFTER_LINK,
            std::vector<std::string>{"    ", "    ", "lpgg", "pglp"});
    AddRuntimeActionToLastStep(practiseAlone);
    GetLastStep()->mouseDownAction = HideDialog;
    AddMistakeActionToLastStep({{0, 0}, {3, 0}});

    AddStep("Yes you can!", T::AFTER_PREVIOUS, T::AFTER_LINK,
            std::vector<std::string>{"    ", "    ", "gppr", "glrl"});
    AddRuntimeActionToLastStep(practiseAlone);
    GetLastStep()->mouseDownAction = HideDialog;
    AddMistakeActionToLastStep({{0, 1}, {1, 1}, {1, 0}, {0, 0}});

    // 11: the nanobot appears.
    AboveBoard(190);
    AddStep("Here's your nanobot", T::AFTER_PREVIOUS, T::TAP_ANYWHERE_TO_CLOSE, HIDDEN_BOARD);
    SetLastStepAsStory(false, std::nullopt);
    AddRuntimeActionToLastStep([] {
        HidePracticePanel();
        // PreStartGame kept heroes out of the battle; this lets them in before the hero's object
        // is made active.
        if (GameEngine* battle = TutorialBattle::Battle()) battle->noHeroes = false;
        Hero* hero = TutorialBattle::FirstHero();
        if (!hero) return;
        hero->gameObject()->SetActive(true);
        FlyingIconManager::CreateArrow(TutorialBattle::PictureOf(hero), 0, 0, 100, true, true, "Vudarar",
                                       false);
    });

    // 12 and 13: a link of its colour powers it.
    AboveBoard(782);
    AddStep("Your nanobot is blue (.cl.), so make a .cl. link to power it!", T::AFTER_PREVIOUS,
            T::AFTER_BLUE_LINK, std::vector<std::string>{"llgl", "pgpl", "glgg", "lppl"});
    GetLastStep()->extraWidth = 100;
    AddRuntimeActionToLastStep(PulseCurrentDialogIcons);
    AddMistakeActionToLastStep({{0, 0}, {3, 0}});
    // A step without text that only waits. Without it, step 14 would follow the blue link at once
    // instead of after the link's animation.
    AddStep(std::nullopt, T::AFTER_PREVIOUS, T::AFTER_LINK_ANIMATION, HIDDEN_BOARD);

    // 14 and 15: the badbots show, and the nanobot attacks.
    AboveBoard(280);
    AddStep("We found the <b>badbots</b>! Knock them out!", T::AFTER_PREVIOUS, T::TAP_ANYWHERE_TO_CLOSE,
            HIDDEN_BOARD, true);
    SetLastStepAsStory(false, std::nullopt);
    AddRuntimeActionToLastStep(RevealEnemies);
    AddStep(std::nullopt, T::AFTER_PREVIOUS, T::AFTER_HERO_ATTACK, HIDDEN_BOARD);
    AddRuntimeActionToLastStep([] {
        // Runs once the player has tapped step 14 away, so the turn moves on only after the
        // enemies have been introduced. The step then lasts until the hero has attacked.
        if (GameEngine* battle = TutorialBattle::Battle()) battle->StopTurn(false);
    });

    // 16 to 19: one badbot is left; a second blue link, and the badbots take their turn.
    AddStep("There's one badbot left. We need more power!", T::READY_TURN, T::TAP_ANYWHERE_TO_CLOSE,
            HIDDEN_BOARD);
    SetLastStepAsStory(false, std::nullopt);
    AboveBoard(782);
    AddStep("Your nanobot is blue (.cl.), so you need a .cl. link!", T::AFTER_PREVIOUS, T::AFTER_BLUE_LINK,
            std::vector<std::string>{"llgp", "pgpl", "glgg", "lppl"});
    AddRuntimeActionToLastStep(PulseCurrentDialogIcons);
    AddMistakeActionToLastStep({{0, 0}, {3, 0}});
    AddStep(std::nullopt, T::AFTER_PREVIOUS, T::AFTER_LINK_ANIMATION, HIDDEN_BOARD);
    AddStep(std::nullopt, T::AFTER_PREVIOUS, T::AFTER_HERO_ATTACK, HIDDEN_BOARD);
    AddRuntimeActionToLastStep([] {
        if (GameEngine* battle = TutorialBattle::Battle()) {
            // Must come before StopTurn, so that the enemies are already allowed when the turn
            // moves on.
            battle->noEnemies = false;
            battle->StopTurn(false);
        }
    });

    // 20 to 23: the boss, which never acts, and the super attack that leaves it a few points.
    AboveBoard(280);
    AddStep("Yikes! A <b>BOSS</b> badbot!", T::AFTER_SPAWN, T::TAP_ANYWHERE_TO_CLOSE,
            std::vector<std::string>{"    ", "    ", "    ", "    "});
    SetLastStepAsStory(false, std::nullopt);
    AddRuntimeActionToLastStep([] {
        // Puts back the switch step 19 cleared, so the boss stays passive for the rest of the
        // lesson.
        if (GameEngine* battle = TutorialBattle::Battle()) battle->noEnemies = true;
    });
    AboveBoard(385);
    AddStep("Link 4-of-a-kind for a <b>SUPER</b> attack", T::AFTER_PREVIOUS, T::AFTER_LINK,
            std::vector<std::string>{"    ", "    ", "pgll", "gllp"});
    GetLastStep()->extraWidth = 240;
    AddRuntimeActionToLastStep([] {
        // Four matching squares are now required, and later steps keep this. The only l squares on
        // the board form the hinted zigzag: (1, 0), (2, 0), (2, 1), (3, 1).
        if (GameEngine* battle = TutorialBattle::Battle()) battle->minMatches = 4;
        ShowDragHint({{1, 0}, {2, 0}, {2, 1}, {3, 1}}, true, true);
    });
    AboveBoard(190);
    AddStep("4-of-a-kind links are 10 times stronger!\n\n.cl..cl..cl..cl.", T::AFTER_LINK_ANIMATION,
            T::TAP_ANYWHERE_TO_CLOSE, std::vector<std::string>{"llgl", "lgll", "glpg", "llll"});
    SetLastStepAsStory(false, std::nullopt);
    // Separate from step 22 so that its action waits for the tap that closes the explanation. It
    // ends at once and has no rows, and neither has step 24, so step 22's layout is the last one
    // given.
    AddStep(std::nullopt, T::AFTER_PREVIOUS, T::IMMEDIATELY, std::nullopt);
    AddRuntimeActionToLastStep([] {
        // The health must be set before StopTurn lets the attack go ahead; otherwise the hit would
        // land on the boss's old health.
        SetBossHealthForSuperAttack();
        if (GameEngine* battle = TutorialBattle::Battle()) battle->StopTurn(false);
    });

    // 24: blue links until the boss falls; each one ends the turn.
    AboveBoard(780);
    AddStep("Make more .cl. links to knock out the boss!", T::READY_TURN, T::AFTER_BLUE_LINK, std::nullopt);
    // The action below runs again with each repeat. Its flags simply take the same values, while
    // the hint is searched for anew on the current board.
    GetLastStep()->repeats = true;
    AddRuntimeActionToLastStep([] {
        PulseCurrentDialogIcons();
        GameEngine* battle = TutorialBattle::Battle();
        if (battle) {
            battle->stopTurnAfterBlueLink = true;
            // Hints have been suppressed since PreStartGame, so this is cleared before the hint is
            // looked for and shown.
            battle->supressHints = false;
        }
        if (Grid* grid = OptionalManager<Grid>()) {
            grid->FindHint();
            grid->ShowHint();
        }
        if (Timer* timer = OptionalManager<Timer>()) timer->ClearActions();
    });
}
