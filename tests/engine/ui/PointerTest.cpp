// Pointer input through the hit testing: sorting layers, override surfaces, hit filters, clicks and drags.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/DrawOrder.h"
#include "engine/ui/EventDispatch.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Group.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/ShapeMask.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

// Records every pointer event it takes.
struct Recorder : Component,
                  PressHandler,
                  ReleaseHandler,
                  EnterHandler,
                  ExitHandler,
                  ClickHandler,
                  BeginDragHandler,
                  DragHandler,
                  EndDragHandler {
    std::vector<std::string>* log = nullptr;
    void Note(const std::string& what) { log->push_back(gameObject()->name + "." + what); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begindrag"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("enddrag"); }
};

// Records the drops it takes.
struct DropRecorder : Component, DropHandler {
    std::vector<std::string>* log = nullptr;
    void OnDrop(PointerEventData&) override { log->push_back(gameObject()->name + ".drop"); }
};

class PointerTest : public UiTest {
protected:
    PointerTest() { SortingLayers::Declare({"Default", "Board", "Dialogs"}); }
    ~PointerTest() override { SortingLayers::Declare({}); }
};

TEST_F(PointerTest, ClickReachesOnlyTheButtonOnTheHigherSortingLayer) {
    int dialogClicks = 0, boardClicks = 0;
    // The dialog surface is made first, so only its layer puts it on top.
    Surface* dialogs = MakeSurface("dialogs", "Dialogs");
    Surface* board = MakeSurface("board", "Board", 50);
    MakeButton(dialogs->gameObject(), "ok", {0, 0}, {200, 100}, &dialogClicks);
    MakeButton(board->gameObject(), "square", {50, 0}, {200, 100}, &boardClicks);

    Pointer::Tap(Screen({40, 10}));
    Frames(1);
    EXPECT_EQ(dialogClicks, 1);
    EXPECT_EQ(boardClicks, 0);

    // Where only the board button lies, it takes the click.
    Pointer::Tap(Screen({140, 0}));
    Frames(1);
    EXPECT_EQ(dialogClicks, 1);
    EXPECT_EQ(boardClicks, 1);
}

TEST_F(PointerTest, OverrideSurfaceLiftsAChildAboveItsParentsLayer) {
    int dimmerClicks = 0, lifted = 0;
    Surface* board = MakeSurface("board", "Board");
    Surface* dimmer = MakeSurface("dimmer", "Dialogs", 1);
    MakeButton(dimmer->gameObject(), "dimmer", {0, 0}, {1000, 1000}, &dimmerClicks);
    Button* square = MakeButton(board->gameObject(), "square", {0, 0}, {100, 100}, &lifted);

    Pointer::Tap(Screen({0, 0}));
    Frames(1);
    EXPECT_EQ(dimmerClicks, 1);
    EXPECT_EQ(lifted, 0);

    // Lift the square above the dimmer: its own surface on "Dialogs" order 2, with a raycaster.
    Object* o = square->gameObject();
    auto* own = o->AddComponent<Surface>();
    own->SetOverrideSorting(true);
    own->SetSortingLayerName("Dialogs");
    own->SetSortingOrder(2);
    o->AddComponent<Raycaster>();
    Pointer::Tap(Screen({0, 0}));
    Frames(1);
    EXPECT_EQ(lifted, 1);
    EXPECT_EQ(dimmerClicks, 1);

    // The draw list agrees: the lifted square draws last.
    const auto& batches = engine().GetService<UiSystem>().batches();
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(batches.back().surface, own);
    EXPECT_EQ(batches.back().items.size(), 1u);
    EXPECT_EQ(batches.front().surface, board);
    EXPECT_TRUE(batches.front().items.empty());

    // Without its own raycaster, the lifted square can no longer be hit: the tap goes to the dimmer.
    o->GetComponent<Raycaster>()->SetEnabled(false);
    Pointer::Tap(Screen({0, 0}));
    Frames(1);
    EXPECT_EQ(lifted, 1);
    EXPECT_EQ(dimmerClicks, 2);
}

TEST_F(PointerTest, SurfacesDrawByLayerThenOrderThenHierarchyWhateverOrderTheyWereMadeIn) {
    struct Made {
        const char* name;
        const char* layer;
        int order;
    };
    // Made in this order; the two "Board" surfaces of order 0 keep the order of the hierarchy.
    const Made made[] = {{"tip", "Dialogs", 3},    {"grid", "Board", 0}, {"menu", "Default", 5},
                         {"pause", "Dialogs", -1}, {"hud", "Board", 0},  {"back", "Default", -2}};
    for (const Made& m : made) MakeSurface(m.name, m.layer, m.order);
    Frames(1);
    std::vector<std::string> drawn;
    for (const DrawBatch& b : engine().GetService<UiSystem>().batches())
        drawn.push_back(b.surface->gameObject()->name);
    EXPECT_EQ(drawn, (std::vector<std::string>{"back", "menu", "grid", "hud", "pause", "tip"}));
}

TEST_F(PointerTest, ShapeMasksNarrowTheHitArea) {
    struct Case {
        ShapeMask::Shape shape;
        Vec2 offset;
        bool hit;
    };
    const Case cases[] = {
        {ShapeMask::Shape::Radius, {49, 0}, true},   {ShapeMask::Shape::Radius, {50, 0}, false},
        {ShapeMask::Shape::Radius, {36, 36}, false}, {ShapeMask::Shape::Box, {24, 0}, true},
        {ShapeMask::Shape::Box, {25, 0}, false},     {ShapeMask::Shape::Box, {0, -39}, true},
        {ShapeMask::Shape::Box, {0, -40}, false},    {ShapeMask::Shape::Alpha, {0, 0}, false},
    };
    Surface* s = MakeSurface("board");
    Image* square = MakeImage(s->gameObject(), "square", {0, 0}, {100, 100});
    auto* mask = square->gameObject()->AddComponent<ShapeMask>();
    mask->radiusPercent = 0.5f;
    mask->leftPercent = mask->rightPercent = 0.25f;
    mask->botPercent = 0.4f;
    mask->topPercent = 0.4f;
    UiSystem& ui = engine().GetService<UiSystem>();
    ui.Refresh();
    for (const Case& c : cases) {
        mask->shape = c.shape;
        RaycastResult hit = ui.Raycast(Screen(c.offset));
        EXPECT_EQ(hit.isValid(), c.hit)
            << "shape " << static_cast<int>(c.shape) << " at " << c.offset.x << "," << c.offset.y;
    }
}

TEST_F(PointerTest, DragStartsOnlyPastTheThresholdAndATapBelowItClicks) {
    std::vector<std::string> log;
    engine().GetService<EventSystem>().SetDragThreshold(10);
    Surface* s = MakeSurface("menu");
    // A list that takes drags, holding an entry that takes clicks.
    Image* list = MakeImage(s->gameObject(), "list", {0, 0}, {400, 400});
    list->gameObject()->AddComponent<Recorder>()->log = &log;
    int clicks = 0;
    Button* entry = MakeButton(list->gameObject(), "entry", {0, 0}, {100, 100}, &clicks);
    entry->onClick.AddListener([&] { log.push_back("entry.click"); });

    // A wobble of 9 pixels is still a tap; the button keeps its press from the list.
    Pointer::Press(Screen({0, 0}));
    Pointer::Move(Screen({9, 0}));
    Pointer::Release(Screen({9, 0}));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"list.enter", "entry.click"}));

    // 10 pixels make a drag, which takes the press away from the entry: no click.
    log.clear();
    Pointer::Press(Screen({0, 0}));
    Frames(1);
    EXPECT_FALSE(Pointer::isDragging());
    Pointer::Move(Screen({0, 10}));
    Frames(1);
    EXPECT_TRUE(Pointer::isDragging());
    EXPECT_EQ(Pointer::position(), Screen({0, 10}));
    Pointer::Move(Screen({0, 30}));
    Pointer::Release(Screen({0, 30}));
    Frames(1);
    EXPECT_FALSE(Pointer::isDragging());
    EXPECT_EQ(log, (std::vector<std::string>{"list.begindrag", "list.drag", "list.drag", "list.enddrag"}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, EnterAndExitFollowTheFingerAndATouchLeavesOnRelease) {
    std::vector<std::string> log;
    Surface* s = MakeSurface("board");
    for (int i = 0; i < 2; ++i) {
        Image* square = MakeImage(s->gameObject(), "sq" + std::to_string(i), {i * 100.0f, 0}, {100, 100});
        square->gameObject()->AddComponent<Recorder>()->log = &log;
    }
    const int finger = 0;
    Pointer::Press(Screen({0, 0}), finger);
    Pointer::Move(Screen({100, 0}), finger);
    Pointer::Release(Screen({100, 0}), finger);
    Frames(1);
    // Press and release go to the square where the press began; no click, as it ended elsewhere.
    EXPECT_EQ(log,
              (std::vector<std::string>{"sq0.enter", "sq0.down", "sq0.exit", "sq1.enter", "sq0.begindrag",
                                        "sq0.drag", "sq0.up", "sq0.enddrag", "sq1.exit"}));
    EXPECT_EQ(engine().GetService<EventSystem>().pointer(finger), nullptr);
}

TEST_F(PointerTest, GroupsAndRaycastTargetsDecideWhatCanBeHit) {
    int clicks = 0, behind = 0;
    Surface* s = MakeSurface("menu");
    MakeButton(s->gameObject(), "behind", {0, 0}, {300, 300}, &behind);
    Object* panel = MakeRect(s->gameObject(), "panel", {0, 0}, {300, 300});
    auto* group = panel->AddComponent<Group>();
    Button* button = MakeButton(panel, "button", {0, 0}, {100, 100}, &clicks);

    struct Case {
        bool blocks, interactable, raycastTarget;
        int clicks, behind;
    };
    const Case cases[] = {
        {true, true, true, 1, 0},   // plain click
        {true, false, true, 0, 0},  // a non-interactable group swallows the click
        {false, true, true, 0, 1},  // a group that does not block lets it through
        {true, true, false, 0, 1},  // so does a graphic that is no raycast target
    };
    for (const Case& c : cases) {
        clicks = behind = 0;
        group->SetBlocksRaycasts(c.blocks);
        group->SetInteractable(c.interactable);
        button->GetComponent<Image>()->SetRaycastTarget(c.raycastTarget);
        Pointer::Tap(Screen({0, 0}));
        Frames(1);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(behind, c.behind);
    }
}

TEST_F(PointerTest, EventTriggerAndPassingADragToAParent) {
    std::vector<std::string> log;
    Surface* s = MakeSurface("menu");
    Image* pager = MakeImage(s->gameObject(), "pager", {0, 0}, {400, 400});
    pager->gameObject()->AddComponent<Recorder>()->log = &log;
    Image* entry = MakeImage(pager->gameObject(), "entry", {0, 0}, {100, 100});
    auto* trigger = entry->gameObject()->AddComponent<EventTrigger>();
    trigger->Add(EventTriggerType::PointerDown, [&](PointerEventData&) { log.push_back("trigger.down"); });
    // The trigger takes drags itself; its entry hands them on to the pager.
    trigger->Add(EventTriggerType::Drag, [&](PointerEventData& e) {
        EventDispatch::PassToParent<DragHandler>(trigger, [&](DragHandler& h) { h.OnDrag(e); });
    });
    Pointer::Press(Screen({0, 0}));
    Pointer::Move(Screen({50, 0}));
    Pointer::Release(Screen({50, 0}));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"pager.enter", "trigger.down", "pager.drag"}));
}

TEST_F(PointerTest, AHeldPressLetsGoOfTheGraphicItWasMadeOnOnceThatIsDestroyed) {
    Surface* s = MakeSurface("menu");
    Image* list = MakeImage(s->gameObject(), "list", {0, 0}, {400, 400});
    Image* entry = MakeImage(list->gameObject(), "entry", {0, 0}, {100, 100});
    bool pressedOnEntry = false, stillHeld = true;
    auto* trigger = list->gameObject()->AddComponent<EventTrigger>();
    trigger->Add(EventTriggerType::BeginDrag,
                 [&](PointerEventData& e) { pressedOnEntry = e.pointerPressRaycast.graphic.Get() == entry; });
    trigger->Add(EventTriggerType::EndDrag,
                 [&](PointerEventData& e) { stillHeld = static_cast<bool>(e.pointerPressRaycast.graphic); });
    Pointer::Press(Screen({0, 0}));
    Pointer::Move(Screen({0, 50}));
    Frames(1);
    Object::Destroy(entry);
    Frames(1);
    Pointer::Release(Screen({0, 60}));
    Frames(1);
    EXPECT_TRUE(pressedOnEntry);
    EXPECT_FALSE(stillHeld);
}

}  // namespace

TEST_F(PointerTest, AReleasedDragDropsOnWhatIsUnderTheFingerBeforeItsEnd) {
    std::vector<std::string> log;
    Surface* s = MakeSurface("menu");
    Image* source = MakeImage(s->gameObject(), "source", {-200, 0}, {100, 100});
    source->gameObject()->AddComponent<Recorder>()->log = &log;
    // The target takes drops on its holder, above the graphic that is hit.
    Object* holder = MakeRect(s->gameObject(), "holder", {200, 0}, {100, 100});
    holder->AddComponent<DropRecorder>()->log = &log;
    MakeImage(holder, "picture", {0, 0}, {100, 100});
    Frames(1);

    auto dragTo = [&](Vec2 end) {
        log.clear();
        Pointer::Press(Screen({-200, 0}));
        Pointer::Move(Screen({-150, 0}));
        Pointer::Move(end);
        Pointer::Release(end);
        Frames(1);
        std::erase_if(log, [](const std::string& line) {
            return line.find("drag") == std::string::npos && line.find("drop") == std::string::npos;
        });
    };
    dragTo(Screen({200, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"source.begindrag", "source.drag", "source.drag", "holder.drop",
                                             "source.enddrag"}));
    // Over nothing that takes drops, and a tap with no drag, drop nothing.
    dragTo(Screen({0, 300}));
    EXPECT_EQ(log.back(), "source.enddrag");
    EXPECT_EQ(std::count(log.begin(), log.end(), "holder.drop"), 0);
    log.clear();
    Pointer::Tap(Screen({200, 0}));
    Frames(1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "holder.drop"), 0);
}
