#include "game/presentation/ObjectPoolEntry.h"

#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"
#include "game/presentation/ObjectPool.h"

void ObjectPoolEntry::OnRequest() {
    inUse = true;
    if (deactivateOnRelease) gameObject()->SetActive(true);
}

bool ObjectPoolEntry::IsLeaving(const engine::Object* object) {
    for (const engine::Object* o = object; o; o = o->parent())
        if (o->isPendingDestroy()) return true;
    return false;
}

void ObjectPoolEntry::Release() {
    inUse = false;
    // Taking an instance out of a subtree that is being destroyed would keep it alive; it leaves the pool
    // with the subtree instead.
    if (IsLeaving(gameObject())) return;
    engine::Object* home = pool ? pool->gameObject() : nullptr;
    if (home && gameObject()->parent() != home) gameObject()->SetParent(home, false);
    if (deactivateOnRelease) {
        for (auto* emitter : gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true))
            emitter->Stop(false, engine::StopBehavior::StopEmittingAndClear);
        gameObject()->SetActive(false);
    }
    if (moveOnRelease) transform().SetLocalPosition({0, 0, 0});
}

void ObjectPoolEntry::OnDestroy() {
    if (ObjectPool* owner = pool.Get()) owner->Forget(this);
}
