// The screen the game opens on when its content does not load: what is broken (the file, the record and
// the rule, as the load refused it) and what to do. No menu opens behind it.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"

namespace engine {
class Text;
}  // namespace engine

class ContentErrorView : public engine::Component {
public:
    static constexpr const char* TITLE = "The game's content is broken";
    static constexpr const char* ADVICE = "Mend the file named above and start the game again.";

    // The load's refusal.
    engine::Handle<engine::Text> message;

    // The screen over the whole window, showing the refusal.
    static engine::Template Prefab(const std::string& problem);
};
