/*
 * Checks the conversions between colour enum values and their keys, letters, sprite keys, names
 * and display colours, along with colour matching and random picks. Most tests walk a table whose
 * rows pair an input with the expected results and report the failing row through a trace or a
 * streamed message. Text lookups that find nothing are expected to give an empty string, colour
 * lookups White, and reverse lookups None. The random test seeds the engine's generator itself, so
 * no test needs another to run first.
 */
#include "game/battle/board/ColorEnumHelper.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"

namespace {

// One input with the result expected from each of five forward conversions. The forms are
// independent of each other: Empty has a sprite key but no letter, and Bad has a key but no
// sprite.
struct ForwardCase {
    ColorEnum color;
    const char* key;
    const char* letter;
    // Kept apart from the key because the two can differ: Heart has the key "repair" but the
    // sprite key "heart".
    const char* spriteKey;
    const char* displayName;
    const char* displayNameUpper;
};

// "" is "no such form".
const ForwardCase FORWARD[] = {
    {ColorEnum::None, "", "", "", "", ""},
    {ColorEnum::Ltblue, "ltblue", "l", "ltblue", "light blue", "Light Blue"},
    {ColorEnum::Green, "green", "g", "green", "green", "Green"},
    {ColorEnum::Dkblue, "dkblue", "d", "dkblue", "dark blue", "Dark Blue"},
    {ColorEnum::Red, "red", "r", "red", "red", "Red"},
    {ColorEnum::Purple, "purple", "p", "purple", "purple", "Purple"},
    {ColorEnum::Heart, "repair", "h", "heart", "", ""},
    {ColorEnum::Black, "", "", "", "", ""},
    {ColorEnum::White, "", "", "", "", ""},
    {ColorEnum::Empty, "", "", "empty", "", ""},
    {ColorEnum::Upgradeable, "", "", "", "", ""},
    {ColorEnum::Random, "", "", "", "", ""},
    {ColorEnum::Bomb, "", "", "bomb", "", ""},
    {ColorEnum::Slime, "", "", "slime", "", ""},
    {ColorEnum::Useless, "", "", "", "", ""},
    {ColorEnum::Useful, "", "", "", "", ""},
    {ColorEnum::Blocker, "", "", "blocker", "", ""},
    {ColorEnum::Poison, "", "", "poison", "", ""},
    {ColorEnum::Bad, "poison/bomb/slime/empty/blocker", "", "", "", ""},
    {ColorEnum::EmptyTest, "", "", "emptyTest", "", ""},
    {static_cast<ColorEnum>(99), "", "", "", "", ""},
};

// The table ends with 99 cast to the enum, a value with no name there, so unknown input has to
// come back as empty strings in all five forms.
TEST(ColorEnumHelper, ForwardConversionsOfEveryColour) {
    for (const ForwardCase& c : FORWARD) {
        // Without the trace a failure would show only the two strings, and "" is expected in many
        // rows.
        SCOPED_TRACE(static_cast<int>(c.color));
        EXPECT_EQ(ColorEnumHelper::ColorEnumToString(c.color), c.key);
        EXPECT_EQ(ColorEnumHelper::ColorEnumToChar(c.color), c.letter);
        EXPECT_EQ(ColorEnumHelper::ColorEnumToSpriteKey(c.color), c.spriteKey);
        EXPECT_EQ(ColorEnumHelper::ColorEnumToDisplayName(c.color), c.displayName);
        EXPECT_EQ(ColorEnumHelper::ColorEnumToDisplayNameUpper(c.color), c.displayNameUpper);
    }
}

// Each text goes through all three reverse lookups, so a row also shows which lookups must refuse
// it. "l" is a letter but no key: it gives None, then Ltblue, then "ltblue". Case and length count
// as well, since "Ltblue", "L" and "ll" find nothing.
TEST(ColorEnumHelper, ReverseConversionsKnowOnlyTheBotColours) {
    struct Case {
        const char* text;
        ColorEnum fromKey;
        ColorEnum fromLetter;
        // The sprite lookup knows more letters than the colour lookup: "x" gives "poison" here
        // while its colour stays None.
        const char* spriteKey;
    };
    const Case cases[] = {
        {"ltblue", ColorEnum::Ltblue, ColorEnum::None, ""},
        {"green", ColorEnum::Green, ColorEnum::None, ""},
        {"dkblue", ColorEnum::Dkblue, ColorEnum::None, ""},
        {"red", ColorEnum::Red, ColorEnum::None, ""},
        {"purple", ColorEnum::Purple, ColorEnum::None, ""},
        // Heart converts one way only.
        {"repair", ColorEnum::None, ColorEnum::None, ""},
        {"heart", ColorEnum::None, ColorEnum::None, ""},
        {"Ltblue", ColorEnum::None, ColorEnum::None, ""},
        {"", ColorEnum::None, ColorEnum::None, ""},
        {"l", ColorEnum::None, ColorEnum::Ltblue, "ltblue"},
        {"g", ColorEnum::None, ColorEnum::Green, "green"},
        {"d", ColorEnum::None, ColorEnum::Dkblue, "dkblue"},
        {"r", ColorEnum::None, ColorEnum::Red, "red"},
        {"p", ColorEnum::None, ColorEnum::Purple, "purple"},
        {"h", ColorEnum::None, ColorEnum::None, "heart"},
        {"e", ColorEnum::None, ColorEnum::None, "empty"},
        {"b", ColorEnum::None, ColorEnum::None, "bomb"},
        {"s", ColorEnum::None, ColorEnum::None, "slime"},
        {"w", ColorEnum::None, ColorEnum::None, "blocker"},
        {"x", ColorEnum::None, ColorEnum::None, "poison"},
        {"L", ColorEnum::None, ColorEnum::None, ""},
        {"ll", ColorEnum::None, ColorEnum::None, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ColorEnumHelper::StringToColorEnum(c.text), c.fromKey);
        EXPECT_EQ(ColorEnumHelper::CharToColorEnum(c.text), c.fromLetter);
        EXPECT_EQ(ColorEnumHelper::CharToSpriteKey(c.text), c.spriteKey);
    }
    // Every bot colour survives the round trip through its key and its letter.
    for (ColorEnum color : ColorEnumHelper::ALL_COLORS) {
        // A colour added to ALL_COLORS fails here until its key and letter are known in both
        // directions.
        EXPECT_EQ(ColorEnumHelper::StringToColorEnum(ColorEnumHelper::ColorEnumToString(color)), color);
        EXPECT_EQ(ColorEnumHelper::CharToColorEnum(ColorEnumHelper::ColorEnumToChar(color)), color);
    }
}

// The code is ".c", the letter and ".", so Red gives ".cr." and Black, which has no letter, leaves
// ".c.". Bad has no single letter; it lists five hazard codes in the order its key names them,
// poison first and blocker last.
TEST(ColorEnumHelper, IconCodes) {
    EXPECT_EQ(ColorEnumHelper::ColorEnumToIconInText(ColorEnum::Red), ".cr.");
    EXPECT_EQ(ColorEnumHelper::ColorEnumToIconInText(ColorEnum::Heart), ".ch.");
    EXPECT_EQ(ColorEnumHelper::ColorEnumToIconInText(ColorEnum::Bad), ".cx./.cb./.cs./.ce./.cw.");
    EXPECT_EQ(ColorEnumHelper::ColorEnumToIconInText(ColorEnum::Black), ".c.");
}

// For the colours with their own tone, the second colour is the first with 20 added to each
// channel: Ltblue goes from 49, 137, 207 to 69, 157, 227. The remaining rows expect White for
// both.
TEST(ColorEnumHelper, DisplayColours) {
    using engine::Color;
    struct Case {
        ColorEnum color;
        Color first;
        Color second;
    };
    const Case cases[] = {
        {ColorEnum::Ltblue, Color::FromBytes(49, 137, 207), Color::FromBytes(69, 157, 227)},
        {ColorEnum::Green, Color::FromBytes(106, 146, 64), Color::FromBytes(126, 166, 84)},
        {ColorEnum::Dkblue, Color::FromBytes(69, 94, 190), Color::FromBytes(89, 114, 210)},
        {ColorEnum::Red, Color::FromBytes(194, 62, 45), Color::FromBytes(214, 82, 65)},
        {ColorEnum::Purple, Color::FromBytes(131, 74, 172), Color::FromBytes(151, 94, 192)},
        {ColorEnum::Black, Color::FromBytes(0, 0, 0), Color::FromBytes(20, 20, 20)},
        {ColorEnum::Slime, Color::FromBytes(44, 219, 0), Color::FromBytes(64, 239, 20)},
        {ColorEnum::Poison, Color::FromBytes(44, 219, 0), Color::FromBytes(64, 239, 20)},
        {ColorEnum::White, Color::White(), Color::White()},
        {ColorEnum::Heart, Color::White(), Color::White()},
        {ColorEnum::Blocker, Color::White(), Color::White()},
        {ColorEnum::None, Color::White(), Color::White()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.color));
        EXPECT_EQ(ColorEnumHelper::ColorEnumToColor(c.color), c.first);
        EXPECT_EQ(ColorEnumHelper::ColorEnumToColor2(c.color), c.second);
    }
    EXPECT_EQ(ColorEnumHelper::RarityToColor(CharacterRarity::COMMON), Color::FromBytes(188, 124, 94));
    EXPECT_EQ(ColorEnumHelper::RarityToColor(CharacterRarity::UNCOMMON), Color::FromBytes(132, 128, 123));
    EXPECT_EQ(ColorEnumHelper::RarityToColor(CharacterRarity::RARE), Color::FromBytes(211, 166, 57));
    EXPECT_EQ(ColorEnumHelper::RarityToColor(CharacterRarity::EPIC), Color::FromBytes(115, 155, 181));
    // Zero cannot be one of the four rarities above, as each of those has a colour of its own, so
    // this covers the fallback.
    EXPECT_EQ(ColorEnumHelper::RarityToColor(static_cast<CharacterRarity>(0)), Color::White());
}

// Equal colours match, and Bad matches a hazard on either side of the call. Two different hazards
// do not match each other: Bomb and Slime give false, although each of them matches Bad.
TEST(ColorEnumHelper, BadMatchesEveryHazardAndNothingElse) {
    struct Case {
        ColorEnum a, b;
        bool matches;
    };
    const Case cases[] = {
        {ColorEnum::Red, ColorEnum::Red, true},     {ColorEnum::Red, ColorEnum::Green, false},
        {ColorEnum::Bad, ColorEnum::Bad, true},     {ColorEnum::Poison, ColorEnum::Bad, true},
        {ColorEnum::Bad, ColorEnum::Empty, true},   {ColorEnum::Bad, ColorEnum::Bomb, true},
        {ColorEnum::Slime, ColorEnum::Bad, true},   {ColorEnum::Bad, ColorEnum::Blocker, true},
        {ColorEnum::Bad, ColorEnum::Heart, false},  {ColorEnum::Ltblue, ColorEnum::Bad, false},
        {ColorEnum::Bad, ColorEnum::Random, false}, {ColorEnum::Bomb, ColorEnum::Slime, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColorEnumHelper::Matches(c.a, c.b), c.matches) << int(c.a) << " " << int(c.b);
}

TEST(ColorEnumHelper, RandomColoursAreBotColoursAndAvoidTheExcludedOne) {
    // A fixed seed makes the 200 rounds repeatable, so the coverage checks below cannot pass on
    // one run and fail on the next.
    engine::Random::Seed(7);
    std::set<std::string> keys;
    std::set<ColorEnum> others;
    for (int i = 0; i < 200; ++i) {
        keys.insert(ColorEnumHelper::RandomColor());
        ColorEnum color = ColorEnumHelper::RandomColor(ColorEnum::Red);
        EXPECT_NE(color, ColorEnum::Red);
        others.insert(color);
    }
    // Comparing whole sets catches both a key that never turned up and one that should not have.
    EXPECT_EQ(keys, (std::set<std::string>{"ltblue", "red", "green", "dkblue", "purple"}));
    // Five bot colours without Red leave four.
    EXPECT_EQ(others.size(), 4u);
    // Heart is not a bot colour, so excluding it takes nothing away and the pick must still be one
    // of the five.
    EXPECT_TRUE(ColorEnumHelper::IsBotColor(ColorEnumHelper::RandomColor(ColorEnum::Heart)));
}

// Heart has a key and a letter but no bot, so its name is empty.
TEST(ColorEnumHelper, BotNames) {
    EXPECT_EQ(ColorEnumHelper::ColorEnumToBotName(ColorEnum::Ltblue), "Rovuzodo");
    EXPECT_EQ(ColorEnumHelper::ColorEnumToBotName(ColorEnum::Green), "Biobot");
    EXPECT_EQ(ColorEnumHelper::ColorEnumToBotName(ColorEnum::Dkblue), "Batterybot");
    EXPECT_EQ(ColorEnumHelper::ColorEnumToBotName(ColorEnum::Red), "Thermobot");
    EXPECT_EQ(ColorEnumHelper::ColorEnumToBotName(ColorEnum::Purple), "Nukebot");
    EXPECT_EQ(ColorEnumHelper::ColorEnumToBotName(ColorEnum::Heart), "");
}

}  // namespace
