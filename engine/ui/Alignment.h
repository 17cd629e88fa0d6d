// Where content sits inside a rectangle: texts and layout groups use the same nine places.
#pragma once

namespace engine {

enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0 left, 0.5 centre, 1 right.
inline float HorizontalFraction(Alignment a) {
    return (static_cast<int>(a) % 3) * 0.5f;
}
// 0 top, 0.5 middle, 1 bottom (measured downwards).
inline float VerticalFractionFromTop(Alignment a) {
    return (static_cast<int>(a) / 3) * 0.5f;
}

}  // namespace engine
