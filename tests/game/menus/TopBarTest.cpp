// The top bar in the main menu: its resting place at its first showing, and its experience ring shown
// with the map and hidden on the rewards screen; the views the widgets bring, each made once.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/menus/FinalCelebrationView.h"
#include "game/menus/LevelUpView.h"
#include "game/menus/TopBar.h"
#include "tests/game/menus/MenuFixture.h"

using engine::Object;

class TopBarTest : public MenuFixture {
protected:
    Object* ring() const { return menu->topBar->xpBar.Get(); }
};

TEST_F(TopBarTest, TheRingShowsWithTheMapOnly) {
    TopBar* bar = menu->topBar.Get();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(Shown(bar->gameObject()));
    bar->transform().SetAnchoredPosition({0, 300});

    menu->RewardsView();
    EXPECT_TRUE(Shown(bar->gameObject()));
    EXPECT_FALSE(Shown(ring()));
    // Placed when first shown, and only then.
    EXPECT_EQ(bar->transform().anchoredPosition(), (engine::Vec2{0, -25}));
    bar->transform().SetAnchoredPosition({0, -40});

    menu->MapView(nullptr, false, false);
    EXPECT_TRUE(Shown(bar->gameObject()));
    EXPECT_TRUE(Shown(ring()));
    EXPECT_EQ(bar->transform().anchoredPosition(), (engine::Vec2{0, -40}));

    // A refresh from the save record keeps the ring on the map.
    users->userData->AddXP(10);
    EXPECT_TRUE(Shown(ring()));
    menu->HomeView();
    EXPECT_FALSE(Shown(bar->gameObject()));
    users->userData->AddXP(10);
    EXPECT_FALSE(ring()->activeSelf());
}

TEST_F(TopBarTest, TheLevelUpAndCelebrationViewsAreMadeOnceFromTheirTemplates) {
    PendingActionPtr root = AnimationManager::GetNewRootAction();
    PendingActionPtr first = root->AddBlocking();
    menu->ShowLevelUpView(first, 10);
    LevelUpView* view = menu->levelUpView.Get();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->levelText->text(), "10");
    EXPECT_EQ(view->oldCostText->text(), "80");
    EXPECT_EQ(view->costChangeText->text(), "+5");
    Frames(1);
    TapOn(view->gameObject()->FindChild("Panel/Close"));
    EXPECT_FALSE(first->blocking);
    EXPECT_FALSE(Shown(view->gameObject()));

    menu->ShowLevelUpView(root->AddBlocking(), 11);
    EXPECT_EQ(menu->levelUpView.Get(), view);
    EXPECT_EQ(view->levelText->text(), "11");

    menu->FinalCelebrationView();
    FinalCelebrationView* celebration = menu->finalCelebrationView.Get();
    ASSERT_NE(celebration, nullptr);
    EXPECT_TRUE(Shown(celebration->gameObject()));
    EXPECT_FALSE(Shown(view->gameObject())) << "the next view switch hides the overlay";
    menu->MapView(nullptr, false, false);
    menu->FinalCelebrationView();
    EXPECT_EQ(menu->finalCelebrationView.Get(), celebration);
    int made = 0;
    for (const auto& member : menu->allViews)
        made += member.Get() == view || member.Get() == celebration ? 1 : 0;
    EXPECT_EQ(made, 2);
}
