// The animatable fields an object's components offer by name, with their setters (and getters):
//
//   AnimatedProperties::On(*gameObject()).Add<float>("FullScreenWarpCamera/intensity", *this,
//       [this] { return intensity; }, [this](float v) { intensity = v; });
//
// Tying a field to its owner component keeps a destroyed component from being written.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <type_traits>

#include "engine/animator/AnimatedProperty.h"
#include "engine/core/Component.h"

namespace engine {

class Object;

class AnimatedProperties : public Component {
public:
    // The object's list, added on first use.
    static AnimatedProperties& On(Object& object);

    template <class T>
    void Add(const std::string& name, std::type_identity_t<std::function<T()>> get,
             std::type_identity_t<std::function<void(T)>> set) {
        properties_[name] = Property<T>{std::move(get), std::move(set)};
    }
    // The field is read and written only while `owner` lives.
    template <class T>
    void Add(const std::string& name, const Lifetime& owner, std::type_identity_t<std::function<T()>> get,
             std::type_identity_t<std::function<void(T)>> set) {
        auto life = owner.life();
        Add<T>(name, get ? [life, get] { return life->alive ? get() : T{}; } : std::function<T()>(),
               [life, set](T v) {
                   if (life->alive) set(v);
               });
    }
    const AnimatedProperty* Find(const std::string& name) const;

private:
    std::map<std::string, AnimatedProperty> properties_;
};

}  // namespace engine
