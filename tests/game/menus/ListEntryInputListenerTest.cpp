// List entries under the finger: taps, drags that move the entry or a copy of it and drop it on another
// entry, and drags handed on to the page's swipe listener, against the entry's switches.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Group.h"
#include "game/battle/board/GameEngine.h"
#include "game/menus/ListEntryInputListener.h"
#include "game/presentation/SwipeListener.h"
#include "tests/game/presentation/DialogFixture.h"

using engine::Object;
using engine::Vec2;

// Drives list entries with a simulated pointer and checks whether a drag moves the entry, moves a
// copy or swipes the page. Entries start as children of the page; during a drag the moved entry or
// the copy hangs under the drag layer, and that parent is how the tests tell a move from a swipe.
// A drag runs through Begin, any number of MoveTo calls and Release, each followed by a frame so
// that the input is handled before the next step. The drag's state is static in the listener and
// shared by all entries, so the destructor clears it between tests.
class ListEntryTest : public DialogTest {
protected:
    // Both entries stand in the same column, 600 apart and 300 high, so they do not overlap and a
    // drag from one to the other is vertical.
    ListEntryTest() {
        page = Object::Create("Page", canvas);
        page->transform.SetSizeDelta({1152, 2048});
        page->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0});
        swipes = page->AddComponent<SwipeListener>();
        first = Entry("First", {-200, 300});
        second = Entry("Second", {-200, -300});
        Frames(1);
    }
    ~ListEntryTest() override {
        // These statics outlive the test's objects. A test that stops in the middle of a drag
        // would otherwise leave the next one with a drag already running.
        ListEntryInputListener::doingDragAndDrop = false;
        ListEntryInputListener::dragItem.Reset();
        ListEntryInputListener::sourceItem.Reset();
    }

    // Builds an entry with a label child, which lets a test see that a copy takes its children
    // along. Without a group the entry cannot be dragged, and Alpha must not be called on it.
    ListEntryInputListener* Entry(const char* name, Vec2 at, bool withGroup = true) {
        Object* entry = Object::Create(name, page);
        entry->transform.SetSizeDelta({300, 300});
        entry->transform.SetAnchoredPosition(at);
        entry->AddComponent<engine::Image>();
        if (withGroup) entry->AddComponent<engine::Group>();
        Object::Create("Label", entry)->AddComponent<engine::Text>()->SetText(name);
        return entry->AddComponent<ListEntryInputListener>();
    }
    static float Alpha(const ListEntryInputListener* entry) {
        return entry->gameObject()->GetComponent<engine::Group>()->alpha();
    }

    // Presses on the entry and drags by `by` (the move that starts the drag), then on to `to` when given.
    void Begin(const ListEntryInputListener* entry, Vec2 by) {
        // Measured before the press, since the drag may move the entry. The pointer stays down at
        // the end, so the caller has to call Release.
        const Vec2 from = ScreenCentre(entry->gameObject());
        engine::Pointer::Press(from);
        Frames(1);
        engine::Pointer::Move(from + by);
        Frames(1);
    }
    void MoveTo(Vec2 screenPoint) {
        engine::Pointer::Move(screenPoint);
        Frames(1);
    }
    void Release() {
        engine::Pointer::Release();
        Frames(1);
    }

    Object* page = nullptr;
    SwipeListener* swipes = nullptr;
    ListEntryInputListener* first = nullptr;
    ListEntryInputListener* second = nullptr;
};

TEST_F(ListEntryTest, TheSwitchesAndTheFirstMoveDecideBetweenMovingTheEntryAndSwipingThePage) {
    struct Case {
        // Group tells whether the probe gets a group component, the third condition for a move
        // besides the two switches.
        bool dragAndDrop, pageSwiping, group;
        Vec2 by;
        const char* outcome;
    };
    const Case cases[] = {
        // Both on: mostly up or down moves the entry; sideways, or exactly 45 degrees, swipes.
        {.dragAndDrop = true, .pageSwiping = true, .group = true, .by = {0, 50}, .outcome = "moved"},
        {.dragAndDrop = true, .pageSwiping = true, .group = true, .by = {50, 0}, .outcome = "swiped"},
        {.dragAndDrop = true, .pageSwiping = true, .group = true, .by = {50, 50}, .outcome = "swiped"},
        // No swiping: every drag moves the entry.
        {.dragAndDrop = true, .pageSwiping = false, .group = true, .by = {0, 50}, .outcome = "moved"},
        {.dragAndDrop = true, .pageSwiping = false, .group = true, .by = {50, 0}, .outcome = "moved"},
        {.dragAndDrop = true, .pageSwiping = false, .group = true, .by = {50, 50}, .outcome = "moved"},
        // No drag-and-drop: every drag swipes.
        {.dragAndDrop = false, .pageSwiping = true, .group = true, .by = {0, 50}, .outcome = "swiped"},
        {.dragAndDrop = false, .pageSwiping = true, .group = true, .by = {50, 50}, .outcome = "swiped"},
        // Both off: nothing at all.
        {.dragAndDrop = false, .pageSwiping = false, .group = true, .by = {0, 50}, .outcome = "nothing"},
        {.dragAndDrop = false, .pageSwiping = false, .group = true, .by = {50, 0}, .outcome = "nothing"},
        // An entry without a group cannot let hits through while it moves: it is not dragged.
        {.dragAndDrop = true, .pageSwiping = true, .group = false, .by = {0, 50}, .outcome = "swiped"},
        {.dragAndDrop = true, .pageSwiping = false, .group = false, .by = {0, 50}, .outcome = "nothing"},
    };
    int caseNumber = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << caseNumber++);
        // A fresh probe for each case. At x 300 and 300 wide it covers 150 to 450, clear of the
        // other two entries, which cover -350 to -50.
        ListEntryInputListener* entry = Entry("Probe", {300, 0}, c.group);
        entry->doDragAndDrop = c.dragAndDrop;
        entry->doPageSwiping = c.pageSwiping;
        Frames(1);
        // Taken before the drag, to compare with the place after the release.
        const Vec2 start = entry->transform().position().xy();
        Begin(entry, c.by);
        // A second move, so that the outcome is read from a drag under way and not just from its
        // first step.
        MoveTo(ScreenCentre(entry->gameObject()) + c.by * 3);
        // Read while the pointer is still down, because the release puts the entry back under the
        // page and the difference is gone.
        const bool moved = entry->gameObject()->parent() == layer;
        const std::string outcome = moved ? "moved" : swipes->dragging ? "swiped" : "nothing";
        EXPECT_EQ(outcome, c.outcome);
        // The shared flag stands for moving an entry; a swipe must leave it false.
        EXPECT_EQ(ListEntryInputListener::doingDragAndDrop, moved);
        Release();
        EXPECT_EQ(entry->gameObject()->parent(), page);
        EXPECT_NEAR(entry->transform().position().x, start.x, 0.01f)
            << "the entry always goes back to its place";
        EXPECT_NEAR(entry->transform().position().y, start.y, 0.01f);
        EXPECT_FALSE(ListEntryInputListener::dragItem);
        // Removes the probe before the next case puts a new one in the same place.
        Object::Destroy(entry->gameObject());
        Frames(1);
    }
}

TEST_F(ListEntryTest, ATapIsAPressAndReleaseWithNoDragBetween) {
    int taps = 0;
    first->TapEvent.AddListener([&] { ++taps; });
    Tap(first->gameObject());
    EXPECT_EQ(taps, 1);
    // One drag up and one sideways: the release that ends either of them must not count as a tap.
    Begin(first, {0, 60});
    Release();
    Begin(first, {60, 0});
    Release();
    EXPECT_EQ(taps, 1);
}

TEST_F(ListEntryTest, ACopyFollowsTheFingerWhileTheEntryWaitsInvisible) {
    first->doDragAndDrop = true;
    first->cloneOnDrag = true;
    Begin(first, {0, 50});
    // The centre of the entry is a fixed reference here, since in copy mode the entry itself stays
    // where it is.
    const Vec2 finger = ScreenCentre(first->gameObject()) + Vec2{250, -400};
    MoveTo(finger);
    ListEntryInputListener* copy = ListEntryInputListener::dragItem.Get();
    ASSERT_NE(copy, nullptr);
    // In copy mode the dragged item is a new object; in move mode it would be the entry itself.
    ASSERT_NE(copy, first);
    EXPECT_EQ(copy->gameObject()->parent(), layer);
    EXPECT_EQ(copy->gameObject()->FindChild("Label")->GetComponent<engine::Text>()->text(), "First");
    EXPECT_NEAR(copy->transform().position().x, finger.x, 0.5f);
    EXPECT_NEAR(copy->transform().position().y, finger.y, 0.5f);
    EXPECT_EQ(first->gameObject()->parent(), page);
    // The entry keeps its place in the page and is hidden by its group's alpha, so it stays active
    // and can be shown again on release.
    EXPECT_EQ(Alpha(first), 0);
    // A handle turns empty when its object is destroyed, so it can be checked after the release,
    // where the raw pointer would dangle.
    engine::Handle<ListEntryInputListener> kept = copy;
    Release();
    EXPECT_FALSE(kept);
    EXPECT_EQ(Alpha(first), 1);
}

TEST_F(ListEntryTest, ADropRaisesTheSourcesEventOnceAndTheTargetFadesWhileTheEntryIsOverIt) {
    // Both modes run on the same two entries, so the second pass also needs the first to have left
    // them as they were.
    for (bool copyMode : {false, true}) {
        SCOPED_TRACE(copyMode ? "copy mode" : "move mode");
        first->doDragAndDrop = true;
        first->cloneOnDrag = copyMode;
        second->fadeOnDragOver = true;
        std::vector<ListEntryInputListener*> drops;
        const int id =
            first->DropEvent.AddListener([&](ListEntryInputListener* target) { drops.push_back(target); });
        const Vec2 home = first->transform().position().xy();

        Begin(first, {0, -50});
        MoveTo(ScreenCentre(second->gameObject()));
        EXPECT_EQ(Alpha(second), 0.5f);
        // A step of 400 to the side takes the pointer off the 300 wide target, which must get its
        // full alpha back while the drag goes on.
        MoveTo(ScreenCentre(second->gameObject()) + Vec2{400, 0});
        EXPECT_EQ(Alpha(second), 1);
        MoveTo(ScreenCentre(second->gameObject()));
        EXPECT_EQ(Alpha(second), 0.5f);
        Release();
        // The pointer entered the target twice, yet there is one drop: the release raises the
        // event, not the hovering.
        ASSERT_EQ(drops.size(), 1u);
        EXPECT_EQ(drops[0], second);
        // The drop ends the fade as well, although the pointer never left the target.
        EXPECT_EQ(Alpha(second), 1);
        EXPECT_EQ(first->gameObject()->parent(), page);
        EXPECT_NEAR(first->transform().position().x, home.x, 0.01f);
        EXPECT_NEAR(first->transform().position().y, home.y, 0.01f);
        EXPECT_EQ(Alpha(first), 1);
        // The listener holds a reference to this pass's list. Left in place, it would write to a
        // destroyed list in the second pass.
        first->DropEvent.RemoveListener(id);
    }
}

TEST_F(ListEntryTest, ADropOnACopyingEntryLeavesAMovedEntryWhole) {
    first->doDragAndDrop = true;
    // The copy switch is set on the target alone, while the dragged entry moves itself. The
    // clean-up after a drop has to go by the source's mode; going by the target's, it would
    // destroy the real entry as if it were a copy.
    second->cloneOnDrag = true;
    first->DropEvent.AddListener([](ListEntryInputListener*) {});
    engine::Handle<ListEntryInputListener> kept = first;
    Begin(first, {0, -50});
    MoveTo(ScreenCentre(second->gameObject()));
    Release();
    // One more frame, so that a destruction that takes effect late would show as well.
    Frames(1);
    // Must hold before the next line, which uses the raw pointer to the same entry.
    ASSERT_TRUE(kept);
    EXPECT_EQ(first->gameObject()->parent(), page);
}

TEST_F(ListEntryTest, APageRefilledDuringACopysDragLeavesNothingBehind) {
    first->doDragAndDrop = true;
    first->cloneOnDrag = true;
    Begin(first, {0, 50});
    engine::Handle<ListEntryInputListener> copy = ListEntryInputListener::dragItem;
    ASSERT_TRUE(copy);
    // Destroys the source entry in the middle of its drag. The copy survives this because it hangs
    // under the layer and not under the page, and from here on the raw pointers to both entries
    // must not be used.
    GameEngine::DestroyChildren(page);
    Frames(1);
    // The move and the release now run without a source: they must cope with that and still remove
    // the copy.
    MoveTo({600, 600});
    Release();
    EXPECT_FALSE(copy);
    EXPECT_FALSE(ListEntryInputListener::doingDragAndDrop);
    // An empty source, a cleared flag and an empty layer together mean that the next drag starts
    // from nothing.
    EXPECT_FALSE(ListEntryInputListener::sourceItem);
    EXPECT_EQ(layer->childCount(), 0);
}
