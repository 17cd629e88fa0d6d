/*
 * Counts heap bytes in process-wide atomics that the sanitizer's malloc and free hooks update
 * while tracking is on. The constructor installs the hooks if needed, zeroes the counters and
 * starts tracking; the destructor stops it. Since the counters are shared, only one PeakHeap may
 * live at a time.
 */
#include "tests/support/PeakHeap.h"

#include <atomic>
#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
#define NANOLINK_HEAP_HOOKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NANOLINK_HEAP_HOOKS 1
#endif
#endif

#ifdef NANOLINK_HEAP_HOOKS
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                              void (*free_hook)(const volatile void*));
size_t __sanitizer_get_allocated_size(const volatile void* p);
}
#endif

namespace testing_support {

namespace {

// Held bytes may dip below the start while memory allocated before it is freed.
std::atomic<int64_t> held{0};
// Never drops while tracking: freeing 100 older bytes, then allocating 60, leaves held at -40 and
// this at 0.
std::atomic<int64_t> highest{0};
std::atomic<bool> tracking{false};

#ifdef NANOLINK_HEAP_HOOKS
void OnMalloc(const volatile void*, size_t size) {
    if (!tracking.load(std::memory_order_relaxed)) return;
    int64_t now =
        held.fetch_add(static_cast<int64_t>(size), std::memory_order_relaxed) + static_cast<int64_t>(size);
    int64_t top = highest.load(std::memory_order_relaxed);
    // A failed exchange reloads top, so the loop ends once this peak is stored or another thread's
    // is as high.
    while (now > top && !highest.compare_exchange_weak(top, now, std::memory_order_relaxed)) {
    }
}

void OnFree(const volatile void* p) {
    if (!tracking.load(std::memory_order_relaxed) || !p) return;
    held.fetch_sub(static_cast<int64_t>(__sanitizer_get_allocated_size(p)), std::memory_order_relaxed);
}

bool InstallHooks() {
    return __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) != 0;
}
#endif

}  // namespace

bool PeakHeap::Available() {
#ifdef NANOLINK_HEAP_HOOKS
    // Installed once per process; afterwards tracking alone switches the counting.
    static const bool installed = InstallHooks();
    return installed;
#else
    return false;
#endif
}

PeakHeap::PeakHeap() {
    if (!Available()) return;
    held = 0;
    highest = 0;
    tracking = true;
}

PeakHeap::~PeakHeap() {
    tracking = false;
}

size_t PeakHeap::Peak() const {
    return static_cast<size_t>(highest.load());
}

}  // namespace testing_support
