/*
 * Reads and writes single bursts by index, testing it against burstCount() first. To change a
 * burst, take a copy with GetBurst, edit it and pass it to SetBurst.
 */
#include "engine/particles/EmissionModule.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

Burst EmissionModule::GetBurst(int index) const {
    if (index < 0 || index >= burstCount()) {
        Log::Error("Emission burst " + std::to_string(index) + " read, but there are " +
                   std::to_string(burstCount()));
        // A count of 0 replaces the default of 30 at both ends.
        return Burst(0, 0);
    }
    return bursts_[index];
}

void EmissionModule::SetBurst(int index, const Burst& burst) {
    if (index < 0 || index >= burstCount()) {
        Log::Error("Emission burst " + std::to_string(index) + " written, but there are " +
                   std::to_string(burstCount()));
        return;
    }
    bursts_[index] = burst;
}

}  // namespace engine
