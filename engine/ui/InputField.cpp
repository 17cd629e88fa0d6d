/*
 * Holds the typed text and passes changes on to the display and the listeners. Type, Backspace and
 * SetCharacterLimit all go through SetText, which cuts to the limit, stops if nothing changed,
 * refreshes the components and only then raises onValueChanged. Typing and deleting need the focus
 * that ActivateInputField sets.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
// The byte length of the first `limit` characters of s.
size_t PrefixBytes(const std::string& s, int limit) {
    // Advances by whole characters, so a cut never splits a multi-byte one.
    size_t i = 0;
    for (int count = 0; i < s.size() && count < limit; ++count) {
        int bytes = 1;
        RichText::DecodeUtf8(s, i, &bytes);
        i += bytes;
    }
    return i;
}
}  // namespace

void InputField::SetText(const std::string& text) {
    std::string cut = characterLimit_ > 0 ? text.substr(0, PrefixBytes(text, characterLimit_)) : text;
    if (cut == text_) return;
    text_ = std::move(cut);
    Refresh();
    onValueChanged.Invoke(text_);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    // Setting the text to itself applies the new limit, and listeners hear of it only if something
    // was cut.
    SetText(text_);
}

void InputField::Refresh() {
    if (textComponent) {
        // What the player typed is shown as typed, never read as markup.
        textComponent->SetSupportRichText(false);
        textComponent->SetText(text_);
    }
    if (placeholder) placeholder->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    focused_ = true;
    Engine::Current().GetService<EventSystem>().SetSelectedObject(gameObject());
}

void InputField::Type(const std::string& typed) {
    if (!focused_) return;
    std::string clean;
    for (char c : typed)
        if (c != '\n' && c != '\r') clean += c;
    SetText(text_ + clean);
}

void InputField::Backspace() {
    if (!focused_ || text_.empty()) return;
    // UTF-8 continuation bytes have the form 10xxxxxx; stepping back over them removes a whole
    // character.
    size_t i = text_.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xc0) == 0x80) --i;
    SetText(text_.substr(0, i));
}

void InputField::OnDeselect() {
    if (!focused_) return;
    // Cleared before the event, so a listener that causes another deselect does not raise
    // onEndEdit twice.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerDown(PointerEventData&) {
    ActivateInputField();
}

}  // namespace engine
