// Pooled shared objects: blocks come back for the next object of their size, and weak pointers keep
// a dead object's block until they go.
#include "engine/core/Pool.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct Tracked {
    explicit Tracked(int& alive, int value) : alive(alive), value(value) { ++alive; }
    ~Tracked() { --alive; }
    int& alive;
    int value;
};

TEST(PoolTest, PooledObjectsLiveAndDieAsSharedObjectsDo) {
    int alive = 0;
    std::weak_ptr<Tracked> watch;
    {
        std::shared_ptr<Tracked> first = engine::MakePooled<Tracked>(alive, 7);
        watch = first;
        EXPECT_EQ(first->value, 7);
        EXPECT_EQ(alive, 1);
    }
    // The object is gone while a weak pointer still holds its block.
    EXPECT_EQ(alive, 0);
    EXPECT_TRUE(watch.expired());
    watch.reset();

    // Many at once, freed and made again: every one is whole and distinct.
    std::vector<std::shared_ptr<Tracked>> many;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 100; ++i) many.push_back(engine::MakePooled<Tracked>(alive, i));
        for (int i = 0; i < 100; ++i) EXPECT_EQ(many[i]->value, i);
        EXPECT_EQ(alive, 100);
        many.clear();
        EXPECT_EQ(alive, 0);
    }
}

TEST(PoolTest, BlocksOfEverySizeAreUsable) {
    for (std::size_t bytes : {1u, 16u, 17u, 512u, 513u, 4096u}) {
        auto* block = static_cast<unsigned char*>(engine::PoolAllocate(bytes));
        for (std::size_t i = 0; i < bytes; ++i) block[i] = static_cast<unsigned char>(i);
        EXPECT_EQ(block[bytes - 1], static_cast<unsigned char>(bytes - 1));
        engine::PoolFree(block, bytes);
    }
}

}  // namespace
