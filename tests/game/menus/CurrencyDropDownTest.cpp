// Counter tabs: one live tab per kind, their places beside and below each other before and after the
// drop, the slide away with its destruction, the resting place flying loot aims at, the spare-part icon
// inside a spare-part tab, and tabs destroyed by other means.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/menus/CurrencyDropDown.h"
#include "game/menus/SparePart.h"
#include "game/player/UserLootData.h"
#include "tests/game/menus/WidgetFixture.h"

using engine::Object;
using engine::Vec2;

// Feeds loot records to CurrencyDropDown::Create and judges the tabs by pointer identity, the
// shared list, their anchored positions and the state of their icons. The usual path is Create,
// which parks a tab above its place, then Show, which slides it down, then Remove, which unlists
// it at once and destroys it after the slide back. The tabs share the static currentDropDowns, so
// the expected sizes and indices count on each test starting with that list empty. The tests hold
// plain pointers to tabs, which must not be followed once a tab is destroyed.
class CurrencyDropDownTest : public WidgetTest {
protected:
    // Every call builds a new record, so when two calls lead to the same tab, the match came from
    // the field values and not from a shared pointer.
    static std::shared_ptr<UserLootData> Loot(LootType type, int quantity = 0,
                                              CharacterSpecies species = CharacterSpecies::NONE,
                                              ColorEnum color = ColorEnum::None) {
        auto loot = std::make_shared<UserLootData>();
        loot->type = type;
        loot->quantity = quantity;
        loot->species = species;
        loot->color = color;
        return loot;
    }
    static std::shared_ptr<UserLootData> Parts(CharacterSpecies species, ColorEnum color, int quantity = 0) {
        return Loot(LootType::CARD, quantity, species, color);
    }
    static Vec2 At(const CurrencyDropDown* tab) { return tab->transform().anchoredPosition(); }
    static Vec2 Size(const CurrencyDropDown* tab) { return tab->transform().size(); }
};

TEST_F(CurrencyDropDownTest, OneLiveTabPerKind) {
    CurrencyDropDown* donuts = CurrencyDropDown::Create(Loot(LootType::DONUT, 10));
    ASSERT_NE(donuts, nullptr);
    EXPECT_EQ(donuts->gameObject()->parent(), layer);
    // The quantity is no part of the kind: 99 donuts find the tab made for 10, and its label stays
    // at 10.
    EXPECT_EQ(CurrencyDropDown::Create(Loot(LootType::DONUT, 99)), donuts);
    EXPECT_EQ(donuts->quanitity->text(), "10") << "a second award of the kind leaves the tab as it was";

    CurrencyDropDown* medicine = CurrencyDropDown::Create(Loot(LootType::MEDICINE));
    CurrencyDropDown* redSentinels =
        CurrencyDropDown::Create(Parts(CharacterSpecies::SENTINEL, ColorEnum::Red));
    CurrencyDropDown* greenSentinels =
        CurrencyDropDown::Create(Parts(CharacterSpecies::SENTINEL, ColorEnum::Green));
    EXPECT_NE(medicine, donuts);
    EXPECT_NE(greenSentinels, redSentinels);
    EXPECT_EQ(CurrencyDropDown::Create(Parts(CharacterSpecies::SENTINEL, ColorEnum::Red)), redSentinels);
    // Donuts, medicine, red sentinels and green sentinels make four; the repeated requests for
    // donuts and red sentinels added no entry.
    EXPECT_EQ(CurrencyDropDown::currentDropDowns.size(), 4u);
    EXPECT_EQ(CurrencyDropDown::Create(nullptr), nullptr);
}

TEST_F(CurrencyDropDownTest, TabsWaitAboveTheirPlacesAndDropBesideAndBelowEachOther) {
    // The order of creation is mixed on purpose: medicine is made last, yet its place is between
    // the spare parts and the donuts. Both spare-part kinds share one column, where the second
    // takes the next row.
    CurrencyDropDown* redSentinels =
        CurrencyDropDown::Create(Parts(CharacterSpecies::SENTINEL, ColorEnum::Red));
    CurrencyDropDown* donuts = CurrencyDropDown::Create(Loot(LootType::DONUT));
    CurrencyDropDown* greenDecimators =
        CurrencyDropDown::Create(Parts(CharacterSpecies::DECIMATOR, ColorEnum::Green));
    CurrencyDropDown* medicine = CurrencyDropDown::Create(Loot(LootType::MEDICINE));
    // One tab's size serves as the unit for all four, so the expected places hold only while the
    // tabs are equally large.
    const Vec2 size = Size(donuts);
    struct Case {
        CurrencyDropDown* tab;
        // Tab widths to the left, and place in the column.
        float left;
        float row;
    };
    const Case cases[] = {{redSentinels, 0, 0}, {greenDecimators, 0, 1}, {medicine, 1, 0}, {donuts, 2, 0}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(At(c.tab).x, -c.left * size.x);
        // Row 0 waits one height up and row 1 two heights up, so the waiting places don't overlap.
        EXPECT_FLOAT_EQ(At(c.tab).y, size.y * (c.row + 1)) << "out of sight above its place";
        c.tab->Show();
    }
    Seconds(0.3);
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(At(c.tab).x, -c.left * size.x);
        // Rows are 0.9 of a height apart, so neighbours overlap by a tenth: row 0 rests at 0 and
        // row 1 at -0.9 heights, negative because y grows upwards.
        EXPECT_NEAR(At(c.tab).y, c.row * size.y * -0.9f, 0.01f);
        // Flying loot aims at the icon of the tab at rest.
        const engine::Vec3 icon = c.tab->icon->transform().position();
        EXPECT_NEAR(c.tab->restingPosition().x, icon.x, 0.01f);
        EXPECT_NEAR(c.tab->restingPosition().y, icon.y, 0.01f);
    }
}

TEST_F(CurrencyDropDownTest, ShowAndRemoveActOnceAndARemovedTabMakesWayForANewOne) {
    CurrencyDropDown* first = CurrencyDropDown::Create(Parts(CharacterSpecies::SENTINEL, ColorEnum::Red));
    CurrencyDropDown* second = CurrencyDropDown::Create(Parts(CharacterSpecies::VERDANT, ColorEnum::Red));
    const float h = Size(first).y;
    first->Show();
    Seconds(0.1);
    // This call lands while the first slide is still running; the tab must nevertheless be at rest
    // 0.3 s after the first call.
    first->Show();
    Seconds(0.2);
    EXPECT_NEAR(At(first).y, 0, 0.01f);

    first->Remove();
    first->Remove();
    EXPECT_EQ(engine::Log::Count("CARD remove"), 1);
    EXPECT_EQ(CurrencyDropDown::currentDropDowns.size(), 1u) << "out of the list at once";
    // The next tab of the column moves up a place for tabs made from now on.
    EXPECT_EQ(CurrencyDropDown::YOffsetIndex(*second->lootData), 0);
    // The handle turns false when the tab is destroyed, which the plain pointer can't show.
    engine::Handle<CurrencyDropDown> gone(first);
    // The two waits straddle the 0.3 s mark: at 0.26 s the tab still exists and can be measured,
    // at 0.32 s it must be gone.
    Seconds(0.26);
    ASSERT_TRUE(gone);
    EXPECT_NEAR(At(first).y, h, 0.01f) << "slid back up out of sight";
    Seconds(0.06);
    EXPECT_FALSE(gone) << "destroyed 0.3 s after the removal";

    CurrencyDropDown* again = CurrencyDropDown::Create(Parts(CharacterSpecies::SENTINEL, ColorEnum::Red));
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, second);
    // The verdant tab now holds index 0, so the new tab gets index 1 and waits at (1 + 1) heights.
    EXPECT_FLOAT_EQ(At(again).y, 2 * h) << "second in the column now";
}

TEST_F(CurrencyDropDownTest, TabsDestroyedByOtherMeansAreSkipped) {
    CurrencyDropDown* first = CurrencyDropDown::Create(Parts(CharacterSpecies::SENTINEL, ColorEnum::Red));
    CurrencyDropDown::Create(Loot(LootType::DONUT));
    // This bypasses Remove, so nothing here has asked for the tabs to be taken off the list; the
    // lookups below must cope with that.
    flying->DestroyAll();
    Frames(1);
    EXPECT_EQ(CurrencyDropDown::FindDropDown(*Parts(CharacterSpecies::SENTINEL, ColorEnum::Red)), nullptr);
    CurrencyDropDown* green = CurrencyDropDown::Create(Parts(CharacterSpecies::SENTINEL, ColorEnum::Green));
    ASSERT_NE(green, nullptr);
    // Only the addresses are compared; the old tab is gone and must not be dereferenced.
    EXPECT_NE(green, first);
    // Were the destroyed red tab still counted in this column, green would get index 1 and wait
    // two heights up.
    EXPECT_EQ(CurrencyDropDown::YOffsetIndex(*green->lootData), 0);
    EXPECT_FLOAT_EQ(At(green).y, Size(green).y);
}

TEST_F(CurrencyDropDownTest, TheIconShowsTheKindAndASparePartTabHoldsASparePartIcon) {
    CurrencyDropDown* donuts = CurrencyDropDown::Create(Loot(LootType::DONUT, 120));
    CurrencyDropDown* medicine = CurrencyDropDown::Create(Loot(LootType::MEDICINE, 7));
    EXPECT_EQ(SpriteOf(donuts->icon.Get()), "donut");
    EXPECT_EQ(SpriteOf(medicine->icon.Get()), "medicine");
    EXPECT_EQ(donuts->quanitity->text(), "120");

    CurrencyDropDown* parts =
        CurrencyDropDown::Create(Parts(CharacterSpecies::BLOODNAUGHT, ColorEnum::Red, 3));
    SparePart* part = parts->icon->gameObject()->GetComponentInChildren<SparePart>();
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->gameObject()->parent(), parts->icon->gameObject());
    // Only the image component is off. Its object has to stay active, since the spare-part icon is
    // a child of it.
    EXPECT_FALSE(parts->icon->enabled()) << "only the spare-part icon shows";
    EXPECT_EQ(part->transform().size(), parts->icon->transform().size());
    EXPECT_EQ(part->transform().localPosition(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(part->image1->color(), engine::Color::FromBytes(194, 62, 45));
    EXPECT_EQ(parts->quanitity->text(), "3");

    // The holding after the first arrival: the same icon, the new count, resized with its holder.
    parts->lootData->quantity = 8;
    parts->icon->transform().SetSizeDelta({80, 80});
    // The new count and holder size are set first because the refresh is what carries them to the
    // label and the spare-part icon.
    parts->RefreshUI();
    // A refresh that added another icon instead of reusing the first would give two here, one on
    // top of the other.
    EXPECT_EQ(parts->icon->gameObject()->GetComponentsInChildren<SparePart>().size(), 1u);
    EXPECT_EQ(parts->quanitity->text(), "8");
    EXPECT_EQ(part->transform().size(), (Vec2{80, 80}));
}
