// Typed text as the app and the tests feed it; it goes to the input field being edited, in the next
// frame's input phase.
#pragma once

#include <string>

namespace engine {

class TextInput {
public:
    // UTF-8 text typed at the caret (the end of the field).
    static void Type(const std::string& text);
    // Deletes the last character.
    static void Backspace();
    // Ends editing, as the return key does.
    static void Submit();
};

}  // namespace engine
