// The gesture listeners through injected pointer input: swipes past the scaled threshold, once per drag,
// a paged list moved by the finger, the tutorial's lock, tap against hold at half a second, and drags
// passed both to a scroll view and to a second receiver.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Surface.h"
#include "game/presentation/PagedListControls.h"
#include "game/presentation/PassDrag.h"
#include "game/presentation/SwipeListener.h"
#include "game/presentation/TapHoldListener.h"
#include "tests/game/presentation/DialogFixture.h"

using engine::Object;
using engine::Vec2;

namespace {

// A paged list that writes down what the listener asked of it.
class FakePagedList : public PagedListControls {
public:
    bool canLeft = true, canRight = true;
    std::vector<std::string> calls;
    bool CanSwipeLeft() const override { return canLeft; }
    bool CanSwipeRight() const override { return canRight; }
    void Drag(float offset) override { calls.push_back("Drag " + std::to_string(static_cast<int>(offset))); }
    bool SwipeLeft() override {
        calls.push_back("SwipeLeft");
        return canLeft;
    }
    bool SwipeRight() override {
        calls.push_back("SwipeRight");
        return canRight;
    }
};

}  // namespace

class GesturesTest : public DialogTest {
protected:
    // A touchable square of `size` under `parent`, centred on it.
    Object* Element(Object* parent, const char* name, Vec2 size = {600, 600}) {
        Object* element = Object::Create(name, parent);
        element->transform.SetSizeDelta(size);
        element->AddComponent<engine::Image>();
        return element;
    }

    // The screen point of a point in the local units of `object`'s parent.
    static Vec2 ScreenOf(const Object* object, Vec2 local) {
        return object->parent()->transform.TransformPoint({local.x, local.y, 0}).xy();
    }

    // A drag by the listener's parent units: the press, a start past the drag threshold, then each
    // travel (measured from the start) in turn, and the release unless told otherwise.
    void DragBy(Object* swiper, const std::vector<float>& travels, bool release = true) {
        constexpr float START = 40;
        engine::Pointer::Press(ScreenOf(swiper, {0, 0}));
        Frames(1);
        engine::Pointer::Move(ScreenOf(swiper, {START, 0}));
        Frames(1);
        for (float travel : travels) {
            engine::Pointer::Move(ScreenOf(swiper, {START + travel, 0}));
            Frames(1);
        }
        if (release) {
            engine::Pointer::Release();
            Frames(1);
        }
    }
};

TEST_F(GesturesTest, ASwipeNeedsMoreThanTheScaledThresholdAndComesOncePerDrag) {
    canvas->GetComponent<engine::Surface>()->SetScaleFactor(0.75f);
    Object* swiper = Element(Object::Create("Parent", canvas), "Swiper");
    auto* listener = swiper->AddComponent<SwipeListener>();
    int lefts = 0, rights = 0;
    listener->SwipeLeftEvent.AddListener([&] { ++lefts; });
    listener->SwipeRightEvent.AddListener([&] { ++rights; });
    Frames(1);
    EXPECT_FLOAT_EQ(SwipeListener::distanceThreshold, 150);

    DragBy(swiper, {150});
    EXPECT_EQ(rights, 0);
    DragBy(swiper, {151, 400, 600});
    EXPECT_EQ(rights, 1);
    DragBy(swiper, {-151});
    EXPECT_EQ(lefts, 1);

    // Without a listener for the right swipe, a right swipe raises nothing at all.
    listener->SwipeRightEvent.RemoveAllListeners();
    DragBy(swiper, {300});
    EXPECT_EQ(lefts, 1);

    // Locked: neither drags nor their ends do anything, and dragging stays as it was.
    listener->locked = true;
    DragBy(swiper, {-300}, false);
    EXPECT_FALSE(listener->dragging);
    EXPECT_EQ(lefts, 1);
    engine::Pointer::Release();
    Frames(1);
    EXPECT_EQ(lefts, 1);
}

TEST_F(GesturesTest, APagedListFollowsTheFingerAndSettlesOnRelease) {
    Object* swiper = Element(Object::Create("Parent", canvas), "Swiper");
    auto* listener = swiper->AddComponent<SwipeListener>();
    auto* list = swiper->AddComponent<FakePagedList>();
    listener->pagedList = list;
    int swipes = 0;
    listener->SwipeLeftEvent.AddListener([&] { ++swipes; });
    Frames(1);

    struct Case {
        bool canLeft, canRight;
        std::vector<float> travels;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        // Moved along, then past the threshold: the next page.
        {true, true, {-100, -250}, {"Drag -100", "Drag -250", "SwipeLeft"}},
        // Short of it: back to rest.
        {true, true, {80}, {"Drag 80", "Drag 0"}},
        // No previous page: the drag does not move the list, the release still asks for the swipe.
        {true, false, {120, 260}, {"SwipeRight"}},
    };
    for (const Case& c : cases) {
        list->canLeft = c.canLeft;
        list->canRight = c.canRight;
        list->calls.clear();
        DragBy(swiper, c.travels);
        EXPECT_EQ(list->calls, c.calls);
    }
    EXPECT_EQ(swipes, 0) << "a paged list takes the swipes";
}

TEST_F(GesturesTest, APressHeldHalfASecondIsAHoldAndNoTap) {
    Object* element = Element(canvas, "Holdable", {300, 300});
    auto* listener = element->AddComponent<TapHoldListener>();
    int taps = 0, holds = 0;
    listener->TapEvent.AddListener([&] { ++taps; });
    listener->TapHoldEvent.AddListener([&] { ++holds; });
    Frames(1);
    const Vec2 centre = ScreenCentre(element);
    auto pressFor = [&](double seconds) {
        engine::Pointer::Move(centre);
        Frames(1);
        engine::Pointer::Press(centre);
        Frames(1);
        Seconds(seconds);
        engine::Pointer::Release(centre);
        Frames(1);
    };

    pressFor(0.4);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(holds, 0);
    pressFor(0.6);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(holds, 1);
    // With nobody waiting for a hold, a long press is a tap.
    listener->TapHoldEvent.RemoveAllListeners();
    pressFor(0.6);
    EXPECT_EQ(taps, 2);

    // Leaving the element ends the press's hold for good, even back over it in time.
    listener->TapHoldEvent.AddListener([&] { ++holds; });
    engine::Pointer::Press(centre);
    Frames(1);
    engine::Pointer::Move(centre + Vec2{400, 0});
    Frames(1);
    engine::Pointer::Move(centre);
    Frames(1);
    Seconds(0.7);
    EXPECT_EQ(holds, 1);
    engine::Pointer::Release(centre);
    Frames(1);
}

TEST_F(GesturesTest, ADragInAScrollViewScrollsAndReachesTheSecondReceiver) {
    Object* view = Element(canvas, "ScrollView", {800, 800});
    auto* scroll = view->AddComponent<engine::ScrollView>();
    scroll->horizontal = false;
    scroll->inertia = false;
    Object* content = Object::Create("Content", view);
    content->transform.SetSizeDelta({800, 2400});
    scroll->content = &content->transform;
    Object* entry = Element(content, "Entry", {700, 300});
    auto* pass = entry->AddComponent<PassDrag>();
    Object* pager = Object::Create("Pager", canvas);
    auto* swipes = pager->AddComponent<SwipeListener>();
    int lefts = 0;
    swipes->SwipeLeftEvent.AddListener([&] { ++lefts; });
    pass->receiver = static_cast<engine::Component*>(swipes);
    Frames(1);
    ASSERT_EQ(pass->scrollRect.Get(), scroll);

    auto drag = [&](Vec2 by) {
        const Vec2 from = ScreenCentre(entry);
        engine::Pointer::Press(from);
        Frames(1);
        for (int step = 1; step <= 8; ++step) {
            engine::Pointer::Move(from + by * (static_cast<float>(step) / 8));
            Frames(1);
        }
        engine::Pointer::Release();
        Frames(1);
    };
    const float before = content->transform.anchoredPosition().y;
    drag({-400, 300});
    EXPECT_GT(content->transform.anchoredPosition().y, before + 200) << "the scroll view scrolled";
    EXPECT_EQ(lefts, 1) << "and the swipe listener swiped";

    // Without a second receiver only the scroll view moves.
    pass->receiver.Reset();
    const float scrolled = content->transform.anchoredPosition().y;
    drag({-400, 300});
    EXPECT_GT(content->transform.anchoredPosition().y, scrolled + 200);
    EXPECT_EQ(lefts, 1);
}
