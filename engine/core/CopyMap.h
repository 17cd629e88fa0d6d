// Which object and component of a copied tree stands for which of the original, so that a copy's
// references into its own tree can be pointed at the copy's parts.
#pragma once

#include <type_traits>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class CopyMap {
public:
    void Add(const Object* original, Object* copy) { objects_[original] = copy; }
    void Add(const Component* original, Component* copy) { components_[original] = copy; }

    // The copy of a part of the copied tree, or null for anything outside it (or left out of the copy).
    Object* Find(const Object* original) const {
        auto it = objects_.find(original);
        return it == objects_.end() ? nullptr : it->second;
    }
    Component* Find(const Component* original) const {
        auto it = components_.find(original);
        return it == components_.end() ? nullptr : it->second;
    }

    // Points a reference into the copied tree at the copy's part; leaves any other reference alone. A
    // component left out of the copy leaves the reference pointing at the original.
    template <class T>
    void Remap(Handle<T>& handle) const {
        T* target = handle.Get();
        if (!target) return;
        if constexpr (std::is_base_of_v<Object, T>) {
            if (Object* copy = Find(static_cast<const Object*>(target))) handle = static_cast<T*>(copy);
        } else if constexpr (std::is_same_v<T, Transform>) {
            if (Object* copy = Find(target->gameObject())) handle = &copy->transform;
        } else {
            static_assert(std::is_base_of_v<Component, T>,
                          "handles point at objects, transforms or components");
            if (Component* copy = Find(static_cast<const Component*>(target)))
                if (T* typed = dynamic_cast<T*>(copy)) handle = typed;
        }
    }

private:
    std::unordered_map<const Object*, Object*> objects_;
    std::unordered_map<const Component*, Component*> components_;
};

}  // namespace engine
