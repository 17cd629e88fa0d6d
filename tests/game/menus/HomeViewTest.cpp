// The home tab on real frames: its load, the loot fly-in (granted and saved at the call, then only
// animated), bot rewards, and the look of the home and achievements screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/render/HeadlessDevice.h"
#include "engine/render/Pixmap.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteArt.h"
#include "engine/ui/Graphic.h"
#include "game/menus/CurrencyDropDown.h"
#include "tests/game/menus/HomeFixture.h"

using engine::Object;

// The helpers take or return plain records, so the tests can run one query on the live record and
// on the copy read back from disk.
class HomeViewTest : public HomeTest {
protected:
    // Coins are looked up without species or colour. The record is a parameter because a grant has
    // to show both in memory and in the save file.
    int Coins(const UserData& record) const {
        return record.GetLootQuantity(LootType::DONUT, std::nullopt, CharacterSpecies::NONE, ColorEnum::None);
    }
    // Fills in just the type and quantity. A caller that rewards a bot sets characterID and level
    // itself.
    static UserLootData Loot(LootType type, int quantity) {
        UserLootData loot;
        loot.type = type;
        loot.quantity = quantity;
        return loot;
    }
};

// The 50 coins held beforehand differ from the 120 granted, so the old balance, the reward and the
// total of 170 can't be mistaken for one another.
TEST_F(HomeViewTest, AFlyInGrantsAndSavesAtTheCallAndThenOnlyAnimates) {
    OpenHome();
    users->userData->AddLootQuantity(50, LootType::DONUT, -1, std::nullopt);
    // Started while the home tab is not shown, and never animated at all: the coins are kept.
    home->gameObject()->SetActive(false);
    PendingActionPtr root = AnimationManager::GetNewRootAction();
    // Pausing before the call keeps the animation from running, so the coins and the metric
    // checked next can only come from AnimateLoot itself.
    animations->paused = true;
    // The start lies 300 units above the choices area's origin, in world space, which gives the
    // loot a distance to cover on its way to the centre.
    const engine::Vec3 start = home->choicesParent->transform.TransformPoint({0, 300, 0});
    home->AnimateLoot(root, start, Loot(LootType::DONUT, 120), "FreeGift");
    EXPECT_EQ(Coins(*OnDisk()), 170);
    EXPECT_EQ(std::count(recorded.begin(), recorded.end(), "GainCoins"), 1);

    home->gameObject()->SetActive(true);
    animations->paused = false;
    Frames(1);
    // The loot pops into the choices area over a dimmer that takes every tap.
    ASSERT_EQ(dialogs->blurStack.size(), 1u);
    EXPECT_EQ(dialogs->blurStack[0].layer, HomeView::DIM_LAYER);
    EXPECT_EQ(dialogs->blurStack[0].sortingOrder, 1);
    EXPECT_FLOAT_EQ(dialogs->blurStack[0].dimmerOpacity, 0.9f);
    ASSERT_EQ(home->choicesParent->childCount(), 1);
    Object* loot = home->choicesParent->GetChild(0);
    // The loot lies above the dimmer, so a graphic of it that took raycasts would catch taps meant
    // for the dimmer.
    for (engine::Graphic* graphic : loot->GetComponentsInChildren<engine::Graphic>(true))
        EXPECT_FALSE(graphic->raycastTarget());
    EXPECT_EQ(loot->GetComponentInChildren<engine::Text>()->text(), "+120");
    Seconds(HomeView::LOOT_MOVE_DURATION);
    const engine::Vec2 centre = ScreenCentre(home->choicesParent.Get());
    EXPECT_NEAR(loot->transform.position().x, centre.x, 1);
    EXPECT_NEAR(loot->transform.position().y, centre.y, 1);
    EXPECT_NEAR(loot->transform.localScale().x, HomeView::LOOT_SCALE, 0.01f);
    // The hold keeps it there before it flies on.
    Seconds(0.4);
    EXPECT_NEAR(loot->transform.position().y, centre.y, 1);

    // The counter tab counts from what was held before, and shows the total once the loot lands.
    engine::Handle<CurrencyDropDown> tab = CurrencyDropDown::FindDropDown(Loot(LootType::DONUT, 0));
    ASSERT_TRUE(tab) << "the coins' counter tab is up";
    EXPECT_EQ(CurrencyDropDown::currentDropDowns.size(), 1u);
    // The record has held 170 since the call, so the tab can't be reading the live balance here:
    // 170 - 120 = 50.
    EXPECT_EQ(tab->lootData->quantity, 50);
    Seconds(1);
    // A second has passed since the handle was first checked, and the tab may close on its own, so
    // it is checked again before use.
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->lootData->quantity, 170);

    Seconds(2);
    EXPECT_EQ(home->choicesParent->childCount(), 0);
    EXPECT_FALSE(home->choicesTitle->gameObject()->activeSelf());
    EXPECT_TRUE(dialogs->blurStack.empty());
    // A second grant on landing would make this 290.
    EXPECT_EQ(Coins(*users->userData), 170) << "granted once";
}

TEST_F(HomeViewTest, ABotRewardJoinsTheBotsOrComesAsItsSpareParts) {
    // The rarity matters further down, where it decides how many spare parts the duplicate is
    // worth.
    CharacterData* bot =
        AddBot("7_EL_sentinel_dkblue", ColorEnum::Dkblue, CharacterSpecies::SENTINEL, CharacterRarity::EPIC);
    OpenHome();
    UserLootData reward = Loot(LootType::ANIMAL, 1);
    reward.characterID = bot->name;
    reward.level = 35;

    // This test doesn't look at the flight, so the start point is left at its default.
    home->AnimateLoot(AnimationManager::GetNewRootAction(), {}, reward, "AchievementReward");
    std::shared_ptr<UserData> saved = OnDisk();
    EXPECT_TRUE(saved->HasHero(bot->name));
    EXPECT_EQ(saved->teams[0]->characterIDs.back(), bot->name);
    EXPECT_EQ(std::count(recorded.begin(), recorded.end(), "GainNanobot"), 1);
    // The first reward's animation ends before the second begins, so the dimmer and the choices
    // area are checked on one reward at a time.
    Seconds(3);
    EXPECT_TRUE(dialogs->blurStack.empty());

    // Owned already: its spare parts, 10 x level + 4 for an epic bot.
    home->AnimateLoot(AnimationManager::GetNewRootAction(), {}, reward, "AchievementReward");
    saved = OnDisk();
    // Level 35 gives 10 x 35 + 4 = 354 parts, stored under the bot's species and colour.
    EXPECT_EQ(
        saved->GetLootQuantity(LootType::CARD, std::nullopt, CharacterSpecies::SENTINEL, ColorEnum::Dkblue),
        354);
    for (const auto& stack : saved->loot) EXPECT_NE(stack->type, LootType::ANIMAL) << "no dead bot stack";
    // The starter bot and the rewarded one; the duplicate added no third.
    EXPECT_EQ(saved->heroes.size(), 2u);
    Seconds(3);
    EXPECT_EQ(home->choicesParent->childCount(), 0);
}

TEST_F(HomeViewTest, TheHomeAndAchievementsScreensDraw) {
    engine::SpriteArt::InstallInto(engine::SpriteLibrary::Current());
    auto& renderer = engine::Renderer::Current();
    // The frame has the size of the screen, so a screen point is also a pixel position.
    renderer.SetDevice(engine::HeadlessDevice::Create(1152, 2048));
    AddAchievement("Levels", AchievementType::COMPLETE_LEVEL, {5, 10, 15});
    AddAchievement("Bots", AchievementType::COLLECT_NANOBOTS, {5, 10});
    AddAchievement("Stars", AchievementType::COLLECT_STARS, {10, 50});
    AddAchievement("Upgrades", AchievementType::UPGRADE_NANOBOTS, {10, 50});
    content->gameData.achievements[0].steps[0].name = "Complete <threshold> more levels";
    content->gameData.achievements[0].steps[1].name = "Complete <threshold> more levels";
    content->gameData.achievements[1].steps[0].name = "Collect <threshold> nanobots";
    CompleteLevels(7);
    // With the first step of Levels recorded, the row moves on to the step at 10 and measures from
    // 5.
    users->userData->UpdateUserAchievementData("Levels", 0);
    OwnBots(6);
    OpenHome();
    Seconds(0.5);
    if (const char* path = std::getenv("NANOLINK_HOME_PNG")) renderer.SaveScreenshot(path);

    // The level row, 7 done between steps of 5 and 10: the bar's edge at 0.4 of its width.
    AchievementBox* levels = Rows(preview())[1];
    // The text names the distance between the steps, 10 - 5 = 5, and not the 3 levels still
    // missing.
    ASSERT_EQ(levels->nameText->text(), "Complete 5 more levels");
    Object* track = levels->progressBarFill->gameObject()->parent();
    engine::Vec3 corners[4];
    track->transform.GetWorldCorners(corners);
    engine::Pixmap frame = renderer.ReadFrame();
    // Samples the middle height of the track at a share of its width. Screen points count up from
    // the bottom and frame rows down from the top, so y = 0 is row 2047.
    auto at = [&](float share) {
        const float x = corners[0].x + share * (corners[2].x - corners[0].x);
        const float y = (corners[0].y + corners[2].y) / 2;
        return frame.At(static_cast<int>(x), 2047 - static_cast<int>(y));
    };
    // The edge is at (7 - 5) / (10 - 5) = 0.4, and the samples at 0.38 and 0.42 sit close on
    // either side of it. Filled means that green exceeds red by more than 40.
    for (float share : {0.05f, 0.2f, 0.38f})
        EXPECT_GT(at(share).g, at(share).r + 40) << share << " is filled";
    for (float share : {0.42f, 0.6f, 0.95f}) EXPECT_LT(at(share).g, at(share).r + 10) << share << " is not";

    // A claim: the reward shows in the middle above the dimmed screen.
    TapAt(ScreenCentre(Rows(preview())[0]->claimButton->gameObject()));
    Seconds(0.6);
    if (const char* path = std::getenv("NANOLINK_CLAIM_PNG")) renderer.SaveScreenshot(path);
    // The earlier pixmap shows the screen before the claim, so the frame is read again.
    frame = renderer.ReadFrame();
    // The brightest pixel around the reward in the middle.
    int brightest = 0;
    const engine::Vec3 reward = home->choicesParent->GetChild(0)->transform.position();
    // One pixel could fall on a dark or clear spot of the art, so a grid of 21 by 21 points is
    // searched.
    for (int dx = -60; dx <= 60; dx += 6)
        for (int dy = -60; dy <= 60; dy += 6) {
            const engine::Rgba p =
                frame.At(static_cast<int>(reward.x) + dx, 2047 - static_cast<int>(reward.y) - dy);
            brightest = std::max(brightest, p.r + p.g + p.b);
        }
    // A point near the left edge, away from the reward, stands for the dimmed background.
    const engine::Rgba dimmed = frame.At(40, 2047 - 1000);
    EXPECT_GT(brightest, 3 * 200) << "the reward is drawn above the dimmer";
    EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, 3 * 40);
    // The dimmer takes taps while the reward is shown, so the tap on the button has to wait until
    // it has gone.
    Seconds(3);

    Tap(Find("Main/AchievementsPreview/SEE ALL"));
    Seconds(0.5);
    if (const char* path = std::getenv("NANOLINK_ACHIEVEMENTS_PNG")) renderer.SaveScreenshot(path);
    EXPECT_EQ(Rows(fullList()).size(), 4u);
}
