// One keyframed track of a clip: the values of one named field of the animated object or of an object
// below it.
#pragma once

#include <string>
#include <variant>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"

namespace engine {

// Float, vector, colour and boolean keys; booleans hold until the next key.
using TrackCurve = std::variant<Curve<float>, Curve<Vec3>, Curve<Color>, Curve<bool>>;

struct AnimationTrack {
    // Path of names below the animated object, separated by '/'; empty for the object itself.
    std::string path;
    // The field, as its owner names it: "transform/localScale", "gameObject/active", "Image/color.a".
    std::string property;
    TrackCurve curve;
};

}  // namespace engine
