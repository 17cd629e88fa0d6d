/*
 * Makes a coloured square with a text on it from the battle's own prefab, for use outside the
 * board.
 */
#include "game/battle/combat/ColorSquareIcon.h"

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/battle/board/ColorSquare.h"
#include "game/battle/board/GameEngine.h"
#include "game/sequencing/OptionalManager.h"

engine::Object* CreateColorSquareIcon(ColorEnum color, float size, const std::string& text) {
    GameEngine* battle = OptionalManager<GameEngine>();
    // Outside a battle, or before the prefab is set, there is no icon, so callers must handle
    // null.
    if (!battle || battle->colorSquarePrefab.empty()) return nullptr;
    engine::Object* square = engine::Instantiate(battle->colorSquarePrefab);
    square->transform.SetSizeDelta({size, size});
    if (auto* visual = square->GetComponent<ColorSquare>()) {
        visual->SetColor(color);
        if (engine::Text* number = visual->text.Get()) number->SetText(text);
    }
    // Returned without a parent; placing it is left to the caller.
    return square;
}
