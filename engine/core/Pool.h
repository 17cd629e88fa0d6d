// Kept blocks for small objects made and dropped many times a frame (value animations, action-tree
// nodes): a freed block waits on its size's list, on the thread that freed it, for the next object of that
// size. Under AddressSanitizer every block is a plain allocation, so the sanitizer still sees each object.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

void* PoolAllocate(std::size_t bytes);
void PoolFree(void* block, std::size_t bytes) noexcept;

// An allocator drawing on the kept blocks; equal to every other, so memory may move between containers.
template <class T>
struct PoolAllocator {
    using value_type = T;

    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        static_assert(alignof(T) <= alignof(std::max_align_t), "over-aligned types are not pooled");
        return static_cast<T*>(PoolAllocate(n * sizeof(T)));
    }
    void deallocate(T* block, std::size_t n) noexcept { PoolFree(block, n * sizeof(T)); }

    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept {
        return true;
    }
};

// make_shared on kept blocks: the object and its counts in one block, as make_shared does.
template <class T, class... Args>
std::shared_ptr<T> MakePooled(Args&&... args) {
    return std::allocate_shared<T>(PoolAllocator<T>{}, std::forward<Args>(args)...);
}

}  // namespace engine
