// The help guide through the finger's path: paging by swipes across the panel and by its arrows, the
// meta guide's dimmer entry pushed and popped in pairs, the reference squares of a diagram and of the
// link-test strip, and the guide's look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/HeadlessDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteArt.h"
#include "engine/tween/Tween.h"
#include "game/battle/board/ColorSquare.h"
#include "game/presentation/PresentationTemplates.h"
#include "game/presentation/ReferenceDiagram.h"
#include "game/presentation/ReferenceGuide.h"
#include "game/presentation/ReferenceSquare.h"
#include "tests/game/presentation/DialogFixture.h"

using engine::Object;
using engine::Vec2;

class ReferenceGuideTest : public DialogTest {
protected:
    ReferenceGuideTest() { PresentationTemplates::AssignTo(*battle); }

    ReferenceGuide* guide() const {
        return dialogs->referenceGuide ? dialogs->referenceGuide->GetComponent<ReferenceGuide>() : nullptr;
    }
    std::string page() const { return guide()->pageText->text(); }
    Object* panel() const { return dialogs->referenceGuide->FindChild("Panel"); }

    // A finger drawn across the panel by `dx` pixels, in small steps.
    void Swipe(float dx) {
        Vec2 at = ScreenCentre(panel());
        engine::Pointer::Press(at);
        Frames(1);
        for (int step = 1; step <= 10; ++step) {
            engine::Pointer::Move(at + Vec2{dx * static_cast<float>(step) / 10, 0});
            Frames(1);
        }
        engine::Pointer::Release();
        Frames(1);
    }
};

TEST_F(ReferenceGuideTest, SwipesAndArrowsTurnThePagesWithoutWrappingAround) {
    dialogs->ShowMetaReferenceGuide(0);
    Frames(2);
    EXPECT_EQ(page(), "1/4");
    EXPECT_FALSE(guide()->leftArrow->activeSelf());
    // Right on the first page: nothing.
    Swipe(400);
    EXPECT_EQ(page(), "1/4");

    for (const char* expected : {"2/4", "3/4", "4/4"}) {
        Swipe(-400);
        EXPECT_EQ(page(), expected);
    }
    EXPECT_FALSE(guide()->rightArrow->activeSelf());
    EXPECT_TRUE(guide()->leftArrow->activeSelf());
    Swipe(-400);
    EXPECT_EQ(page(), "4/4");
    // A short drag is no swipe.
    Swipe(150);
    EXPECT_EQ(page(), "4/4");

    Tap(guide()->leftArrow.Get());
    EXPECT_EQ(page(), "3/4");
    Tap(guide()->rightArrow.Get());
    EXPECT_EQ(page(), "4/4");
    // Exactly one page is shown.
    int shown = 0;
    for (int i = 0; i < guide()->pagesParent->childCount(); ++i)
        shown += guide()->pagesParent->GetChild(i)->activeSelf();
    EXPECT_EQ(shown, 1);
}

TEST_F(ReferenceGuideTest, TheMetaGuidesDimmerEntryComesAndGoesWithIt) {
    // Another dialog's entry below must survive every way of closing the guide.
    dialogs->Blur("Dialogs", nullptr, 4, 0.9f, 0);
    dialogs->ShowMetaReferenceGuide(0);
    ASSERT_EQ(dialogs->blurStack.size(), 2u);
    Frames(1);
    Tap(panel()->FindChild("Close"));
    EXPECT_FALSE(dialogs->referenceGuide);
    ASSERT_EQ(dialogs->blurStack.size(), 1u);
    EXPECT_EQ(dialogs->blurStack[0].sortingOrder, 4);

    // Hiding with no guide open pops nothing.
    dialogs->HideReferenceGuide();
    EXPECT_EQ(dialogs->blurStack.size(), 1u);

    // A second opening while one is open closes it and pushes nothing.
    dialogs->ShowMetaReferenceGuide(0);
    dialogs->ShowMetaReferenceGuide(0);
    EXPECT_FALSE(dialogs->referenceGuide);
    EXPECT_EQ(dialogs->blurStack.size(), 1u);

    // Destroyed with its parent, it still takes its entry along.
    dialogs->ShowMetaReferenceGuide(0);
    Object::Destroy(dialogs->referenceGuide.Get());
    Frames(1);
    EXPECT_EQ(dialogs->blurStack.size(), 1u);
}

TEST_F(ReferenceGuideTest, ADiagramColoursItsSquaresFromLetters) {
    ServeSprites({"emptyTest"});
    Object* row = Object::Create("Row", canvas);
    auto* diagram = row->AddComponent<ReferenceDiagram>();
    diagram->squarePrefab = PresentationTemplates::ReferenceSquare();
    for (int i = 0; i < 4; ++i) diagram->squareParents.emplace_back(Object::Create("Place", row));
    Frames(1);
    ASSERT_EQ(diagram->squares.size(), 4u);
    diagram->Init();
    EXPECT_EQ(diagram->squares.size(), 4u) << "made once";

    diagram->SetSquares("rggr", true);
    struct Expect {
        float alpha;
        int fontSize;
        bool pulsing;
    };
    const Expect expected[] = {{1, 50, true}, {0.5f, 30, false}, {0.5f, 30, false}, {1, 50, true}};
    for (int i = 0; i < 4; ++i) {
        ReferenceSquare* square = diagram->squares[i].Get();
        ColorSquare* visual = square->GetComponent<ColorSquare>();
        EXPECT_EQ(square->color, i == 0 || i == 3 ? ColorEnum::Red : ColorEnum::Green);
        EXPECT_FLOAT_EQ(visual->bgImage->color().a, expected[i].alpha) << i;
        EXPECT_EQ(visual->text->text(), std::to_string(i + 1));
        EXPECT_EQ(visual->text->fontSize(), expected[i].fontSize) << i;
        EXPECT_EQ(engine::Tweens::IsTweening(visual->bgImage->transform()), expected[i].pulsing) << i;
    }
    // Without numbers the badges go; a shorter string leaves the rest as they were.
    diagram->SetSquares("l", false);
    EXPECT_EQ(diagram->squares[0]->color, ColorEnum::Ltblue);
    EXPECT_FALSE(diagram->squares[0]->GetComponent<ColorSquare>()->textBG->gameObject()->activeSelf());
    EXPECT_EQ(diagram->squares[1]->number, 2);

    // A link-test strip: red, two hidden test squares, red.
    const ColorEnum strip[] = {ColorEnum::Red, ColorEnum::EmptyTest, ColorEnum::EmptyTest, ColorEnum::Red};
    for (int i = 0; i < 4; ++i) {
        ReferenceSquare* square = diagram->squares[i].Get();
        square->forLinkTest = true;
        square->matched = false;
        square->color = strip[i];
        square->number = i + 1;
        square->RefreshUI();
        ColorSquare* visual = square->GetComponent<ColorSquare>();
        const bool end = i == 0 || i == 3;
        EXPECT_FLOAT_EQ(visual->bgImage->color().a, end ? 1 : 0) << i;
        EXPECT_EQ(visual->text->fontSize(), end ? 50 : 30) << i;
    }
}

TEST_F(ReferenceGuideTest, TheBattleGuideShowsItsFirstPage) {
    engine::SpriteArt::InstallInto(engine::SpriteLibrary::Current());
    auto& renderer = engine::Renderer::Current();
    renderer.SetDevice(engine::HeadlessDevice::Create(1152, 2048));
    dialogs->ShowReferenceGuide(0);
    Seconds(0.6);
    if (const char* path = std::getenv("NANOLINK_GUIDE_PNG")) renderer.SaveScreenshot(path);
    EXPECT_EQ(page(), "1/5");
    // The first page's squares draw themselves from their authored fields.
    auto squares = guide()->pagesParent->GetChild(0)->GetComponentsInChildren<ReferenceSquare>();
    ASSERT_EQ(squares.size(), 4u);
    EXPECT_EQ(squares[3]->GetComponent<ColorSquare>()->text->text(), "4");
    engine::Pixmap frame = renderer.ReadFrame();
    engine::Vec2 centre = ScreenCentre(squares[0]->gameObject());
    engine::Rgba red = frame.At(static_cast<int>(centre.x), 2047 - static_cast<int>(centre.y));
    EXPECT_GT(red.r, red.g + 60);
}
