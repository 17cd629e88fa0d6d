// Components: behaviour attached to an object, with the engine's lifecycle hooks.
#pragma once

#include <cstddef>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {

class CopyMap;
class Engine;
class Object;
class Transform;

class Component : public Lifetime {
public:
    Component() = default;
    virtual ~Component() = default;
    Component& operator=(const Component&) = delete;

    Object* gameObject() const { return object_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Runs the routine at once up to its first wait; later steps resume in the frame's routine phase.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    template <class T>
    T* GetComponent() const;

    // The component's part in a copy of its object (engine::Instantiate of a live object): a new
    // component with the same settings, not yet attached. None, the default, leaves it out of copies.
    virtual std::unique_ptr<Component> Copy() const { return nullptr; }
    // Called on each component of a finished copy, before any of them wakes: references into the copied
    // tree are pointed at their copies here (CopyMap::Remap); references outside it stay as they are.
    virtual void OnCopied(const CopyMap&) {}

protected:
    // For Copy: the settings travel, the object, the lifecycle and the life start afresh.
    Component(const Component& other) : Lifetime(other), enabled_(other.enabled_) {}
    // Copy for a component whose copy constructor copies all it should.
    template <class T>
    static std::unique_ptr<Component> CopyOf(const T& self) {
        return std::make_unique<T>(self);
    }

    // Called once, when the component first becomes part of an active object.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Called once, before the component's first update or fixed step.
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}

private:
    friend class Engine;
    friend class Object;

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    // Whether OnEnable was called last (and OnDisable not since).
    bool signalledOn_ = false;
    bool pendingDestroy_ = false;
    // Place in the engine's list of live components.
    size_t liveIndex_ = static_cast<size_t>(-1);
};

}  // namespace engine
