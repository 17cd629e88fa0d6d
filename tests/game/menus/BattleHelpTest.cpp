// The battle's help guide opened from the pause dialog, by taps through the hit testing, as the main scene
// builds it: Help always ends with the guide shown, also when the guide was open under the pause.
#include <gtest/gtest.h>

#include "engine/ui/UiSystem.h"
#include "game/presentation/ReferenceGuide.h"
#include "game/tutorials/TutorialManager.h"
#include "tests/game/scenes/BattleSceneFixture.h"

namespace {

class BattleHelpTest : public BattleSceneFixture {
protected:
    void Tap(const engine::Object* object) {
        ASSERT_NE(object, nullptr);
        engine::Vec3 corners[4];
        object->transform.GetWorldCorners(corners);
        engine::Pointer::Tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
        Seconds(0.5);
    }
    bool GuideShown() const {
        const engine::Object* guide = scene->dialogs->referenceGuide.Get();
        return guide && guide->activeInHierarchy() && !guide->isPendingDestroy();
    }
    void HelpFromThePause() {
        Tap(scene->pauseButton->gameObject());
        PauseDialog* pause = PauseDialog::currentDialog.Get();
        ASSERT_NE(pause, nullptr) << "the pause button opens the pause dialog";
        Tap(pause->gameObject()->FindChild("Panel/Help"));
        EXPECT_EQ(PauseDialog::currentDialog.Get(), nullptr);
    }
};

TEST_F(BattleHelpTest, HelpFromThePauseShowsTheGuideAlsoWhenItWasOpenUnderThePause) {
    // A level without a lesson of its own.
    TutorialManager::instance()->tutorialsByLevelNum.clear();
    ASSERT_TRUE(Open("Level_1_1_2"));
    ASSERT_TRUE(UntilReady());
    // The help button, then pause and Help: the guide stays shown.
    Tap(scene->battle->helpButton.Get());
    ASSERT_TRUE(GuideShown()) << "the help button shows the guide";
    HelpFromThePause();
    EXPECT_TRUE(GuideShown()) << "Help closed the guide that was open and opened nothing";
    // A second pause over the guide Help opened, and Help again.
    HelpFromThePause();
    EXPECT_TRUE(GuideShown());
    // The guide's own close still takes it away.
    Tap(scene->battle->helpButton.Get());
    EXPECT_FALSE(GuideShown());
}

}  // namespace
