// A lower layer reaches a higher one through a small interface that the higher one implements: the
// board tells the lessons a link was drawn without knowing there are lessons. Hook<I>() is the scene's
// one active component implementing I, looked up on demand and cached; none when nothing implements
// it (a tool, a test scene), and the caller then does nothing. Calls through a hook are synchronous,
// so callbacks keep their order.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Handle.h"

namespace hook_detail {

// The last implementer found for I, kept by a handle to the component so a destroyed one reads as none.
template <class I>
struct Cache {
    static inline engine::Handle<engine::Component> owner;
    static inline I* hook = nullptr;
};

}  // namespace hook_detail

template <class I>
I* Hook() {
    using Cache = hook_detail::Cache<I>;
    if (Cache::owner) return Cache::hook;
    I* found = engine::Engine::Current().FindObjectOfType<I>();
    auto* component = dynamic_cast<engine::Component*>(found);
    if (!component) return nullptr;
    Cache::owner = engine::Handle<engine::Component>(component);
    Cache::hook = found;
    return found;
}
