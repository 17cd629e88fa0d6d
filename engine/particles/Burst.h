// One emission burst: a number of particles at a time of each cycle, possibly repeated.
#pragma once

namespace engine {

struct Burst {
    // Seconds into each cycle of the system.
    float time = 0;
    // Each firing emits a count drawn between these, both included.
    int minCount = 30;
    int maxCount = 30;
    // Firings per cycle; 0 repeats every interval up to the end of the cycle.
    int cycleCount = 1;
    // Seconds between firings.
    float repeatInterval = 0.01f;

    Burst() = default;
    Burst(float time_, int count) : time(time_), minCount(count), maxCount(count) {}
    Burst(float time_, int minCount_, int maxCount_, int cycleCount_ = 1, float repeatInterval_ = 0.01f)
        : time(time_),
          minCount(minCount_),
          maxCount(maxCount_),
          cycleCount(cycleCount_),
          repeatInterval(repeatInterval_) {}

    // One fixed count: both ends set to it.
    void SetCount(int count) { minCount = maxCount = count; }
};

}  // namespace engine
