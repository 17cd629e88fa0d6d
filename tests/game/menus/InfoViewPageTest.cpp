/*
 * Opens the info pager and the upgrade overlay in the main menu, taps their buttons on real frames
 * and compares the page's texts with the live record and the saved one. An upgrade changes and
 * saves the record at the tap, while the flying part and the overlay follow over later frames, so
 * the tests check the record first and then wait for the animation flags to drop. A pager or
 * overlay is hidden before it is opened again, because the texts, hints and triggers under test
 * are set by a fresh opening.
 */
#include <gtest/gtest.h>

#include "engine/tween/Tween.h"
#include "game/menus/InfoTemplates.h"
#include "game/menus/Loot.h"
#include "game/player/UserLootData.h"
#include "game/tutorials/Tutorial.h"
#include "tests/game/menus/BotPagesFixture.h"
#include "tests/game/tutorials/ScriptedTutorial.h"

namespace {

// The test framework builds a new fixture for each test, so a test may change the sentinel's
// rarity without affecting the others.
class InfoViewPageTest : public BotPagesTest {
protected:
    InfoViewPageTest() {
        sentinel = SpeciesBot("t_sentinel_red", ColorEnum::Red, CharacterSpecies::SENTINEL);
        menu->MapViewFromNav();
        Frames(1);
    }
    // The pager opened on the owned bots, at `index`.
    InfoViewPage* OpenPager(const std::vector<std::shared_ptr<UserHeroData>>& bots, int index = 0) {
        // The list holds raw pointers and owns nothing, so the bots must be kept alive elsewhere
        // while the pager shows them.
        infoList.clear();
        for (const auto& bot : bots) infoList.push_back(bot.get());
        menu->ShowInfoView(infoList, index, {}, {});
        Frames(1);
        return ShownPage();
    }
    CharacterData* sentinel = nullptr;
    // A member and not a local, so that the list outlives the call to OpenPager.
    std::vector<UserHeroDataInfoViewContainer*> infoList;
};

TEST_F(InfoViewPageTest, TheCostAndTheButtonFollowRarityAndLevel) {
    struct Case {
        CharacterRarity rarity;
        int level;
        const char* cost;
        bool button;
    };
    // The common costs fit the level squared over ten, rounded up: level 1 gives 0.1 and costs 1,
    // level 49 gives 240.1 and costs 241. Level 50 still shows a cost but has no button.
    const Case cases[] = {
        {CharacterRarity::COMMON, 1, "1", true},
        {CharacterRarity::COMMON, 49, "241", true},
        // 9 squared times 0.3 in single precision is above 30.
        {CharacterRarity::RARE, 10, "31", true},
        {CharacterRarity::COMMON, 50, "250", false},
    };
    for (const Case& c : cases) {
        // The rarity is set before the pager opens, since the page takes its cost from it on
        // loading.
        sentinel->rarity = c.rarity;
        InfoViewPage* page = OpenPager({Own(sentinel, c.level, 7)});
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(TextOf(page->cardsText), c.cost) << c.level;
        EXPECT_EQ(TextOf(page->cardsBalanceText), "7") << c.level;
        EXPECT_EQ(TextOf(page->levelText), std::to_string(c.level));
        // The balance is 7 throughout, yet the button shows at costs of 31 and 241. It depends on
        // the level and not on whether the parts suffice; a tap that can't be paid is handled by
        // the dialog in the next test.
        EXPECT_EQ(page->upgradeButton->activeSelf(), c.button) << c.level;
        EXPECT_EQ(TextOf(page->rarityText), sentinel->GetRarity());
        EXPECT_EQ(TextOf(page->speciesText), "Sentinel");
        menu->HideInfoView();
    }
}

TEST_F(InfoViewPageTest, OnePartShortChangesNothingAndAsksForMoreParts) {
    auto bot = Own(sentinel, 10, 9);  // level 11 takes 10
    // Puts the bot on disk at level 10 first, so that the saved level read after the tap has
    // something to be compared with.
    users->SaveUser(false, false);
    InfoViewPage* page = OpenPager({bot});
    Tap(page->upgradeButton.Get());
    Frames(2);
    EXPECT_EQ(bot->level, 10);
    EXPECT_EQ(Parts(*users->userData, sentinel), 9);
    EXPECT_EQ(SavedRecord()->GetUserHeroData(sentinel->name)->level, 10);
    Dialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->contentText->text(), "You need more red Sentinel spare parts");
    ASSERT_EQ(dialog->buttons.size(), 1u);
    EXPECT_EQ(dialog->buttons[0]->gameObject()->GetComponentInChildren<engine::Text>()->text(), "Okay");
    EXPECT_TRUE(dialog->closeButton->gameObject()->activeSelf());
    const auto* icon = dialog->extraGameObjectParent->GetComponentInChildren<SparePart>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->transform().sizeDelta(), (engine::Vec2{200, 200}));
    EXPECT_EQ(icon->image1->color(), engine::Color::FromBytes(194, 62, 45));
    // A refused upgrade must not leave the page marked as spending.
    EXPECT_FALSE(page->animatingCurrencySpend);
}

// From the book: two taps on consecutive frames spend once, the pager gives way to the upgrade overlay
// at the new level, which stays until its show animation has ended; the level is on disk.
TEST_F(InfoViewPageTest, AnUpgradeFromTheBookSpendsOnceSavesAndOpensTheUpgradeOverlay) {
    // Six completed levels are enough for the overlay's upgrade row, which leaves level 50 as the
    // reason for its hidden button below.
    CompleteLevels(6);
    // The step from 49 to 50 costs 241, so 250 parts pay for it and leave 9.
    auto bot = Own(sentinel, 49, 250);
    menu->BookView();
    Frames(1);
    ScrollToGroupOf(sentinel);
    Frames(1);
    BookEntry* cell = CellOf(sentinel);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->upgradeableIcon->gameObject()->activeSelf());
    Tap(cell->gameObject());
    InfoViewPage* page = ShownPage();
    ASSERT_NE(page, nullptr);
    // The page works on the very object that bot points to, so the upgrade can be read through
    // bot.
    ASSERT_EQ(page->heroData, bot.get());
    // The button is fetched once, so both taps go to the same object whatever the first one
    // changes.
    engine::Object* button = page->upgradeButton.Get();
    Tap(button);
    Tap(button);
    EXPECT_EQ(bot->level, 50);
    EXPECT_EQ(Parts(*users->userData, sentinel), 250 - 241);
    EXPECT_EQ(TextOf(page->cardsBalanceText), "9");
    // Read before the overlay has appeared, which shows that the save doesn't wait for the
    // animation.
    std::shared_ptr<UserData> saved = SavedRecord();
    EXPECT_EQ(saved->GetUserHeroData(sentinel->name)->level, 50);
    EXPECT_EQ(Parts(*saved, sentinel), 9);
    EXPECT_EQ(MetricsOf("UpgradeNanobot"), 1);
    // One spare part of the bot's kind flies from the balance into the cost, then goes.
    std::vector<Loot*> flights = flying->flyingIconsParent->GetComponentsInChildren<Loot>(true);
    // A single icon stands for all 241 parts, and the second tap has launched no other.
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0]->lootData->type, LootType::CARD);
    EXPECT_EQ(flights[0]->lootData->color, ColorEnum::Red);
    EXPECT_EQ(flights[0]->lootData->species, CharacterSpecies::SENTINEL);

    // The view's handle may still be empty on the first frames, so it is tested before it is used.
    ASSERT_TRUE(RunUntil([&] { return menu->upgradeView && Shown(menu->upgradeView->gameObject()); }));
    EXPECT_FALSE(Shown(menu->infoView->gameObject()));
    // The icon rests for LANDED_PAUSE after landing before it is removed; the extra 0.1 is a
    // margin.
    Seconds(Loot::LANDED_PAUSE + 0.1);
    EXPECT_TRUE(flying->flyingIconsParent->GetComponentsInChildren<Loot>(true).empty());
    InfoViewPage* upgrade = UpgradePage();
    EXPECT_EQ(TextOf(upgrade->levelText), "50");
    EXPECT_FALSE(upgrade->upgradeButton->activeSelf()) << "no upgrade past level 50";
    EXPECT_EQ(TextOf(upgrade->damageAddText), "+0");
    EXPECT_TRUE(upgrade->animatingUpgrade);
    // The overlay stays while its show animation runs; the animation's end lets it close.
    upgrade->closeButton->onClick.Invoke();
    // The click was invoked directly on the button, so it is the page's own handler that ignored
    // it, and not a tap that missed.
    EXPECT_TRUE(Shown(menu->upgradeView->gameObject()));
    ASSERT_TRUE(RunUntil([&] { return !upgrade->animatingUpgrade; }, InfoTemplates::SHOW_LENGTH + 0.5));
    EXPECT_EQ(SoundsOf("clipUpgradeNanobot"), 1);
    // The same button closes the overlay now that animatingUpgrade is false.
    Tap(upgrade->closeButton->gameObject());
    EXPECT_FALSE(Shown(menu->upgradeView->gameObject()));
    // The book shows the new level.
    BookEntry* redrawn = CellOf(sentinel);
    ASSERT_NE(redrawn, nullptr);
    EXPECT_EQ(redrawn->levelText->text(), "50");
    EXPECT_FALSE(redrawn->upgradeableIcon->gameObject()->activeSelf());
}

TEST_F(InfoViewPageTest, TheUpgradeAgainRowWaitsForSixLevelsAndEachReloadClosesOnce) {
    auto bot = Own(sentinel, 3, 100);
    // The two counts lie on either side of the limit, and the overlay is opened anew for each so
    // that the row is set again.
    for (int completed : {5, 6}) {
        CompleteLevels(completed);
        menu->ShowUpgradeView(bot.get());
        Frames(1);
        EXPECT_EQ(UpgradePage()->upgradeButton->parent()->activeSelf(), completed >= 6) << completed;
        RunUntil([&] { return !UpgradePage()->animatingUpgrade; });
        menu->HideUpgradeView();
    }
    menu->ShowUpgradeView(bot.get());
    InfoViewPage* upgrade = UpgradePage();
    RunUntil([&] { return !upgrade->animatingUpgrade; });
    // Upgrade again, twice: the page replays itself fast each time.
    for (int level : {4, 5}) {
        Tap(upgrade->upgradeButton.Get());
        // Spending comes before the upgrade show, so both flags must be down; waiting for one
        // alone could end between the two.
        ASSERT_TRUE(RunUntil([&] { return !upgrade->animatingCurrencySpend && !upgrade->animatingUpgrade; }));
        EXPECT_EQ(TextOf(upgrade->levelText), std::to_string(level));
    }
    int hides = 0;
    // Added after the reloads, this listener counts the clicks that a single tap raises.
    upgrade->closeButton->onClick.AddListener([&] { ++hides; });
    Tap(upgrade->closeButton->gameObject());
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(Shown(menu->upgradeView->gameObject()));
    // A dimmer left behind by one of the openings or replays would still be on the stack.
    EXPECT_TRUE(dialogs->blurStack.empty());
}

TEST_F(InfoViewPageTest, TheSwipeHintAndTheHelpPulseEachSaveTheirFlagOnce) {
    CharacterData* other = SpeciesBot("t_sentinel_green", ColorEnum::Green, CharacterSpecies::SENTINEL);
    auto first = Own(sentinel, 1, 0);
    auto second = Own(other, 1, 0);
    // One bot: no hint.
    OpenPager({first});
    EXPECT_FALSE(menu->infoView->swipeHelper->activeSelf());
    menu->HideInfoView();
    InfoViewPage* page = OpenPager({first, second});
    EXPECT_TRUE(menu->infoView->swipeHelper->activeSelf());
    EXPECT_FALSE(users->userData->HasFlag(InfoView::FLAG_SWIPE)) << "the first settling is no swipe";
    menu->infoView->pagedList->SwipeLeft();
    // Leaves time for the page to settle, as that is when the swipe is noticed and its flag saved.
    Seconds(0.5);
    EXPECT_FALSE(menu->infoView->swipeHelper->activeSelf());
    EXPECT_EQ(ShownPage()->heroData, second.get());
    EXPECT_TRUE(SavedRecord()->HasFlag(InfoView::FLAG_SWIPE));
    menu->HideInfoView();
    // The same two bots that brought up the hint before, so only the saved flag can be hiding it.
    OpenPager({first, second});
    EXPECT_FALSE(menu->infoView->swipeHelper->activeSelf()) << "never again";

    // The help button pulses until it is first used.
    page = ShownPage();
    EXPECT_TRUE(engine::Tweens::IsTweening(page->helpButton->transform));
    Tap(page->helpButton.Get());
    EXPECT_FALSE(engine::Tweens::IsTweening(page->helpButton->transform));
    // Ending the pulse midway could leave the button at an odd size, so its scale must be back at
    // exactly one.
    EXPECT_EQ(page->helpButton->transform.localScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_TRUE(SavedRecord()->HasFlag(InfoViewPage::FLAG_HELP_BUTTON));
    menu->HideInfoView();
    page = OpenPager({first});
    EXPECT_FALSE(engine::Tweens::IsTweening(page->helpButton->transform));
}

TEST_F(InfoViewPageTest, OnlyAnUpgradeableBotOnTheCurrentPageAsksForAnUpgradeTap) {
    CharacterData* other = SpeciesBot("t_sentinel_green", ColorEnum::Green, CharacterSpecies::SENTINEL);
    auto upgradeable = Own(sentinel, 1, 5);
    // The neighbour can be upgraded too, at a cost of 1 with 5 parts held, so a trigger from its
    // page would bring the count to 2.
    auto neighbour = Own(other, 1, 5);
    auto poor = Own(SpeciesBot("t_sentinel_purple", ColorEnum::Purple, CharacterSpecies::SENTINEL), 1, 0);
    int heard = 0;
    ScriptedTutorial listener = ScriptedTutorial::Counting(TutorialTrigger::TAP_UPGRADEABLE_ANIMAL, heard);
    TutorialManager::instance()->StartTutorial(&listener);
    OpenPager({upgradeable, neighbour});
    EXPECT_EQ(heard, 1) << "the neighbour page is no current page";
    menu->HideInfoView();
    OpenPager({poor});
    // The count runs on from the first opening, so 1 means that the bot without parts added
    // nothing.
    EXPECT_EQ(heard, 1);
    // The manager was given the address of a local object, so it has to let go of it before the
    // test returns.
    TutorialManager::instance()->StopTutorial();
}

}  // namespace
