// The shipped content and the drawn art agree: every picture the content names is drawn, and every key
// the game's screens ask the registry for is served without the missing-sprite error.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/render/SpriteArt.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/battle/board/ColorEnumHelper.h"
#include "game/content/ContentLoader.h"
#include "tests/game/content/ContentFixture.h"

using engine::SpriteArt;

namespace {

// The lambda takes an unsigned char because std::tolower is undefined for negative values other
// than EOF, and a plain char can be negative. The text comes in by value, so the caller's string
// keeps its case.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The keys the game's code names: board symbols and their lit looks, inline icons, frames and bars by
// colour, rarity badges, stars, spare-part layers, items, effects, buttons, map nodes and story scenes.
std::vector<std::string> KeysTheGameAsksFor() {
    std::vector<std::string> keys = {"donut",           "medicine",   "damage",        "health",
                                     "recovery",        "cost",       "helpButton",    "upgradeSmall",
                                     "delay",           "shield",     "crate",         "check",
                                     "noMatch",         "settingOn",  "settingOff",    "smallGreyButton",
                                     "smallBlueButton", "bossNode",   "completedNode", "nextNode",
                                     "heroBoxBG",       "missingBot", "Jail",          "JailBars",
                                     "Bedroom"};
    for (int i = 1; i <= 5; ++i) keys.push_back("smudge" + std::to_string(i));
    for (const char* star : {"filledStar", "emptyStar"})
        for (const char* suffix : {"", "Preview", "EndLevel"}) keys.push_back(std::string(star) + suffix);
    // The rarity is wrapped in std::string because two C strings cannot be joined with +. Four
    // rarities by three prefixes give twelve keys, such as "cameo_rare".
    for (const char* rarity : {"common", "uncommon", "rare", "epic"})
        for (const char* prefix : {"smNumber_", "levelNumber_", "cameo_"})
            keys.push_back(prefix + std::string(rarity));
    // Walks the enum by number from 0 through EmptyTest, so a colour numbered after EmptyTest
    // would go unchecked. A value with an empty sprite key is skipped; otherwise "" and a bare
    // "Lit" would be asked for.
    for (int c = 0; c <= static_cast<int>(ColorEnum::EmptyTest); ++c) {
        std::string symbol = ColorEnumHelper::ColorEnumToSpriteKey(static_cast<ColorEnum>(c));
        if (symbol.empty()) continue;
        keys.push_back(symbol);
        keys.push_back(symbol + "Lit");
    }
    for (const char* letter : {"l", "g", "d", "r", "p", "h", "e", "b", "s", "w", "x"})
        keys.push_back(ColorEnumHelper::CharToSpriteKey(letter));
    for (ColorEnum color : ColorEnumHelper::ALL_COLORS) {
        std::string name = ColorEnumHelper::ColorEnumToString(color);
        // Each colour gives three keys; for a colour whose text is "Abc" they are "AbcFrame",
        // "AbcFrameSm" and "enemyHealthBarFill_Abc". The braced list lives until the loop ends, so
        // the reference to each temporary string stays valid.
        for (const std::string& key : {name + "Frame", name + "FrameSm", "enemyHealthBarFill_" + name})
            keys.push_back(key);
    }
    for (CharacterSpecies species : CharacterData::ORDERED_SPECIES) {
        std::string icon = Lower(CharacterData::SpeciesToString(species)) + "_Icn";
        keys.push_back(icon + "1");
        // These three species are asked for with icons 1 to 3, the others with icon 1 alone. A
        // species text of "Abc" becomes "abc_Icn1", because only the species part is lowered and
        // "_Icn" keeps its capital.
        if (species == CharacterSpecies::DECIMATOR || species == CharacterSpecies::GREMILLION ||
            species == CharacterSpecies::BLOODNAUGHT) {
            keys.push_back(icon + "2");
            keys.push_back(icon + "3");
        }
    }
    return keys;
}

}  // namespace

// Loads the shipped content before each test, gathers the picture names it holds and has the art
// installed under them in the current sprite library. The tests then look sprites up by those
// names or through the registry.
class ShippedSpritesTest : public ContentFixture {
protected:
    void SetUp() override {
        // A failed load ends SetUp here and GoogleTest skips the test body. The last log line is
        // read only on failure, to tell why the load was refused.
        ASSERT_TRUE(content->LoadContent(ContentFolder())) << engine::Log::Captured().back().text;
        for (const SpriteReferenceData& list : sprites->spriteReferenceDatas)
            for (const SpriteReference& reference : list.spriteReferences)
                for (const SpriteReferenceSize& size : reference.sizes) named.push_back(size.spriteName);
        for (const BodyData* body : data().allBodies) named.push_back(body->bodyImage);
        for (const OrganTypeData* look : data().organTypeData) {
            named.push_back(look->healedImage);
            named.insert(named.end(), look->backgroundsPrefabs.begin(), look->backgroundsPrefabs.end());
        }
        // The placeholder's name and the portraits go into this copy and not into named, because
        // the first test rejects the placeholder for every entry of named.
        std::vector<std::string> resources = named;
        resources.push_back(sprites->notFoundSpriteName);
        for (const CharacterData* bot : data().characterDatas)
            resources.push_back(SpriteReferencesManager::PORTRAIT_FOLDER + bot->name);
        // The list must be complete by now, since it is what the installer is given to work from.
        SpriteArt::InstallInto(engine::SpriteLibrary::Current(), resources);
    }

    // Picture names the content gives, portraits and the placeholder aside.
    std::vector<std::string> named;
};

TEST_F(ShippedSpritesTest, EveryPictureTheContentNamesIsDrawn) {
    const auto& library = engine::SpriteLibrary::Current();
    // Without this check an empty list would let the loop below pass with nothing looked at.
    ASSERT_FALSE(named.empty());
    for (const std::string& name : named) {
        engine::SpritePtr sprite = library.Find(name);
        // A null sprite and the placeholder both count as not drawn. EXPECT lets the loop go on,
        // so one run reports every missing name.
        EXPECT_TRUE(sprite && sprite != SpriteArt::Placeholder()) << name;
    }
    EXPECT_EQ(library.Find(sprites->notFoundSpriteName), SpriteArt::Placeholder());
    for (const OrganTypeData* look : data().organTypeData) EXPECT_EQ(look->backgroundsPrefabs.size(), 3u);
}

TEST_F(ShippedSpritesTest, TheRegistryServesEveryKeyTheGameAsksForAndEveryPortrait) {
    for (const std::string& key : KeysTheGameAsksFor()) {
        engine::SpritePtr sprite = SpriteReferencesManager::GetSprite(key);
        EXPECT_TRUE(sprite && sprite != SpriteArt::Placeholder()) << key;
    }
    for (const CharacterData* bot : data().characterDatas) {
        engine::SpritePtr portrait = bot->image();
        // The sprites are compared by pointer, so the character's picture has to be the very
        // object that SpriteArt gives for that name, not an equal copy.
        EXPECT_TRUE(portrait && portrait == SpriteArt::Portrait(bot->name)) << bot->name;
    }
    // Both log checks must come before the lookup of "noSuchKey" below, as an unknown key logs an
    // error of its own and would spoil them.
    EXPECT_EQ(LogError::loggedErrors, 0);
    EXPECT_FALSE(engine::Log::Contains("not found"));
    // The placeholder the registry shows for a key it does not hold is the drawn one.
    EXPECT_EQ(SpriteReferencesManager::GetSprite("noSuchKey"), SpriteArt::Placeholder());
}
