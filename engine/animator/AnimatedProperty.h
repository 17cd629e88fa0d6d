// A named field an animation can drive: how to read it and how to write it. The kinds match the kinds of
// animation track, in the same order.
#pragma once

#include <functional>
#include <variant>

#include "engine/core/Math.h"

namespace engine {

template <class T>
struct Property {
    // May be empty for a field that is only written; parts of it (".x", ".a") then can't be animated.
    std::function<T()> get;
    std::function<void(T)> set;
};

using AnimatedProperty = std::variant<Property<float>, Property<Vec3>, Property<Color>, Property<bool>>;

}  // namespace engine
