// A setting that is one value or, for each particle, a random pick between two values. Setting one part
// never changes which of the two it is.
#pragma once

namespace engine {

enum class MinMaxMode {
    // One value for every particle.
    Single,
    // Each particle picks at random between the lower and the upper value.
    RandomBetweenTwo,
};

template <class T>
class MinMax {
public:
    MinMax() = default;
    MinMax(T value) : max_(value) {}
    MinMax(T lower, T upper) : mode_(MinMaxMode::RandomBetweenTwo), min_(lower), max_(upper) {}

    MinMaxMode mode() const { return mode_; }
    void SetMode(MinMaxMode mode) { mode_ = mode; }
    // The one value; between two values it is the upper one, so a tint set here shows in both modes.
    const T& value() const { return max_; }
    void SetValue(T value) { max_ = value; }
    const T& min() const { return min_; }
    void SetMin(T value) { min_ = value; }
    const T& max() const { return max_; }
    void SetMax(T value) { max_ = value; }

protected:
    MinMaxMode mode_ = MinMaxMode::Single;
    T min_{};
    T max_{};
};

}  // namespace engine
