/*
 * Turns colours into keys, letters, names and display values through switches, and turns keys and
 * letters back by trying the forward conversion on each bot colour. The functions keep no state of
 * their own apart from one letter table, which is only read once built. A bot colour's data key is
 * also its sprite key, so some conversions fall back on ColorEnumToString, while Heart and the
 * hazards need their own entries. Random draws pick a data key and convert it, so
 * ALL_COLOR_STRINGS and ALL_COLORS must hold the same five colours.
 */
#include "game/battle/board/ColorEnumHelper.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Random.h"

namespace {

// Sprite keys by index of the letter table below.
constexpr std::array<const char*, 11> LETTER_SPRITE_KEYS = {
    "ltblue", "green", "dkblue", "red", "purple", "heart", "empty", "bomb", "slime", "blocker", "poison"};

// Built on first use and kept.
const std::unordered_map<std::string, int>& LetterTable() {
    static const std::unordered_map<std::string, int> table = [] {
        std::unordered_map<std::string, int> letters(11);
        // The order must follow LETTER_SPRITE_KEYS, because only the position links the two: "w"
        // has index 9, which gives "blocker". A new letter needs an entry in both arrays and a
        // higher loop bound.
        const char* codes[] = {"l", "g", "d", "r", "p", "h", "e", "b", "s", "w", "x"};
        for (int i = 0; i < 11; ++i) letters.emplace(codes[i], i);
        return letters;
    }();
    return table;
}

struct Bytes {
    int r, g, b;
};

Bytes ColorBytes(ColorEnum color) {
    switch (color) {
        case ColorEnum::Ltblue:
            return {49, 137, 207};
        case ColorEnum::Green:
            return {106, 146, 64};
        case ColorEnum::Dkblue:
            return {69, 94, 190};
        case ColorEnum::Red:
            return {194, 62, 45};
        case ColorEnum::Purple:
            return {131, 74, 172};
        case ColorEnum::Black:
            return {0, 0, 0};
        case ColorEnum::Slime:
        case ColorEnum::Poison:
            return {44, 219, 0};
        // White also covers Heart, Empty, Bomb and Blocker, which have no tint here.
        default:
            return {255, 255, 255};
    }
}

// The same five colours are spelled out for Bad in ColorEnumToString and ColorEnumToIconInText, so
// a new hazard has to be added in all three places.
bool IsHazard(ColorEnum color) {
    return color == ColorEnum::Empty || color == ColorEnum::Bomb || color == ColorEnum::Slime ||
           color == ColorEnum::Blocker || color == ColorEnum::Poison;
}

}  // namespace

std::string ColorEnumHelper::ColorEnumToString(ColorEnum color) {
    switch (color) {
        case ColorEnum::Ltblue:
            return "ltblue";
        case ColorEnum::Green:
            return "green";
        case ColorEnum::Dkblue:
            return "dkblue";
        case ColorEnum::Red:
            return "red";
        case ColorEnum::Purple:
            return "purple";
        case ColorEnum::Heart:
            // Differs from the sprite key, which is "heart", so the two kinds of key can't be
            // swapped for this colour.
            return "repair";
        case ColorEnum::Bad:
            return "poison/bomb/slime/empty/blocker";
        default:
            return "";
    }
}

ColorEnum ColorEnumHelper::StringToColorEnum(const std::string& key) {
    // Only bot colours are tried, and none of them has an empty key, so an empty string falls
    // through to None.
    for (ColorEnum color : ALL_COLORS)
        if (ColorEnumToString(color) == key) return color;
    return ColorEnum::None;
}

std::string ColorEnumHelper::ColorEnumToChar(ColorEnum color) {
    switch (color) {
        case ColorEnum::Ltblue:
            return "l";
        case ColorEnum::Green:
            return "g";
        case ColorEnum::Dkblue:
            return "d";
        case ColorEnum::Red:
            return "r";
        case ColorEnum::Purple:
            return "p";
        case ColorEnum::Heart:
            return "h";
        default:
            return "";
    }
}

ColorEnum ColorEnumHelper::CharToColorEnum(const std::string& letter) {
    // Hazard letters such as "b" end as None here, although CharToSpriteKey knows them.
    for (ColorEnum color : ALL_COLORS)
        if (ColorEnumToChar(color) == letter) return color;
    return ColorEnum::None;
}

std::string ColorEnumHelper::CharToSpriteKey(const std::string& letter) {
    const auto& table = LetterTable();
    auto found = table.find(letter);
    return found == table.end() ? "" : LETTER_SPRITE_KEYS[found->second];
}

// Has to agree with LETTER_SPRITE_KEYS, since both name the same symbols: Bomb and the letter "b"
// each give "bomb".
std::string ColorEnumHelper::ColorEnumToSpriteKey(ColorEnum color) {
    switch (color) {
        case ColorEnum::Heart:
            return "heart";
        case ColorEnum::Empty:
            return "empty";
        case ColorEnum::Bomb:
            return "bomb";
        case ColorEnum::Slime:
            return "slime";
        case ColorEnum::Blocker:
            return "blocker";
        case ColorEnum::Poison:
            return "poison";
        case ColorEnum::EmptyTest:
            return "emptyTest";
        // The bot colours use their data key.
        default:
            return IsBotColor(color) ? ColorEnumToString(color) : "";
    }
}

std::string ColorEnumHelper::ColorEnumToIconInText(ColorEnum color) {
    // The icons stand in the order of the words in Bad's data key: poison, bomb, slime, empty,
    // blocker.
    if (color == ColorEnum::Bad) return ".cx./.cb./.cs./.ce./.cw.";
    return ".c" + ColorEnumToChar(color) + ".";
}

std::string ColorEnumHelper::ColorEnumToDisplayName(ColorEnum color) {
    switch (color) {
        case ColorEnum::Ltblue:
            return "light blue";
        case ColorEnum::Dkblue:
            return "dark blue";
        default:
            // Green, red and purple read the same as their data keys, so only the two blues need a
            // case above.
            return IsBotColor(color) ? ColorEnumToString(color) : "";
    }
}

std::string ColorEnumHelper::ColorEnumToDisplayNameUpper(ColorEnum color) {
    switch (color) {
        case ColorEnum::Ltblue:
            return "Light Blue";
        case ColorEnum::Green:
            return "Green";
        case ColorEnum::Dkblue:
            return "Dark Blue";
        case ColorEnum::Red:
            return "Red";
        case ColorEnum::Purple:
            return "Purple";
        default:
            return "";
    }
}

engine::Color ColorEnumHelper::ColorEnumToColor(ColorEnum color) {
    Bytes bytes = ColorBytes(color);
    return engine::Color::FromBytes(bytes.r, bytes.g, bytes.b);
}

engine::Color ColorEnumHelper::ColorEnumToColor2(ColorEnum color) {
    Bytes bytes = ColorBytes(color);
    // Only white reaches the cap, as 255 + 20 would overflow a byte; Black becomes 20, 20, 20 and
    // Slime's green rises from 219 to 239.
    return engine::Color::FromBytes(std::min(bytes.r + 20, 255), std::min(bytes.g + 20, 255),
                                    std::min(bytes.b + 20, 255));
}

engine::Color ColorEnumHelper::RarityToColor(CharacterRarity rarity) {
    switch (rarity) {
        case CharacterRarity::COMMON:
            return engine::Color::FromBytes(188, 124, 94);
        case CharacterRarity::UNCOMMON:
            return engine::Color::FromBytes(132, 128, 123);
        case CharacterRarity::RARE:
            return engine::Color::FromBytes(211, 166, 57);
        case CharacterRarity::EPIC:
            return engine::Color::FromBytes(115, 155, 181);
        default:
            return engine::Color::White();
    }
}

bool ColorEnumHelper::Matches(ColorEnum color1, ColorEnum color2) {
    if (color1 == color2) return true;
    // Tested both ways round so that argument order doesn't matter. Two different hazards, such as
    // Bomb and Slime, don't match each other.
    return (color1 == ColorEnum::Bad && IsHazard(color2)) || (color2 == ColorEnum::Bad && IsHazard(color1));
}

std::string ColorEnumHelper::RandomColor() {
    // The upper bound must be exclusive: with five keys the valid indexes are 0 to 4.
    return ALL_COLOR_STRINGS[engine::Random::Range(0, static_cast<int>(ALL_COLOR_STRINGS.size()))];
}

ColorEnum ColorEnumHelper::RandomColor(ColorEnum excludeColor) {
    ColorEnum color;
    // Redrawing keeps the other four colours equally likely, and each draw succeeds four times in
    // five. Excluding a colour outside the list, such as Heart, accepts the first draw. The loop
    // ends only because the list holds more than one colour.
    do {
        color = StringToColorEnum(RandomColor());
    } while (color == excludeColor);
    return color;
}

std::string ColorEnumHelper::ColorEnumToBotName(ColorEnum color) {
    switch (color) {
        case ColorEnum::Ltblue:
            return "Rovuzodo";
        case ColorEnum::Green:
            return "Biobot";
        case ColorEnum::Dkblue:
            return "Batterybot";
        case ColorEnum::Red:
            return "Thermobot";
        case ColorEnum::Purple:
            return "Nukebot";
        default:
            return "";
    }
}
