// The level-up overlay: the level, the old weight limit and its growth, the sound and the metric, and
// the waiting step that the close button lets go, once per level crossed.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/HeadlessDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteArt.h"
#include "engine/ui/Text.h"
#include "game/menus/LevelUpView.h"
#include "game/menus/MainMenu.h"
#include "tests/game/menus/WidgetFixture.h"

using engine::Object;

class LevelUpViewTest : public WidgetTest {
protected:
    LevelUpViewTest() {
        Object* object = engine::Instantiate(MenuWidgetTemplates::LevelUpView(), canvas, false);
        view = object->GetComponent<LevelUpView>();
        object->SetActive(false);
        // The main menu that makes the overlay for the experience ring and hides it again.
        menu = Object::Create("MainMenu")->AddComponent<MainMenu>();
        menu->startUpOnStart = false;
        menu->mainViewsParent = canvas;
        menu->levelUpViewPrefab = MenuWidgetTemplates::LevelUpView();
    }
    // What the ring does at a level crossed: a blocking step that has the main menu show the overlay.
    void CrossLevel(PendingActionPtr root, int level) {
        root->AddAction(
            [this, level](PendingActionPtr step) { menu->ShowLevelUpView(step->AddBlocking(), level); });
    }
    Object* closeButton() const { return menu->levelUpView->gameObject()->FindChild("Panel/Close"); }

    // A loose overlay, for its texts.
    LevelUpView* view = nullptr;
    MainMenu* menu = nullptr;
};

TEST_F(LevelUpViewTest, TheOverlayShowsTheLevelTheOldLimitAndItsGrowth) {
    struct Case {
        int level;
        const char* oldCost;
    };
    for (const Case& c : {Case{2, "40"}, Case{10, "80"}, Case{50, "280"}}) {
        view->Load(nullptr, c.level);
        EXPECT_EQ(view->levelText->text(), std::to_string(c.level));
        EXPECT_EQ(view->oldCostText->text(), c.oldCost);
        EXPECT_EQ(view->costChangeText->text(), "+5");
    }
    EXPECT_EQ(SoundsOf("clipLevelUp"), 3);
    EXPECT_EQ(levelMetrics, (std::vector<std::string>{"LevelUp 2", "LevelUp 10", "LevelUp 50"}));
    EXPECT_TRUE(recorded.empty());
}

TEST_F(LevelUpViewTest, EachLevelCrossedWaitsForItsOwnClose) {
    PendingActionPtr root = AnimationManager::GetNewRootAction();
    CrossLevel(root, 2);
    CrossLevel(root, 3);
    bool filledOn = false;
    root->AddAction([&](PendingActionPtr) { filledOn = true; });
    Frames(2);
    LevelUpView* shown = menu->levelUpView.Get();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->levelText->text(), "2");
    Seconds(1);
    EXPECT_EQ(shown->levelText->text(), "2") << "the sequence waits for the close button";

    PendingActionPtr first = shown->blockingAction;
    Tap(closeButton());
    // The sequence goes on at once to the next level's overlay, the same one made again visible.
    EXPECT_FALSE(first->blocking);
    EXPECT_EQ(menu->levelUpView.Get(), shown);
    EXPECT_NE(shown->blockingAction, first);
    EXPECT_TRUE(shown->gameObject()->activeSelf());
    EXPECT_EQ(shown->levelText->text(), "3");
    EXPECT_FALSE(filledOn);
    Tap(closeButton());
    Frames(2);
    EXPECT_TRUE(filledOn);
    EXPECT_FALSE(shown->blockingAction);
    EXPECT_FALSE(shown->gameObject()->activeSelf());
    EXPECT_EQ(menu->allViews.size(), 1u);
    EXPECT_EQ(SoundsOf("clipLevelUp"), 2);
    EXPECT_EQ(levelMetrics, (std::vector<std::string>{"LevelUp 2", "LevelUp 3"}));
}

TEST_F(LevelUpViewTest, TheOverlayDrawsWithTheGamesArt) {
    engine::SpriteArt::InstallInto(engine::SpriteLibrary::Current());
    auto& renderer = engine::Renderer::Current();
    renderer.SetDevice(engine::HeadlessDevice::Create(1152, 2048));
    Object* object = engine::Instantiate(MenuWidgetTemplates::LevelUpView(), canvas, false);
    object->GetComponent<LevelUpView>()->Load(nullptr, 10);
    Frames(2);
    // NANOLINK_LEVELUP_PNG=path saves the frame.
    if (const char* path = std::getenv("NANOLINK_LEVELUP_PNG")) renderer.SaveScreenshot(path);
    engine::Pixmap frame = renderer.ReadFrame();
    ASSERT_FALSE(frame.empty());
    // The level's gold disc in the middle of the panel.
    const engine::Vec3 disc = object->FindChild("Panel/Level")->transform.position();
    engine::Rgba gold =
        frame.At(static_cast<int>(disc.x) + 100, frame.height() - 1 - static_cast<int>(disc.y));
    EXPECT_GT(gold.r, 200);
    EXPECT_GT(gold.g, 150);
    EXPECT_LT(gold.b, 120);
}
