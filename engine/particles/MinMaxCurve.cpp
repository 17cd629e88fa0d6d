/*
 * Only the two-constants mode uses the random pick, and only the curve mode uses the time.
 */
#include "engine/particles/MinMaxCurve.h"

namespace engine {

float MinMaxCurve::Evaluate(float time, float random) const {
    switch (mode_) {
        case Mode::Constant:
            return max_;
        case Mode::TwoConstants:
            return Lerp(min_, max_, random);
        case Mode::Curve:
            return curve_.Evaluate(time) * max_;
    }
    return max_;
}

}  // namespace engine
