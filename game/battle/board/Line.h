// One drawn link: copies of its squares' state records in drawing order. Its colour is the first record's.
// A link is judged once by IsValid; a valid one joins the board's links of the turn and is scored with
// its matches, bonus time and partial scores.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/battle/board/ColorEnum.h"
#include "game/battle/board/GridSquareState.h"

class GridSquare;

// Links are always shared: the board's list and the draw state hold them, squares point back weakly.
class Line : public std::enable_shared_from_this<Line> {
public:
    static constexpr const char* TOO_SHORT_TEXT = "Too short!";
    static constexpr const char* TOO_LONG_TEXT = "Too long!";
    static constexpr const char* NO_MATCH_TEXT = "No match!";
    static constexpr const char* NO_DIAGONALS_TEXT = "No diagonals!";
    static constexpr const char* BLOCKED_TEXT = "Blocked!";

    std::vector<GridSquareState> gridSquareStates;

    static std::shared_ptr<Line> Create() { return std::make_shared<Line>(); }
    virtual ~Line() = default;

    // The first record's colour; None while the link is empty.
    virtual ColorEnum color() const;

    // Appends a record and links the square now at its position to this link, relighting it; feeds the
    // tutorial aids the level shows (the link test strip, the end and number markers).
    void AddGridSquareState(const GridSquareState& state);
    // Judges the finished link: true when it is accepted. A rejected link floats its error text (or hands
    // it to the tutorial engine on levels that teach on mistakes). A link the finger drew diagonally (the
    // draw state says so) is rejected. The tutorial markers show the verdict.
    bool IsValid();
    // Floats an error text over record squareIndex's cell; "No match!" also over the first record's.
    void FloatErrorText(const std::string& errorText, int squareIndex);
    // Joins the board's links of the turn.
    void AddToGrid();
    // Releases the squares at the records' positions and leaves the board's links.
    void RemoveFromGrid();

    // 2, plus one for each of records 1 and 2 in the link's colour. Needs 3 records.
    virtual int GetMatches() const;
    // Particles of the link's burst.
    virtual int16_t GetBurstCount() const;
    // The share of the turn multiplier that the index-th matching symbol adds.
    static float GetPartialScore(int index);
    // Seconds the link adds to the turn timer.
    float GetBonusTime() const;
    // The squares standing now at the records' positions (null where none stands), in record order.
    std::vector<GridSquare*> GetGridSquares() const;
    int GetGridSquareIndex(const GridSquare* square) const;
    engine::Vec3 GetLastGridSquareGlobalPosForFloatingText() const;
    engine::Vec3 GetLastGridSquareGlobalPos() const { return GetLastGridSquareGlobalPosForFloatingText(); }

    // Shape tests; all false unless the four symbols are the same.
    // One row or one column.
    bool IsStraightLine() const;
    // A 2 by 2 block.
    bool IsSquare() const;
    // The S and Z shapes.
    bool IsZigZag() const;

    bool ContainsGridSquare(const GridSquareState& state) const;
    static bool AreDiagonal(const GridSquareState& gs1, const GridSquareState& gs2);
    int GetPartialAbilityChargeUp(int index) const;
    float GetColorSquareScale() const;
    // "Good!" for 3 matches, "Perfect!" for 4, "" otherwise.
    std::string GetFloatingText() const;
    int GetFloatingTextSize() const;
    ColorEnum GetFloatingTextColor() const;

private:
    engine::Vec3 GlobalPosOf(int index) const;
};

using LinePtr = std::shared_ptr<Line>;
