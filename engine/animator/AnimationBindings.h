// How animation tracks find their fields by name. On the target object, in this order:
//   1. the fields its components registered (AnimatedProperties);
//   2. the resolvers engine modules and the game added here (for fields every object of a kind has, such
//      as an image's colour);
//   3. the built-in fields of every object: "transform/localPosition", "transform/localScale",
//      "transform/localEulerAngles", "transform/anchoredPosition", "transform/sizeDelta" (vectors) and
//      "gameObject/active" (boolean).
// A part of a vector or colour field is named with a suffix: ".x", ".y", ".z"; ".r", ".g", ".b", ".a".
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/animator/AnimatedProperty.h"
#include "engine/core/Engine.h"

namespace engine {

class Object;

class AnimationBindings : public Service {
public:
    // Answers the field of that name on the object, or nothing when it has none.
    using Resolver = std::function<std::optional<AnimatedProperty>(Object& target, const std::string& name)>;

    explicit AnimationBindings(Engine&) {}

    void AddResolver(Resolver resolver) { resolvers_.push_back(std::move(resolver)); }
    std::optional<AnimatedProperty> Resolve(Object& target, const std::string& name) const;

private:
    std::optional<AnimatedProperty> ResolveWhole(Object& target, const std::string& name) const;

    std::vector<Resolver> resolvers_;
};

}  // namespace engine
