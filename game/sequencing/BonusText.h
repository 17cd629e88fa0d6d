// A bonus factor as the game writes it: "+25%" shown as "25%".
#pragma once

#include <string>

// A factor above 1 as its whole percent over 1 (a half to the even neighbour, at least "1%"); "" for a
// factor of 1 or less.
std::string BonusPercentText(float factor);
