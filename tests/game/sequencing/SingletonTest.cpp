// Scene singletons: lookup, caching, destroyed managers, and the error line when none exists.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/sequencing/AnimationManager.h"
#include "game/sequencing/Singleton.h"
#include "game/sequencing/Timer.h"
#include "tests/support/EngineTest.h"

using engine::LogLevel;
using engine::Object;

namespace {

struct FakeManager : Singleton<FakeManager> {
    static constexpr const char* SINGLETON_NAME = "FakeManager";
    int id = 0;
};
// A subclass is found by its base's lookup.
struct SpecialFakeManager : FakeManager {};

const char* const kMissingFake = "An instance of FakeManager is needed in the scene, but there is none.";

FakeManager* AddManager(const std::string& name, int id) {
    auto* manager = Object::Create(name)->AddComponent<FakeManager>();
    manager->id = id;
    return manager;
}

using SingletonTest = testing_support::EngineTest;

TEST_F(SingletonTest, FindsTheActiveManagerOnceAndAnswersLaterLookupsFromTheCache) {
    Object* hidden = Object::Create("hidden");
    hidden->AddComponent<FakeManager>()->id = 1;
    hidden->SetActive(false);
    Object::Create("child", Object::Create("holder"))->AddComponent<SpecialFakeManager>()->id = 2;
    AddManager("second", 3);

    // Present in the scene but not looked up yet.
    EXPECT_FALSE(FakeManager::hasInstance());
    ASSERT_NE(FakeManager::instance(), nullptr);
    EXPECT_EQ(FakeManager::instance()->id, 2);
    EXPECT_TRUE(FakeManager::hasInstance());

    // A cache hit does not search again: the cached manager stays even once the search would skip it.
    FakeManager::instance()->gameObject()->parent()->SetActive(false);
    EXPECT_EQ(FakeManager::instance()->id, 2);
    // Several candidates are no error.
    EXPECT_TRUE(engine::Log::Captured().empty());
}

TEST_F(SingletonTest, InitCachesWithoutLoggingAndHasInstanceNeverSearches) {
    FakeManager::Init();
    EXPECT_FALSE(FakeManager::hasInstance());
    AddManager("manager", 7);
    EXPECT_FALSE(FakeManager::hasInstance());
    FakeManager::Init();
    EXPECT_TRUE(FakeManager::hasInstance());
    EXPECT_EQ(FakeManager::instance()->id, 7);
    EXPECT_TRUE(engine::Log::Captured().empty());
}

TEST_F(SingletonTest, AMissingManagerIsLoggedAtEveryLookupAndNeverCreated) {
    int components = engine().liveComponentCount();
    EXPECT_EQ(FakeManager::instance(), nullptr);
    EXPECT_EQ(FakeManager::instance(), nullptr);
    EXPECT_EQ(engine::Log::Count(kMissingFake), 2);
    EXPECT_TRUE(engine::Log::Contains(kMissingFake, LogLevel::Error));
    EXPECT_FALSE(FakeManager::hasInstance());
    EXPECT_EQ(engine().liveComponentCount(), components);

    // An inactive manager is as good as none.
    Object* hidden = Object::Create("hidden");
    hidden->AddComponent<FakeManager>();
    hidden->SetActive(false);
    EXPECT_EQ(FakeManager::instance(), nullptr);
    EXPECT_EQ(engine::Log::Count(kMissingFake), 3);

    // Once a manager exists, the next lookup finds it.
    AddManager("late", 4);
    ASSERT_NE(FakeManager::instance(), nullptr);
    EXPECT_EQ(FakeManager::instance()->id, 4);
    EXPECT_EQ(engine::Log::Count(kMissingFake), 3);
}

TEST_F(SingletonTest, ADestroyedManagerCountsAsNone) {
    FakeManager* first = AddManager("first", 1);
    ASSERT_EQ(FakeManager::instance(), first);
    Object::Destroy(first->gameObject());
    Frames(1);
    EXPECT_FALSE(FakeManager::hasInstance());
    EXPECT_EQ(FakeManager::instance(), nullptr);
    EXPECT_EQ(engine::Log::Count(kMissingFake), 1);

    AddManager("replacement", 2);
    ASSERT_NE(FakeManager::instance(), nullptr);
    EXPECT_EQ(FakeManager::instance()->id, 2);
}

// The game's own managers name themselves by their plain class name.
TEST_F(SingletonTest, TheErrorLineNamesTheManagerClass) {
    struct Case {
        std::function<bool()> lookupFinds;
        const char* line;
    };
    const Case cases[] = {
        {[] { return AnimationManager::instance() != nullptr; },
         "An instance of AnimationManager is needed in the scene, but there is none."},
        {[] { return Timer::instance() != nullptr; },
         "An instance of Timer is needed in the scene, but there is none."},
    };
    for (const Case& c : cases) {
        engine::Log::ClearCaptured();
        EXPECT_FALSE(c.lookupFinds());
        ASSERT_EQ(engine::Log::Captured().size(), 1u) << c.line;
        EXPECT_EQ(engine::Log::Captured()[0].text, c.line);
        EXPECT_EQ(engine::Log::Captured()[0].level, LogLevel::Error);
    }
}

}  // namespace
