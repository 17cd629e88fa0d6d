// The inline icons of a text (IconInText) that another subsystem draws: a spare part ('d', the menus')
// and a status badge ('s', the battle's). Each of those subsystems registers its maker for its kind
// when the program starts; a kind without a maker makes no icon.
#pragma once

#include <string>

namespace engine {
class Object;
}

struct InlineIconMakers {
    // Makes the icon of a code's payload (one or two characters), or none for a payload it does not know.
    using Maker = engine::Object* (*)(const std::string& payload);

    // Sets the maker of a kind; returns true, for a registration at start-up.
    static bool Register(char kind, Maker maker);
    // The icon of a code, or none when its kind has no maker.
    static engine::Object* Make(char kind, const std::string& payload);
};
