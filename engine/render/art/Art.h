// The game's pictures, drawn by code: one palette and the drawing of each family of sprites. The
// sprite library calls these the first time a key is asked for.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Painter.h"
#include "engine/render/Pixmap.h"

namespace engine::art {

// One palette for the whole game.
namespace palette {
// The five bot colours, the heart and the hazards.
constexpr Color kLtblue = Color::FromBytes(49, 137, 207);
constexpr Color kGreen = Color::FromBytes(106, 146, 64);
constexpr Color kDkblue = Color::FromBytes(69, 94, 190);
constexpr Color kRed = Color::FromBytes(194, 62, 45);
constexpr Color kPurple = Color::FromBytes(131, 74, 172);
constexpr Color kHeart = Color::FromBytes(232, 78, 124);
constexpr Color kSlime = Color::FromBytes(44, 219, 0);
// Interface colours.
constexpr Color kInk = Color::FromBytes(16, 20, 36);
constexpr Color kNight = Color::FromBytes(24, 32, 58);
constexpr Color kPanel = Color::FromBytes(44, 58, 96);
constexpr Color kPanelLight = Color::FromBytes(72, 92, 140);
constexpr Color kSteel = Color::FromBytes(150, 158, 172);
constexpr Color kSteelDark = Color::FromBytes(86, 94, 110);
constexpr Color kGold = Color::FromBytes(246, 192, 58);
constexpr Color kCream = Color::FromBytes(250, 244, 228);
constexpr Color kWood = Color::FromBytes(176, 112, 58);
constexpr Color kCommon = Color::FromBytes(188, 124, 94);
constexpr Color kUncommon = Color::FromBytes(132, 128, 123);
constexpr Color kRare = Color::FromBytes(211, 166, 57);
constexpr Color kEpic = Color::FromBytes(115, 155, 181);
}  // namespace palette

Color Lighten(Color c, float amount);
Color Darken(Color c, float amount);
// The colour of a data key ("ltblue", "green", ...); white for any other.
Color ColorOfKey(const std::string& key);
// The colour of a rarity name ("common", ...); white for any other.
Color ColorOfRarity(const std::string& rarity);

// Board symbols and special squares: "ltblue" .. "purple", "heart", "empty", "emptyTest", "bomb",
// "slime", "blocker", "poison". Empty for any other key.
Pixmap Symbol(const std::string& key);
// The lit look of a picture: brighter, with a halo of `glow` around its outline.
Pixmap Lit(const Pixmap& base, Color glow);

// Species by their stored numbers, 1 (Retrobot) to 8 (Verdant).
constexpr int kSpeciesCount = 8;
// A bot of a species in a colour, `size` pixels square, facing the viewer.
Pixmap Portrait(int species, Color color, int size);
// Layer 1 to 3 of a species' spare-part icon; layer 1 is light grey so it takes a tint.
Pixmap SpeciesIcon(int species, int layer);

// A healed organ of a kind ("kidney", "heart", "brain", "tooth", "eyeball", "lungs"); empty for others.
Pixmap HealedOrgan(const std::string& kind);
// The same organ sick, as the map shows it until its levels are won: drained, bruised and slimed.
Pixmap SickOrgan(const std::string& kind);
// Patient `number` (from 1) of the body picker.
Pixmap Patient(int number);
constexpr int kPatientCount = 8;
// The first patient, a girl with pigtails and a bow.
Pixmap GirlPatient();
constexpr const char* kGirlPatientKey = "body_girl";

// Interface pictures by key (items, frames, stars, badges, buttons, backgrounds...); empty for an unknown
// key.
Pixmap Interface(const std::string& key);
// A w by h picture drawn by `draw` (given the painter and the size), its edges bled for filtering.
Pixmap Painted(int w, int h, const std::function<void(Painter&, float w, float h)>& draw);
// The gift box, the experience ring, the bot card and the story views' figures and pictures by key
// (StoryKeys); empty for any other key.
Pixmap Story(const std::string& key);
const std::vector<std::string>& StoryKeys();
// The victory picture's parts and the ice wall's posts by key (BattleKeys); empty for any other key.
Pixmap Battle(const std::string& key);
const std::vector<std::string>& BattleKeys();
// Battle backdrops inside the organs: "battleBackground_" + organ kind (as for HealedOrgan) + "_" + 1 to 3.
std::string OrganBattleBackdropKey(const std::string& organ, int variant);
std::vector<std::string> OrganBattleBackdropKeys();
// The picture shown for a key nothing was drawn for.
Pixmap Placeholder();

// Pixel size of a square board symbol.
constexpr int kSymbolSize = 160;

}  // namespace engine::art
