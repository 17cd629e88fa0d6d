// Keyframed values over time: a value at each key, straight lines between keys, flat before the first
// key and after the last. Booleans hold each key's value until the next key.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

template <class T>
class Curve {
public:
    struct Key {
        float time = 0;
        T value{};
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) {
        for (const Key& k : keys) AddKey(k.time, k.value);
    }
    // A curve that holds one value at all times.
    static Curve Constant(T value) { return Curve{{0, value}}; }

    // Keys stay sorted by time; a key at the time of an existing one goes after it, so the value
    // jumps there.
    void AddKey(float time, T value) {
        auto at = std::upper_bound(keys_.begin(), keys_.end(), time,
                                   [](float t, const Key& k) { return t < k.time; });
        keys_.insert(at, Key{time, value});
    }
    void Clear() { keys_.clear(); }
    const std::vector<Key>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }
    // The time of the last key (0 without keys).
    float duration() const { return keys_.empty() ? 0 : keys_.back().time; }

    // The value at `time`; a curve without keys gives T's default value.
    T Evaluate(float time) const {
        if (keys_.empty()) return T{};
        if (time <= keys_.front().time) return keys_.front().value;
        if (time >= keys_.back().time) return keys_.back().value;
        auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Key& k) { return t < k.time; });
        const Key& b = *next;
        const Key& a = *(next - 1);
        if constexpr (std::is_same_v<T, bool>) {
            return a.value;
        } else {
            float span = b.time - a.time;
            float t = span > 0 ? (time - a.time) / span : 1.0f;
            return Lerp(a.value, b.value, t);
        }
    }

private:
    std::vector<Key> keys_;
};

}  // namespace engine
