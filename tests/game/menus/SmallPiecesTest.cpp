// The small screen pieces: the final celebration's tap anywhere, and the development marker that hides
// its object when first shown.
#include <gtest/gtest.h>

#include "game/menus/DisableForRelease.h"
#include "game/menus/FinalCelebrationView.h"
#include "tests/game/menus/WidgetFixture.h"
#include "tests/game/tutorials/ScriptedTutorial.h"

using engine::Object;

class SmallPiecesTest : public WidgetTest {};

TEST_F(SmallPiecesTest, ATapAnywhereOnTheFinalCelebrationTellsTheTutorialEngine) {
    auto* tutorials = engine::Object::Create("TutorialManager")->AddComponent<TutorialManager>();
    int taps = 0;
    ScriptedTutorial script = ScriptedTutorial::Counting(TutorialTrigger::TAP_ANYWHERE_TO_CLOSE, taps);
    Object* view = engine::Instantiate(MenuWidgetTemplates::FinalCelebrationView(), canvas, false);
    ASSERT_NE(view->GetComponent<FinalCelebrationView>(), nullptr);
    Frames(1);
    tutorials->StartTutorial(&script);
    Frames(1);
    TapAt({100, 1700});
    TapAt({1000, 300});
    Frames(1);
    EXPECT_EQ(taps, 2);
    tutorials->StopTutorial();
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
