// The link test strip: four reference squares in a row, numbered 1 to 4, that mirror the colours of the
// link being drawn, with a mark over the first and the fourth ("check" or "noMatch") and a feedback text.
// No tutorial shows it today; the board feeds it only while the tutorial engine holds one.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "game/battle/board/ColorEnum.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

class Line;
class ReferenceSquare;

class LinkTestDisplay : public engine::Component {
public:
    static constexpr int SLOTS = 4;

    // A reference square (a ReferenceSquare on a ColorSquare).
    engine::Template referenceSquarePrefab;
    // The four slot positions.
    std::vector<engine::Handle<engine::Object>> squareParents;
    // The squares made in them, marked as the strip's; none until Init.
    std::vector<engine::Handle<ReferenceSquare>> squares;
    // One mark per slot; the first and the fourth are used.
    std::vector<engine::Handle<engine::Image>> feedbackImages;
    engine::Handle<engine::Text> feedbackText;
    // Always 0.
    int currentLineIndex = 0;
    // The slot the next square goes to, 0 to 3.
    int currentSquareIndex = 0;

    // "Match"; every slot empty and numbered, marks hidden, back to the first slot.
    void Init();
    // The next square of the link: fills the current slot and moves on to the next, cyclically.
    void SetSquare(ColorEnum color);
    void SetSquare(int index, ColorEnum color, bool matched, int number);
    void OnBadLink();
    // "Perfect!" for 4 matches, "Good!" otherwise; the strip empties again a second later.
    void OnGoodLink(const Line& line);

protected:
    void Start() override;

private:
    void ShowMark(int index, const char* spriteKey);
    engine::Routine ResetLater();
    engine::RoutineId _resetRoutine;
};
