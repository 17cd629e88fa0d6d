/*
 * Carries a drag from press to judgement through one shared record: currentLine, with
 * clickedGridSquare as its growing end. A press opens the record, entering squares appends to it,
 * and the finger lifting, a full link, a blocker or leaving the state all lead to ProcessUp, which
 * hands the link over or rejects it. When the level delays the clear, the first ProcessUp keeps
 * the record and shows it, and a routine calls ProcessUp again after the wait. While
 * waitingForLinkClear is set, the pointer handlers return at once, so it must be lowered before
 * that second call.
 */
#include "game/battle/board/DrawMouseState.h"

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/board/BattleLessonHook.h"
#include "game/battle/board/ColorSquare.h"
#include "game/battle/board/DrawParticle.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/board/Grid.h"
#include "game/battle/board/GridSquare.h"
#include "game/battle/board/GridSquareAttachment.h"
#include "game/battle/board/LinkTestDisplay.h"
#include "game/battle/board/MouseManager.h"
#include "game/battle/board/NumberHighlight.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/LevelManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/EffectsManager.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/sequencing/AnimationManager.h"
#include "game/sequencing/Hook.h"
#include "game/sequencing/OptionalManager.h"

namespace {

// The per-level switches with their start values, for a scene without a battle engine.
const GameEngineLevelState& Switches() {
    // Static, so the returned reference stays valid when there is no battle engine.
    static const GameEngineLevelState defaults;
    GameEngine* battle = OptionalManager<GameEngine>();
    return battle ? static_cast<const GameEngineLevelState&>(*battle) : defaults;
}

float Now() {
    return engine::Time::realtimeSinceStartup();
}

DrawParticle* Trail() {
    GameEngine* battle = OptionalManager<GameEngine>();
    return battle ? battle->drawParticle.Get() : nullptr;
}

// The turn timer has not started and the turn's time is not over: the turn's first link is still to come.
bool BeforeTheTimer(const GameEngine* battle) {
    // Without a battle engine this is true, so HandOver tests the pointer as well before it calls
    // StartTurn.
    return !battle || (!battle->timerAction && !battle->timeDone);
}

void ShowFeedbackText(bool shown) {
    GameEngine* battle = OptionalManager<GameEngine>();
    if (engine::Text* text = battle ? battle->tutorialFeedbackText.Get() : nullptr)
        text->gameObject()->SetActive(shown);
}

// The group transparency of every board square, made when a square has none.
void SetBoardAlpha(float alpha) {
    Grid* grid = OptionalManager<Grid>();
    if (!grid) return;
    for (const engine::Handle<GridSquare>& handle : grid->gridSquares) {
        GridSquare* square = handle.Get();
        if (!square) continue;
        engine::Group* group = square->GetComponent<engine::Group>();
        if (!group) group = square->gameObject()->AddComponent<engine::Group>();
        group->SetAlpha(alpha);
    }
}

void AllNumberHighlightsSucceed() {
    GameEngine* battle = OptionalManager<GameEngine>();
    if (!battle) return;
    for (const engine::Handle<NumberHighlight>& marker : battle->numberHighlights)
        if (NumberHighlight* highlight = marker.Get()) highlight->Success();
}

bool AreOrthogonalNeighbours(const GridSquare& a, const GridSquare& b) {
    // The distances are summed: (2,3) to (3,3) gives 1 and is a step, (2,3) to (3,4) gives 2 and
    // is not, and a square against itself gives 0.
    return std::abs(a.state.col - b.state.col) + std::abs(a.state.row - b.state.row) == 1;
}

}  // namespace

// The glow and the jitter are left running here; ProcessUp stops them all at once when the link is
// released.
void DrawMouseState::Highlight(GridSquare& square) {
    if (EffectsManager* effects = OptionalManager<EffectsManager>())
        effects->Glow(square.transform().position(), square.state.color);
    ColorSquare* visual = square.visual();
    engine::Image* symbol = visual ? visual->bgImage.Get() : nullptr;
    if (symbol) EffectsManager::Jitter(symbol->gameObject());
}

void DrawMouseState::ProcessDown(engine::Object* object) {
    if (waitingForLinkClear) return;
    // A valid link made by this press must get its own hold; a flag left over from the last held
    // link would make ProcessUp skip it.
    startedWaitingForLinkClear = false;
    draggedDiagonally = false;

    GridSquare* square = object ? object->GetComponent<GridSquare>() : nullptr;
    if (!square || !square->CanLink()) {
        // A press that starts no link may still choose a target: an enemy under the finger becomes
        // the current one.
        if (Enemy* enemy = object ? object->GetComponent<Enemy>() : nullptr)
            if (LevelManager* levels = OptionalManager<LevelManager>()) levels->SetCurrentTarget(enemy, true);
        return;
    }

    GameEngine* battle = OptionalManager<GameEngine>();
    if (Switches().doNumberHighlighting) NumberHighlight::GetReady();
    if (battle && (battle->showingMistake || battle->showingMistakeLine)) battle->FinishShowingMistake(true);
    ShowFeedbackText(false);
    FlyingIconManager::DestroyKeptErrors();
    if (BattleLessonHook* lessons = Hook<BattleLessonHook>()) lessons->PointerDown();
    if (Grid* grid = OptionalManager<Grid>()) grid->HideHint();

    // Set before the trail plays, because DrawParticle::Play reads this square to place the main
    // trail at the start of the link.
    clickedGridSquare = square;
    currentLine = Line::Create();
    currentLine->AddGridSquareState(square->state);
    timeOfLastEnter = Now();

    if (DrawParticle* trail = Trail()) {
        // A trail can still be active here: Reject leaves it running when delayLinkClear is on.
        if (trail->active) trail->Stop();
        trail->Play();
    }
    Highlight(*square);
}

void DrawMouseState::ProcessEnter(engine::Object* object) {
    const GameEngineLevelState& switches = Switches();
    // Each pass adds at most one square; a square the finger skipped is filled in and the same enter is
    // handled again, until the entered square is reached, the link is full or a square cannot be used.
    for (;;) {
        // Read afresh in each pass, since taking a square moves the end of the link forward.
        GridSquare* end = clickedGridSquare.Get();
        if (waitingForLinkClear || !end || !currentLine) return;
        const size_t count = currentLine->gridSquareStates.size();
        // The link is full but its scheduled release has not run yet; entering anything now
        // releases it at once instead of adding a fifth square.
        if (count >= 4 && !switches.allowOverdraw) {
            ProcessUp(nullptr);
            return;
        }

        GridSquare* entered = object ? object->GetComponent<GridSquare>() : nullptr;
        if (entered) {
            // Dragging back over the link does nothing: a link is never shortened while it is drawn.
            if (currentLine->ContainsGridSquare(entered->state)) return;
            // Reached with four squares only when overdraw is allowed; such a link has no
            // automatic release, and entering an empty square ends it.
            if (count >= 4 && entered->state.color == ColorEnum::Empty) {
                ProcessUp(nullptr);
                return;
            }
            GridSquare* next = entered;
            if (!AreOrthogonalNeighbours(*end, *entered)) {
                // Column and row must both differ. From (2,3), entering (3,4) ends the link here,
                // while entering (4,3) lies on the same row and still has its gap filled in, even
                // with the diagonal assist off.
                if (switches.noDiagonalAssist && entered->state.col != end->state.col &&
                    entered->state.row != end->state.row) {
                    currentLine->AddGridSquareState(entered->state);
                    draggedDiagonally = true;
                    ScheduleRelease();
                    return;
                }
                // Takes one step towards the entered square; if that is not yet the entered
                // square, the loop comes round again from the new end.
                next = end->GetNeighborInDirectionOf(*entered);
            }
            // A square of a link (this one's, when a fill-in would cross it) is never taken.
            if (next && !next->line()) {
                // The end moves before anything below can release or loop, because the next pass
                // measures its step from this square.
                clickedGridSquare = next;
                currentLine->AddGridSquareState(next->state);
                timeOfLastEnter = Now();
                // A square of another colour joins the link without lighting up, so the player
                // sees that it does not match; poison lights up in a link of any colour.
                if (next->state.color == currentLine->color() || next->state.color == ColorEnum::Poison)
                    Highlight(*next);
                // A blocker ends the link at once, also one the finger skipped over: a fast drag must not
                // take a blocker into a link (the refill would then remove it without wearing it down).
                if (next->IsBlocker()) {
                    ColorSquare* visual = next->visual();
                    if (engine::Image* symbol = visual ? visual->bgImage.Get() : nullptr)
                        EffectsManager::FastPop(nullptr, symbol->gameObject());
                    ProcessUp(nullptr);
                    return;
                }
                if (next != entered) continue;
            }
        }
        // With overdraw allowed nothing is scheduled, and the link stays open past four squares
        // until something else releases it.
        if (currentLine->gridSquareStates.size() == 4 && !switches.allowOverdraw) ScheduleRelease();
        return;
    }
}

// Looks for the fourth square one step beyond the third. The direction comes from the last step
// alone, and the first square supplies the colour to match. With the second at (2,3) and the third
// at (3,3), the row is shared, so the column becomes 2 * 3 - 2 = 4 and the candidate is (4,3).
GridSquare* DrawMouseState::CompletingSquare() const {
    if (!currentLine || currentLine->gridSquareStates.size() != 3) return nullptr;
    if (Switches().noUnderdrawAssist) return nullptr;
    const GridSquareState& first = currentLine->gridSquareStates[0];
    const GridSquareState& second = currentLine->gridSquareStates[1];
    const GridSquareState& third = currentLine->gridSquareStates[2];
    // ProcessEnter releases a link as soon as it takes a blocker; without this test that release
    // could carry the link on past the blocker.
    if (third.color == ColorEnum::Blocker) return nullptr;
    // A pause of exactly half a second already counts as too long, and the three squares are then
    // judged as they stand.
    if (Now() - timeOfLastEnter >= UNDERDRAW_SECONDS) return nullptr;
    int col = third.col, row = third.row;
    if (second.row == third.row)
        col = 2 * third.col - second.col;
    else if (second.col == third.col)
        row = 2 * third.row - second.row;
    else
        return nullptr;
    Grid* grid = OptionalManager<Grid>();
    GridSquare* straightOn = grid ? grid->GetGridSquare(col, row) : nullptr;
    if (!straightOn || straightOn->state.color != first.color) return nullptr;
    // A square already in a link cannot complete this one; without this the release would be scheduled
    // again every frame until the half second is over.
    if (straightOn->line()) return nullptr;
    return straightOn;
}

// Judges the current link, unless it can first be completed or has to be held on screen. With no
// link it still runs to the end, so a turn whose time is over is stopped even then.
void DrawMouseState::ProcessUp(engine::Object*) {
    if (waitingForLinkClear) return;
    if (GridSquare* completing = CompletingSquare()) {
        // The square goes in as if the finger had entered it, so the usual checks apply. The link
        // then has four squares, and the next release no longer looks for a completing one.
        ProcessEnter(completing->gameObject());
        // The finger has already lifted, so no further pointer release will come; with overdraw
        // allowed ProcessEnter would not schedule one either.
        ScheduleRelease();
        return;
    }
    if (EffectsManager* effects = OptionalManager<EffectsManager>()) effects->StopAllGlows();
    EffectsManager::StopAllJitters();

    GameEngine* battle = OptionalManager<GameEngine>();
    if (LinePtr line = currentLine) {
        const bool valid = line->IsValid();
        const GameEngineLevelState& switches = Switches();
        // True on the first pass only: ShowDelayedLink sets startedWaitingForLinkClear, so the
        // pass after the wait goes on to HandOver. The early return keeps currentLine for that
        // second pass.
        if (valid && switches.delayLinkClear && !startedWaitingForLinkClear && switches.linkClearDelay > 0) {
            ShowDelayedLink();
            return;
        }
        // Let go of the link before its consequences run: they may switch states, which releases again.
        currentLine.reset();
        clickedGridSquare.Reset();
        if (valid)
            HandOver(line);
        else
            Reject(line);
    }
    currentLine.reset();
    clickedGridSquare.Reset();
    // Time that ran out during the drag ends the turn here, after the link has been judged, so a
    // valid last link still reaches the battle engine.
    if (battle && battle->timeDone) battle->StopTurn(false);
}

// A link being held on screen survives this, because ProcessUp returns at once during the wait;
// DropHeldLink is the way to let go of that one.
void DrawMouseState::LeaveState() {
    if (currentLine) ProcessUp(nullptr);
}

void DrawMouseState::ScheduleRelease() {
    if (MouseManager* mouse = OptionalManager<MouseManager>()) mouse->StartRoutine(MouseUpLater());
}

engine::Routine DrawMouseState::MouseUpLater() {
    co_await engine::NextFrame();
    ProcessUp(nullptr);
}

void DrawMouseState::ShowDelayedLink() {
    startedWaitingForLinkClear = true;
    GameEngine* battle = OptionalManager<GameEngine>();
    // The good link is drawn with the mistake display and no error; MouseUpAfterLinkClear finishes
    // that display after the wait.
    if (battle) battle->DrawMistakeLine(currentLine.get(), TeachError::NONE);

    if (engine::Text* text = battle ? battle->tutorialFeedbackText.Get() : nullptr) {
        const int matches = currentLine->GetMatches();
        // Two and three matches have their own praise; every other count gets the last text.
        text->SetText(matches == 2 ? "Good job!" : matches == 3 ? "3-of-a-Kind!" : "4-of-a-Kind!!!");
        text->gameObject()->SetActive(true);
        Grid* grid = OptionalManager<Grid>();
        // Centred under the board.
        if (grid)
            text->transform().SetPosition(
                {grid->gameObject()->transform.position().x, grid->FindLowestPos(-150, false), 0});
        EffectsManager::DialogPop(nullptr, text->gameObject(), {}, 1.08f, 1.05f);
    }

    // The board dims and the link's two ends stand out.
    SetBoardAlpha(HELD_BOARD_ALPHA);
    std::vector<GridSquare*> squares = currentLine->GetGridSquares();
    for (size_t i = 0; i < squares.size(); ++i) {
        if (!squares[i]) continue;
        const bool end = i == 0 || i + 1 == squares.size();
        if (engine::Group* group = squares[i]->GetComponent<engine::Group>())
            group->SetAlpha(end ? 1.0f : HELD_MIDDLE_ALPHA);
    }
    if (MouseManager* mouse = OptionalManager<MouseManager>())
        linkClearRoutine = mouse->StartRoutine(MouseUpAfterLinkClear());
}

// Does nothing unless a hold is running. The link is dropped without being judged, so it causes no
// refill, no blocker hits and no call to the battle engine.
void DrawMouseState::DropHeldLink() {
    if (!waitingForLinkClear) return;
    if (MouseManager* mouse = OptionalManager<MouseManager>()) mouse->StopRoutine(linkClearRoutine);
    linkClearRoutine = {};
    waitingForLinkClear = false;
    startedWaitingForLinkClear = false;
    ShowFeedbackText(false);
    currentLine.reset();
    clickedGridSquare.Reset();
}

engine::Routine DrawMouseState::MouseUpAfterLinkClear() {
    waitingForLinkClear = true;
    co_await engine::WaitForSeconds(Switches().linkClearDelay);
    linkClearRoutine = {};
    // Lowered before ProcessUp, which would otherwise return at once. startedWaitingForLinkClear
    // stays set, which keeps the link from being held a second time.
    waitingForLinkClear = false;
    GameEngine* battle = OptionalManager<GameEngine>();
    if (battle && battle->showingMistakeLine) battle->FinishShowingMistake(false);
    ShowFeedbackText(false);
    SetBoardAlpha(1);
    AllNumberHighlightsSucceed();
    // Judged again, and now handed over.
    ProcessUp(nullptr);
}

// Blocker hits and poison come before ClearAndRefill because they mark squares with replaceMe, and
// this refill is the one meant to replace them. The battle engine hears of the link last, when the
// board work has been started.
void DrawMouseState::HandOver(const LinePtr& line) {
    AllNumberHighlightsSucceed();
    if (DrawParticle* trail = Trail()) trail->Stop();
    GameEngine* battle = OptionalManager<GameEngine>();
    Grid* grid = OptionalManager<Grid>();
    // Tested before the turn starts, so this branch runs for the turn's first valid link; later
    // links find the timer already set.
    if (battle && BeforeTheTimer(battle)) {
        battle->StartTurn();
        if (grid) grid->ClearHint();
    }
    line->AddToGrid();
    if (LinkTestDisplay* strip = LessonLinkStrip()) strip->OnGoodLink(*line);
    if (Switches().doNumberHighlighting) NumberHighlight::GetReady();
    if (grid && grid->hasBlockers) HitBlockers(*line);
    FirePoison(*line);
    if (grid) grid->ClearAndRefill(0.1f);
    if (battle) battle->OnAddLine(line);
}

void DrawMouseState::Reject(const LinePtr& line) {
    if (!Switches().delayLinkClear)
        if (DrawParticle* trail = Trail()) trail->Stop();
    if (LinkTestDisplay* strip = LessonLinkStrip()) strip->OnBadLink();
    line->RemoveFromGrid();
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayEffect(audio->clipBadLink);
    if (Grid* grid = OptionalManager<Grid>()) grid->ShowHint();
    GameEngine* battle = OptionalManager<GameEngine>();
    // Until the turn's first valid link, a failed attempt goes back to the ready state; once the
    // timer runs, the draw state stays current for the next press.
    if (BeforeTheTimer(battle))
        if (MouseManager* mouse = OptionalManager<MouseManager>())
            mouse->ChangeState(&mouse->readyState, true);
}

// Hits are counted for each link square a blocker adjoins, not once per link. A blocker with two
// hits left that adjoins two squares of the link goes from 2 to 1 to 0 and breaks.
void DrawMouseState::HitBlockers(const Line& line) {
    for (GridSquare* square : line.GetGridSquares()) {
        if (!square) continue;
        for (GridSquare* neighbour : square->GetAdjacent()) {
            if (!neighbour->IsBlocker()) continue;
            GridSquareAttachment* badge = neighbour->attachment.Get();
            if (badge) {
                --badge->countsLeft;
                badge->RefreshUI();
            } else {
                engine::Log::Warning("the blocker on " + neighbour->key() +
                                     " has no badge; it breaks at once");
            }
            // A blocker without a badge has no count to wear down, so one hit is enough.
            if (!badge || badge->countsLeft < 1) {
                neighbour->ChangeColor(ColorEnum::None);
                neighbour->replaceMe = true;
            }
        }
    }
}

// Each poison symbol makes its own attack under a new root action, flying from its badge with the
// badge's damage. Without a badge it still flies, from the square itself and with damage 0.
void DrawMouseState::FirePoison(const Line& line) {
    Grid* grid = OptionalManager<Grid>();
    for (GridSquare* square : line.GetGridSquares()) {
        if (!square || square->state.color != ColorEnum::Poison) continue;
        GridSquareAttachment* badge = square->attachment.Get();
        if (!badge)
            engine::Log::Warning("the poison symbol on " + square->key() +
                                 " has no badge; it does no damage");
        const engine::Template symbol = Enemy::SymbolProjectile(
            ColorEnum::Poison, grid ? grid->CalculateGridSquareSize() : engine::Vec2{});
        const engine::Vec3 source = badge ? badge->transform().position() : square->transform().position();
        Enemy::DoAttack(AnimationManager::GetNewRootAction(), &symbol, source, badge ? badge->damage : 0,
                        ColorEnum::None, nullptr, 0);
        // Cleared after the shot has been set up, and marked for the refill that HandOver starts
        // next.
        square->ChangeColor(ColorEnum::None);
        square->replaceMe = true;
    }
}
