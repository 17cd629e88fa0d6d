// The loot widget on real frames: what each kind of record shows, the flight of two widgets into one
// counter tab, the flight to a cost icon and the shrink beside the tab flight.
#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/battle/board/ColorEnumHelper.h"
#include "game/menus/Loot.h"
#include "game/menus/SparePart.h"
#include "game/player/UserLootData.h"
#include "tests/game/menus/RewardFixture.h"

using engine::Handle;
using engine::Object;

// Builds loot widgets from the battle's prefab, sends them flying and checks the scene after set
// amounts of stepped time. Time moves only through Frames and Seconds, so the checks between two
// such calls see one fixed moment. Widgets that destroy themselves are held by Handle, which tests
// false once its object is gone. Where sounds are counted, the speaker's calls are cleared before
// the flight so that only its own starts count.
class LootTest : public RewardTest {
protected:
    // The record and previewMode are filled in before RefreshUI, which draws from them. Only CARD
    // records get a color and species.
    Loot* MakeLoot(LootType type, int quantity, bool preview = false) {
        Object* object = engine::Instantiate(battle->lootPrefab, layer);
        auto* loot = object->GetComponent<Loot>();
        loot->lootData = std::make_shared<UserLootData>();
        loot->lootData->type = type;
        loot->lootData->quantity = quantity;
        if (type == LootType::CARD) {
            loot->lootData->color = ColorEnum::Red;
            loot->lootData->species = CharacterSpecies::SENTINEL;
        }
        loot->previewMode = preview;
        loot->RefreshUI();
        return loot;
    }
    // Looks at the whole parent chain, so a part under an inactive parent counts as hidden even if
    // it is active itself.
    static bool Shown(const engine::Component* part) { return part->gameObject()->activeInHierarchy(); }
};

TEST_F(LootTest, EachKindOfRecordShowsItsPictureAndAmount) {
    struct Case {
        LootType type;
        bool preview;
        bool iconShown;
        const char* sprite;
        bool amountShown;
        const char* amount;
    };
    // The same quantity of 25 reads "+25" normally and "?" in a preview. A null sprite or amount
    // skips that comparison: CARD has no sprite to compare because a card under the icon stands in
    // for the icon's own image.
    const Case cases[] = {
        {LootType::DONUT, false, true, "donut", true, "+25"},
        {LootType::DONUT, true, true, "donut", true, "?"},
        {LootType::MEDICINE, false, true, "medicine", true, "+25"},
        {LootType::ANIMAL, false, false, nullptr, false, nullptr},
        {LootType::CARD, false, true, nullptr, true, "+25"},
    };
    for (const Case& c : cases) {
        Loot* loot = MakeLoot(c.type, 25, c.preview);
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(Shown(loot->icon.Get()), c.iconShown);
        EXPECT_EQ(Shown(loot->quantity.Get()), c.amountShown);
        if (c.amount) {
            EXPECT_EQ(loot->quantity->text(), c.amount);
        }
        if (c.sprite) {
            EXPECT_EQ(loot->icon->sprite()->name, c.sprite);
        }
        // The icon takes the widget's size.
        EXPECT_EQ(loot->icon->transform().rect().size(), loot->transform().rect().size());
    }
}

TEST_F(LootTest, ASparePartRecordRefreshedTwiceKeepsOneCardUnderTheIcon) {
    Loot* loot = MakeLoot(LootType::CARD, 40);
    // MakeLoot has already refreshed once, so this is the second pass; a refresh that merely added
    // a card would leave two children.
    loot->RefreshUI();
    Object* icon = loot->icon->gameObject();
    ASSERT_EQ(icon->childCount(), 1);
    EXPECT_FALSE(loot->icon->enabled()) << "only the card shows";
    EXPECT_EQ(icon->GetChild(0)->transform.rect().size(), loot->transform().rect().size());
    auto* part = icon->GetChild(0)->GetComponent<SparePart>();
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->image1->color(), ColorEnumHelper::ColorEnumToColor(ColorEnum::Red));
}

TEST_F(LootTest, TwoWidgetsIntoOneTabPopItOnceAndAreBothGoneAtOneAndThreeQuarterSeconds) {
    // The total is credited before the flights start. 70 is 25 + 45, so the tab's text cannot be
    // mistaken for either widget's own amount.
    users->userData->AddLootQuantity(70, LootType::DONUT, -1, std::nullopt);
    auto kind = std::make_shared<UserLootData>();
    kind->type = LootType::DONUT;
    Handle<CurrencyDropDown> tab(CurrencyDropDown::Create(kind));
    Handle<Loot> first(MakeLoot(LootType::DONUT, 25));
    Handle<Loot> second(MakeLoot(LootType::DONUT, 45));
    // Starts the second widget elsewhere, so the equal end times below also show that the flight
    // time does not depend on distance.
    second->transform().SetPosition({300, 400, 0});
    Frames(1);
    engine::Log::ClearCaptured();
    speaker().ClearCalls();

    first->FlyToCurrencyDropDownAndDie(nullptr, tab.Get(), false, 5);
    second->FlyToCurrencyDropDownAndDie(nullptr, tab.Get(), false, 5);
    EXPECT_TRUE(Shown(first->quantity.Get())) << "the steps run in the tree, not at the call";
    Frames(1);
    EXPECT_FALSE(Shown(first->quantity.Get()));
    // The 5 passed to the flight call arrives as the trail's emission rate.
    EXPECT_FLOAT_EQ(first->sparklyTrail->emission.rateOverDistance.Evaluate(0, 0), 5);

    Seconds(0.75);
    EXPECT_TRUE(tab->receivedLoot);
    EXPECT_EQ(tab->quanitity->text(), "70") << "the player's total, not the widget's amount";
    // Two widgets have landed by now, yet the sound started once.
    EXPECT_EQ(StartsOf("clipUpgradeNanobot"), 1);
    EXPECT_FALSE(Shown(first->icon.Get()));
    EXPECT_TRUE(engine::Tweens::IsTweening(tab->icon->transform())) << "the tab's icon pops";

    // Each is destroyed 1.75 s after the call: 0.75 s of flight, 0.5 s of the pop or the wait, 0.5 s of
    // pause.
    const double called = engine().time() - 0.75 - kFrame;
    // -1 means not yet seen gone, so each time is stored once. The 3 s limit ends the loop if a
    // widget never goes, and the leftover -1 then fails the checks.
    double firstGone = -1, secondGone = -1;
    while ((first || second) && engine().time() - called < 3) {
        Frames(1);
        if (!first && firstGone < 0) firstGone = engine().time() - called;
        if (!second && secondGone < 0) secondGone = engine().time() - called;
    }
    EXPECT_NEAR(firstGone, 1.75, 2 * kFrame);
    EXPECT_NEAR(secondGone, 1.75, 2 * kFrame);
    EXPECT_EQ(StartsOf("clipUpgradeNanobot"), 1);
    // The tab must outlive both widgets, and the next line dereferences it.
    ASSERT_TRUE(tab);
    EXPECT_TRUE(tab->toBeRemoved);
    Seconds(0.3);
    EXPECT_FALSE(tab) << "the tab is gone after its slide";
}

TEST_F(LootTest, AFlightToACostLandsSilentlyWithoutTheSoundAndGoesHalfASecondLater) {
    Object* cost = TemplateParts::Place(canvas, "Cost", {0.5f, 0.5f}, {0.5f, 0.5f}, {200, -300}, {80, 80});
    cost->AddComponent<engine::Image>();
    for (bool sound : {false, true}) {
        Handle<Loot> loot(MakeLoot(LootType::CARD, 10));
        Frames(1);
        speaker().ClearCalls();
        loot->FlyToCostAndDie(nullptr, cost, 5, sound);
        // No frame has run since the call, so the call itself hides the amount, unlike the tab
        // flight.
        EXPECT_FALSE(Shown(loot->quantity.Get())) << "hidden at once";
        Seconds(0.4);
        Frames(1);
        EXPECT_LT((loot->transform().position() - cost->transform.position()).Length(), 0.5f);
        EXPECT_FALSE(Shown(loot->icon.Get()));
        EXPECT_EQ(StartsOf("clipGetStar"), sound ? 1 : 0);
        // 0.4 + 0.45 s is 0.85 s plus a frame, still alive; 0.1 s more passes the end at about 0.9
        // s.
        Seconds(0.45);
        EXPECT_TRUE(loot);
        Seconds(0.1);
        EXPECT_FALSE(loot);
    }
}

TEST_F(LootTest, WithTheScaleChangeTheWidgetIsHalfSizeAtHalfASecondWhileTheFlightTakesLonger) {
    auto medicine = std::make_shared<UserLootData>();
    medicine->type = LootType::MEDICINE;
    auto* tab = CurrencyDropDown::Create(medicine);
    Handle<Loot> loot(MakeLoot(LootType::MEDICINE, 3));
    Frames(1);
    loot->FlyToCurrencyDropDownAndDie(nullptr, tab, true, 1);
    Frames(1);
    Seconds(0.5);
    EXPECT_NEAR(loot->transform().localScale().x, 0.5f, 1e-3f);
    EXPECT_GT((loot->transform().position() - tab->restingPosition()).Length(), 1.0f) << "still flying";
    // 0.5 + 0.26 s is 0.76 s, just past the 0.75 s flight.
    Seconds(0.26);
    EXPECT_LT((loot->transform().position() - tab->restingPosition()).Length(), 0.5f);
}
