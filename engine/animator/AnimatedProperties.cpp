/*
 * Gives an object a single map from names to animatable fields and looks fields up in it.
 */
#include "engine/animator/AnimatedProperties.h"

#include "engine/core/Object.h"

namespace engine {

AnimatedProperties& AnimatedProperties::On(Object& object) {
    if (auto* existing = object.GetComponent<AnimatedProperties>()) return *existing;
    return *object.AddComponent<AnimatedProperties>();
}

// The pointer leads into the map, so adding the same name again changes what it shows.
const AnimatedProperty* AnimatedProperties::Find(const std::string& name) const {
    auto it = properties_.find(name);
    return it == properties_.end() ? nullptr : &it->second;
}

}  // namespace engine
