// When a particle system emits: a rate over time, a rate over distance moved, and bursts.
#pragma once

#include <utility>
#include <vector>

#include "engine/particles/Burst.h"
#include "engine/particles/MinMaxCurve.h"

namespace engine {

class EmissionModule {
public:
    bool enabled = true;
    // Particles per second; a curve is read over the cycle.
    MinMaxCurve rateOverTime{10};
    // Particles per world unit the object moves.
    MinMaxCurve rateOverDistance{0};

    int burstCount() const { return static_cast<int>(bursts_.size()); }
    const std::vector<Burst>& bursts() const { return bursts_; }
    // A copy of one burst; an index out of range logs an error and gives a burst of no particles.
    Burst GetBurst(int index) const;
    // Writes one burst back; an index out of range logs an error and changes nothing.
    void SetBurst(int index, const Burst& burst);
    // Replaces every burst.
    void SetBursts(std::vector<Burst> bursts) { bursts_ = std::move(bursts); }

private:
    std::vector<Burst> bursts_;
};

}  // namespace engine
