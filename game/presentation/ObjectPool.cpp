/*
 * Hands out instances by scanning entries in creation order and makes another when none is free.
 * AddEntry is the one place where instances are made, both for Request and for filling ahead
 * through Init. An entry's inUse flag, set by OnRequest and cleared by Release, is what the scan
 * goes by, and a destroyed entry takes itself off the list through Forget.
 */
#include "game/presentation/ObjectPool.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

ObjectPoolEntry* ObjectPool::Request() {
    ObjectPoolEntry* taken = nullptr;
    for (const auto& handle : entries) {
        ObjectPoolEntry* entry = handle.Get();
        // An instance someone has asked to destroy is gone at the end of the frame: never hand it out.
        if (entry && !entry->inUse && !ObjectPoolEntry::IsLeaving(entry->gameObject())) {
            taken = entry;
            break;
        }
    }
    // Null here means the pool is empty or each entry is in use, leaving or gone.
    if (!taken) taken = AddEntry();
    if (!taken) return nullptr;
    taken->OnRequest();
    return taken;
}

ObjectPoolEntry* ObjectPool::AddEntry() {
    if (prefab.empty()) {
        engine::Log::Error("Object pool on " + gameObject()->name + " has no template to make instances of");
        return nullptr;
    }
    engine::Object* instance = engine::Instantiate(prefab, gameObject(), false);
    auto* entry = instance->GetComponent<ObjectPoolEntry>();
    if (!entry) {
        engine::Log::Error("Object template " + prefab.name() +
                           " cannot be pooled: its root has no ObjectPoolEntry");
        // The instance was already created under the pool's object, so it is removed again and
        // does not stay there untracked.
        engine::Object::Destroy(instance);
        return nullptr;
    }
    // This link is how Release finds the object to return to and how OnDestroy reaches Forget.
    entry->pool = this;
    instance->transform.SetLocalPosition({0, 0, 0});
    entries.push_back(entry);
    return entry;
}

void ObjectPool::Init(int count) {
    for (int i = 0; i < count; ++i)
        if (!AddEntry()) return;
}

int ObjectPool::inUseCount() const {
    return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                          [](const auto& handle) { return handle && handle->inUse; }));
}

void ObjectPool::Forget(const ObjectPoolEntry* entry) {
    // Handles that have already expired are swept out along with the given entry.
    std::erase_if(entries, [entry](const auto& handle) { return !handle || handle.Get() == entry; });
}
