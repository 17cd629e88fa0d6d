// Every sprite the game names is drawn, lit looks light up, portraits come by character id and an
// unknown key gets the placeholder.
#include "engine/render/SpriteArt.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/TextureStore.h"
#include "engine/ui/SpriteLibrary.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::SpriteArt;

// Share of the picture's pixels that are at least half opaque, and their mean brightness.
struct Coverage {
    // Fraction of the whole picture, from 0 to 1.
    float opaque = 0;
    // Mean of the red, green and blue values over the counted pixels alone, on the same scale as
    // the channels, so clear areas do not darken it.
    float brightness = 0;
};
// Walks every pixel and counts those with alpha 128 or more. A texture with no pixels gives 0 for
// both figures, so a caller's greater-than check fails instead of reading a null pointer. For a 4
// by 4 picture with 8 solid pixels of (90, 120, 150), opaque is 8 / 16 = 0.5 and brightness is
// 120.
Coverage Measure(const engine::Sprite& sprite) {
    auto pixels = engine::TextureStore::Get(sprite.textureId);
    Coverage c;
    if (!pixels || pixels->empty()) return c;
    int opaque = 0;
    double light = 0;
    for (int y = 0; y < pixels->height(); ++y)
        for (int x = 0; x < pixels->width(); ++x) {
            engine::Rgba p = pixels->At(x, y);
            if (p.a < 128) continue;
            ++opaque;
            light += (p.r + p.g + p.b) / 3.0;
        }
    // Both counts are ints, so without the casts the division would drop to 0 for anything but a
    // fully opaque picture.
    c.opaque = static_cast<float>(opaque) / static_cast<float>(pixels->width() * pixels->height());
    // With no counted pixel the mean would divide by zero, so it is given as 0.
    c.brightness = opaque ? static_cast<float>(light / opaque) : 0;
    return c;
}

TEST(SpriteArtTest, EveryKeyTheGameNamesHasAVisibleDrawing) {
    // A sample of the keys the game's screens ask for by name, besides the full list.
    const char* named[] = {"ltblue",
                           "greenLit",
                           "heart",
                           "heartLit",
                           "empty",
                           "bomb",
                           "slimeLit",
                           "blocker",
                           "poison",
                           "emptyTest",
                           "recovery",
                           "donut",
                           "medicine",
                           "helpButton",
                           "upgradeSmall",
                           "redFrame",
                           "purpleFrameSm",
                           "enemyHealthBarFill_dkblue",
                           "smudge5",
                           "crate",
                           "delay",
                           "shield",
                           "filledStarEndLevel",
                           "emptyStarPreview",
                           "smNumber_epic",
                           "levelNumber_common",
                           "cameo_rare",
                           "decimator_Icn3",
                           "verdant_Icn1",
                           "settingOn",
                           "smallBlueButton",
                           "bossNode",
                           "heroBoxBG",
                           "missingBot",
                           "check",
                           "noMatch",
                           "Jail",
                           "JailBars",
                           "Bedroom",
                           "organ_lungs_healed",
                           "body_1",
                           "notFound"};
    // This loop asks only whether the key is known; the loop over Keys() below is the one that
    // looks at the drawings.
    for (const char* key : named) EXPECT_TRUE(SpriteArt::Has(key)) << key;
    for (const std::string& key : SpriteArt::Keys()) {
        SCOPED_TRACE(key);
        engine::SpritePtr sprite = SpriteArt::Find(key);
        // The lines below read through the pointer, so a missing drawing has to end the test here.
        // The trace then names the key it stopped at.
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->name, key);
        EXPECT_GT(sprite->nativeSize().x, 0);
        // The empty square is a faint shadow; the extra spare-part layers are small details.
        bool faint = key == "empty" || key.find("_Icn2") != std::string::npos ||
                     key.find("_Icn3") != std::string::npos;
        // Measure ignores alpha below 128 and could report nothing for so faint a picture, so one
        // inner pixel is checked for any alpha at all.
        if (key == "empty") {
            EXPECT_GT(engine::TextureStore::Get(sprite->textureId)->At(80, 80).a, 0);
        } else {
            // For a 160 by 160 symbol, 0.02 means more than 512 of its 25600 pixels. A faint layer
            // passes with a single half-opaque pixel.
            EXPECT_GT(Measure(*sprite).opaque, faint ? 0.0f : 0.02f);
        }
        // Compares the pointers, so a second lookup must hand back the very same sprite and not an
        // equal copy.
        EXPECT_EQ(SpriteArt::Find(key), sprite) << "drawn once and kept";
    }
    // The backgrounds fill the design size.
    EXPECT_EQ(SpriteArt::Find("Bedroom")->nativeSize(), (engine::Vec2{1152, 2048}));
    EXPECT_EQ(SpriteArt::Find("ltblue")->nativeSize(), (engine::Vec2{160, 160}));
}

TEST(SpriteArtTest, LitLooksAreBrighterAndReachFurther) {
    // Each key must also exist with "Lit" added, since both names are looked up below.
    for (const char* key : {"ltblue", "green", "dkblue", "red", "purple", "heart", "poison"}) {
        SCOPED_TRACE(key);
        Coverage normal = Measure(*SpriteArt::Find(key));
        Coverage lit = Measure(*SpriteArt::Find(std::string(key) + "Lit"));
        // The margin of 10 is in channel units and is there so that a barely visible change does
        // not pass as lit.
        EXPECT_GT(lit.brightness, normal.brightness + 10);
        EXPECT_GT(lit.opaque, normal.opaque) << "the halo reaches past the outline";
    }
}

// Builds 8 x 5 = 40 ids, such as "1_CC_retrobot_ltblue", and looks each one up by id and by
// resource path.
TEST(SpriteArtTest, PortraitsAreFoundByCharacterIdInEverySpeciesAndColour) {
    for (const char* species : {"retrobot", "wingspanner", "decimator", "gremillion", "sentinel",
                                "bloodnaught", "plasmodo", "verdant"})
        for (const char* colour : {"ltblue", "green", "dkblue", "red", "purple"}) {
            std::string id = std::string("1_CC_") + species + "_" + colour;
            SCOPED_TRACE(id);
            engine::SpritePtr portrait = SpriteArt::Portrait(id);
            ASSERT_NE(portrait, nullptr);
            EXPECT_GT(Measure(*portrait).opaque, 0.15f);
            // The path form must give the same sprite object as the bare id, so both routes share
            // one drawing.
            EXPECT_EQ(SpriteArt::LoadResource("Images/Zaziveze/" + id), portrait);
        }
    // Class codes and digits before the species do not matter; an unknown species or colour has none.
    EXPECT_NE(SpriteArt::Portrait("7_EL_decimator_green"), nullptr);
    EXPECT_NE(SpriteArt::Portrait("3_UC1_gremillion_green"), nullptr);
    // Each of these three ids fails for another reason: an unknown species, an unknown colour, and
    // a species with nothing around it.
    EXPECT_EQ(SpriteArt::Portrait("1_CC_toaster_red"), nullptr);
    EXPECT_EQ(SpriteArt::Portrait("1_CC_sentinel_orange"), nullptr);
    EXPECT_EQ(SpriteArt::Portrait("sentinel"), nullptr);
    // A path that leads to no drawing gives null, not the placeholder, so a caller can tell that
    // the resource is missing.
    EXPECT_EQ(SpriteArt::LoadResource("Images/Zaziveze/nobody"), nullptr);
    EXPECT_EQ(SpriteArt::LoadResource("crate"), SpriteArt::Find("crate"));
    // The part after the last folder is looked up as a plain key, so "Symbols/ltblueLit" ends at
    // "ltblueLit".
    EXPECT_EQ(SpriteArt::LoadResource("Symbols/ltblueLit"), SpriteArt::Find("ltblueLit"))
        << "folders are skipped";
    EXPECT_EQ(SpriteArt::LoadResource("Symbols/nothing"), nullptr);
}

// Sets the two lookups apart: Find answers an unknown key with null, while Get falls back to the
// placeholder and so can be drawn straight away.
TEST(SpriteArtTest, AnUnknownKeyHasNoDrawingAndGetsThePlaceholder) {
    EXPECT_FALSE(SpriteArt::Has("noSuchSprite"));
    EXPECT_EQ(SpriteArt::Find("noSuchSprite"), nullptr);
    EXPECT_EQ(SpriteArt::Get("noSuchSprite"), SpriteArt::Placeholder());
    // The placeholder has to cover over nine tenths of its picture, so that a missing sprite is
    // plain to see.
    EXPECT_GT(Measure(*SpriteArt::Placeholder()).opaque, 0.9f);
}

// Counts textures around one Prepare call to see how many pictures it drew, then compares each
// with the same species and colour drawn through a plain Portrait call.
TEST(SpriteArtTest, PicturesDrawnTogetherOnHelperThreadsAreTheSameAsDrawnAlone) {
    // Class codes no other test uses, so these portraits are drawn here for the first time.
    const std::vector<std::string> ids = {"9_T_sentinel_ltblue", "9_T_verdant_red", "9_T_plasmodo_green",
                                          "9_T_decimator_purple"};
    std::vector<std::string> paths = {"Images/Zaziveze/9_T_nobody_red", "noSuchSprite", "notFound"};
    for (const std::string& id : ids) paths.push_back(SpriteArt::kPortraitPath + id);
    // Repeats the last portrait path, so the list has 3 + 4 + 1 = 8 entries of which only 4 call
    // for a new picture.
    paths.push_back(paths.back());
    // Has to be read before Prepare, as both the count check and the id checks below are measured
    // from it.
    int before = engine::TextureStore::count();
    SpriteArt::Prepare(paths);
    EXPECT_EQ(engine::TextureStore::count(), before + static_cast<int>(ids.size()))
        << "unknown names, the placeholder and repeats are skipped";
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        engine::SpritePtr prepared = SpriteArt::Portrait(id);
        ASSERT_NE(prepared, nullptr);
        EXPECT_LT(prepared->textureId, engine::TextureStore::count());
        // Together with the check above, this places the id among the textures added since the
        // count was taken. If that count was 10, the four portraits may not use an id below 10.
        EXPECT_GE(prepared->textureId, before) << "kept when prepared, not drawn again now";
        // Cutting three characters from "9_T_sentinel_ltblue" leaves "_sentinel_ltblue", which
        // gives "1_CC_sentinel_ltblue": the same look under another class code.
        engine::SpritePtr alone = SpriteArt::Portrait("1_CC" + id.substr(3));
        // The two ids have their own textures, so the pixels are compared and not the pointers.
        EXPECT_TRUE(*engine::TextureStore::Get(prepared->textureId) ==
                    *engine::TextureStore::Get(alone->textureId));
    }
}

TEST(SpriteArtTest, ALitLookPreparedWithItsSymbolIsTheSameAsDrawnOnItsOwn) {
    // "green" is drawn once for both; "redLit" after "red" was drawn, from its picture.
    SpriteArt::Find("red");
    // The lit look is listed ahead of its plain symbol on purpose: the result may not depend on
    // the order of the list.
    SpriteArt::Prepare({"greenLit", "green", "redLit"});
    for (const char* key : {"greenLit", "green", "redLit"}) {
        SCOPED_TRACE(key);
        const int id = SpriteArt::Find(key)->textureId;
        // A copy by value, because the store lets go of its own pixels on the next line.
        engine::Pixmap prepared = *engine::TextureStore::Get(id);
        engine::TextureStore::Release(id);
        // Get finds the pixels gone and draws them anew, this time outside Prepare, so equality
        // shows that both ways of drawing agree.
        EXPECT_TRUE(*engine::TextureStore::Get(id) == prepared) << "drawn again on its own";
    }
}

// Follows one texture through release and redraw, then shows the two cases where Release must
// leave the pixels alone.
TEST(SpriteArtTest, PixelsLetGoAreDrawnAgainTheSameWhenAskedFor) {
    engine::SpritePtr crate = SpriteArt::Find("crate");
    const int id = crate->textureId;
    engine::Pixmap drawn = *engine::TextureStore::Get(id);
    int version = engine::TextureStore::VersionOf(id);
    engine::TextureStore::Release(id);
    // Holds tells whether the pixels are in memory and Exists whether the id is known. Release
    // changes the first and not the second, so sprites that carry the id stay valid.
    EXPECT_FALSE(engine::TextureStore::Holds(id));
    EXPECT_TRUE(engine::TextureStore::Exists(id));
    EXPECT_TRUE(*engine::TextureStore::Get(id) == drawn);
    // The version must stay the same over a release and redraw, since the picture itself has not
    // changed.
    EXPECT_EQ(engine::TextureStore::VersionOf(id), version) << "devices need not upload it again";

    // Pixels that were not drawn by the art code, or were swapped, are all there is: they stay.
    int own = engine::TextureStore::Add(std::make_shared<const engine::Pixmap>(4, 4), "own");
    engine::TextureStore::Release(own);
    EXPECT_TRUE(engine::TextureStore::Holds(own));
    engine::TextureStore::Replace(id, std::make_shared<const engine::Pixmap>(2, 2));
    engine::TextureStore::Release(id);
    // A width of 2 shows that the replacement survived the release; a redraw would have brought
    // back the crate.
    EXPECT_EQ(engine::TextureStore::Get(id)->width(), 2);
}

// Installing works on the engine's current sprite library, so this test runs on the engine
// fixture, unlike the plain tests above.
class SpriteArtInstallTest : public testing_support::EngineTest {};

TEST_F(SpriteArtInstallTest, InstallingPutsEveryKeyAndTheResolvableResourcesInTheEnginesLibrary) {
    auto& library = engine::SpriteLibrary::Current();
    int before = engine::TextureStore::count();
    SpriteArt::InstallInto(
        library, {"Images/Zaziveze/1_CC_sentinel_ltblue", "Images/Zaziveze/1_CC_nobody_red",
                  "Organs/organ_brain_healed", "Bodies/nobody", "Images/Zaziveze/8_T_verdant_green"});
    // Has to come before the first Find on the library, since that lookup is what triggers a
    // drawing.
    EXPECT_EQ(engine::TextureStore::count(), before) << "nothing is drawn until it is asked for";
    EXPECT_TRUE(library.Has("Images/Zaziveze/8_T_verdant_green"));
    EXPECT_EQ(library.Find("Images/Zaziveze/8_T_verdant_green"), SpriteArt::Portrait("8_T_verdant_green"));
    // Two lookups, one through the library and one through Portrait, add just one texture. This
    // relies on the code "8_T" being used by no other test here: a portrait drawn earlier would
    // leave the count as it was.
    EXPECT_EQ(engine::TextureStore::count(), before + 1);
    for (const std::string& key : SpriteArt::Keys())
        EXPECT_EQ(library.Find(key), SpriteArt::Find(key)) << key;
    EXPECT_EQ(library.Find("Images/Zaziveze/1_CC_sentinel_ltblue"),
              SpriteArt::Portrait("1_CC_sentinel_ltblue"));
    // A path that resolves to no drawing is left out of the library altogether and is not filled
    // with the placeholder.
    EXPECT_FALSE(library.Has("Images/Zaziveze/1_CC_nobody_red"));
    EXPECT_EQ(library.Find("Organs/organ_brain_healed"), SpriteArt::Find("organ_brain_healed"));
    EXPECT_FALSE(library.Has("Bodies/nobody"));
    // "notFound" is an ordinary key whose drawing is the placeholder itself.
    EXPECT_EQ(library.Find("notFound"), SpriteArt::Placeholder());
}

}  // namespace
