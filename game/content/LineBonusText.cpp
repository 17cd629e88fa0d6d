/*
 * Turns a bonus factor into a whole percentage, rounding halves to even.
 */
#include "game/content/LineBonusText.h"

#include <algorithm>
#include <cmath>

std::string LineBonusText(float lineBonus) {
    if (!(lineBonus > 1)) return "";
    double percent = static_cast<double>((lineBonus - 1) * 100);
    // A half goes to the even neighbour.
    double rounded = std::floor(percent);
    double fraction = percent - rounded;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(rounded, 2) != 0)) rounded += 1;
    // 1.125 gives 12.5 and "12%", 1.375 gives 37.5 and "38%"; 1.001 would round to 0 but shows
    // "1%".
    return std::to_string(std::max(1, static_cast<int>(rounded))) + "%";
}
