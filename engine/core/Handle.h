// Weak handles: a stored reference to an object or component that reads as none once it is destroyed.
#pragma once

#include <memory>

namespace engine {

// Shared by an object (or component) and every handle to it; cleared when the owner is destroyed.
struct LifeToken {
    bool alive = true;
};

// Base of everything a handle can point at.
class Lifetime {
public:
    Lifetime() : life_(std::make_shared<LifeToken>()) {}
    Lifetime& operator=(const Lifetime&) = delete;

    bool IsAlive() const { return life_->alive; }
    const std::shared_ptr<LifeToken>& life() const { return life_; }

protected:
    // A copy (of a component, when its object is copied) is a new thing with a life of its own.
    Lifetime(const Lifetime&) : life_(std::make_shared<LifeToken>()) {}
    void EndLife() { life_->alive = false; }

private:
    std::shared_ptr<LifeToken> life_;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target), life_(target ? target->life() : nullptr) {}
    template <class U>
    Handle(const Handle<U>& other)
        : target_(other.Get()), life_(other.Get() ? other.Get()->life() : nullptr) {}

    // The target, or nullptr once it has been destroyed.
    T* Get() const { return life_ && life_->alive ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() {
        target_ = nullptr;
        life_.reset();
    }

private:
    T* target_ = nullptr;
    std::shared_ptr<LifeToken> life_;
};

}  // namespace engine
