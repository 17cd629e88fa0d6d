/*
 * Turns a bonus factor into percent text, rounding by hand.
 */
#include "game/sequencing/BonusText.h"

#include <algorithm>
#include <cmath>

std::string BonusPercentText(float factor) {
    // Written as a negation so that NaN also gives the empty text.
    if (!(factor > 1)) return "";
    double percent = static_cast<double>((factor - 1) * 100);
    // A half goes to the even neighbour.
    double rounded = std::floor(percent);
    double fraction = percent - rounded;
    // A factor of 1.125 gives 12.5 and stays at 12; 1.375 gives 37.5 and becomes 38.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(rounded, 2) != 0)) rounded += 1;
    return std::to_string(std::max(1, static_cast<int>(rounded))) + "%";
}
