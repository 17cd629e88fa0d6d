// A one-line text the player types into: tapping it starts editing, typed text goes at the end, and
// pressing elsewhere or submitting ends editing. Shows its text in a text component and a placeholder
// while empty.
#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;
class Text;

class InputField : public Selectable, public PressHandler {
public:
    // Where the text shows, and what shows while it is empty (either may be none).
    Handle<Text> textComponent;
    Handle<Graphic> placeholder;

    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Sets the text, cut to the character limit; raises onValueChanged when it changed.
    void SetText(const std::string& text);
    // Most characters (not bytes) the text may hold; 0: no limit. Cuts the present text.
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    bool isFocused() const { return focused_; }

    // Editing, as the event system drives it.
    void ActivateInputField();
    void Type(const std::string& typed);
    void Backspace();
    void OnDeselect();

    void OnPointerDown(PointerEventData& e) override;

protected:
    void Start() override { Refresh(); }

private:
    void Refresh();

    std::string text_;
    int characterLimit_ = 0;
    bool focused_ = false;
};

}  // namespace engine
