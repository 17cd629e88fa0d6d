/*
 * Holds a link drawn across the board: it records squares as they are added, judges the finished
 * link, joins it to the board or takes it off, and derives its rewards from the matching symbols.
 * AddGridSquareState points each square at the link through a weak pointer, AddToGrid gives the
 * board shared ownership, and RemoveFromGrid undoes both. IsValid is more than a test, as it also
 * drives markers, error texts, metrics and the lesson. The reward figures build on GetMatches,
 * which takes it for granted that the link's ends match, so they are meaningful for links that
 * passed IsValid.
 */
#include "game/battle/board/Line.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/battle/board/BattleLessonHook.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/board/Grid.h"
#include "game/battle/board/GridSquare.h"
#include "game/battle/board/LinkTestDisplay.h"
#include "game/battle/board/MatchHighlight.h"
#include "game/battle/board/MouseManager.h"
#include "game/battle/board/NumberHighlight.h"
#include "game/battle/combat/LevelData.h"
#include "game/battle/combat/LevelManager.h"
#include "game/content/LessonGates.h"
#include "game/player/MetricsManager.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/sequencing/Hook.h"
#include "game/sequencing/OptionalManager.h"

namespace {

// The number of the level in play, or none outside a level.
std::optional<int> LevelNumber() {
    LevelManager* levels = OptionalManager<LevelManager>();
    if (!levels || !levels->levelData) return std::nullopt;
    return levels->levelData->GetInUseLevelNum();
}

// Marker 1 belongs to the link's first square; any other number picks the marker of the fourth.
MatchHighlight* EndMarker(const GameEngine* battle, int which) {
    if (!battle) return nullptr;
    return (which == 1 ? battle->squareHighlight1 : battle->squareHighlight2).Get();
}

// A battle set up with fewer markers gives none for the higher indexes, so callers check for null.
NumberHighlight* NumberMarker(const GameEngine* battle, size_t index) {
    if (!battle || index >= battle->numberHighlights.size()) return nullptr;
    return battle->numberHighlights[index].Get();
}

// Runs `marker` on every number marker.
template <class F>
void EachNumberMarker(const GameEngine* battle, F marker) {
    if (!battle) return;
    for (const engine::Handle<NumberHighlight>& handle : battle->numberHighlights)
        if (NumberHighlight* highlight = handle.Get()) marker(*highlight);
}

}  // namespace

// The first symbol stands for the whole link, since a valid link has the same one at both ends.
ColorEnum Line::color() const {
    return gridSquareStates.empty() ? ColorEnum::None : gridSquareStates.front().color;
}

void Line::AddGridSquareState(const GridSquareState& state) {
    // Stored before anything else, because the marker position below is worked out from the last
    // entry.
    gridSquareStates.push_back(state);
    if (GridSquare* square = state.GridSquare()) square->SetLine(weak_from_this().lock(), true);

    if (LinkTestDisplay* strip = LessonLinkStrip()) strip->SetSquare(state.color);
    GameEngine* battle = OptionalManager<GameEngine>();
    if (!battle) return;
    // Counts the square just added, so it is that square's place from 1. The fourth square, for
    // example, gets the second end marker and passes 5 - 4 = 1 to its number marker.
    const size_t count = gridSquareStates.size();
    const engine::Vec3 position = GlobalPosOf(static_cast<int>(count) - 1);
    if (battle->doMatchHighlighting) {
        if (count == 1) {
            if (MatchHighlight* first = EndMarker(battle, 1)) first->Show(position, state.color);
            // Takes away an end mark that an earlier link may have left.
            if (MatchHighlight* fourth = EndMarker(battle, 2)) fourth->Hide();
        } else if (count == 4) {
            if (MatchHighlight* fourth = EndMarker(battle, 2)) fourth->Show(position, state.color);
        }
    }
    // Square k gets marker k, which keeps the number it was lined up with; a fifth gets the red cross.
    if (battle->doNumberHighlighting && count <= 5)
        if (NumberHighlight* marker = NumberMarker(battle, count - 1))
            marker->Show(position, 5 - static_cast<int>(count));
}

// Names the mistake and marks it on the board, reports it, then hands it to the lesson or floats
// its text. The checks form one chain, so only the first mistake that fits is reported, and
// reordering them changes what the player is told. The result is true only with no mistake and
// enough matching symbols.
bool Line::IsValid() {
    const int count = static_cast<int>(gridSquareStates.size());
    // Links are made by a press on a square, so they are never empty; an empty one is simply not valid.
    if (count == 0) return false;
    GameEngine* battle = GameEngine::instance();
    const std::optional<int> level = LevelNumber();
    MouseManager* mouse = OptionalManager<MouseManager>();
    const bool draggedDiagonally = mouse && mouse->drawState.draggedDiagonally;
    auto hideFirstEnd = [&] {
        if (MatchHighlight* first = EndMarker(battle, 1)) first->Hide();
    };

    TeachError kind = TeachError::NONE;
    std::string errorText;
    if (draggedDiagonally) {
        // Comes before the length checks, so a diagonal drag that caught a single square is
        // reported as a diagonal and not as a tap.
        kind = TeachError::NO_DIAGONALS;
        errorText = NO_DIAGONALS_TEXT;
        EachNumberMarker(battle, [](NumberHighlight& marker) { marker.Hide(); });
    } else if (count == 1) {
        // A tap leaves errorText empty, which is why the later tests look at kind as well as at
        // the text.
        kind = TeachError::NO_TAP;
        hideFirstEnd();
        if (NumberHighlight* marker = NumberMarker(battle, 0)) marker->Error();
        // Only the very first lesson teaches about single taps; anywhere else a tap is quietly dropped.
        bool firstLessonBeforeAnyTurn = level == 1 && battle && battle->turnsTaken == 0;
        // Returning here also skips the metrics, the mistake line and the lesson.
        if (!firstLessonBeforeAnyTurn) return false;
    } else if (gridSquareStates.back().color == ColorEnum::Blocker) {
        // The kind stays NONE, so this mistake floats its text but draws no mistake line and never
        // reaches the lesson. Being tested before the length, a two-square link onto a blocker
        // reads as blocked, not as too short.
        errorText = BLOCKED_TEXT;
    } else if (count <= 3) {
        kind = TeachError::TOO_SHORT;
        errorText = TOO_SHORT_TEXT;
        hideFirstEnd();
        EachNumberMarker(battle, [](NumberHighlight& marker) { marker.Error(); });
    } else if (count >= 5) {
        kind = TeachError::TOO_LONG;
        errorText = TOO_LONG_TEXT;
        if (NumberHighlight* marker = NumberMarker(battle, 4)) marker->Error();
    } else if (gridSquareStates[0].color != gridSquareStates[3].color) {
        // The length is exactly 4 here, so indexes 0 and 3 are the two ends. The middle squares
        // may hold other symbols.
        kind = TeachError::NO_MATCH;
        errorText = NO_MATCH_TEXT;
        for (int which : {1, 2})
            if (MatchHighlight* end = EndMarker(battle, which)) end->Error();
        EachNumberMarker(battle, [](NumberHighlight& marker) { marker.Hide(); });
    }

    BattleLessonHook* lessons = Hook<BattleLessonHook>();
    const bool lessonRuns = lessons && lessons->IsTeaching();
    // Both conditions are needed: a tap has no text and is logged as "No Tap", while a blocked
    // link has a text but no kind.
    if (level && *level <= 2 && lessonRuns && (kind == TeachError::NO_TAP || !errorText.empty())) {
        if (MetricsManager* metrics = MetricsManager::instance())
            metrics->LogUserMetric(MetricsManager::USER_EVENT_BadLink, lessons->StepsLeft(),
                                   lessons->LessonTag(), kind == TeachError::NO_TAP ? "No Tap" : errorText,
                                   false);
    }

    if (kind != TeachError::NONE && battle && battle->delayLinkClear) battle->DrawMistakeLine(this, kind);

    bool teaching = battle && battle->teachOnMistake && lessons;
    // A missing battle makes teaching false, so battle->timeDone is read only when there is a
    // battle. Once time is up, mistakes get the plain floating text even in a lesson.
    if (!teaching || kind == TeachError::NONE || battle->timeDone) {
        if (!errorText.empty()) {
            FloatErrorText(errorText, count - 1);
            return false;
        }
        // A tap has no text and so passes the test above. It must stop here, because GetMatches
        // starts from 2 and would let it through when two matches are enough.
        if (kind == TeachError::NO_TAP) return false;
        // With a minimum of 3, a link whose ends match but whose middle squares both differ counts
        // 2 and is turned down.
        int minMatches = battle ? battle->minMatches : 2;
        if (GetMatches() >= minMatches) {
            for (int which : {1, 2})
                if (MatchHighlight* end = EndMarker(battle, which)) end->Success();
            return true;
        }
        // Well formed, but the lesson asks for more matching symbols.
        if (lessons)
            lessons->MoreMatchesAsked(this, "Good! But find a link with <b>" + std::to_string(minMatches) +
                                                "</b> identical symbols!");
        return false;
    }
    // Reached only with a lesson present, a named mistake and time left; the lesson is given the
    // text instead of it being floated here.
    lessons->Mistake(this, kind, errorText);
    return false;
}

void Line::FloatErrorText(const std::string& errorText, int squareIndex) {
    if (errorText.empty()) return;
    // GlobalPosOf does not check its index, so the range is checked here.
    if (squareIndex < 0 || squareIndex >= static_cast<int>(gridSquareStates.size())) return;
    FlyingIconManager* flying = FlyingIconManager::instance();
    if (!flying) return;
    GameEngine* battle = GameEngine::instance();
    float durationOverride = battle && battle->keepErrorTextForLonger ? 2.0f : 0;
    auto floatAt = [&](int index) {
        engine::Object* text = FlyingIconManager::CreateText(GlobalPosOf(index), errorText, 54);
        if (!text) return;
        if (auto* label = text->GetComponent<engine::Text>()) label->SetColor(engine::Color::White());
        flying->Float(text, durationOverride, 0.2f);
    };
    floatAt(squareIndex);
    // A mismatch shows over both ends.
    if (errorText == NO_MATCH_TEXT && squareIndex != 0) floatAt(0);
}

void Line::AddToGrid() {
    // Gives null, without throwing, when no shared pointer owns the link.
    LinePtr self = weak_from_this().lock();
    if (!self) {
        engine::Log::Error("a link must be made with Line::Create to join the board");
        return;
    }
    // The squares hold only weak pointers, so this entry is what keeps the link alive for them
    // once the maker lets go.
    if (Grid* grid = Grid::instance()) grid->lines.push_back(self);
}

void Line::RemoveFromGrid() {
    Grid* grid = Grid::instance();
    bool darkness = grid && grid->darkness();
    // Without darkness a square's redraw does not involve its neighbours, so one pass clears and
    // redraws. Under darkness this pass only clears.
    for (const GridSquareState& state : gridSquareStates)
        if (GridSquare* square = state.GridSquare()) square->SetLine(nullptr, !darkness);
    if (grid) {
        // A link that never joined the board is not in the list; then only its squares are
        // cleared.
        auto found = std::find_if(grid->lines.begin(), grid->lines.end(),
                                  [this](const LinePtr& line) { return line.get() == this; });
        if (found != grid->lines.end()) grid->lines.erase(found);
    }
    // Under darkness the visuals are redrawn only once every square has lost the link, so that a
    // neighbour's reveal no longer counts it.
    if (darkness)
        for (const GridSquareState& state : gridSquareStates)
            if (GridSquare* square = state.GridSquare()) square->SetLine(nullptr, true);
}

// Starts from 2 for the ends, which IsValid has compared, and adds one for each middle square with
// the first square's symbol. Green, Purple, Green, Green gives 3; the result lies between 2 and 4.
int Line::GetMatches() const {
    int matches = 2;
    for (size_t i = 1; i <= 2 && i < gridSquareStates.size(); ++i)
        if (gridSquareStates[i].color == color()) ++matches;
    return matches;
}

int16_t Line::GetBurstCount() const {
    switch (GetMatches()) {
        case 2:
        case 3:
            return 100;
        case 4:
            return 150;
        default:
            return 25;
    }
}

float Line::GetPartialScore(int index) {
    // The shares add up to 1, and three quarters of the score comes with the last square.
    static constexpr float SCORES[] = {0.05f, 0.05f, 0.15f, 0.75f};
    return index >= 0 && index < 4 ? SCORES[index] : 0;
}

// Multiplies three factors: level, links on the board and matches. With the full level factor, 25
// links and 3 matches the bonus is 1.0 * 0.7 * 0.8 = 0.56; in an early level it is 0.28.
float Line::GetBonusTime() const {
    std::optional<int> level = LevelNumber();
    // Outside a level there is no number to compare, and the full factor applies.
    float bonus = level && *level < LessonGates::LESS_BONUS_TIME_BEFORE_LEVEL ? 0.5f : 1.0f;
    // Later links of a busy turn add less.
    Grid* grid = Grid::instance();
    size_t links = grid ? grid->lines.size() : 0;
    // Tested from the highest limit down, so just one cut applies: 45 links take 0.4, and exactly
    // 10 take none.
    if (links > 40)
        bonus *= 0.4f;
    else if (links > 30)
        bonus *= 0.55f;
    else if (links > 20)
        bonus *= 0.7f;
    else if (links > 10)
        bonus *= 0.85f;
    switch (GetMatches()) {
        case 2:
            bonus *= 0.5f;
            break;
        case 3:
            bonus *= 0.8f;
            break;
        case 4:
            bonus *= 1.5f;
            break;
        default:
            break;
    }
    return bonus;
}

// Keeps one entry for each recorded square, null where none stands now, so positions in the result
// match gridSquareStates. GetGridSquareIndex depends on that.
std::vector<GridSquare*> Line::GetGridSquares() const {
    std::vector<GridSquare*> squares;
    squares.reserve(gridSquareStates.size());
    for (const GridSquareState& state : gridSquareStates) squares.push_back(state.GridSquare());
    return squares;
}

int Line::GetGridSquareIndex(const GridSquare* square) const {
    std::vector<GridSquare*> squares = GetGridSquares();
    auto found = std::find(squares.begin(), squares.end(), square);
    return found == squares.end() ? -1 : static_cast<int>(found - squares.begin());
}

// The index must be in range. Without a board the local position is returned unconverted.
engine::Vec3 Line::GlobalPosOf(int index) const {
    engine::Vec3 local = gridSquareStates[index].CalculatePos();
    Grid* grid = Grid::instance();
    return grid ? grid->LocalToGlobal(local) : local;
}

engine::Vec3 Line::GetLastGridSquareGlobalPosForFloatingText() const {
    if (gridSquareStates.empty()) return {};
    return GlobalPosOf(static_cast<int>(gridSquareStates.size()) - 1);
}

// All four symbols must be the same, so a straight link with one odd middle symbol does not count.
// The same condition opens the two shape tests below.
bool Line::IsStraightLine() const {
    if (gridSquareStates.size() != 4 || GetMatches() != 4) return false;
    auto sameRow = [&](const GridSquareState& s) { return s.row == gridSquareStates[0].row; };
    auto sameCol = [&](const GridSquareState& s) { return s.col == gridSquareStates[0].col; };
    return std::all_of(gridSquareStates.begin(), gridSquareStates.end(), sameRow) ||
           std::all_of(gridSquareStates.begin(), gridSquareStates.end(), sameCol);
}

bool Line::IsSquare() const {
    if (gridSquareStates.size() != 4 || GetMatches() != 4) return false;
    // Sets drop repeats, so a 2 by 2 block leaves two rows and two columns, while an L shape
    // leaves three of one and fails.
    std::set<int> rows, cols;
    for (const GridSquareState& s : gridSquareStates) {
        rows.insert(s.row);
        cols.insert(s.col);
    }
    return rows.size() == 2 && cols.size() == 2;
}

bool Line::IsZigZag() const {
    if (gridSquareStates.size() != 4 || GetMatches() != 4) return false;
    const auto& s = gridSquareStates;
    // As column, row: (0,0), (1,0), (1,1), (2,1) passes all three tests. An L fails because three
    // of its squares share a row or column, and a block fails because its first and last squares
    // do.
    return AreDiagonal(s[0], s[2]) && AreDiagonal(s[0], s[3]) && AreDiagonal(s[1], s[3]);
}

// Compares the place only; the symbol and the link are ignored.
bool Line::ContainsGridSquare(const GridSquareState& state) const {
    return std::any_of(gridSquareStates.begin(), gridSquareStates.end(),
                       [&](const GridSquareState& s) { return s.row == state.row && s.col == state.col; });
}

// True for any two cells that differ in both row and column, however far apart, such as (0,0) and
// (2,1). IsZigZag needs that for its first and last squares.
bool Line::AreDiagonal(const GridSquareState& gs1, const GridSquareState& gs2) {
    return gs1.col != gs2.col && gs1.row != gs2.row;
}

int Line::GetPartialAbilityChargeUp(int index) const {
    LevelManager* levels = OptionalManager<LevelManager>();
    float multiplier = levels && levels->levelData ? levels->levelData->abilityChargeMultiplier : 1;
    // Rounded down for each square separately. A multiplier of 1 gives 1, 1, 3 and 15, in all 20;
    // a multiplier of 0.5 gives 0, 0, 1 and 7, in all 8 and not 10.
    return engine::FloorToInt(GetPartialScore(index) * 20 * multiplier);
}

float Line::GetColorSquareScale() const {
    switch (GetMatches()) {
        case 2:
            return 0.5f;
        case 3:
            return 0.75f;
        case 4:
            return 1.25f;
        default:
            return 1.0f;
    }
}

// Text, size and colour are chosen by separate switches over the same match counts, so a new tier
// must be added to all three.
std::string Line::GetFloatingText() const {
    switch (GetMatches()) {
        case 3:
            return "Good!";
        case 4:
            return "Perfect!";
        default:
            return "";
    }
}

int Line::GetFloatingTextSize() const {
    switch (GetMatches()) {
        case 3:
            return 24;
        case 4:
            return 36;
        default:
            return 0;
    }
}

// None goes with the empty text and size 0 of a link with only two matches.
ColorEnum Line::GetFloatingTextColor() const {
    switch (GetMatches()) {
        case 3:
            return ColorEnum::Purple;
        case 4:
            return ColorEnum::Green;
        default:
            return ColorEnum::None;
    }
}
