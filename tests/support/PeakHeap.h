// The most heap memory held at once while a PeakHeap lives, above what was held when it began. It listens
// to the address sanitizer's allocation hooks, so it only measures in the sanitizer build; elsewhere
// Available() is false.
#pragma once

#include <cstddef>

namespace testing_support {

class PeakHeap {
public:
    static bool Available();

    PeakHeap();
    ~PeakHeap();
    PeakHeap(const PeakHeap&) = delete;
    PeakHeap& operator=(const PeakHeap&) = delete;

    // Bytes, at the highest point so far.
    size_t Peak() const;
};

}  // namespace testing_support
