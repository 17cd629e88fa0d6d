#include "game/battle/combat/AutoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/Pointer.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/board/Grid.h"
#include "game/battle/board/GridSquare.h"
#include "game/battle/board/MouseManager.h"
#include "game/battle/combat/BattleScene.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/EnemyShieldData.h"
#include "game/battle/combat/Hero.h"
#include "game/battle/combat/HeroManager.h"
#include "game/battle/combat/LevelManager.h"
#include "game/sequencing/Timer.h"

namespace {

engine::Vec2 ScreenOf(const GridSquare& square) {
    return square.gameObject()->transform.position().xy();
}

bool Shown(const GridSquare* square) {
    return square->gameObject()->activeInHierarchy();
}

// Every shown square stands on its cell.
bool Landed(const Grid& grid) {
    for (const auto& handle : grid.gridSquares) {
        const GridSquare* square = handle.Get();
        if (!square || !Shown(square)) continue;
        const engine::Vec3 off = square->transform().localPosition() - square->state.CalculatePos();
        if (std::abs(off.x) > 0.5f || std::abs(off.y) > 0.5f) return false;
    }
    return true;
}

// Four linkable squares of one symbol (`color`, unless None), from (col, row) on by the steps given;
// empty when they are not.
std::vector<GridSquare*> SameSymbols(const Grid& grid, int col, int row, const int (&steps)[4][2],
                                     ColorEnum color) {
    std::vector<GridSquare*> link;
    for (const auto& step : steps) {
        GridSquare* square = grid.GetGridSquare(col + step[0], row + step[1]);
        if (!square || !Shown(square) || !square->CanLink() || square->line()) return {};
        const ColorEnum wanted = link.empty() ? color : link[0]->state.color;
        if (wanted != ColorEnum::None && square->state.color != wanted) return {};
        link.push_back(square);
    }
    return link;
}

// A link that completes the current step of a whole enemy shield: four of a kind in a row or a column
// for a line step, in a block for a square step, of the step's colour when it has one. Empty when no
// shield asks for one of these or the board holds none.
std::vector<GridSquare*> ShieldStepLink(const BattleScene& scene, const Grid& grid) {
    static constexpr int ROW[4][2] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    static constexpr int COLUMN[4][2] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}};
    static constexpr int BLOCK[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const LevelManager* levels = scene.levels.Get();
    if (!levels) return {};
    for (const auto& handle : levels->liveEnemies) {
        const Enemy* enemy = handle.Get();
        const EnemyShieldData* shield = enemy ? enemy->shield.get() : nullptr;
        if (!shield || shield->broken() || shield->regenerating) continue;
        const EnemyShieldStep& step = shield->steps[shield->currentStep];
        if (step.type != EnemyShieldStepType::LINE && step.type != EnemyShieldStepType::SQUARE) continue;
        for (int row = 0; row < Grid::rows; ++row)
            for (int col = 0; col < Grid::cols; ++col) {
                std::vector<GridSquare*> link;
                if (step.type == EnemyShieldStepType::SQUARE) {
                    link = SameSymbols(grid, col, row, BLOCK, step.color);
                } else {
                    link = SameSymbols(grid, col, row, ROW, step.color);
                    if (link.empty()) link = SameSymbols(grid, col, row, COLUMN, step.color);
                }
                if (!link.empty()) return link;
            }
    }
    return {};
}

}  // namespace

std::vector<GridSquare*> AutoPlayer::PickLink(const BattleScene& scene) {
    Grid* grid = scene.grid.Get();
    if (!grid) return {};
    // A shielded enemy takes no damage until its shield breaks: its steps come first.
    if (std::vector<GridSquare*> breaking = ShieldStepLink(scene, *grid); !breaking.empty()) return breaking;
    std::vector<ColorEnum> colors;
    if (const HeroManager* team = scene.team.Get())
        for (const auto& member : team->heroes)
            if (const Hero* hero = member.Get()) colors.push_back(hero->color());
    // Only the link's matching symbols fly, and only to heroes of the link's colour: a link whose ends
    // are of no hero's colour powers nobody, whatever it passes through.
    auto powering = [&colors](const std::vector<GridSquare*>& link) {
        const ColorEnum color = link.front()->state.color;
        if (std::find(colors.begin(), colors.end(), color) == colors.end()) return std::ptrdiff_t{0};
        return std::count_if(link.begin(), link.end(),
                             [color](const GridSquare* square) { return square->state.color == color; });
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
    const Grid* grid = scene.grid.Get();
    if (!mouse || !battle || !grid || battle->gameOver || battle->turnStopped) return false;
    const bool takes = mouse->currentState == &mouse->readyState ||
                       (mouse->currentState == &mouse->drawState && !mouse->drawState.currentLine);
    // A lesson that stops the game clock ends the turn itself.
    const Timer* clock = Timer::instance();
    const bool timed = clock && !clock->paused;
    return takes && (!timed || grid->lines.size() < LINKS_PER_TURN) && Landed(*grid);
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
