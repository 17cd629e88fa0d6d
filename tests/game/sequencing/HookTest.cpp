// Hooks: a lower layer finds the component implementing an interface, or none, and never a dead one.
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/sequencing/Hook.h"
#include "tests/support/EngineTest.h"

using engine::Object;

namespace {

struct Listener {
    virtual ~Listener() = default;
    virtual void Heard(int news) = 0;
};

// The interface knows nothing of components, so only a class deriving from both can be found
// through it.
struct Recorder : engine::Component, Listener {
    int last = 0;
    void Heard(int news) override { last = news; }
};

using HookTest = testing_support::EngineTest;

TEST_F(HookTest, ReachesTheImplementerWhileItLivesAndNothingBeforeOrAfter) {
    EXPECT_EQ(Hook<Listener>(), nullptr);

    Object* hidden = Object::Create("hidden");
    hidden->AddComponent<Recorder>();
    hidden->SetActive(false);
    EXPECT_EQ(Hook<Listener>(), nullptr) << "an inactive implementer is not the scene's";

    Object* holder = Object::Create("holder");
    // The component sits on a child object, so the lookup has to reach below the top level of the
    // scene.
    auto* recorder = Object::Create("child", holder)->AddComponent<Recorder>();
    ASSERT_EQ(Hook<Listener>(), recorder);
    Hook<Listener>()->Heard(7);
    EXPECT_EQ(recorder->last, 7);

    // Destroying the parent takes the child and its recorder along. The frame after it lets the
    // destruction finish before the next lookup.
    Object::Destroy(holder);
    Frames(1);
    EXPECT_EQ(Hook<Listener>(), nullptr);

    auto* next = Object::Create("next")->AddComponent<Recorder>();
    // The hidden recorder still exists here and is still passed over.
    EXPECT_EQ(Hook<Listener>(), next) << "a new implementer is found after the old one went";
}

}  // namespace
