/*
 * Makes a diagram's squares once, then recolours those same squares for each new string of
 * letters.
 */
#include "game/presentation/ReferenceDiagram.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/battle/board/ColorEnumHelper.h"
#include "game/presentation/ReferenceSquare.h"

void ReferenceDiagram::Init() {
    // Start and SetSquares both come through here, in either order, and whichever is second keeps
    // the squares already made.
    if (!squares.empty()) return;
    for (const auto& place : squareParents) {
        engine::Object* parent = place.Get();
        // A place that is gone gets no square, and the following squares move down one index.
        if (!parent) continue;
        engine::Object* object = engine::Instantiate(squarePrefab, parent, false);
        object->transform.SetLocalPosition({0, 0, 0});
        engine::Log::Debug("reference square " + object->name);
        squares.emplace_back(object->GetComponent<ReferenceSquare>());
    }
}

void ReferenceDiagram::SetSquares(const std::string& colorString, bool showNumbers, bool) {
    Init();
    for (size_t i = 0; i < colorString.size() && i < squares.size(); ++i) {
        ReferenceSquare* square = squares[i].Get();
        if (!square) continue;
        square->color = ColorEnumHelper::CharToColorEnum(colorString.substr(i, 1));
        square->matched = colorString[i] == colorString[0];
        square->number = showNumbers ? static_cast<int>(i) + 1 : 0;
        // Comes after the three fields, because it draws from them.
        square->RefreshUI();
    }
}
