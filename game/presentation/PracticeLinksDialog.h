// The practice-links panel of the first level's tutorial: a title and three panels of example links
// (straight, square and zig-zag), which the tutorial shows, hides and moves. No behaviour of its own.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

class PracticeLinksDialog : public engine::Component {
public:
    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Object> lines;
    engine::Handle<engine::Object> squares;
    engine::Handle<engine::Object> zigs;
};
