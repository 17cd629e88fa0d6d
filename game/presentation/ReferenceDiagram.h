// A row of reference squares in a help-guide page, made once in the places its page gives and coloured
// from a string of colour letters.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"

namespace engine {
class Object;
}
class ReferenceSquare;

class ReferenceDiagram : public engine::Component {
public:
    engine::Template squarePrefab;
    // One place per square, in order.
    std::vector<engine::Handle<engine::Object>> squareParents;
    // The squares made, in the order of squareParents; empty until Init.
    std::vector<engine::Handle<ReferenceSquare>> squares;

    // Makes the squares, once.
    void Init();
    // Square i takes the colour of letter i ("l", "g", "d", "r", "p"; others draw nothing), matches when
    // its letter is the first, and is numbered i + 1 when showNumbers. Squares past the string stay as
    // they were; letters past the squares are left out. pulse is not used.
    void SetSquares(const std::string& colorString, bool showNumbers, bool pulse = false);

protected:
    void Start() override { Init(); }
};
