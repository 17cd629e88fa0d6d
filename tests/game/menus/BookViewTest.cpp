/*
 * Opens the book on the whole menus with a known set of bots and checks its layout, its recycling
 * of cells and its way into the bot pages. The fixture's constructor adds the bots, and a test
 * that needs owned ones grants them before it opens the book. Scrolling is done by placing the
 * content and refreshing by hand, so a test can stand exactly on an edge. Positions run downward
 * from 0, so tops and bottoms are zero or negative while scroll offsets are positive.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/HeadlessDevice.h"
#include "engine/render/Renderer.h"

#include "game/presentation/ObjectPool.h"
#include "game/presentation/ObjectPoolEntry.h"
#include "tests/game/menus/BotPagesFixture.h"

namespace {

class BookViewTest : public BotPagesTest {
protected:
    // Group 0, light blue Bloodnaughts: none. Group 1, green Bloodnaughts: 3. Group 2, dark blue: 7.
    BookViewTest() {
        // Neither in order nor in one case: a plain byte comparison would put B_green_b first, so
        // the sorted heading list shows that case is ignored.
        for (const char* name : {"b_green_c", "b_green_a", "B_green_b"})
            SpeciesBot(name, ColorEnum::Green, CharacterSpecies::BLOODNAUGHT);
        for (int i = 0; i < 7; ++i)
            SpeciesBot("b_dkblue_" + std::to_string(i), ColorEnum::Dkblue, CharacterSpecies::BLOODNAUGHT);
        redSentinel = SpeciesBot("s_red", ColorEnum::Red, CharacterSpecies::SENTINEL);
        retrobot = SpeciesBot("r_ltblue", ColorEnum::Ltblue, CharacterSpecies::RETROBOT);
    }
    BookView* OpenBook() {
        menu->BookView();
        Frames(2);
        return menu->bookView.Get();
    }
    // Null when the group is not laid out at the current scroll position, which the tests use as
    // their sign that it is out of view.
    BookGroupEntry* Heading(BookView* book, int group) const {
        auto found = book->groupToEntry.find(
            BookView::GroupKey(BookView::GroupColor(group), BookView::GroupSpecies(group)));
        return found == book->groupToEntry.end() ? nullptr : found->second->GetComponent<BookGroupEntry>();
    }
    // Moves the content without a finger and refreshes at once, so the result can be read without
    // running a frame.
    void ScrollTo(BookView* book, float offset) {
        book->scrollContent->transform.SetAnchoredPosition({0, offset});
        book->RefreshRealEntries(0);
    }
    CharacterData* redSentinel = nullptr;
    CharacterData* retrobot = nullptr;
};

TEST_F(BookViewTest, GroupsTakeTheirHeadingAndOneRowPerThreeBots) {
    BookView* book = OpenBook();
    // What a group takes with no bots at all; each started row of three adds 295. Three bots make
    // one row, seven make three.
    const float base = book->groupSpacing + 159;
    EXPECT_FLOAT_EQ(book->allGroupsTops[0], 0);
    EXPECT_FLOAT_EQ(book->allGroupsBottoms[0], -base) << "an empty group keeps its heading";
    EXPECT_FLOAT_EQ(book->allGroupsTops[1] - book->allGroupsBottoms[1], base + 295);
    EXPECT_FLOAT_EQ(book->allGroupsTops[2] - book->allGroupsBottoms[2], base + 3 * 295);
    EXPECT_FLOAT_EQ(book->allGroupsTops[2], book->allGroupsBottoms[1]);
    // Index 39 is the last group, so its bottom edge gives the height of the whole list.
    EXPECT_FLOAT_EQ(book->scrollContent->transform.sizeDelta().y, -book->allGroupsBottoms[39]);

    BookGroupEntry* green = Heading(book, 1);
    ASSERT_NE(green, nullptr);
    std::vector<std::string> names;
    for (const CharacterData* bot : green->cDatas) names.push_back(bot->name);
    EXPECT_EQ(names, (std::vector<std::string>{"b_green_a", "B_green_b", "b_green_c"}));
    EXPECT_EQ(green->heading->text(), "Green Bloodnaught   <color=#cccaa9>|</color>");
    BookGroupEntry* dark = Heading(book, 2);
    ASSERT_NE(dark, nullptr);
    ASSERT_EQ(dark->heroEntries.size(), 7u);
    // The seventh cell: column 0 of the third row.
    const engine::Vec2 seventh = dark->heroEntries[6]->transform().anchoredPosition();
    // Index 6 gives column 6 % 3 = 0 and row 6 / 3 = 2, hence no column offset in x and two row
    // heights below the heading in y.
    EXPECT_FLOAT_EQ(seventh.x, 48 + 2000);
    EXPECT_FLOAT_EQ(seventh.y, book->allGroupsTops[2] - 159 - 2 * 295);
    EXPECT_EQ(BookView::GroupKey(ColorEnum::Red, CharacterSpecies::SENTINEL), "r_SENTINEL");
}

TEST_F(BookViewTest, OnlyGroupsThatMeetTheWindowAreLaidOut) {
    BookView* book = OpenBook();
    // At offset 0 the window reaches from 0 down to -scrollHeight, and a group whose top lies
    // exactly on the lower edge still counts as in view.
    for (int group = 0; group < BookView::GROUP_COUNT; ++group)
        EXPECT_EQ(Heading(book, group) != nullptr, book->allGroupsTops[group] >= -book->scrollHeight)
            << group;
    // Group 2's bottom edge exactly at the window's top: still in view; a hair further: out.
    ScrollTo(book, -book->allGroupsBottoms[2]);
    EXPECT_NE(Heading(book, 2), nullptr);
    EXPECT_EQ(Heading(book, 1), nullptr);
    ObjectPool* cells = book->entriesPool.Get();
    // Counted while group 2 is still laid out, so that the tiny scroll that follows drops just its
    // seven cells.
    const int inUse = cells->inUseCount();
    ScrollTo(book, -book->allGroupsBottoms[2] + 0.01f);
    EXPECT_EQ(Heading(book, 2), nullptr);
    EXPECT_EQ(cells->inUseCount(), inUse - 7) << "its cells went back";
    // Back and forth: the pools make nothing new.
    const std::size_t made = cells->entries.size();
    ScrollTo(book, 0);
    ScrollTo(book, -book->allGroupsBottoms[2] + 0.01f);
    ScrollTo(book, 0);
    EXPECT_EQ(cells->entries.size(), made);
    EXPECT_NE(Heading(book, 2), nullptr);
}

TEST_F(BookViewTest, OwnedBotsShowTheirCardsAndOpenThePagerInBookOrder) {
    // Owned in the reverse of the expected order, so an unsorted list could not pass.
    Own(redSentinel, 4, 0);
    Own(retrobot, 2, 0);
    auto darkFirst = Own(content->gameData.FindCharacterData("b_dkblue_1"), 1, 0);
    auto green = Own(content->gameData.FindCharacterData("B_green_b"), 3, 3);
    BookView* book = OpenBook();
    // Species, then colour, then name; the record's own order does not count.
    std::vector<std::string> order;
    // Keeps ids whose first underscore is at index 1, such as r_ltblue; other owned bots stay out
    // of the comparison.
    for (const auto& hero : book->sortedUserHeroes)
        if (hero->characterID.find('_') == 1) order.push_back(hero->characterID);
    // r_ltblue comes after b_dkblue_1 although light blue precedes dark blue, because species is
    // compared before colour.
    EXPECT_EQ(order, (std::vector<std::string>{"B_green_b", "b_dkblue_1", "r_ltblue", "s_red"}));

    BookEntry* owned = CellOf(green ? content->gameData.FindCharacterData("B_green_b") : nullptr);
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(owned->levelText->text(), "3");
    EXPECT_TRUE(owned->upgradeableIcon->gameObject()->activeSelf()) << "3 parts reach level 4";
    EXPECT_TRUE(owned->maskImage->activeSelf());
    BookEntry* missing = CellOf(content->gameData.FindCharacterData("b_green_a"));
    ASSERT_NE(missing, nullptr);
    EXPECT_FALSE(missing->maskImage->activeSelf());
    EXPECT_FALSE(missing->levelText->gameObject()->activeSelf());
    EXPECT_EQ(Heading(book, 1)->quantity->text(), "3");

    // A tap on a missing bot does nothing; on an owned one the pager opens on it over the owned bots.
    Tap(missing->gameObject());
    EXPECT_FALSE(menu->infoView && Shown(menu->infoView->gameObject()));
    Tap(owned->gameObject());
    ASSERT_TRUE(menu->infoView && Shown(menu->infoView->gameObject()));
    EXPECT_EQ(ShownPage()->heroData, green.get());
    EXPECT_EQ(menu->infoView->datas.size(), book->sortedUserHeroes.size());
    // The pager opened on the first owned bot, so one swipe must land on index 1, the dark blue
    // one.
    menu->infoView->pagedList->SwipeLeft();
    Seconds(0.5);
    EXPECT_EQ(ShownPage()->heroData, book->sortedUserHeroes[1].get());
    EXPECT_EQ(book->sortedUserHeroes[1], darkFirst);
}

}  // namespace

namespace {

// NANOLINK_SCREENSHOTS=DIR saves the book and a bot page as PNGs there.
TEST_F(BookViewTest, TheBookAndABotPageDrawWithTheGamesArt) {
    auto& renderer = engine::Renderer::Current();
    renderer.SetDevice(engine::HeadlessDevice::Create(1152, 2048));
    // Served before the book opens, so its cells find their sprites from the first frame.
    ServeMenuArt();
    Own(content->gameData.FindCharacterData("b_green_a"), 12, 40);
    Own(content->gameData.FindCharacterData("b_dkblue_3"), 3, 2);
    BookView* book = OpenBook();
    Frames(2);
    const char* folder = std::getenv("NANOLINK_SCREENSHOTS");
    if (folder) renderer.SaveScreenshot(std::string(folder) + "/book.png");
    engine::Pixmap frame = renderer.ReadFrame();
    ASSERT_FALSE(frame.empty());
    BookEntry* owned = CellOf(content->gameData.FindCharacterData("b_green_a"));
    ASSERT_NE(owned, nullptr);
    Tap(owned->gameObject());
    // Gives the page half a second at 60 frames a second to come up before its picture is taken.
    Frames(30);
    if (folder) renderer.SaveScreenshot(std::string(folder) + "/info_page.png");
    EXPECT_NE(book, nullptr);
}

}  // namespace
