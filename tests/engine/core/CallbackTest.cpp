// Callbacks kept in place or on the heap: calls, moves, emptiness and the release of their captures.
#include "engine/core/Callback.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

namespace {

TEST(CallbackTest, SmallAndLargeCapturesAreCalledMovedAndReleasedOnce) {
    auto counter = std::make_shared<int>(0);
    std::weak_ptr<int> watch = counter;
    // A weak pointer and a raw one fit in place; a large array goes to the heap.
    std::array<int, 16> bulk{};
    bulk[15] = 10;
    engine::Callback<void()> small = [held = std::weak_ptr<int>(counter), raw = counter.get()] {
        if (held.lock()) ++*raw;
    };
    engine::Callback<void()> large = [counter, bulk] { *counter += bulk[15]; };

    small();
    large();
    EXPECT_EQ(*counter, 11);

    engine::Callback<void()> movedSmall = std::move(small);
    engine::Callback<void()> movedLarge;
    movedLarge = std::move(large);
    EXPECT_FALSE(small);
    EXPECT_FALSE(large);
    movedSmall();
    movedLarge();
    EXPECT_EQ(*counter, 22);

    // Only the large callback shares the counter; dropping it lets the counter go.
    counter.reset();
    EXPECT_FALSE(watch.expired());
    movedLarge = nullptr;
    EXPECT_TRUE(watch.expired());
    movedSmall();
}

TEST(CallbackTest, EmptySourcesMakeEmptyCallbacksThatThrowWhenCalled) {
    std::function<void()> none;
    void (*nothing)() = nullptr;
    engine::Callback<void()> fromFunction = none;
    engine::Callback<void()> fromPointer = nothing;
    engine::Callback<void()> fromNull = nullptr;
    EXPECT_FALSE(fromFunction);
    EXPECT_FALSE(fromPointer);
    EXPECT_FALSE(fromNull);
    EXPECT_THROW(fromNull(), std::bad_function_call);

    int calls = 0;
    std::function<void()> some = [&] { ++calls; };
    engine::Callback<void()> wrapped = some;
    wrapped();
    EXPECT_EQ(calls, 1);
}

TEST(CallbackTest, ArgumentsAndResultsPassThrough) {
    engine::Callback<int(int, const std::unique_ptr<int>&)> add = [](int a, const std::unique_ptr<int>& b) {
        return a + *b;
    };
    EXPECT_EQ(add(2, std::make_unique<int>(3)), 5);
}

}  // namespace
