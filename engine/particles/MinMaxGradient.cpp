/*
 * Samples both gradients at the same time and blends them by the random pick.
 */
#include "engine/particles/MinMaxGradient.h"

namespace engine {

Color MinMaxGradient::Evaluate(float time, float random) const {
    if (mode_ == MinMaxMode::Single) return max_.Evaluate(time);
    return Lerp(min_.Evaluate(time), max_.Evaluate(time), random);
}

}  // namespace engine
