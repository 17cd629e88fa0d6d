// The small screen pieces: the final celebration's tap anywhere and its words on the screen, and the
// development marker that hides its object when first shown.
#include <gtest/gtest.h>

#include "engine/render/HeadlessDevice.h"
#include "engine/render/Renderer.h"
#include "game/menus/DisableForRelease.h"
#include "game/menus/FinalCelebrationView.h"
#include "tests/game/menus/WidgetFixture.h"
#include "tests/game/tutorials/ScriptedTutorial.h"
#include "tests/support/LayoutCheck.h"

using engine::Object;

// Puts the final celebration and the development marker on the fixture's canvas, without the whole
// menus, and checks what each does by itself.
class SmallPiecesTest : public WidgetTest {};

TEST_F(SmallPiecesTest, ATapAnywhereOnTheFinalCelebrationTellsTheTutorialEngine) {
    auto* tutorials = engine::Object::Create("TutorialManager")->AddComponent<TutorialManager>();
    int taps = 0;
    ScriptedTutorial script = ScriptedTutorial::Counting(TutorialTrigger::TAP_ANYWHERE_TO_CLOSE, taps);
    Object* view = engine::Instantiate(MenuWidgetTemplates::FinalCelebrationView(), canvas, false);
    ASSERT_NE(view->GetComponent<FinalCelebrationView>(), nullptr);
    Frames(1);
    // The script counts into the local variable through a reference, and the manager holds the
    // script by address, so the tutorial is stopped before both go out of scope.
    tutorials->StartTutorial(&script);
    Frames(1);
    // Two points far apart, low left and high right or the reverse, stand for the whole screen; a
    // count of 2 means each tap reported once.
    TapAt({100, 1700});
    TapAt({1000, 300});
    Frames(1);
    EXPECT_EQ(taps, 2);
    tutorials->StopTutorial();
}

TEST_F(SmallPiecesTest, TheFinalCelebrationsWordsFitTheScreen) {
    engine::Renderer::Current().SetDevice(engine::HeadlessDevice::Create(1152, 2048));
    engine::Instantiate(MenuWidgetTemplates::FinalCelebrationView(), canvas, false);
    Frames(2);
    // Whether they fit, not their colours: the fixture draws the backdrop without its picture.
    std::string problems;
    // Problems are gathered into one string, so a failure prints them all.
    for (const layout_check::Problem& problem : layout_check::Check())
        if (problem.kind != layout_check::Problem::Kind::LowContrast) problems += problem.ToString() + "\n";
    EXPECT_EQ(problems, "");
}

TEST_F(SmallPiecesTest, MarkedObjectsHideWhenFirstShown) {
    Object* shown = Object::Create("DevButton", canvas);
    shown->AddComponent<DisableForRelease>();
    // No frame has run yet: on an active object the marker hides it as soon as it is added.
    EXPECT_FALSE(shown->activeSelf());

    Object* hidden = Object::Create("DevPanel", canvas);
    hidden->SetActive(false);
    hidden->AddComponent<DisableForRelease>();
    EXPECT_FALSE(hidden->activeSelf());
    // An inactive object is hidden again within the very call that activates it.
    hidden->SetActive(true);
    EXPECT_FALSE(hidden->activeSelf());
    Frames(1);
    EXPECT_FALSE(hidden->activeSelf());
}
