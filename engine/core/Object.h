// Objects: named nodes of a scene tree that own their children and carry components.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class Object : public Lifetime {
public:
    // A new, active object: a child of `parent`, or a root of the active scene when parent is null.
    static Object* Create(const std::string& name, Object* parent = nullptr);
    // Marks the object (and its subtree) for destruction at the end of the frame.
    static void Destroy(Object* object);
    static void Destroy(Component* component);

    ~Object();

    std::string name;
    Transform transform{this};

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool isPendingDestroy() const { return pendingDestroy_; }

    Object* parent() const { return parent_; }
    Scene* scene() const { return scene_; }
    // Moves the object under `parent` (null: to the root of its scene). With keepWorld, its world
    // position, rotation and scale stay as they were; otherwise its local placement does.
    void SetParent(Object* parent, bool keepWorld = true);
    void Detach() { SetParent(nullptr, true); }
    int childCount() const { return static_cast<int>(children_.size()); }
    Object* GetChild(int index) const { return children_[index].get(); }
    // A direct child by name, or a path of names separated by '/'.
    Object* FindChild(const std::string& path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Object* ancestor) const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        return found;
    }
    // This object first, then its descendants depth first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const Object* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Attaches a component made elsewhere (a copy's); returns it.
    Component* AttachComponent(std::unique_ptr<Component> component) {
        Component* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    // Keeps a root object (and its subtree) alive across scene loads.
    void DontDestroyOnLoad();

private:
    friend class Engine;
    friend class Scene;
    friend Object* Instantiate(const class Template&, Object*, bool);
    friend Object* Instantiate(const Object&, Object*, bool);

    Object() = default;
    void Attach(std::unique_ptr<Component> component);
    // Sends Awake, OnEnable and OnDisable as the active state of the subtree now requires.
    void RefreshActivation();
    void UpdateActiveInHierarchy();
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        for (auto& child : children_) child->CollectInChildren(found, includeInactive);
    }
    std::unique_ptr<Object> TakeFromOwner();
    void SetSceneRecursive(Scene* scene);

    Object* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool pendingDestroy_ = false;
};

template <class T>
T* Component::GetComponent() const {
    return object_ ? object_->GetComponent<T>() : nullptr;
}

}  // namespace engine
