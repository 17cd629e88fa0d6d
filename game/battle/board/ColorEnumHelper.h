// Conversions between a colour and its outside forms: the data key of ids and saved records, the
// one-letter code of inline icons and diagrams, the sprite key of its symbol, its display names and
// display colours. All of them are pure functions; "" stands for "no such form".
#pragma once

#include <array>
#include <string>

#include "engine/core/Math.h"
#include "game/battle/board/ColorEnum.h"
#include "game/content/CharacterRarity.h"

class ColorEnumHelper {
public:
    // The data keys of the five bot colours, in the order the random draws use.
    static constexpr std::array<const char*, 5> ALL_COLOR_STRINGS = {"ltblue", "red", "green", "dkblue",
                                                                     "purple"};
    // The five bot colours (the free gift draws its card colour from this list).
    static constexpr std::array<ColorEnum, 5> ALL_COLORS = {
        ColorEnum::Ltblue, ColorEnum::Red, ColorEnum::Green, ColorEnum::Dkblue, ColorEnum::Purple};

    // The data key ("ltblue", ... "purple", "repair" for Heart, the hazard list for Bad); "" otherwise.
    static std::string ColorEnumToString(ColorEnum color);
    // The bot colour of a data key (exact match); None for any other string, "repair" included.
    static ColorEnum StringToColorEnum(const std::string& key);
    // The one-letter code ("l", "g", "d", "r", "p", "h"); "" for a colour without one.
    static std::string ColorEnumToChar(ColorEnum color);
    // The bot colour of a one-letter code; None for any other string, "h" included.
    static ColorEnum CharToColorEnum(const std::string& letter);
    // The sprite key of a one-letter symbol code (the hazards too: "e", "b", "s", "w", "x"); "" otherwise.
    static std::string CharToSpriteKey(const std::string& letter);
    // The sprite key of the colour's symbol; "" for a colour without a symbol.
    static std::string ColorEnumToSpriteKey(ColorEnum color);
    // The inline icon code of the colour (".cl." and so on; Bad gives the five hazard icons).
    static std::string ColorEnumToIconInText(ColorEnum color);
    // "light blue", "green", ...; "" for a non-bot colour.
    static std::string ColorEnumToDisplayName(ColorEnum color);
    // "Light Blue", "Green", ...; "" for a non-bot colour.
    static std::string ColorEnumToDisplayNameUpper(ColorEnum color);
    // The display colour; white for every colour without one of its own.
    static engine::Color ColorEnumToColor(ColorEnum color);
    // The display colour lightened by 20 on each 8-bit channel, capped at 255.
    static engine::Color ColorEnumToColor2(ColorEnum color);
    // The display colour of a rarity; white for an unknown one.
    static engine::Color RarityToColor(CharacterRarity rarity);
    // Equal colours match; Bad also matches each hazard square (Empty, Bomb, Slime, Blocker, Poison).
    static bool Matches(ColorEnum color1, ColorEnum color2);
    // A data key of a bot colour, drawn uniformly.
    static std::string RandomColor();
    // A bot colour other than excludeColor, drawn uniformly among the others.
    static ColorEnum RandomColor(ColorEnum excludeColor);
    // The bot family name of a bot colour; "" otherwise.
    static std::string ColorEnumToBotName(ColorEnum color);
    // Ltblue to Purple: the colours a bot can have.
    static bool IsBotColor(ColorEnum color) {
        return color >= ColorEnum::Ltblue && color <= ColorEnum::Purple;
    }
};
