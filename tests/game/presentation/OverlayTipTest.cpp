// Overlay tips through taps on their element and the pointer dispatcher: shown and hidden in the menu
// state only, made once, on a layer of their own when asked.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Surface.h"
#include "game/battle/board/MouseManager.h"
#include "game/presentation/IconInText.h"
#include "game/presentation/OverlayTip.h"
#include "game/presentation/OverlayTipShower.h"
#include "game/presentation/PresentationTemplates.h"
#include "tests/game/presentation/DialogFixture.h"

using engine::Object;

// Joins tappable elements with a MouseManager whose state decides whether a tap on them counts.
class OverlayTipTest : public DialogTest {
protected:
    OverlayTipTest() {
        PresentationTemplates::AssignTo(*battle);
        mouse = Object::Create("MouseManager")->AddComponent<MouseManager>();
    }

    // Builds an element that shows a tip when tapped. The image gives the pointer something to
    // hit, and the offset puts the tip 220 units above the element.
    OverlayTipShower* Shower(const char* layerName = "") {
        Object* element = Object::Create("Element", canvas);
        element->transform.SetSizeDelta({200, 200});
        element->AddComponent<engine::Image>();
        auto* shower = element->AddComponent<OverlayTipShower>();
        shower->content = "Tap .i?. for help";
        shower->offset = {0, 220};
        shower->layer = layerName;
        return shower;
    }

    MouseManager* mouse = nullptr;
};

TEST_F(OverlayTipTest, TapsShowAndHideTheTipInTheMenuStateOnly) {
    OverlayTipShower* shower = Shower();
    Frames(1);
    // In the battle's states, taps on the element change nothing.
    for (MouseState* state :
         {static_cast<MouseState*>(&mouse->readyState), static_cast<MouseState*>(&mouse->drawState)}) {
        mouse->ChangeState(state, true);
        Tap(shower->gameObject());
        EXPECT_FALSE(shower->isShowing());
        // The tip is made by the first tap that counts, so a refused tap must leave no tip behind,
        // not even a hidden one.
        EXPECT_FALSE(shower->overlayTip);
    }

    mouse->ChangeState(&mouse->menuState, true);
    Tap(shower->gameObject());
    ASSERT_TRUE(shower->isShowing());
    OverlayTip* tip = shower->overlayTip.Get();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->gameObject()->parent(), shower->gameObject());
    // The shower's offset becomes the tip's anchored position under the element.
    EXPECT_EQ(tip->gameObject()->transform.anchoredPosition(), (engine::Vec2{0, 220}));
    // The help code became an icon in the text.
    EXPECT_NE(tip->text->text().find("for help"), std::string::npos);
    // The single code in the content, .i?., gives one icon, which shows that the tip's text was
    // parsed when the tip was shown.
    EXPECT_EQ(tip->text->GetComponent<IconInText>()->embeddedIcons.size(), 1u);
    EXPECT_EQ(tip->gameObject()->GetComponent<engine::Surface>(), nullptr) << "drawn with the shower";

    // A second tap hides the tip by deactivating it. The object lives on, which is why the tip
    // pointer stays good for the checks that follow.
    Tap(shower->gameObject());
    EXPECT_FALSE(shower->isShowing());
    EXPECT_FALSE(tip->gameObject()->activeSelf());
    // A later change of text shows only on a tip not made yet.
    shower->content = "Something else";
    Tap(shower->gameObject());
    EXPECT_TRUE(tip->gameObject()->activeSelf());
    EXPECT_EQ(shower->overlayTip.Get(), tip) << "the same tip again";
    EXPECT_NE(tip->text->text().find("for help"), std::string::npos);
}

TEST_F(OverlayTipTest, ATipOnALayerOfItsOwnKeepsTheDefaultOrderForZero) {
    mouse->ChangeState(&mouse->menuState);
    OverlayTipShower* shower = Shower("Dialogs");
    Frames(1);
    Tap(shower->gameObject());
    auto* surface = shower->overlayTip->GetComponent<engine::Surface>();
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->sortingLayerName(), "Dialogs");
    // The order was not set on this shower, so the surface stays at zero; the next shower shows a
    // set order being passed on.
    EXPECT_EQ(surface->sortingOrder(), 0);

    OverlayTipShower* ordered = Shower("Dialogs");
    ordered->layerOrder = 3;
    // Moved clear of the first element: that one reaches 100 units from its centre, while this one
    // covers x from 200 to 400, so the tap hits the right one.
    ordered->gameObject()->transform.SetAnchoredPosition({300, -600});
    Frames(1);
    Tap(ordered->gameObject());
    EXPECT_EQ(ordered->overlayTip->GetComponent<engine::Surface>()->sortingOrder(), 3);
}
