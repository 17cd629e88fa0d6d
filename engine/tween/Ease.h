// The standard easing curves: each maps 0 to 0 and 1 to 1.
#pragma once

namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// The eased fraction for a linear fraction t in [0, 1].
float Evaluate(Ease ease, float t);

}  // namespace engine
