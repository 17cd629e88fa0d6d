// Sending a pointer event to the handlers of an object, or of the nearest ancestor that takes it.
//
//   EventDispatch::ExecuteHierarchy<ClickHandler>(hit, [&](ClickHandler& h) { h.OnPointerClick(e); });
//   // a list entry hands its drag on to whoever takes drags above it:
//   EventDispatch::PassToParent<DragHandler>(this, [&](DragHandler& h) { h.OnDrag(e); });
#pragma once

#include <vector>

#include "engine/core/Isolation.h"
#include "engine/core/Object.h"

namespace engine {

class EventDispatch {
public:
    // Whether an active, enabled component of the object takes events of kind H.
    template <class H>
    static bool Takes(const Object* object) {
        if (!object || !object->activeInHierarchy()) return false;
        for (auto& c : object->components())
            if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return true;
        return false;
    }

    // Calls every active, enabled H of the object; whether there was one. A handler that throws is logged.
    template <class H, class F>
    static bool Execute(Object* object, F&& call) {
        if (!object || !object->activeInHierarchy()) return false;
        std::vector<Handle<Component>> takers;
        for (auto& c : object->components())
            if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) takers.emplace_back(c.get());
        for (auto& handle : takers) {
            Component* c = handle.Get();
            if (!c || !c->isActiveAndEnabled()) continue;
            Guarded("pointer event handler", [&] { call(*dynamic_cast<H*>(c)); });
        }
        return !takers.empty();
    }

    // The object itself or its nearest ancestor that takes H, or null.
    template <class H>
    static Object* GetEventHandler(Object* start) {
        for (Object* o = start; o; o = o->parent())
            if (Takes<H>(o)) return o;
        return nullptr;
    }

    // Sends to the nearest object at or above `start` that takes H; that object, or null.
    template <class H, class F>
    static Object* ExecuteHierarchy(Object* start, F&& call) {
        Object* target = GetEventHandler<H>(start);
        if (target) Execute<H>(target, call);
        return target;
    }

    // Hands an event that `from` received on to the nearest ancestor of its object that takes it.
    template <class H, class F>
    static Object* PassToParent(const Component* from, F&& call) {
        if (!from || !from->gameObject()) return nullptr;
        return ExecuteHierarchy<H>(from->gameObject()->parent(), call);
    }
};

}  // namespace engine
