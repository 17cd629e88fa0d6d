/*
 * Runs one board square: it changes the symbol together with its visual and badge, asks the Grid
 * singleton about neighbours, places or tweens the square, and counts down and sets off bombs.
 * Symbol changes here go through ChangeColor, so the visual, the badge, replaceMe and the board's
 * blocker flag stay in step with state.color. A bomb's turn runs through Reset into Explode, whose
 * queued action ends in ChangeColor again. The board, the battle and the effects are looked up at
 * each use and checked for null, so a square also works without them.
 */
#include "game/battle/board/GridSquare.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/battle/board/ColorSquare.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/board/Grid.h"
#include "game/battle/board/GridSquareAttachment.h"
#include "game/battle/board/Line.h"
#include "game/battle/combat/Enemy.h"
#include "game/presentation/EffectsManager.h"
#include "game/sequencing/AnimationManager.h"
#include "game/sequencing/OptionalManager.h"

namespace {

Grid* Board() {
    return Grid::instance();
}

// A bomb's square shakes this long and hard before its bomb flies.
constexpr float BOMB_SHAKE_TIME = 0.5f;
constexpr float BOMB_SHAKE_STRENGTH = 28;
constexpr int BOMB_SHAKE_VIBRATO = 20;

}  // namespace

// A found visual is kept in the mutable handle, which lets this const method fill it in. While
// nothing is found, each call searches again.
ColorSquare* GridSquare::visual() const {
    if (ColorSquare* found = _visual.Get()) return found;
    _visual = GetComponent<ColorSquare>();
    return _visual.Get();
}

void GridSquare::ChangeColor(ColorEnum newColor) {
    // Kept before the overwrite, since the last branch must know whether a blocker has just gone.
    ColorEnum oldColor = state.color;
    state.color = newColor;
    if (ColorSquare* symbol = visual()) symbol->SetColor(newColor);

    // The badge goes even when the new colour equals the old one, so a blocker set to Blocker
    // again starts over at 3.
    DestroyAttachment();
    replaceMe = false;

    if (newColor == ColorEnum::Blocker) {
        // A new blocker can only turn the flag on, so it is set directly. Losing one is left to
        // CacheHasBlockers below, because other blockers may still stand.
        if (Grid* grid = Board()) grid->hasBlockers = true;
        GameEngine* battle = GameEngine::instance();
        // Without a battle there is no template to copy, and the square stays a blocker with no
        // badge.
        if (!battle) return;
        engine::Object* badgeObject = engine::Instantiate(battle->gridSquareAttachmentPrefab);
        auto* badge = badgeObject->GetComponentInChildren<GridSquareAttachment>(true);
        if (!badge) {
            engine::Log::Warning(
                "the square badge template has no GridSquareAttachment; the badge shows no count");
            badge = badgeObject->AddComponent<GridSquareAttachment>();
        }
        // The count must be set before RefreshUI, which writes it to the label.
        badge->countsLeft = 3;
        RegisterAttachment(badge);
        badgeObject->transform.SetSize(transform().size());
        badge->RefreshUI();
    } else if (oldColor == ColorEnum::Blocker) {
        if (Grid* grid = Board()) grid->CacheHasBlockers();
    }
}

void GridSquare::ChangeToRandomColor() {
    ChangeColor(ColorSquare::GetRandomColor());
}

void GridSquare::ChangeToGoodColor(const std::vector<GridSquare*>& ignoreSquares) {
    // The fallback is drawn first, whether or not it is used.
    ColorEnum fallback = ColorSquare::GetRandomColor();
    std::vector<ColorEnum> candidates;
    if (Grid* grid = Board()) {
        const std::vector<ColorEnum> valid = grid->GetValidColors();
        auto consider = [&](const GridSquare* other) {
            // A null here means that no square stands at that offset, as happens past the board's
            // edge.
            if (!other || other->line() || other->replaceMe) return;
            if (std::find(ignoreSquares.begin(), ignoreSquares.end(), other) != ignoreSquares.end()) return;
            if (std::find(valid.begin(), valid.end(), other->state.color) != valid.end())
                candidates.push_back(other->state.color);
        };
        // A link needs the same symbol on its first and fourth squares, and within one row or
        // column those lie 1 apart (a U-turn) or 3 apart (a straight link). For column 2, row 1
        // this tries rows -2, 0, 2 and 4, then columns -1, 1, 3 and 5.
        static constexpr int OFFSETS[] = {-3, -1, 1, 3};
        for (int d : OFFSETS) consider(grid->GetGridSquare(state.col, state.row + d));
        for (int d : OFFSETS) consider(grid->GetGridSquare(state.col + d, state.row));
    }
    // Repeats stay in the list and act as weights: with Green sighted three times and Purple once,
    // Green fills three of the four entries.
    ChangeColor(candidates.empty()
                    ? fallback
                    : candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))]);
}

// Only the exceptions are listed, so a new ColorEnum value can link unless it is added here.
bool GridSquare::CanLink() const {
    switch (state.color) {
        case ColorEnum::Empty:
        case ColorEnum::Bomb:
        case ColorEnum::Slime:
        case ColorEnum::Blocker:
        case ColorEnum::Poison:
            return false;
        default:
            return true;
    }
}

void GridSquare::SetLine(const std::shared_ptr<Line>& line, bool refresh) {
    // Held as a weak pointer: the square does not keep the link alive. It is stored before the
    // redraws so that they see the new link.
    state.line = line;
    if (!refresh) return;
    if (ColorSquare* symbol = visual()) symbol->RefreshUI(false);
    Grid* grid = Board();
    // Under darkness a neighbour's reveal depends on the links beside it, so redrawing this square
    // alone would leave the others out of date.
    if (grid && grid->darkness())
        for (GridSquare* neighbour : GetAdjacentIncludingDiagonal())
            if (ColorSquare* symbol = neighbour->visual()) symbol->RefreshUI(false);
}

// Without a board this and the two queries below give an empty list, so callers can loop over the
// result unchecked.
std::vector<GridSquare*> GridSquare::GetAdjacent() const {
    Grid* grid = Board();
    return grid ? grid->GetAdjacent(*this) : std::vector<GridSquare*>{};
}

std::vector<GridSquare*> GridSquare::GetAdjacentIncludingDiagonal() const {
    Grid* grid = Board();
    return grid ? grid->GetAdjacentIncludingDiagonal(*this) : std::vector<GridSquare*>{};
}

std::vector<GridSquare*> GridSquare::GetAbove() const {
    Grid* grid = Board();
    return grid ? grid->GetAbove(*this) : std::vector<GridSquare*>{};
}

// line() locks a weak pointer, so a neighbour whose link has been destroyed does not count.
bool GridSquare::AdjacentIncludingDiagonalInLine() const {
    for (GridSquare* neighbour : GetAdjacentIncludingDiagonal())
        if (neighbour->line()) return true;
    return false;
}

bool GridSquare::AdjacentInLine() const {
    for (GridSquare* neighbour : GetAdjacent())
        if (neighbour->line()) return true;
    return false;
}

GridSquare* GridSquare::GetNeighborInDirectionOf(const GridSquare& otherSquare) const {
    int dc = otherSquare.state.col - state.col;
    int dr = otherSquare.state.row - state.row;
    // A distance below 2 covers this square and its orthogonal neighbours. A diagonal neighbour is
    // at distance 2 and goes on to the step below.
    if (std::abs(dc) + std::abs(dr) < 2) return const_cast<GridSquare*>(&otherSquare);
    // Gives -1 for 0, but it is only used on the longer axis, where the difference is at least 1
    // by now.
    auto step = [](int d) { return d >= 1 ? 1 : -1; };
    Grid* grid = Board();
    if (!grid) return nullptr;
    // Ties go to the column: from column 1, row 1 towards column 3, row 3 the result is column 2,
    // row 1. Towards column 2, row 4 it is column 1, row 2.
    if (std::abs(dc) >= std::abs(dr)) return grid->GetGridSquare(state.col + step(dc), state.row);
    return grid->GetGridSquare(state.col, state.row + step(dr));
}

void GridSquare::RefreshPosition(const PendingActionPtr& invoker, bool animated, float delay) {
    MoveToPosition(state.CalculatePos(), invoker, animated, delay);
}

void GridSquare::MoveToPosition(engine::Vec3 target, const PendingActionPtr& invoker, bool animated,
                                float delay) {
    if (!animated) {
        // A move still running would go on writing the position and drag the square away from the
        // target.
        engine::Tweens::Kill(transform());
        transform().SetLocalPosition(target);
        return;
    }
    engine::TweenPtr move = engine::Tweens::LocalMove(transform(), target, AnimationManager::MOVE_DURATION);
    if (delay > 0) move->SetDelay(delay);
    if (invoker) invoker->AddTween(std::move(move));
}

// Replaces the handle without destroying an earlier badge, so the caller clears that first, as
// ChangeColor does through DestroyAttachment.
void GridSquare::RegisterAttachment(GridSquareAttachment* badge) {
    attachment = badge;
    if (badge) badge->gameObject()->SetParent(gameObject(), false);
}

void GridSquare::DestroyAttachment() {
    if (GridSquareAttachment* badge = attachment.Get()) engine::Object::Destroy(badge->gameObject());
    attachment.Reset();
}

void GridSquare::OnGridHide() {
    if (GridSquareAttachment* badge = attachment.Get())
        for (engine::ParticleSystem* effect :
             badge->gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true))
            effect->Stop(false);
}

void GridSquare::OnGridShow() {
    if (GridSquareAttachment* badge = attachment.Get())
        for (engine::ParticleSystem* effect :
             badge->gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true))
            effect->Play(false);
}

void GridSquare::Reset(const PendingActionPtr& invoker) {
    if (state.color != ColorEnum::Bomb) return;
    GridSquareAttachment* badge = attachment.Get();
    if (!badge) {
        // Without its badge the bomb could never count down; it goes off at once, harmlessly.
        engine::Log::Warning("the bomb on " + key() + " has no badge; it goes off without damage");
        Explode(invoker, nullptr);
        return;
    }
    // Lowered before the test, so a badge at 1 goes off in this call, with its label already blank
    // when the shake starts.
    --badge->countsLeft;
    badge->RefreshUI();
    if (badge->countsLeft <= 0) Explode(invoker, badge);
}

void GridSquare::Explode(const PendingActionPtr& invoker, GridSquareAttachment* attachment) {
    PendingActionPtr steps = invoker ? invoker : AnimationManager::GetNewRootAction();
    engine::Transform& place = transform();
    steps->AddTween(engine::Tweens::ShakePosition(place, BOMB_SHAKE_TIME, BOMB_SHAKE_STRENGTH,
                                                  BOMB_SHAKE_VIBRATO, 90, false, false));
    // The smoke starts during this call; it is not added as a step.
    if (EffectsManager* effects = OptionalManager<EffectsManager>())
        effects->SmallSmoke(place.position(), ColorEnum::Bomb);

    // The action can run after this call has returned, when the square or badge may be gone, so it
    // holds handles and looks them up again. A missing square cancels the attack; a missing badge
    // means damage 0 and a launch from the square.
    engine::Handle<GridSquare> square(this);
    engine::Handle<GridSquareAttachment> badge(attachment);
    steps->AddAction([square, badge](PendingActionPtr node) {
        GridSquare* bombSquare = square.Get();
        if (!bombSquare) return;
        GridSquareAttachment* counter = badge.Get();
        const int damage = counter ? counter->damage : 0;
        const engine::Vec3 from =
            counter ? counter->transform().position() : bombSquare->transform().position();

        // The projectile is a bomb symbol at half a square's size; the attack makes one per cube it hits.
        Grid* grid = OptionalManager<Grid>();
        const engine::Template bomb = Enemy::SymbolProjectile(
            ColorEnum::Bomb, grid ? grid->CalculateGridSquareSize() * 0.5f : engine::Vec2{});
        Enemy::DoAttack(node, &bomb, from, damage, ColorEnum::None, nullptr, 0);

        // This destroys the badge, so its damage and position had to be read above. It also clears
        // replaceMe, so the flag must be set afterwards.
        bombSquare->ChangeColor(ColorEnum::None);
        bombSquare->replaceMe = true;
    });
}

void GridSquare::SetPositionFromKey(const std::string& key) {
    size_t split = key.find('_');
    if (split == std::string::npos) return;
    int col = 0, row = 0;
    auto colEnd = key.data() + split;
    auto end = key.data() + key.size();
    auto [colPtr, colErr] = std::from_chars(key.data(), colEnd, col);
    auto [rowPtr, rowErr] = std::from_chars(colEnd + 1, end, row);
    // Each number must use up its whole part, so "2_" and "2_5x" are refused with a warning. A key
    // with no underscore has already returned without one.
    if (colErr != std::errc() || colPtr != colEnd || rowErr != std::errc() || rowPtr != end) {
        engine::Log::Warning("not a square key: " + key);
        return;
    }
    state.col = col;
    state.row = row;
}
