// The team step before a level, over the map in the whole menus: a tap on a team with bots closes the step
// (its dimmer entry gone, the navigation bar usable again) before the level starts, also when the level
// waits for the interstitial; an empty team only offers a new one; the close button only closes.
#include <gtest/gtest.h>

#include "engine/services/PublishingService.h"
#include "engine/ui/Button.h"
#include "game/battle/combat/LevelManager.h"
#include "game/menus/PreLevelView.h"
#include "game/menus/SelectTeamView.h"
#include "game/presentation/Dialog.h"
#include "game/tutorials/TutorialManager.h"
#include "tests/game/menus/MenuFixture.h"

class PreLevelViewTest : public MenuFixture {
protected:
    PreLevelView* step() const { return menu->preLevelView.Get(); }
    engine::Object* TeamBox(int index) const {
        return step()->GetComponent<SelectTeamView>()->allTeamsParent->GetChild(index);
    }
    void TapCentre(const engine::Object* box) {
        const engine::Vec2 centre = box->transform.rect().center();
        engine::Pointer::Tap(box->transform.TransformPoint({centre.x, centre.y, 0}).xy());
        Frames(1);
    }
    bool NavUsable() const {
        auto* group = nav->GetComponent<engine::Group>();
        return !group || group->blocksRaycasts();
    }
};

TEST_F(PreLevelViewTest, ATeamWithBotsPlaysTheLevelOnceTheStepIsGone) {
    auto& publishing = engine::PublishingService::Current();
    publishing.interstitialSeconds = 1;
    Team({"hero_red", "hero_ltblue"}, 1);
    users->userData->teams[2]->characterIDs.clear();
    // The levels play here as plain battles: their lessons have tests of their own.
    for (int lesson : {1, 3}) TutorialManager::instance()->tutorialsByLevelNum.erase(lesson);
    for (int levelNum : {1, 3}) {
        SCOPED_TRACE(levelNum);
        LevelData* level = campaign[levelNum - 1];
        menu->MapViewFromNav();
        levels->levelData = nullptr;
        menu->ShowPreLevelView(level);
        Frames(1);
        ASSERT_EQ(step()->levelData, level);
        ASSERT_EQ(dialogs->blurStack.size(), 1u);
        EXPECT_FALSE(NavUsable());

        // Team 1 holds bots; team 3 is empty, so its tap only offers a new team.
        TapCentre(TeamBox(2));
        EXPECT_TRUE(Shown(step()->gameObject()));
        std::vector<Dialog*> offers = dialogs->topDialogsParent->GetComponentsInChildren<Dialog>();
        ASSERT_EQ(offers.size(), 1u);
        EXPECT_EQ(offers[0]->contentText->text(), "<b>Create a new team?</b>");
        // The offer stands above the step: its Cancel takes the tap.
        TapCentre(offers[0]->buttons[0]->gameObject());
        Frames(1);
        EXPECT_EQ(levels->levelData, nullptr);
        TapCentre(TeamBox(1));
        EXPECT_FALSE(Shown(step()->gameObject()));
        EXPECT_TRUE(dialogs->blurStack.empty());
        EXPECT_TRUE(NavUsable());
        if (levelNum == 3) {
            EXPECT_EQ(levels->levelData, nullptr) << "the interstitial is up, the step already gone";
            Seconds(1.1);
        }
        EXPECT_EQ(levels->levelData, level);
        EXPECT_EQ(menu->currentView.Get(), menu->gameView.Get());
        PlayUntilReady();
        GameEngine::instance()->OnQuit();
        Frames(2);
    }
}

TEST_F(PreLevelViewTest, TheCloseButtonOnlyCloses) {
    menu->MapViewFromNav();
    levels->levelData = nullptr;
    menu->ShowPreLevelView(campaign[0]);
    Frames(1);
    TapOn(step()->gameObject()->FindChild("Panel/Close"));
    EXPECT_FALSE(Shown(step()->gameObject()));
    EXPECT_TRUE(dialogs->blurStack.empty());
    EXPECT_EQ(levels->levelData, nullptr);
    EXPECT_EQ(menu->currentView.Get(), menu->mapView.Get());
}
