// A pool of reusable instances of one object template. It only grows: every instance it makes stays
// under the pool's object, and Request hands out the first free one before making another.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "game/presentation/ObjectPoolEntry.h"

class ObjectPool : public engine::Component {
public:
    // What the pool makes instances of; its root carries an ObjectPoolEntry.
    engine::Template prefab;
    // Every live instance made so far, in the order they were made.
    std::vector<engine::Handle<ObjectPoolEntry>> entries;

    // The first free entry, or a new one when none is free; marked in use. None (with an error line)
    // when the template cannot be pooled.
    ObjectPoolEntry* Request();
    // Makes one more, free, instance; none (with an error line) when the template has no ObjectPoolEntry.
    ObjectPoolEntry* AddEntry();
    // Makes `count` free instances ahead of use.
    void Init(int count);

    // How many live entries are in use now.
    int inUseCount() const;

private:
    friend class ObjectPoolEntry;
    void Forget(const ObjectPoolEntry* entry);
};
