// The paged list and its page dots: pages cut from the items, swipes by a finger past and short of the
// threshold, the page objects rotating through their roles, the background moving with the pages, and
// the dots.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/menus/PageButtons.h"
#include "game/presentation/LoopingBackground.h"
#include "tests/game/menus/PagedListFixture.h"

using engine::Object;
using Parts = TemplateParts;

TEST_F(PagedListTest, PagesHoldTheirShareOfTheItems) {
    struct Case {
        int count, perPage, startPage;
        int pages, current;
        bool left, right;
        const char *previous, *shown, *next;
    };
    const Case cases[] = {
        // An empty list has one empty page and no swipes.
        {.count = 0,
         .perPage = 3,
         .startPage = 0,
         .pages = 1,
         .current = 0,
         .left = false,
         .right = false,
         .previous = "",
         .shown = "",
         .next = ""},
        // The last of three pages holds the seventh item; the next page object is empty.
        {.count = 7,
         .perPage = 3,
         .startPage = 2,
         .pages = 3,
         .current = 2,
         .left = false,
         .right = true,
         .previous = "Item3 Item4 Item5",
         .shown = "Item6",
         .next = ""},
        // An index past the last page comes back to it.
        {.count = 4,
         .perPage = 1,
         .startPage = 5,
         .pages = 4,
         .current = 3,
         .left = false,
         .right = true,
         .previous = "Item2",
         .shown = "Item3",
         .next = ""},
        // Fewer than one item per page counts as one.
        {.count = 5,
         .perPage = 0,
         .startPage = 1,
         .pages = 5,
         .current = 1,
         .left = true,
         .right = true,
         .previous = "Item0",
         .shown = "Item1",
         .next = "Item2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " items, " << c.perPage << " per page");
        list->currentPageIndex = c.startPage;
        Init(c.count, c.perPage);
        EXPECT_EQ(list->numPages(), c.pages);
        EXPECT_EQ(list->currentPageIndex, c.current);
        EXPECT_EQ(list->CanSwipeLeft(), c.left);
        EXPECT_EQ(list->CanSwipeRight(), c.right);
        EXPECT_EQ(Items(list->prevPage), c.previous);
        EXPECT_EQ(Items(list->currentPage), c.shown);
        EXPECT_EQ(Items(list->nextPage), c.next);
        EXPECT_EQ(pageChanges.back(), c.current);
        // The list's own object and its two copies, made once and kept.
        EXPECT_EQ(viewport->childCount(), 3);
        EXPECT_EQ(list->currentPage.Get(), pages);
        EXPECT_EQ(OffsetOf(list->prevPage), -1000);
        EXPECT_EQ(OffsetOf(list->nextPage), 1000);
        Frames(1);
    }
    // The copies page through this list: they carry its swipe listener, pointed at it, but not the list.
    Object* copy = list->nextPage.Get();
    EXPECT_EQ(copy->GetComponent<PagedList>(), nullptr);
    EXPECT_EQ(copy->GetComponent<SwipeListener>()->pagedList.Get(), list);
}

TEST_F(PagedListTest, ASwipePastTheThresholdTurnsThePageAndAShortOneSnapsBack) {
    Init(3);
    const engine::Handle<Object> first = list->currentPage, second = list->nextPage;
    const int filled = created;

    // 150 px at scale 1 is short of the threshold: the pages come back to rest.
    Swipe(-150);
    Seconds(0.3);
    EXPECT_EQ(list->currentPageIndex, 0);
    EXPECT_EQ(OffsetOf(first), 0);
    EXPECT_EQ(OffsetOf(second), 1000);

    // 250 px turns to the next page; only the page coming in at the far end is filled.
    Swipe(-250);
    EXPECT_EQ(list->currentPageIndex, 0) << "the old page until the turn completes";
    Seconds(0.3);
    EXPECT_EQ(list->currentPageIndex, 1);
    EXPECT_EQ(pageChanges.back(), 1);
    EXPECT_EQ(list->currentPage, second);
    EXPECT_EQ(list->prevPage, first);
    EXPECT_EQ(OffsetOf(first), -1000) << "the old page lies one width off";
    EXPECT_EQ(Items(first), "Item0") << "and keeps its items";
    EXPECT_EQ(Items(list->nextPage), "Item2");
    EXPECT_EQ(created, filled + 1);

    // On to the last page; a swipe toward the missing page moves nothing and turns nothing.
    Swipe(-250);
    Seconds(0.3);
    ASSERT_EQ(list->currentPageIndex, 2);
    const size_t told = pageChanges.size();
    Swipe(-250);
    Seconds(0.3);
    EXPECT_EQ(list->currentPageIndex, 2);
    EXPECT_EQ(pageChanges.size(), told);
    EXPECT_EQ(OffsetOf(list->currentPage), 0);

    // Back to the previous page: the mirrored rotation, refilling the new previous page.
    Swipe(250);
    Seconds(0.3);
    EXPECT_EQ(list->currentPageIndex, 1);
    EXPECT_EQ(Items(list->currentPage), "Item1");
    EXPECT_EQ(Items(list->prevPage), "Item0");
    EXPECT_EQ(Items(list->nextPage), "Item2");
}

TEST_F(PagedListTest, ASwipeDuringATurnFinishesItAndGoesOneFurther) {
    Init(3);
    list->SwipeLeft();
    Frames(2);
    EXPECT_TRUE(list->SwipeLeft());
    EXPECT_EQ(list->currentPageIndex, 1) << "the running turn completed at once";
    Seconds(0.3);
    EXPECT_EQ(list->currentPageIndex, 2);
    EXPECT_EQ(Items(list->currentPage), "Item2");
    EXPECT_EQ(OffsetOf(list->currentPage), 0);
    // Toward the end of the list there is no further page: the turn completes and the pages rest.
    list->SwipeRight();
    Frames(2);
    list->SwipeRight();
    EXPECT_FALSE(list->SwipeRight());
    EXPECT_EQ(list->currentPageIndex, 0);
    EXPECT_EQ(OffsetOf(list->currentPage), 0);
}

TEST_F(PagedListTest, DraggingMovesEveryPageAndTheBackgroundAndTellsTheDragAction) {
    Object* backdrop = Parts::Place(viewport, "Background", {0, 0.5f}, {0, 0.5f}, {0, 0}, {1000, 600});
    for (int i = 0; i < 3; ++i)
        Parts::Place(backdrop, "Image", {0, 0.5f}, {0, 0.5f}, {1000.0f * static_cast<float>(i), 0},
                     {1001, 600});
    auto* background = backdrop->AddComponent<LoopingBackground>();
    list->background = background;
    list->extraPages = true;
    int drags = 0;
    list->dragAction = [&] { ++drags; };
    list->currentPageIndex = 4;
    Init(10);
    Frames(1);
    EXPECT_EQ(viewport->childCount(), 6) << "four side pages and the background";
    EXPECT_EQ(Items(list->prevPage2), "Item2");
    EXPECT_EQ(Items(list->nextPage2), "Item6");

    list->Drag(0);
    EXPECT_EQ(drags, 0) << "resting is no drag";
    // The first move on page 4 puts the background's start four widths along: it stands at 0.
    ASSERT_TRUE(background->startPos);
    EXPECT_EQ(background->startPos->x, 4000);
    EXPECT_EQ(backdrop->transform.anchoredPosition().x, 0);

    list->Drag(120);
    list->Drag(-40);
    EXPECT_EQ(drags, 2);
    EXPECT_EQ(OffsetOf(list->currentPage), -40);
    EXPECT_EQ(OffsetOf(list->nextPage), 960);
    EXPECT_EQ(OffsetOf(list->prevPage), -1040);
    EXPECT_EQ(OffsetOf(list->nextPage2), 1960);
    EXPECT_EQ(OffsetOf(list->prevPage2), -2040);
    EXPECT_EQ(backdrop->transform.anchoredPosition().x, -40);

    // A turn with two pages each side refills only the new second next page, with page n + 2.
    const engine::Handle<Object> oldPrev2 = list->prevPage2;
    const int filled = created;
    list->SwipeLeft();
    Seconds(0.3);
    EXPECT_EQ(list->currentPageIndex, 5);
    EXPECT_EQ(list->nextPage2, oldPrev2);
    EXPECT_EQ(Items(list->nextPage2), "Item7");
    EXPECT_EQ(Items(list->prevPage2), "Item3");
    EXPECT_EQ(created, filled + 1);
    EXPECT_EQ(backdrop->transform.anchoredPosition().x, -1000) << "the background moved one page";
    EXPECT_EQ(drags, 2);
}

TEST_F(PagedListTest, PageDotsShowThePageAndTakeTheFinger) {
    Object* row = Parts::Place(canvas, "Dots", {0.5f, 0}, {0.5f, 0}, {0, 100}, {600, 60});
    auto* dots = row->AddComponent<PageButtons>();
    dots->buttonPrefab = engine::Template("Dot", [](Object& root) {
        root.transform.SetSizeDelta({50, 50});
        root.AddComponent<engine::Image>();
        root.AddComponent<engine::Button>();
    });
    dots->buttonOnImage = std::make_shared<engine::Sprite>("on", engine::Vec2{50, 50});
    dots->buttonOffImage = std::make_shared<engine::Sprite>("off", engine::Vec2{50, 50});
    list->pageButtons = dots;
    auto lit = [&] {
        std::string shown;
        for (int i = 0; i < row->childCount(); ++i)
            shown += row->GetChild(i)->GetComponent<engine::Image>()->sprite()->name == "on" ? "*" : ".";
        return shown;
    };
    Init(3);
    EXPECT_EQ(lit(), "*..");
    // Dots side by side.
    for (int i = 0; i < 3; ++i)
        row->GetChild(i)->transform.SetAnchoredPosition({static_cast<float>(i - 1) * 100, 0});
    Frames(1);

    Tap(row->GetChild(2));
    EXPECT_EQ(list->currentPageIndex, 2);
    EXPECT_EQ(Items(list->currentPage), "Item2");
    EXPECT_EQ(lit(), "..*");
    const int filled = created;
    Tap(row->GetChild(2));
    EXPECT_EQ(created, filled) << "the page shown is not filled again";

    // During a turn the dots still show the old page.
    list->SwipeRight();
    Frames(2);
    EXPECT_EQ(lit(), "..*");
    Seconds(0.3);
    EXPECT_EQ(lit(), ".*.");

    // A single page shows no dots; a fixed number always shows.
    Init(1);
    EXPECT_EQ(row->childCount(), 0);
    dots->numButtonsOverride = 4;
    Init(1);
    EXPECT_EQ(row->childCount(), 4);
}
