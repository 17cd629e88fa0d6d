// Achievements on the home tab, on real frames with taps: the preview's order and the full list, the
// bar and the claim button of open and reached steps, claims saved with their loot, and the alert badge.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/menus/AlertBadge.h"
#include "game/menus/MenuTemplates.h"
#include "game/menus/SparePart.h"
#include "tests/game/menus/HomeFixture.h"
#include "tests/game/tutorials/MenuTutorialFixture.h"
#include "tests/support/LayoutCheck.h"

using engine::Object;

class AchievementsTest : public HomeTest {
protected:
    static std::string SpriteOf(const engine::Image* image) {
        return image && image->sprite() ? image->sprite()->name : "";
    }
};

TEST_F(AchievementsTest, TheBarFillsFromTheStepBeforeAndStaysWithinItsWidth) {
    struct Case {
        int progress, prior, threshold;
        float fill;
    };
    const Case cases[] = {
        // 7 levels done between steps of 5 and 10.
        {7, 5, 10, 0.4f},
        {6, 0, 12, 0.5f},
        // Progress past the threshold before the claim.
        {15, 5, 10, 1},
        // Fewer than the step before (a level ladder read on another record).
        {2, 5, 10, 0},
        // Two steps on one threshold: empty before it, full once reached.
        {4, 5, 5, 0},
        {5, 5, 5, 1},
        {0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        const float fill = AchievementBox::FillAmount(c.progress, c.prior, c.threshold);
        EXPECT_FLOAT_EQ(fill, c.fill) << c.progress << " " << c.prior << " " << c.threshold;
    }
}

TEST_F(AchievementsTest, ThePreviewShowsTheTwoNearestAndTheFullListAllInOrder) {
    // Ratios 0.2, 0.9 and 0.5; the level ladder stands at its second step.
    AddAchievement("Bots", AchievementType::COLLECT_NANOBOTS, {10, 20});
    AddAchievement("Levels", AchievementType::COMPLETE_LEVEL, {5, 10});
    AddAchievement("Upgrades", AchievementType::UPGRADE_NANOBOTS, {12, 24});
    // A threshold of 0 that content checks would refuse counts as reached, and keeps the sort sound.
    AddAchievement("Zero", AchievementType::WIN_EVENTS, {0});
    // A done achievement is not listed.
    AddAchievement("Done", AchievementType::COLLECT_STARS, {1});
    OwnBots(2);
    users->userData->heroes[0]->level = 7;  // 6 upgrades
    CompleteLevels(9);
    users->userData->UpdateUserAchievementData("Levels", 0);
    users->userData->UpdateUserAchievementData("Done", 0);

    OpenHome();
    EXPECT_EQ(RowNames(preview()), (std::vector<std::string>{"Zero 0", "Levels 5"}));
    const std::vector<AchievementBox*> rows = Rows(preview());
    EXPECT_FLOAT_EQ(rows[1]->progressBarFill->fillAmount(), 0.8f) << "(9 - 5) / (10 - 5)";

    Tap(Find("Main/AchievementsPreview/SEE ALL"));
    ASSERT_TRUE(fullList()->gameObject()->activeInHierarchy());
    EXPECT_FALSE(home->mainViewParent->activeSelf());
    EXPECT_EQ(RowNames(fullList()),
              (std::vector<std::string>{"Zero 0", "Levels 5", "Upgrades 12", "Bots 10"}));
    EXPECT_FLOAT_EQ(Rows(fullList())[2]->progressBarFill->fillAmount(), 0.5f) << "6 of 12, counted from 0";

    Tap(Find("FullAchievements/Close"));
    EXPECT_FALSE(fullList()->gameObject()->activeSelf());
    EXPECT_TRUE(home->mainViewParent->activeSelf());
    // Opening the home tab again closes the full list too.
    preview()->ShowFullAchievements();
    home->Load();
    EXPECT_FALSE(fullList()->gameObject()->activeSelf());
    EXPECT_TRUE(home->mainViewParent->activeSelf());
}

TEST_F(AchievementsTest, AnOpenStepIsGreyAndStillAReachedStepPulsesBlue) {
    AddAchievement("Levels", AchievementType::COMPLETE_LEVEL, {5, 10});
    AddAchievement("Bots", AchievementType::COLLECT_NANOBOTS, {4});
    // 11 levels pass the second step's 10; 1 bot of 4 leaves its step open.
    CompleteLevels(11);
    users->userData->UpdateUserAchievementData("Levels", 0);
    OwnBots(1);
    OpenHome();
    Seconds(0.3);

    std::vector<AchievementBox*> rows = Rows(preview());
    ASSERT_EQ(rows.size(), 2u);
    AchievementBox* levels = rows[0]->nameText->text() == "Levels 5" ? rows[0] : rows[1];
    AchievementBox* bots = levels == rows[0] ? rows[1] : rows[0];
    engine::Button* grey = bots->claimButton.Get();
    EXPECT_EQ(grey->GetComponent<engine::Image>()->sprite()->name, "smallGreyButton");
    EXPECT_EQ(bots->starImage->sprite()->name, "emptyStarEndLevel");
    EXPECT_FALSE(grey->interactable());
    EXPECT_FLOAT_EQ(grey->transform().localScale().x, 1);
    const engine::Color label = grey->gameObject()->GetComponentInChildren<engine::Text>()->color();
    EXPECT_NEAR(label.r, 0.2f, 1e-4f);

    engine::Button* blue = levels->claimButton.Get();
    EXPECT_EQ(blue->GetComponent<engine::Image>()->sprite()->name, "smallBlueButton");
    EXPECT_EQ(levels->starImage->sprite()->name, "filledStarEndLevel");
    EXPECT_TRUE(blue->interactable());
    EXPECT_GT(blue->transform().localScale().x, 1.05f) << "pulsing";
    EXPECT_FLOAT_EQ(levels->progressBarFill->fillAmount(), 1);

    // A tap on the grey button changes nothing; neither does a claim of an open step by hand.
    Tap(grey->gameObject());
    bots->HandleClaimClick();
    EXPECT_EQ(users->userData->GetCurrentAchievementStep("Bots"), 0);
    EXPECT_FALSE(home->choicesTitle->gameObject()->activeSelf());
    // A row refreshed after its step turned open again stops pulsing.
    CompleteLevels(9);
    levels->RefreshUI();
    EXPECT_FALSE(engine::Tweens::IsTweening(blue->transform()));
    EXPECT_FLOAT_EQ(blue->transform().localScale().x, 1);
}

TEST_F(AchievementsTest, EachRowShowsWhatItsRewardIsBesideItsQuantity) {
    AddBot("7_EL_sentinel_dkblue", ColorEnum::Dkblue, CharacterSpecies::SENTINEL, CharacterRarity::EPIC);
    const struct Case {
        const char* id;
        LootType type;
        int quantity;
        // The icon's picture; a spare part's card shows instead of it.
        const char* sprite;
    } cases[] = {
        {"Coins", LootType::DONUT, 100, "donut"},
        {"Medicine", LootType::MEDICINE, 5, "medicine"},
        {"Parts", LootType::CARD, 20, nullptr},
        {"Bot", LootType::ANIMAL, 1, "portrait 7_EL_sentinel_dkblue"},
    };
    for (const Case& c : cases) {
        UserLootData& reward = AddAchievement(c.id, AchievementType::COLLECT_NANOBOTS, {10}).steps[0].reward;
        reward.type = c.type;
        reward.quantity = c.quantity;
        reward.species = CharacterSpecies::SENTINEL;
        reward.color = ColorEnum::Ltblue;
        if (c.type == LootType::ANIMAL) reward.characterID = "7_EL_sentinel_dkblue";
    }
    engine::SpriteLibrary::Current().Add(
        std::string(SpriteReferencesManager::PORTRAIT_FOLDER) + "7_EL_sentinel_dkblue",
        std::make_shared<engine::Sprite>("portrait 7_EL_sentinel_dkblue", engine::Vec2{64, 64}));
    OpenHome();
    preview()->ShowFullAchievements();
    Frames(1);
    const std::vector<AchievementBox*> rows = Rows(fullList());
    ASSERT_EQ(rows.size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        AchievementBox* row = nullptr;
        for (AchievementBox* r : rows)
            if (r->data->id == c.id) row = r;
        ASSERT_NE(row, nullptr);
        const engine::Image* icon = row->rewardIcon.Get();
        ASSERT_TRUE(icon->gameObject()->activeInHierarchy());
        EXPECT_EQ(row->rewardQuantityText->text(), std::to_string(c.quantity));
        const auto* card = icon->gameObject()->GetComponentInChildren<SparePart>();
        if (c.sprite) {
            EXPECT_EQ(SpriteOf(icon), c.sprite);
            EXPECT_EQ(card, nullptr);
        } else {
            ASSERT_NE(card, nullptr) << "the spare part's card";
            EXPECT_FALSE(icon->enabled());
        }
        // Beside the number, clear of it and of the bar.
        const engine::Rect at = icon->transform().rect();
        const float iconRight = icon->transform().TransformPoint({at.x + at.width, 0, 0}).x;
        const engine::Rect number = row->rewardQuantityText->characterQuads().front();
        EXPECT_LE(iconRight, row->rewardQuantityText->transform().TransformPoint({number.x, 0, 0}).x);
        const engine::Transform& bar = row->progressBarFill->transform();
        EXPECT_LE(bar.TransformPoint({bar.rect().x + bar.rect().width, 0, 0}).x,
                  icon->transform().TransformPoint({at.x, 0, 0}).x);
    }
}

TEST_F(AchievementsTest, AClaimSavesTheCollectedStepWithItsLootBeforeAnyAnimation) {
    AddAchievement("Levels", AchievementType::COMPLETE_LEVEL, {5, 10, 15}, 200);
    CompleteLevels(12);
    OpenHome();
    AchievementBox* row = Rows(preview())[0];
    const engine::Vec2 claim = ScreenCentre(row->claimButton->gameObject());

    TapAt(claim);
    // On disk at once, the step and its coins together.
    std::shared_ptr<UserData> saved = OnDisk();
    EXPECT_EQ(saved->GetCurrentAchievementStep("Levels"), 1);
    EXPECT_EQ(saved->GetLootQuantity(LootType::DONUT, std::nullopt, CharacterSpecies::NONE, ColorEnum::None),
              200);
    EXPECT_EQ(home->choicesTitle->text(), "Congratulations!");
    EXPECT_TRUE(home->choicesTitle->gameObject()->activeSelf());
    EXPECT_EQ(dialogs->blurStack.size(), 1u);
    EXPECT_EQ(engine::Log::Count("awarded DONUT at quantity 200"), 1);
    // The list was reloaded: the next step, already reached, with 12 past 5 levels.
    ASSERT_EQ(Rows(preview()).size(), 1u);
    EXPECT_EQ(Rows(preview())[0]->nameText->text(), "Levels 5");

    // A pause that holds the fly-in for good, or a quit, loses nothing: it is saved.
    animations->paused = true;
    Seconds(3);
    EXPECT_EQ(OnDisk()->GetCurrentAchievementStep("Levels"), 1);
    animations->paused = false;
    Seconds(3);
    EXPECT_FALSE(home->choicesTitle->gameObject()->activeSelf());
    EXPECT_EQ(home->choicesParent->childCount(), 0);
    EXPECT_TRUE(dialogs->blurStack.empty());

    // The next claim, from the full list, reloads the full list.
    preview()->ShowFullAchievements();
    Frames(1);
    TapAt(ScreenCentre(Rows(fullList())[0]->claimButton->gameObject()));
    EXPECT_EQ(OnDisk()->GetCurrentAchievementStep("Levels"), 2);
    EXPECT_EQ(RowNames(fullList()), (std::vector<std::string>{"Levels 5"}));
    EXPECT_EQ(
        OnDisk()->GetLootQuantity(LootType::DONUT, std::nullopt, CharacterSpecies::NONE, ColorEnum::None),
        400);
}

TEST_F(AchievementsTest, TheAlertBadgePulsesFromItsFirstShowing) {
    Object* button = Object::Create("HomeButton", canvas);
    button->SetActive(false);
    Object* badge = engine::Instantiate(MenuTemplates::AlertBadge(), button, false);
    Object* dot = badge;
    Seconds(0.3);
    EXPECT_FLOAT_EQ(dot->transform.localScale().x, 1) << "not shown yet";
    button->SetActive(true);
    Seconds(0.3);
    const float grown = dot->transform.localScale().x;
    EXPECT_GT(grown, 1.05f);
    EXPECT_LE(grown, AlertBadge::PULSE_SCALE);
    Seconds(0.5);
    EXPECT_LT(dot->transform.localScale().x, grown) << "and back";
}

// The shipped achievements in the whole game, drawn with the game's art, on home and in the full list:
// each row's reward shows its icon and every text reads whole.
class ShippedAchievementsTest : public MenuTutorialFixture {};

TEST_F(ShippedAchievementsTest, TheHomePreviewAndTheFullListReadWholeWithEachRewardsIcon) {
    StartPastTheLessons();
    const auto problems = [this](const std::string& screen) {
        Shot(screen);
        std::string found;
        for (const layout_check::Problem& problem : layout_check::Check())
            found += screen + ": " + problem.ToString() + "\n";
        return found;
    };
    Menu()->HomeView();
    Seconds(1);
    std::string found = problems("home");
    AchievementsView* preview = Menu()->homeView->achievementsPreview.Get();
    preview->ShowFullAchievements();
    Seconds(0.5);
    found += problems("achievements");
    EXPECT_EQ(found, "");
    const std::vector<AchievementBox*> rows =
        preview->fullAchievementsView->achievementsParent->GetComponentsInChildren<AchievementBox>();
    ASSERT_FALSE(rows.empty());
    for (const AchievementBox* row : rows)
        EXPECT_TRUE(row->rewardIcon->gameObject()->activeInHierarchy()) << row->data->id;
}
