#include "game/battle/combat/AutoPlayer.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/Pointer.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/board/Grid.h"
#include "game/battle/board/GridSquare.h"
#include "game/battle/board/MouseManager.h"
#include "game/battle/combat/BattleScene.h"
#include "game/battle/combat/Hero.h"
#include "game/battle/combat/HeroManager.h"

namespace {

engine::Vec2 ScreenOf(const GridSquare& square) {
    return square.gameObject()->transform.position().xy();
}

}  // namespace

std::vector<GridSquare*> AutoPlayer::PickLink(const BattleScene& scene) {
    Grid* grid = scene.grid.Get();
    if (!grid) return {};
    std::vector<ColorEnum> colors;
    if (const HeroManager* team = scene.team.Get())
        for (const auto& member : team->heroes)
            if (const Hero* hero = member.Get()) colors.push_back(hero->color());
    auto powering = [&colors](const std::vector<GridSquare*>& link) {
        return std::count_if(link.begin(), link.end(), [&colors](const GridSquare* square) {
            return std::find(colors.begin(), colors.end(), square->state.color) != colors.end();
        });
    };
    std::vector<GridSquare*> best;
    for (const auto& handle : grid->gridSquares) {
        GridSquare* square = handle.Get();
        if (!square || !square->CanLink()) continue;
        std::vector<GridSquare*> link = grid->FindHintLinkFrom({square});
        if (!link.empty() && (best.empty() || powering(link) > powering(best))) best = link;
    }
    if (!best.empty()) return best;
    grid->FindHint();
    std::vector<GridSquare*> link;
    for (const auto& square : grid->_cachedHint)
        if (GridSquare* alive = square.Get()) link.push_back(alive);
    return link;
}

bool AutoPlayer::TakesLinks(const BattleScene& scene) {
    const MouseManager* mouse = scene.mouse.Get();
    const GameEngine* battle = scene.battle.Get();
    if (!mouse || !battle || battle->gameOver || battle->turnStopped) return false;
    return mouse->currentState == &mouse->readyState ||
           (mouse->currentState == &mouse->drawState && !mouse->drawState.currentLine);
}

void AutoPlayer::Update() {
    if (wait_ > 0) {
        --wait_;
        return;
    }
    const BattleScene* battle = scene.Get();
    if (!battle) return;
    if (!link_.empty()) {
        GridSquare* square = next_ < link_.size() ? link_[next_].Get() : nullptr;
        if (square) {
            engine::Pointer::Move(ScreenOf(*square));
            ++next_;
            wait_ = 1;
            return;
        }
        // The whole link is drawn, or a square went: let go either way.
        engine::Pointer::Release();
        ++linksDrawn;
        link_.clear();
        wait_ = 2;
        return;
    }
    if (!TakesLinks(*battle)) return;
    const std::vector<GridSquare*> link = PickLink(*battle);
    if (link.size() < 2) return;
    for (GridSquare* square : link) link_.emplace_back(square);
    engine::Pointer::Press(ScreenOf(*link[0]));
    next_ = 1;
    wait_ = 1;
}
