// Spare-part icons: the layers each species shows, the tint of each colour, redrawing for another pair,
// the help tap through the hit testing, and the template's absence.
#include <gtest/gtest.h>

#include "game/battle/board/ColorEnumHelper.h"
#include "game/menus/SparePart.h"
#include "game/presentation/PresentationTemplates.h"
#include "game/presentation/ReferenceGuide.h"
#include "tests/game/menus/WidgetFixture.h"

using engine::Object;

// Builds spare-part icons through SparePart::Create and reads back the pictures, tints and
// visibility of their three image layers. The first layer carries the colour of the pair; the
// other two appear for some species only and stay white. Create depends on the template held by
// the battle engine, and the last test takes that template away to see the result.
class SparePartTest : public WidgetTest {
protected:
    // ASSERT cannot be used in a function that returns a value, so a failed creation is recorded
    // with EXPECT and null is handed back. Callers check for null before they touch the layers.
    SparePart* MakePart(ColorEnum color, CharacterSpecies species) {
        Object* object = SparePart::Create(color, species);
        EXPECT_NE(object, nullptr);
        if (!object) return nullptr;
        object->SetParent(canvas, false);
        return object->GetComponent<SparePart>();
    }
    static bool Shown(const engine::Handle<engine::Image>& layer) {
        return layer->gameObject()->activeSelf();
    }
};

TEST_F(SparePartTest, EachSpeciesShowsItsLayersAndEachColourTintsTheFirst) {
    for (CharacterSpecies species : CharacterData::ORDERED_SPECIES) {
        // These three species use all the layers; every other one in the ordered list shows just
        // the first.
        const bool three = species == CharacterSpecies::DECIMATOR ||
                           species == CharacterSpecies::GREMILLION ||
                           species == CharacterSpecies::BLOODNAUGHT;
        for (ColorEnum color : ColorEnumHelper::ALL_COLORS) {
            // Names the pair in each failure message, which the nested loops would otherwise leave
            // unknown.
            SCOPED_TRACE(LayerKey(species, 1) + " " + ColorEnumHelper::ColorEnumToString(color));
            SparePart* part = MakePart(color, species);
            ASSERT_NE(part, nullptr);
            EXPECT_EQ(SpriteOf(part->image1.Get()), LayerKey(species, 1));
            EXPECT_EQ(part->image1->color(), ColorEnumHelper::ColorEnumToColor(color));
            EXPECT_TRUE(Shown(part->image1));
            EXPECT_EQ(Shown(part->image2), three);
            EXPECT_EQ(Shown(part->image3), three);
            if (three) {
                EXPECT_EQ(SpriteOf(part->image2.Get()), LayerKey(species, 2));
                EXPECT_EQ(SpriteOf(part->image3.Get()), LayerKey(species, 3));
                // The upper layers keep their own colours.
                EXPECT_EQ(part->image2->color(), engine::Color::White());
                EXPECT_EQ(part->image3->color(), engine::Color::White());
            }
            // Each icon goes before the next is made, so they do not pile up on the canvas.
            Object::Destroy(part->gameObject());
        }
    }
    // Checked after all pairs, so one that draws correctly but logs an error still fails the test.
    EXPECT_EQ(LogError::loggedErrors, 0);
}

TEST_F(SparePartTest, NamedPairsShowTheirTintsAndARedrawHidesTheUpperLayers) {
    struct Case {
        ColorEnum color;
        CharacterSpecies species;
        engine::Color tint;
    };
    // The loop test compares tints with the helper's own table and would follow a mistake in it.
    // These byte values are written out, one species for each colour, to pin the table itself.
    const Case cases[] = {
        {ColorEnum::Red, CharacterSpecies::BLOODNAUGHT, engine::Color::FromBytes(194, 62, 45)},
        {ColorEnum::Green, CharacterSpecies::SENTINEL, engine::Color::FromBytes(106, 146, 64)},
        {ColorEnum::Ltblue, CharacterSpecies::DECIMATOR, engine::Color::FromBytes(49, 137, 207)},
        {ColorEnum::Dkblue, CharacterSpecies::RETROBOT, engine::Color::FromBytes(69, 94, 190)},
        {ColorEnum::Purple, CharacterSpecies::GREMILLION, engine::Color::FromBytes(131, 74, 172)},
    };
    for (const Case& c : cases) {
        SparePart* part = MakePart(c.color, c.species);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->image1->color(), c.tint);
        EXPECT_FLOAT_EQ(part->image1->color().a, 1);
    }

    SparePart* part = MakePart(ColorEnum::Red, CharacterSpecies::BLOODNAUGHT);
    // The same icon goes from three layers to one, so the redraw has to switch off what the
    // earlier pair had switched on.
    part->RefreshUI(ColorEnum::Green, CharacterSpecies::SENTINEL);
    EXPECT_EQ(SpriteOf(part->image1.Get()), "sentinel_Icn1");
    EXPECT_EQ(part->image1->color(), engine::Color::FromBytes(106, 146, 64));
    EXPECT_FALSE(Shown(part->image2));
    EXPECT_FALSE(Shown(part->image3));
    // Hidden layers keep the pictures they had.
    EXPECT_EQ(SpriteOf(part->image2.Get()), "bloodnaught_Icn2");
    // Going back to three layers must also replace the pictures: the third layer last held the one
    // for BLOODNAUGHT.
    part->RefreshUI(ColorEnum::Red, CharacterSpecies::GREMILLION);
    EXPECT_TRUE(Shown(part->image2));
    EXPECT_EQ(SpriteOf(part->image3.Get()), "gremillion_Icn3");
}

TEST_F(SparePartTest, ATapOnTheIconOpensTheMenusHelpGuide) {
    // The guide is made from this template, so it is set before the tap.
    battle->metaReferenceGuidePrefab = PresentationTemplates::MetaReferenceGuide();
    SparePart* part = MakePart(ColorEnum::Red, CharacterSpecies::SENTINEL);
    // Gives the icon a known size and a place away from its anchor, and the frame that follows
    // lets this settle before the tap is aimed.
    part->transform().SetSizeDelta({200, 200});
    part->transform().SetAnchoredPosition({-300, 600});
    Frames(1);
    Tap(part->gameObject());
    Frames(1);
    ASSERT_TRUE(dialogs->referenceGuide);
    EXPECT_TRUE(dialogs->referenceGuide->activeInHierarchy());
    // Only the start is compared: the guide opens on its first page, however many pages there are.
    EXPECT_EQ(dialogs->referenceGuide->GetComponent<ReferenceGuide>()->pageText->text().substr(0, 2), "1/");
}

TEST_F(SparePartTest, NoTemplateMakesNoIconAndNoSpeciesShowsNoLayers) {
    // A species of NONE still yields an object, with the upper layers hidden and a message in the
    // log.
    SparePart* part = MakePart(ColorEnum::Red, CharacterSpecies::NONE);
    ASSERT_NE(part, nullptr);
    EXPECT_FALSE(Shown(part->image2));
    EXPECT_TRUE(engine::Log::Contains("a spare part of species 0 has no species layers"));

    battle->sparePartsPrefab = {};
    // Calls Create directly, because MakePart would count the expected null as a failure.
    EXPECT_EQ(SparePart::Create(ColorEnum::Red, CharacterSpecies::SENTINEL), nullptr);
    EXPECT_TRUE(engine::Log::Contains("the battle engine has no spare-part template"));
}
