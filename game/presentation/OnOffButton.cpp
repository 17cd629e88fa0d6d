/*
 * Connects a button to a stored value and an owner's callback. A click flips currentValue and
 * calls onChange; the picture changes only when the owner calls RefreshUI.
 */
#include "game/presentation/OnOffButton.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/SpriteReferencesManager.h"

void OnOffButton::Load(std::function<void()> callback, const std::string& title, bool value) {
    onChange = std::move(callback);
    currentValue = value;
    if (auto* text = gameObject()->GetComponentInChildren<engine::Text>(true)) text->SetText(title);
    // The earlier listener goes first, because a second Load would otherwise leave two, and one
    // click would flip the value twice.
    if (engine::Button* old = _connected.Get()) old->onClick.RemoveListener(_listener);
    if (auto* button = gameObject()->GetComponentInChildren<engine::Button>(true)) {
        // The listener holds a handle and not a bare pointer, so a click after this component is
        // gone does nothing.
        engine::Handle<OnOffButton> self(this);
        _listener = button->onClick.AddListener([self] {
            if (OnOffButton* owner = self.Get()) owner->HandleClick();
        });
        _connected = button;
    }
    RefreshUI(value);
}

void OnOffButton::RefreshUI(bool value) {
    currentValue = value;
    auto* image = gameObject()->GetComponentInChildren<engine::Image>(true);
    if (!image) return;
    SpriteReferencesManager::SetSprite(value ? ON_SPRITE : OFF_SPRITE, *image);
}

void OnOffButton::HandleClick() {
    // Flipped before the callback, so the owner reads the new value from currentValue.
    currentValue = !currentValue;
    if (onChange) onChange();
}
