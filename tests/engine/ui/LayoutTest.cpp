// Layout groups in the layout phase, and scroll views moved by their normalised position and by drags.
#include <gtest/gtest.h>

#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Group.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class LayoutTest : public UiTest {};

// Where a child's rectangle lies in its parent's space.
Rect InParent(const Object* child) {
    Rect r = child->transform.rect();
    Vec3 p = child->transform.localPosition();
    return {p.x + r.x, p.y + r.y, r.width, r.height};
}

TEST_F(LayoutTest, VerticalLayoutGroupStacksItsChildrenFromTheTop) {
    Surface* s = MakeSurface("menu");
    Object* column = MakeRect(s->gameObject(), "column", {0, 0}, {300, 400});
    auto* group = column->AddComponent<VerticalLayoutGroup>();
    group->padding = {10, 20, 5, 0};
    group->spacing = 10;
    group->childForceExpandHeight = false;
    const float heights[] = {50, 100, 50};
    std::vector<Object*> rows;
    for (float h : heights) {
        Object* row = MakeRect(column, "row", {123, 45}, {10, 10});
        row->AddComponent<LayoutElement>()->preferredHeight = h;
        rows.push_back(row);
    }
    // A row that ignores layout keeps its place.
    Object* badge = MakeRect(column, "badge", {7, 7}, {10, 10});
    badge->AddComponent<LayoutElement>()->ignore = true;
    Frames(1);

    // The column's top edge is at y = 200 in its own space.
    const float tops[] = {200 - 5, 200 - 65, 200 - 175};
    for (int i = 0; i < 3; ++i) {
        Rect r = InParent(rows[i]);
        EXPECT_FLOAT_EQ(r.y + r.height, tops[i]) << i;
        EXPECT_FLOAT_EQ(r.height, heights[i]) << i;
        EXPECT_FLOAT_EQ(r.x, -150 + 10) << i;
        EXPECT_FLOAT_EQ(r.width, 300 - 30) << i;
    }
    EXPECT_EQ(badge->transform.anchoredPosition(), (Vec2{7, 7}));
    EXPECT_FLOAT_EQ(group->preferredSize(1), 5 + 50 + 10 + 100 + 10 + 50);
}

TEST_F(LayoutTest, GridLayoutGroupFillsRowsFromItsStartCorner) {
    Surface* s = MakeSurface("book");
    Object* grid = MakeRect(s->gameObject(), "grid", {0, 0}, {330, 330});
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->cellSize = {100, 100};
    layout->spacing = {10, 10};
    std::vector<Object*> cards;
    for (int i = 0; i < 5; ++i) cards.push_back(MakeRect(grid, "card", {}, {1, 1}));
    Frames(1);
    // Three to a row, left to right, then down.
    EXPECT_EQ(InParent(cards[0]), (Rect{-165, 65, 100, 100}));
    EXPECT_EQ(InParent(cards[2]), (Rect{55, 65, 100, 100}));
    EXPECT_EQ(InParent(cards[4]), (Rect{-55, -45, 100, 100}));
}

class ScrollViewTest : public LayoutTest {
protected:
    ScrollViewTest() {
        Surface* s = MakeSurface("list");
        Object* viewport = MakeRect(s->gameObject(), "viewport", {0, 0}, {200, 200});
        viewport->AddComponent<Image>();
        scroll = viewport->AddComponent<ScrollView>();
        // Content 1000 high, hanging from the viewport's top edge.
        content = Object::Create("content", viewport);
        content->transform.SetAnchors({0, 1}, {1, 1});
        content->transform.SetPivot({0.5f, 1});
        content->transform.SetSizeDelta({0, 1000});
        content->transform.SetAnchoredPosition({0, 0});
        entry = MakeImage(content, "entry", {0, -100}, {200, 200});
        scroll->content = &content->transform;
        scroll->horizontal = false;
        scroll->inertia = false;
        scroll->onValueChanged.AddListener([this](Vec2 p) { events.push_back(p); });
        Frames(1);
    }
    ScrollView* scroll;
    Object* content;
    Image* entry;
    std::vector<Vec2> events;
};

TEST_F(ScrollViewTest, NormalisedPositionMovesTheContentAndRaisesItsEvent) {
    // At the top, the view shows the content's top edge: position 1.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(content->transform.anchoredPosition().y, 800);
    EXPECT_TRUE(events.empty());
    Frames(1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_FLOAT_EQ(events[0].y, 0);

    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(content->transform.anchoredPosition().y, 600);
    Frames(2);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_FLOAT_EQ(events[1].y, 0.25f);
}

TEST_F(ScrollViewTest, DragsOnItsEntriesScrollItWithinItsEdges) {
    Vec2 at = Screen({0, 0});
    Pointer::Press(at);
    Pointer::Move(at + Vec2{0, 150});
    Frames(1);
    EXPECT_FLOAT_EQ(content->transform.anchoredPosition().y, 150);
    // Dragging past the bottom edge stops there; downwards past the top likewise.
    Pointer::Move(at + Vec2{5, 2000});
    Frames(1);
    EXPECT_FLOAT_EQ(content->transform.anchoredPosition().y, 800);
    Pointer::Move(at + Vec2{0, -500});
    Pointer::Release(at + Vec2{0, -500});
    Frames(1);
    EXPECT_FLOAT_EQ(content->transform.anchoredPosition().y, 0);
    EXPECT_FALSE(events.empty());

    // With scrolling off the same drag leaves it where it is.
    scroll->vertical = false;
    Pointer::Press(at);
    Pointer::Move(at + Vec2{0, 150});
    Pointer::Release(at + Vec2{0, 150});
    Frames(1);
    EXPECT_FLOAT_EQ(content->transform.anchoredPosition().y, 0);
}

TEST_F(ScrollViewTest, ADestroyedContentOrFillIsLetGo) {
    // A list rebuilt with a new content object: the view scrolls nothing until it is given the new one.
    Object::Destroy(content);
    Frames(2);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_TRUE(events.empty());

    Object* bar = MakeRect(scroll->gameObject(), "bar", {0, 0}, {200, 20});
    auto* slider = bar->AddComponent<Slider>();
    Object* fill = MakeRect(bar, "fill", {0, 0}, {0, 0});
    slider->fillRect = &fill->transform;
    Object::Destroy(fill);
    Frames(1);
    slider->SetValue(0.5f);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
}

TEST_F(LayoutTest, SliderFillSpansItsValue) {
    Surface* s = MakeSurface("bar");
    Object* bar = MakeRect(s->gameObject(), "bar", {0, 0}, {200, 20});
    auto* slider = bar->AddComponent<Slider>();
    Object* fill = MakeRect(bar, "fill", {0, 0}, {0, 0});
    slider->fillRect = &fill->transform;
    slider->SetMaxValue(50);
    float reported = -1;
    slider->onValueChanged.AddListener([&](float v) { reported = v; });
    slider->SetValue(40);
    EXPECT_FLOAT_EQ(fill->transform.size().x, 160);
    EXPECT_FLOAT_EQ(reported, 40);
    slider->SetValue(80);
    EXPECT_FLOAT_EQ(slider->value(), 50);
    EXPECT_FLOAT_EQ(fill->transform.size().x, 200);
}

TEST_F(LayoutTest, UiTweensAnimateTheirComponentsAndDieWithThem) {
    Surface* s = MakeSurface("hud");
    Image* ring = MakeImage(s->gameObject(), "ring", {0, 0}, {100, 100});
    ring->SetType(Image::Type::Filled);
    ring->SetFillMethod(Image::FillMethod::Radial360);
    ring->SetFillAmount(0);
    auto* group = ring->gameObject()->AddComponent<Group>();
    UiTweens::FillAmount(*ring, 1, 1)->SetEase(Ease::Linear);
    UiTweens::Fade(*ring, 0, 1)->SetEase(Ease::Linear);
    UiTweens::GroupFade(*group, 0.5f, 0.5f);
    UiTweens::Color(*ring, Color(1, 0, 0, 0), 1)->SetEase(Ease::Linear);
    Seconds(0.5);
    EXPECT_NEAR(ring->fillAmount(), 0.5f, 0.02f);
    EXPECT_NEAR(ring->color().g, 0.5f, 0.02f);
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-4f);
    EXPECT_TRUE(Tweens::IsTweening(static_cast<Component*>(ring)));
    Object::Destroy(ring->gameObject());
    Frames(2);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
