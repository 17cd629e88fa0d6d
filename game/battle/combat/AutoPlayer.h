// A player for maintainers' runs of the game (the app's --autoplay): whenever the board takes a link, it
// drags the link that powers the team most square by square through the pointer queue, one square every
// other frame, and lets go; otherwise it waits. It plays the battle only: the menus wait for a finger.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class BattleScene;
class GridSquare;

class AutoPlayer : public engine::Component {
public:
    engine::Handle<BattleScene> scene;
    // The links let go of so far.
    int linksDrawn = 0;

    // A link that completes a step of a shielded enemy's shield (four of a kind in a row, a column or a
    // block) when the board shows one; else a link that powers the heroes: of the hint search's links from
    // every square, the one with the most squares of a hero's colour; without any, the board's hint.
    // Empty when the board holds no link.
    static std::vector<GridSquare*> PickLink(const BattleScene& scene);
    // The links drawn in one turn, after which the player waits for the turn's time to run out. Each
    // link adds time to the turn (from level 5 on up to a second): a player drawing a link every half
    // second, as this one does, would otherwise never end a turn.
    static constexpr size_t LINKS_PER_TURN = 10;

    // Whether a finger draws a new link now: the board takes one (the first turn is ready, or a drawing
    // turn has no line yet, the turn runs and the level goes on), the turn has fewer than LINKS_PER_TURN
    // links (or the game clock stands still) and every shown square has landed on its cell. A square still
    // falling from a refill moves on under the finger aimed at it, which then draws through other squares
    // than the picked ones.
    static bool TakesLinks(const BattleScene& scene);

protected:
    void Update() override;

private:
    std::vector<engine::Handle<GridSquare>> link_;
    size_t next_ = 0;
    int wait_ = 0;
};
