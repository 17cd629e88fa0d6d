// The home tab inside the main menu: opened from the navigation bar, with the bar below it, and the
// bar's badge on the home button pulsing while the free gift is ready.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/HeadlessDevice.h"
#include "engine/render/Renderer.h"
#include "game/menus/AlertBadge.h"
#include "game/menus/HomeView.h"
#include "tests/game/menus/MenuFixture.h"

class HomeInMenuTest : public MenuFixture {};

TEST_F(HomeInMenuTest, TheHomeButtonOpensHomeAndItsBadgePulsesWhileTheGiftIsReady) {
    CompleteLevels(5);
    nav->HideAllForTutorial(false);
    users->userData->nextFreeGiftTime = 0;
    menu->MapViewFromNav();
    nav->RefreshBadges();
    engine::Object* home = nav->homeButtonTransform.Get();
    ASSERT_NE(home->GetComponentInChildren<AlertBadge>(), nullptr);
    engine::Transform& badge = home->GetComponentInChildren<AlertBadge>()->gameObject()->transform;
    Seconds(0.25);
    EXPECT_GT(badge.localScale().x, 1.05f);

    auto& renderer = engine::Renderer::Current();
    renderer.SetDevice(engine::HeadlessDevice::Create(1000, 1000));
    TapOn(home);
    ASSERT_NE(menu->homeView.Get(), nullptr);
    EXPECT_EQ(menu->currentView.Get(), menu->homeView.Get());
    EXPECT_TRUE(Shown(nav->gameObject()));
    EXPECT_TRUE(menu->homeView->mainViewParent->activeInHierarchy());
    Frames(1);
    if (const char* path = std::getenv("NANOLINK_HOME_MENU_PNG")) renderer.SaveScreenshot(path);
}
