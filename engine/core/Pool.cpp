#include "engine/core/Pool.h"

#include <new>

namespace engine {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

// Blocks come in steps of 16 bytes up to 512; larger ones are plain allocations.
constexpr std::size_t kStep = 16;
constexpr std::size_t kClasses = 32;
// A list longer than this frees what comes back, so a one-off burst does not stay held.
constexpr unsigned kMaxKept = 4096;

struct FreeBlock {
    FreeBlock* next;
};

// Set once the thread's lists are gone: blocks freed later in the thread's exit (by thread-local or, on
// the main thread, static objects) are plain frees.
thread_local bool listsClosed = false;

struct FreeLists {
    FreeBlock* head[kClasses] = {};
    unsigned count[kClasses] = {};

    ~FreeLists() {
        listsClosed = true;
        for (std::size_t c = 0; c < kClasses; ++c)
            while (FreeBlock* block = head[c]) {
                head[c] = block->next;
                ::operator delete(block);
            }
    }
};

thread_local FreeLists lists;

std::size_t ClassOf(std::size_t bytes) {
    return (bytes + kStep - 1) / kStep - 1;
}

}  // namespace

void* PoolAllocate(std::size_t bytes) {
    std::size_t c = ClassOf(bytes);
    if (!kPooled || bytes == 0 || c >= kClasses || listsClosed) return ::operator new(bytes);
    if (FreeBlock* block = lists.head[c]) {
        lists.head[c] = block->next;
        --lists.count[c];
        return block;
    }
    return ::operator new((c + 1) * kStep);
}

void PoolFree(void* block, std::size_t bytes) noexcept {
    std::size_t c = ClassOf(bytes);
    if (!kPooled || bytes == 0 || c >= kClasses || listsClosed) {
        ::operator delete(block);
        return;
    }
    if (lists.count[c] >= kMaxKept) {
        ::operator delete(block);
        return;
    }
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = lists.head[c];
    lists.head[c] = freed;
    ++lists.count[c];
}

}  // namespace engine
