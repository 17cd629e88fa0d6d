/*
 * Hands typed text, backspace and submit to the current engine's EventSystem, which queues them,
 * so an engine must be current.
 */
#include "engine/ui/TextInput.h"

#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void TextInput::Type(const std::string& text) {
    Engine::Current().GetService<EventSystem>().QueueText(text);
}
void TextInput::Backspace() {
    Engine::Current().GetService<EventSystem>().QueueBackspace();
}
void TextInput::Submit() {
    Engine::Current().GetService<EventSystem>().QueueSubmit();
}

}  // namespace engine
