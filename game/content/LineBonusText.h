// A line bonus as the game writes it, for the board's labels and the star goals' texts alike.
#pragma once

#include <string>

// "32%" for 1.32; at least "1%" for any bonus above 1; "" for 1 or less.
std::string LineBonusText(float lineBonus);
