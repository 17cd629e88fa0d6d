// Start-up jobs spread over helper threads: each runs exactly once, however the jobs and threads fall.
#include "engine/core/Parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace {

TEST(ParallelTest, EveryJobRunsExactlyOnce) {
    struct Case {
        int count, threads;
    } cases[] = {{0, 4}, {1, 4}, {3, 8}, {200, 4}, {50, 1}, {40, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " jobs on " + std::to_string(c.threads) + " threads");
        std::vector<std::atomic<int>> runs(static_cast<size_t>(c.count));
        engine::ParallelFor(
            c.count, [&](int i) { ++runs[static_cast<size_t>(i)]; }, c.threads);
        for (int i = 0; i < c.count; ++i) EXPECT_EQ(runs[static_cast<size_t>(i)], 1) << "job " << i;
    }
}

}  // namespace
