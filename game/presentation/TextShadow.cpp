#include "game/presentation/TextShadow.h"

#include "engine/core/Object.h"
#include "engine/ui/Text.h"

void TextShadow::LateUpdate() {
    engine::Text* text = source.Get();
    auto* shadow = GetComponent<engine::Text>();
    if (!text || !shadow) return;
    shadow->SetText(text->gameObject()->activeInHierarchy() ? text->text() : "");
    shadow->SetFontSize(text->fontSize());
    const engine::Transform& from = text->transform();
    engine::Transform& to = transform();
    to.SetAnchors(from.anchorMin(), from.anchorMax());
    to.SetPivot(from.pivot());
    to.SetSizeDelta(from.sizeDelta());
    to.SetAnchoredPosition(from.anchoredPosition() + offset);
    to.SetLocalScale(from.localScale());
}
