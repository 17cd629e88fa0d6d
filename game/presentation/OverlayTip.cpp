/*
 * Activates the panel before filling it, because IconInText::Init does nothing while the text's
 * object is inactive.
 */
#include "game/presentation/OverlayTip.h"

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/presentation/IconInText.h"

void OverlayTip::Init(const std::string& content) {
    gameObject()->SetActive(true);
    engine::Text* label = text.Get();
    if (!label) return;
    label->SetText(content);
    // Forced, since an unforced call would only place the previous text's icons again.
    if (auto* icons = label->GetComponent<IconInText>()) icons->Init(true);
}
