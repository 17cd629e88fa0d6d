/*
 * Copies the source text's layout onto this object in LateUpdate, then mirrors the words or sizes
 * a glow, depending on which component the object has. Without a live source it changes nothing.
 */
#include "game/presentation/TextShadow.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void TextShadow::LateUpdate() {
    engine::Text* text = source.Get();
    if (!text) return;
    const bool shown = text->gameObject()->activeInHierarchy() && !text->text().empty();
    const engine::Transform& from = text->transform();
    engine::Transform& to = transform();
    to.SetAnchors(from.anchorMin(), from.anchorMax());
    to.SetPivot(from.pivot());
    to.SetAnchoredPosition(from.anchoredPosition() + offset);
    to.SetLocalScale(from.localScale());
    if (auto* shadow = GetComponent<engine::Text>()) {
        shadow->SetText(shown ? text->text() : "");
        shadow->SetFontSize(text->fontSize());
        to.SetSizeDelta(from.sizeDelta());
    } else if (auto* glow = GetComponent<engine::Image>()) {
        glow->SetEnabled(shown);
        const auto size = static_cast<float>(text->fontSize());
        // Words 200 wide at font size 50 get 45 on each side, so the glow is 290 by 140.
        to.SetSizeDelta({text->preferredSize(0) + 2 * GLOW_REACH * size, (1 + 2 * GLOW_REACH) * size});
    }
}
