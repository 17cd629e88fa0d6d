// The small screen pieces: the final celebration's tap anywhere, and the development marker that hides
// its object when first shown.
#include <gtest/gtest.h>

#include "game/menus/DisableForRelease.h"
#include "game/menus/FinalCelebrationView.h"
#include "tests/game/menus/WidgetFixture.h"

using engine::Object;

class SmallPiecesTest : public WidgetTest {};

TEST_F(SmallPiecesTest, ATapAnywhereOnTheFinalCelebrationTellsTheTutorialEngine) {
    engine::Object::Create("TutorialManager")->AddComponent<TutorialManager>();
    Object* view = engine::Instantiate(MenuWidgetTemplates::FinalCelebrationView(), canvas, false);
    ASSERT_NE(view->GetComponent<FinalCelebrationView>(), nullptr);
    Frames(1);
    TapAt({100, 1700});
    TapAt({1000, 300});
    EXPECT_EQ(engine::Log::Count("[seam] TutorialManager.TriggerTutorialStep 18"), 2);
}

TEST_F(SmallPiecesTest, MarkedObjectsHideWhenFirstShown) {
    Object* shown = Object::Create("DevButton", canvas);
    shown->AddComponent<DisableForRelease>();
    EXPECT_FALSE(shown->activeSelf());

    Object* hidden = Object::Create("DevPanel", canvas);
    hidden->SetActive(false);
    hidden->AddComponent<DisableForRelease>();
    EXPECT_FALSE(hidden->activeSelf());
    hidden->SetActive(true);
    EXPECT_FALSE(hidden->activeSelf());
    Frames(1);
    EXPECT_FALSE(hidden->activeSelf());
}
