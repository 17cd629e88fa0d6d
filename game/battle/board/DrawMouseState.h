// The draw state: turns one drag of the finger into a link. The press on a square starts the link, every
// square the finger enters extends it by one orthogonal step (squares the finger skipped are filled in),
// the link releases itself on the frame after it reaches four squares, and on release it is judged. A
// valid link joins the turn's links, starts the turn timer on the turn's first link, wears down the
// blockers beside it, fires its poison symbols at the wall, refills the board and goes to the battle
// engine; a rejected one is taken off the board with the bad-link sound.
//
// Two assists forgive sloppy drags: a diagonal move is taken through the square beside the end, and a
// straight three-square link released quickly gets its fourth square. Tutorials can switch both off,
// allow links past four squares, and hold a good link on screen for a moment before it clears.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/battle/board/Line.h"
#include "game/battle/board/MouseState.h"

class GridSquare;

class DrawMouseState : public MouseState {
public:
    // Seconds of real time after the last square within which a straight three-square link is completed.
    static constexpr float UNDERDRAW_SECONDS = 0.5f;
    // Transparency of the board, and of the link's middle squares, while a good link is held on screen.
    static constexpr float HELD_BOARD_ALPHA = 0.15f;
    static constexpr float HELD_MIDDLE_ALPHA = 0.25f;

    // The square at the current end of the link; none when no link is being drawn.
    engine::Handle<GridSquare> clickedGridSquare;
    // The link being drawn; none when none is.
    LinePtr currentLine;
    // A diagonal step was added while the diagonal assist is off; the link is then rejected.
    bool draggedDiagonally = false;
    // Real seconds since start-up when the last square was added.
    float timeOfLastEnter = 0;
    // The delayed clear of the current valid link has begun.
    bool startedWaitingForLinkClear = false;
    // The delay is running: every event is ignored.
    bool waitingForLinkClear = false;
    // The delayed clear while it runs (a routine on the dispatcher's object).
    engine::RoutineId linkClearRoutine;

    void ProcessDown(engine::Object* object) override;
    void ProcessEnter(engine::Object* object) override;
    // The argument is not used; other code calls it with none.
    void ProcessUp(engine::Object* object) override;
    // Releases a link still being drawn.
    void LeaveState() override;
    // The level is over: a good link held on screen is let go without reaching the board, and its
    // delayed clear stops.
    void DropHeldLink();

    // Releases on the next frame (a routine on the dispatcher's object).
    void ScheduleRelease();
    engine::Routine MouseUpLater();
    // Holds a good link for the level's link-clear delay, then hands it over.
    engine::Routine MouseUpAfterLinkClear();

private:
    // The release's underdraw assist: the square that completes a straight three-square link, or none.
    GridSquare* CompletingSquare() const;
    void ShowDelayedLink();
    void HandOver(const LinePtr& line);
    void Reject(const LinePtr& line);
    // Each blocker beside a square of the link loses one hit; one that runs out of hits is replaced.
    static void HitBlockers(const Line& line);
    // Each poison symbol in the link flies at the wall and its square is replaced.
    static void FirePoison(const Line& line);
    // A square taken into the link lights up.
    static void Highlight(GridSquare& square);
};
