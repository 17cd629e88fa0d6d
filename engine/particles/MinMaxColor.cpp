/*
 * Gives max_ in Single mode, otherwise a blend from min_ to max_.
 */
#include "engine/particles/MinMaxColor.h"

namespace engine {

Color MinMaxColor::Evaluate(float random) const {
    return mode_ == MinMaxMode::Single ? max_ : Lerp(min_, max_, random);
}

}  // namespace engine
