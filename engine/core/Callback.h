// A callable kept in place when it is small (captures of up to three pointers, such as a weak pointer
// and a raw one), on the heap otherwise; move-only. Used where std::function would allocate for most
// callbacks, such as the value animations' notifications.
#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature>
class Callback;

template <class R, class... Args>
class Callback<R(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <
        class F, class Fn = std::decay_t<F>,
        class = std::enable_if_t<!std::is_same_v<Fn, Callback> && std::is_invocable_r_v<R, Fn&, Args...>>>
    Callback(F&& f) {
        // An empty std::function or a null function pointer makes an empty callback, as with std::function.
        if constexpr (std::is_pointer_v<Fn> || std::is_member_pointer_v<Fn> ||
                      std::is_same_v<Fn, std::function<R(Args...)>>) {
            if (f == nullptr) return;
        }
        if constexpr (kFitsInPlace<Fn>) {
            ::new (static_cast<void*>(storage_)) Fn(std::forward<F>(f));
            ops_ = &kInPlaceOps<Fn>;
        } else {
            *reinterpret_cast<Fn**>(storage_) = new Fn(std::forward<F>(f));
            ops_ = &kOnHeapOps<Fn>;
        }
    }

    Callback(Callback&& other) noexcept { TakeFrom(other); }
    Callback& operator=(Callback&& other) noexcept {
        if (this != &other) {
            Reset();
            TakeFrom(other);
        }
        return *this;
    }
    Callback& operator=(std::nullptr_t) noexcept {
        Reset();
        return *this;
    }
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Callback>>>
    Callback& operator=(F&& f) {
        return *this = Callback(std::forward<F>(f));
    }
    Callback(const Callback&) = delete;
    Callback& operator=(const Callback&) = delete;
    ~Callback() { Reset(); }

    explicit operator bool() const noexcept { return ops_ != nullptr; }

    // Calling an empty callback throws std::bad_function_call, as std::function does.
    R operator()(Args... args) const {
        if (!ops_) throw std::bad_function_call();
        return ops_->invoke(const_cast<unsigned char*>(storage_), std::forward<Args>(args)...);
    }

private:
    static constexpr std::size_t kInPlaceSize = 3 * sizeof(void*);

    struct Ops {
        R (*invoke)(void* storage, Args&&... args);
        // Moves the callable from one storage to another and ends it in the first.
        void (*relocate)(void* from, void* to) noexcept;
        void (*destroy)(void* storage) noexcept;
    };

    template <class Fn>
    static constexpr bool kFitsInPlace =
        sizeof(Fn) <= kInPlaceSize &&
        alignof(Fn) <= alignof(void*) && std::is_nothrow_move_constructible_v<Fn>;

    template <class Fn>
    static constexpr Ops kInPlaceOps = {
        [](void* s, Args&&... args) -> R {
            return std::invoke(*static_cast<Fn*>(s), std::forward<Args>(args)...);
        },
        [](void* from, void* to) noexcept {
            ::new (to) Fn(std::move(*static_cast<Fn*>(from)));
            static_cast<Fn*>(from)->~Fn();
        },
        [](void* s) noexcept { static_cast<Fn*>(s)->~Fn(); },
    };

    template <class Fn>
    static constexpr Ops kOnHeapOps = {
        [](void* s, Args&&... args) -> R {
            return std::invoke(**static_cast<Fn**>(s), std::forward<Args>(args)...);
        },
        [](void* from, void* to) noexcept { *static_cast<Fn**>(to) = *static_cast<Fn**>(from); },
        [](void* s) noexcept { delete *static_cast<Fn**>(s); },
    };

    void TakeFrom(Callback& other) noexcept {
        if (!other.ops_) return;
        other.ops_->relocate(other.storage_, storage_);
        ops_ = other.ops_;
        other.ops_ = nullptr;
    }
    void Reset() noexcept {
        if (!ops_) return;
        // Cleared first: dropping the captures may end the object that holds this callback.
        const Ops* ops = ops_;
        ops_ = nullptr;
        ops->destroy(storage_);
    }

    alignas(void*) unsigned char storage_[kInPlaceSize];
    const Ops* ops_ = nullptr;
};

}  // namespace engine
