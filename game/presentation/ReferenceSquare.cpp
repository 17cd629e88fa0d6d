/*
 * Draws one square from its colour, match, number and link-test fields on to the SymbolVisual of
 * the same object. RefreshUI sets the symbol, then the badge, then the pulse; it reads the fields
 * as they stand, so callers set them first.
 */
#include "game/presentation/ReferenceSquare.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/board/ColorEnumHelper.h"
#include "game/content/SpriteReferencesManager.h"
#include "game/presentation/SymbolVisual.h"

SymbolVisual* ReferenceSquare::visual() const {
    return GetComponent<SymbolVisual>();
}

void ReferenceSquare::RefreshUI() {
    // Without a colour the square keeps its earlier look, badge and pulse included.
    if (color == ColorEnum::None) return;
    SymbolVisual* square = visual();
    engine::Image* image = square ? square->SymbolImage() : nullptr;
    if (image) {
        SpriteReferencesManager::SetSprite(ColorEnumHelper::ColorEnumToSpriteKey(color), *image);
        float alpha;
        if (forLinkTest)
            // The hidden middle of a test link.
            alpha = color == ColorEnum::EmptyTest && (number == 2 || number == 3) ? 0 : 1;
        else
            alpha = matched ? 1 : UNMATCHED_ALPHA;
        image->SetColor(engine::Color(1, 1, 1, alpha));
    }
    if (number <= 0) {
        if (engine::Image* badge = square ? square->NumberBackground() : nullptr)
            badge->gameObject()->SetActive(false);
        if (engine::Text* text = square ? square->NumberText() : nullptr) text->SetText("");
    } else {
        ShowNumber(number);
    }
    if (matched && !forLinkTest && image) {
        engine::Transform& t = image->transform();
        // Ends the earlier pulse and resets the scale first; otherwise repeated refreshes would
        // stack endless tweens, each starting from a half-grown symbol.
        engine::Tweens::Kill(t);
        engine::Tweens::Kill(static_cast<const engine::Component*>(image));
        t.SetLocalScale({1, 1, 1});
        engine::Tweens::Scale(t, {PULSE_SCALE, PULSE_SCALE, 1}, PULSE_DURATION)
            ->SetLoops(-1, engine::LoopType::Yoyo);
    }
}

void ReferenceSquare::ShowNumber(int shown) {
    SymbolVisual* square = visual();
    if (!square) return;
    if (engine::Image* badge = square->NumberBackground()) badge->gameObject()->SetActive(true);
    engine::Text* text = square->NumberText();
    if (!text) return;
    text->gameObject()->SetActive(true);
    text->SetText(std::to_string(shown));
    // In a link test the two ends, 1 and 4, get the large font; elsewhere the matched squares do.
    bool large = forLinkTest ? (shown == 1 || shown == 4) : matched;
    text->SetFontSize(large ? LARGE_FONT : SMALL_FONT);
}
