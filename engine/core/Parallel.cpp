/*
 * Shares one atomic counter between the threads, so whichever finishes early takes the next index
 * instead of waiting on a fixed share.
 */
#include "engine/core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace engine {

void ParallelFor(int count, const std::function<void(int)>& work, int threads) {
    if (count <= 0) return;
    // hardware_concurrency may return 0 when unknown; the clamp makes that one thread.
    if (threads <= 0) threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
    threads = std::min(threads, count);
    std::atomic<int> next{0};
    auto take = [&] {
        for (int i = next++; i < count; i = next++) work(i);
    };
    std::vector<std::thread> helpers;
    for (int t = 1; t < threads; ++t) helpers.emplace_back(take);
    take();
    for (std::thread& helper : helpers) helper.join();
}

}  // namespace engine
