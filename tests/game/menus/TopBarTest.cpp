// The top bar's resting place on its first showing, and its experience ring shown only on the map.
#include <gtest/gtest.h>

#include "game/menus/TopBar.h"
#include "tests/game/menus/WidgetFixture.h"

using engine::Object;

class TopBarTest : public WidgetTest {
protected:
    // A bar made under a hidden holder is not shown until the holder is.
    TopBar* MakeBar(bool shown) {
        holder = Object::Create("Holder", canvas);
        holder->transform.SetAnchors({0, 0}, {1, 1});
        holder->transform.SetSizeDelta({0, 0});
        holder->SetActive(shown);
        return engine::Instantiate(MenuWidgetTemplates::TopBar(), holder, false)->GetComponent<TopBar>();
    }
    Object* holder = nullptr;
};

TEST_F(TopBarTest, TheBarTakesItsPlaceWhenFirstShown) {
    TopBar* bar = MakeBar(false);
    bar->transform().SetAnchoredPosition({0, 300});
    EXPECT_EQ(bar->transform().anchoredPosition(), (engine::Vec2{0, 300})) << "not shown yet";
    holder->SetActive(true);
    EXPECT_EQ(bar->transform().anchoredPosition(), (engine::Vec2{0, -25}));
    bar->transform().SetAnchoredPosition({0, -60});
    bar->gameObject()->SetActive(false);
    bar->gameObject()->SetActive(true);
    EXPECT_EQ(bar->transform().anchoredPosition(), (engine::Vec2{0, -60}));
}

TEST_F(TopBarTest, TheRingShowsOnlyOnTheMap) {
    TopBar* bar = MakeBar(true);
    Frames(1);
    for (bool onMap : {true, false, true}) {
        WidgetSeams::mapIsCurrentView = onMap;
        bar->RefreshUI();
        EXPECT_EQ(bar->xpBar->activeSelf(), onMap);
    }
    // The save record refreshes the scene's bar when experience is added.
    WidgetSeams::mapIsCurrentView = false;
    users->userData->AddXP(10);
    EXPECT_FALSE(bar->xpBar->activeSelf());
}
