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

    // A link that powers the heroes: of the hint search's links from every square, the one with the most
    // squares of a hero's colour; without any, the board's hint. Empty when the board holds no link.
    static std::vector<GridSquare*> PickLink(const BattleScene& scene);
    // Whether the board takes a new link now: the first turn is ready (or a drawing turn has no line yet),
    // the turn runs and the level goes on.
    static bool TakesLinks(const BattleScene& scene);

protected:
    void Update() override;

private:
    std::vector<engine::Handle<GridSquare>> link_;
    size_t next_ = 0;
    int wait_ = 0;
};
