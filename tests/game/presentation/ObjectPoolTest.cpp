// Object pools: reuse in order, growth only when nothing is free, release back home, instances that go
// away while in use, and templates that cannot be pooled.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/particles/ParticleSystem.h"
#include "game/presentation/ObjectPool.h"
#include "tests/support/EngineTest.h"

using engine::Object;

namespace {

// Gives each test a pool placed away from the origin, with a template whose instances start
// off-centre, so a position of zero under the pool can come only from the pool's own placing.
class ObjectPoolTest : public testing_support::EngineTest {
protected:
    ObjectPoolTest() {
        pool = Object::Create("Pool")->AddComponent<ObjectPool>();
        pool->gameObject()->transform.SetPosition({300, 400, 0});
        // The builder runs when an instance is made and reads hideOnRelease at that moment. A test
        // that wants hiding must set the flag before its first Request; instances already made
        // keep their value.
        pool->prefab = engine::Template("Card", [this](Object& root) {
            root.transform.SetLocalPosition({5, 6, 0});
            root.AddComponent<ObjectPoolEntry>()->deactivateOnRelease = hideOnRelease;
            // Emitters stay still until a test plays them, so particle counts come from the test
            // alone.
            root.AddComponent<engine::ParticleSystem>()->main.playOnAwake = false;
        });
    }

    ObjectPool* pool = nullptr;
    bool hideOnRelease = false;
};

TEST_F(ObjectPoolTest, RequestsReuseReleasedEntriesInOrderAndGrowOnlyWhenNoneIsFree) {
    EXPECT_TRUE(pool->entries.empty());
    // A braced list is evaluated left to right, so made[0] is the first request and made[2] the
    // third.
    std::vector<ObjectPoolEntry*> made = {pool->Request(), pool->Request(), pool->Request()};
    ASSERT_EQ(pool->entries.size(), 3u);
    for (ObjectPoolEntry* entry : made) {
        EXPECT_TRUE(entry->inUse);
        EXPECT_EQ(entry->pool.Get(), pool);
        EXPECT_EQ(entry->gameObject()->parent(), pool->gameObject());
        EXPECT_EQ(entry->transform().localPosition(), (engine::Vec3{0, 0, 0}));
    }
    EXPECT_NE(made[0], made[1]);

    // Released as third, then first, yet requested back as first, then third: a free entry is
    // found by its place in the pool, not by the time of its release.
    made[2]->Release();
    made[0]->Release();
    EXPECT_EQ(pool->Request(), made[0]);
    EXPECT_EQ(pool->Request(), made[2]);
    // All three entries are in use again here, so this request has to grow the pool to four.
    ObjectPoolEntry* fourth = pool->Request();
    EXPECT_EQ(pool->entries.size(), 4u);
    EXPECT_NE(fourth, made[0]);
    EXPECT_NE(fourth, made[1]);
    EXPECT_NE(fourth, made[2]);

    // Init makes free entries ahead of use; the next requests make nothing new.
    ObjectPool* warm = Object::Create("Warm")->AddComponent<ObjectPool>();
    warm->prefab = pool->prefab;
    warm->Init(3);
    EXPECT_EQ(warm->inUseCount(), 0);
    // The three requests take the three entries Init made, so the count stays at three.
    for (int i = 0; i < 3; ++i) warm->Request();
    EXPECT_EQ(warm->entries.size(), 3u);
}

TEST_F(ObjectPoolTest, ReleaseBringsAnInstanceBackHome) {
    Object* elsewhere = Object::Create("Elsewhere");
    elsewhere->transform.SetPosition({-50, 20, 0});
    ObjectPoolEntry* entry = pool->Request();
    // Carried off to another parent and moved, as a flying effect would be. Release must undo both
    // the parent and the position.
    entry->gameObject()->SetParent(elsewhere, false);
    entry->transform().SetLocalPosition({7, 7, 0});
    entry->Release();
    EXPECT_FALSE(entry->inUse);
    EXPECT_EQ(entry->gameObject()->parent(), pool->gameObject());
    EXPECT_EQ(entry->transform().localPosition(), (engine::Vec3{0, 0, 0}));
    // Without hiding on release the instance stays active (an effect finishes on its own).
    EXPECT_TRUE(entry->gameObject()->activeSelf());

    entry = pool->Request();
    // The flag belongs to the entry, not the pool. With it off, Release still frees the entry but
    // leaves its local position at 7, 7.
    entry->moveOnRelease = false;
    entry->transform().SetLocalPosition({7, 7, 0});
    entry->Release();
    EXPECT_EQ(entry->transform().localPosition(), (engine::Vec3{7, 7, 0}));
}

TEST_F(ObjectPoolTest, HidingOnReleaseStopsAndClearsEmittersAndShowsAgainOnRequest) {
    // Set before the first Request, because the template copies it into the entry while building.
    hideOnRelease = true;
    ObjectPoolEntry* entry = pool->Request();
    auto* emitter = entry->GetComponent<engine::ParticleSystem>();
    emitter->Play();
    // Five live particles and a playing emitter, so the zero count and the stopped state below are
    // the work of Release.
    emitter->Emit(5);
    entry->Release();
    EXPECT_FALSE(entry->gameObject()->activeSelf());
    EXPECT_EQ(emitter->particleCount(), 0);
    EXPECT_FALSE(emitter->isPlaying());
    EXPECT_EQ(pool->Request(), entry);
    EXPECT_TRUE(entry->gameObject()->activeSelf());
}

TEST_F(ObjectPoolTest, AnInstanceDestroyedWhileInUseLeavesThePool) {
    Object* follows = Object::Create("Flying");
    ObjectPoolEntry* first = pool->Request();
    ObjectPoolEntry* second = pool->Request();
    second->gameObject()->SetParent(follows, false);
    engine::Handle<ObjectPoolEntry> gone(second);
    // Destruction waits for the end of the frame, so the plain pointer to second may still be used
    // until Frames(1). The entry goes down with its new parent, not with the pool.
    Object::Destroy(follows);
    // Until the end of the frame it is still there, but it is no longer handed out once released.
    second->Release();
    EXPECT_EQ(second->gameObject()->parent(), follows);
    // First is in use and second is about to go, so a third entry has to be made even though
    // second was just released.
    ObjectPoolEntry* third = pool->Request();
    EXPECT_NE(third, second);
    Frames(1);
    EXPECT_FALSE(gone);
    // Three entries shrink to two, with first and third closing up in their old order.
    ASSERT_EQ(pool->entries.size(), 2u);
    EXPECT_EQ(pool->entries[0].Get(), first);
    EXPECT_EQ(pool->entries[1].Get(), third);
    EXPECT_EQ(pool->inUseCount(), 2);
    first->Release();
    EXPECT_EQ(pool->Request(), first);
}

TEST_F(ObjectPoolTest, ATemplateWithoutAnEntryIsAClearErrorAndNoInstanceStays) {
    // The builder adds nothing, so the root lacks the component a pool needs to track it. Request
    // answers with null and an error.
    pool->prefab = engine::Template("Plain", [](Object&) {});
    EXPECT_EQ(pool->Request(), nullptr);
    EXPECT_TRUE(engine::Log::Contains(
        "Object template Plain cannot be pooled: its root has no ObjectPoolEntry", engine::LogLevel::Error));
    EXPECT_TRUE(pool->entries.empty());
    // The rejected instance is destroyed at the end of the frame, so the pool's children are
    // counted only after one has passed.
    Frames(1);
    EXPECT_EQ(pool->gameObject()->childCount(), 0);

    // An empty template is a separate case with its own message, and gives null as well.
    pool->prefab = {};
    EXPECT_EQ(pool->Request(), nullptr);
    EXPECT_TRUE(engine::Log::Contains("has no template", engine::LogLevel::Error));
}

}  // namespace
