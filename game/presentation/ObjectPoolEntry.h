// One pooled instance: the component on the root of every object an ObjectPool makes.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Object;
}

class ObjectPool;

class ObjectPoolEntry : public engine::Component {
public:
    // The pool that made the instance; set when it is made.
    engine::Handle<ObjectPool> pool;
    // True from Request until Release.
    bool inUse = false;
    // On release, put the instance back at the pool's origin.
    bool moveOnRelease = true;
    // On release, stop its particle emitters and deactivate it; on request, activate it again.
    bool deactivateOnRelease = false;

    // Marks the entry in use (and shows it again when releasing hides it).
    void OnRequest();
    // Gives the instance back to its pool: under the pool's object again, free for the next request.
    void Release();

    // Whether the object, or one of its ancestors, is to be destroyed at the end of this frame.
    static bool IsLeaving(const engine::Object* object);

protected:
    // An instance destroyed by someone else (a trail going with the flying object it follows) leaves its
    // pool, so that it is neither counted as in use for ever nor handed out again.
    void OnDestroy() override;
};
