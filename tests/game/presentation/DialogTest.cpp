// Dialogs and the dialog manager through the real hit testing: button templates, answers and closing,
// noAutoDestroy, the close control, links, the dimmer stack and its tap handlers, story templates and
// objects lifted above the dimmer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/services/Browser.h"
#include "engine/render/HeadlessDevice.h"
#include "engine/render/Pixmap.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteArt.h"
#include "game/presentation/IconInText.h"
#include "game/presentation/PointerDownHandler.h"
#include "tests/game/presentation/DialogFixture.h"

using engine::Handle;
using engine::Object;

namespace {

// What the callback saw, one entry per call.
struct Answers {
    std::vector<int> clicked;
    DialogCallback Record() {
        return [this](Dialog* dialog) { clicked.push_back(dialog->buttonClicked); };
    }
};

std::vector<std::string> ButtonNames(const Dialog* dialog) {
    std::vector<std::string> names;
    for (const auto& button : dialog->buttons) names.push_back(button ? button->gameObject()->name : "none");
    return names;
}

}  // namespace

TEST_F(DialogTest, OneLabelTakesTheNormalButtonAndSeveralTheSmallOne) {
    using Names = std::vector<std::string>;
    Dialog* one = dialogs->ShowSmall("Saved.", "OK", "", false, false, nullptr, false);
    EXPECT_EQ(ButtonNames(one), (Names{"Button"}));
    EXPECT_EQ(one->buttons[0]->gameObject()->GetComponentInChildren<engine::Text>()->text(), "OK");

    Dialog* two = dialogs->ShowSmall("Swap?", {"No", "Yes"}, "", false, false, nullptr, false);
    EXPECT_EQ(ButtonNames(two), (Names{"SmallButton", "SmallButton"}));

    // Without a small template the normal one serves every button.
    dialogs->dialogSmallPrefab = engine::Template("Plain", [](Object& root) {
        engine::Template build = DialogTemplates::Small();
        build.Build(root);
        root.GetComponent<Dialog>()->smallButtonPrefab = {};
    });
    Dialog* plain = dialogs->ShowSmall("Swap?", {"No", "Yes"}, "", false, false, nullptr, false);
    EXPECT_EQ(ButtonNames(plain), (Names{"Button", "Button"}));

    // An empty label means no buttons; an empty list shows the row with none in it.
    Dialog* none = dialogs->ShowSmall("Wait", "", "", false, false, nullptr, false);
    EXPECT_FALSE(none->buttonsParent->activeSelf());
    Dialog* empty = dialogs->ShowSmall("Wait", ButtonLabels(std::vector<std::string>{}), "", false, false,
                                       nullptr, false);
    EXPECT_TRUE(empty->buttonsParent->activeSelf());
    EXPECT_TRUE(empty->buttons.empty());
}

TEST_F(DialogTest, APressedButtonAnswersAndClosesUnlessNoAutoDestroy) {
    Answers answers;
    Dialog* dialog = dialogs->ShowSmall("Pick", {"A", "B", "C"}, "", true, false, answers.Record(), false);
    Handle<Dialog> open(dialog);
    Frames(1);
    Tap(dialog->buttons[1]->gameObject());
    EXPECT_EQ(answers.clicked, (std::vector<int>{1}));
    EXPECT_FALSE(open);

    Answers kept;
    dialog = dialogs->ShowSmall("Pick", {"A", "B", "C"}, "", true, false, kept.Record(), false);
    dialog->noAutoDestroy = true;
    open = dialog;
    Frames(1);
    Tap(dialog->buttons[1]->gameObject());
    Tap(dialog->buttons[1]->gameObject());
    EXPECT_TRUE(open);
    EXPECT_EQ(kept.clicked, (std::vector<int>{1, 1}));

    // The close control always destroys, after the callback, leaving buttonClicked as it was.
    Tap(dialog->closeButton->gameObject());
    EXPECT_EQ(kept.clicked, (std::vector<int>{1, 1, 1}));
    EXPECT_FALSE(open);
}

TEST_F(DialogTest, ATapOnTheDimmerOfADialogWithACloseButtonSubmitsMinusOneAndPopsItsEntry) {
    Answers answers;
    Dialog* dialog = dialogs->ShowSmall("Quit?", "Yes", "", true, true, answers.Record(), false);
    Handle<Dialog> open(dialog);
    ASSERT_EQ(dialogs->blurStack.size(), 1u);
    EXPECT_EQ(dimmerSurface()->sortingLayerName(), "Dialogs");
    EXPECT_EQ(dimmerSurface()->sortingOrder(), 1);
    EXPECT_FLOAT_EQ(dimmerOpacity(), 0.6875f);
    Frames(1);
    // The panel takes its own taps.
    TapAt(ScreenCentre(dialog->mainParent.Get()));
    EXPECT_TRUE(answers.clicked.empty());

    TapAt(OUTSIDE_PANELS);
    EXPECT_EQ(answers.clicked, (std::vector<int>{-1}));
    EXPECT_FALSE(open);
    EXPECT_TRUE(dialogs->blurStack.empty());
    EXPECT_FALSE(dimmer()->activeSelf());
}

TEST_F(DialogTest, ADimmedDialogDestroyedWithItsParentTakesItsDimmerAlong) {
    Answers answers;
    Object* holder = Object::Create("Holder", dialogs->dialogsParent.Get());
    Dialog* dialog = dialogs->ShowSmall("Quit?", "Yes", "", true, true, answers.Record(), false);
    dialog->gameObject()->SetParent(holder, false);
    ASSERT_EQ(dialogs->blurStack.size(), 1u);
    // Not through ManualDestroy: the screen must not stay dimmed and blocking taps.
    Object::Destroy(holder);
    Frames(1);
    EXPECT_TRUE(dialogs->blurStack.empty());
    EXPECT_FALSE(dimmer()->activeSelf());
    TapAt(OUTSIDE_PANELS);
    EXPECT_TRUE(answers.clicked.empty());
}

TEST_F(DialogTest, ADimmedDialogOpeningTheNextFromItsCallbackLeavesTheNewcomersEntry) {
    Dialog* second = nullptr;
    Dialog* first = dialogs->ShowSmall(
        "Go on?", "Yes", "", false, true,
        [&](Dialog*) { second = dialogs->ShowSmall("Next", "OK", "", true, true, nullptr, false); }, false);
    Frames(1);
    Tap(first->buttons[0]->gameObject());
    ASSERT_NE(second, nullptr);
    // The first dialog's entry went, the second's stays, with its tap handler.
    ASSERT_EQ(dialogs->blurStack.size(), 1u);
    EXPECT_EQ(dialogs->blurStack[0].id, second->blurEntryId);
    EXPECT_TRUE(dimmerButton()->interactable());
    Handle<Dialog> open(second);
    TapAt(OUTSIDE_PANELS);
    EXPECT_FALSE(open);
    EXPECT_TRUE(dialogs->blurStack.empty());
}

TEST_F(DialogTest, StackedDimmersReapplyTheLowerEntryOnUnblur) {
    int lowerTaps = 0;
    dialogs->Blur(
        "AboveParticles", [&] { ++lowerTaps; }, 4, 0.9f, 0);
    dialogs->ChangeDimmerOpacity(0.3f);
    Dialog* upper = dialogs->ShowStory("Meanwhile...", true, true, nullptr);
    ASSERT_EQ(dialogs->blurStack.size(), 2u);
    EXPECT_EQ(dimmerSurface()->sortingLayerName(), "Dialogs");
    EXPECT_FLOAT_EQ(dimmerOpacity(), 0.6875f);
    Frames(1);
    // The story dimmer has no handler: taps on it are swallowed.
    TapAt(OUTSIDE_PANELS);
    EXPECT_EQ(lowerTaps, 0);
    EXPECT_FALSE(dimmerButton()->interactable());

    // Closing the story dialog pops its own entry only; the lower one is applied again, its own opacity
    // included.
    Tap(upper->closeButton->gameObject());
    ASSERT_EQ(dialogs->blurStack.size(), 1u);
    EXPECT_EQ(dimmerSurface()->sortingLayerName(), "AboveParticles");
    EXPECT_EQ(dimmerSurface()->sortingOrder(), 4);
    EXPECT_FLOAT_EQ(dimmerOpacity(), 0.9f);
    TapAt(OUTSIDE_PANELS);
    EXPECT_EQ(lowerTaps, 1);

    dialogs->Unblur();
    EXPECT_FALSE(dimmer()->activeSelf());
    EXPECT_EQ(dimmerButton()->onClick.listenerCount(), 0);
    // Popping an empty stack only hides the dimmer.
    dialogs->Unblur();
    EXPECT_TRUE(dialogs->blurStack.empty());
}

TEST_F(DialogTest, ADimmedDialogPopsItsEntryOnceHoweverItCloses) {
    Dialog* early = dialogs->ShowSmall("Hi", "OK", "", false, true, nullptr, false);
    dialogs->Blur("Dialogs", nullptr, 0, 0.5f, 0);
    // Out of turn: it removes its own entry, and the top one stays in force.
    early->UnblurEarly();
    ASSERT_EQ(dialogs->blurStack.size(), 1u);
    EXPECT_EQ(dialogs->blurStack[0].sortingOrder, 0);
    EXPECT_EQ(dimmerSurface()->sortingOrder(), 0);
    early->ManualDestroy();
    Frames(1);
    EXPECT_EQ(dialogs->blurStack.size(), 1u);

    // A link opens its page on press and closes the dialog without an answer.
    Answers answers;
    Dialog* linked =
        dialogs->ShowSmall("Read it", {"Privacy Policy", "Accept"}, "", false, true, answers.Record(), false);
    linked->AddLinkToButton(linked->buttons[0].Get(), dialogs->privacyPolicyUrl, "GDPRDialogViewPolicy");
    Handle<Dialog> open(linked);
    EXPECT_NE(linked->buttons[0]->GetComponent<PointerDownHandler>(), nullptr);
    Frames(1);
    engine::Pointer::Press(ScreenCentre(linked->buttons[0]->gameObject()));
    Frames(1);
    EXPECT_GT(std::ranges::count(engine::Browser::Current().opened(), dialogs->privacyPolicyUrl), 0);
    EXPECT_FALSE(open);
    EXPECT_TRUE(answers.clicked.empty());
    EXPECT_EQ(dialogs->blurStack.size(), 1u);
    EXPECT_EQ(recorded, (std::vector<std::string>{"GDPRDialogViewPolicy"}));
    engine::Pointer::Release();
    Frames(1);

    // An address that is not one of the game's pages is never opened.
    Dialog* foreign = dialogs->ShowSmall("Read it", {"Elsewhere", "OK"}, "", false, false, nullptr, false);
    foreign->AddLinkToButton(foreign->buttons[0].Get(), "file:///etc/passwd", "Elsewhere");
    open = foreign;
    Frames(1);
    engine::Pointer::Press(ScreenCentre(foreign->buttons[0]->gameObject()));
    Frames(1);
    engine::Pointer::Release();
    Frames(1);
    EXPECT_FALSE(engine::Log::Contains("OpenPage file:"));
    EXPECT_TRUE(engine::Log::Contains("Not opening file:///etc/passwd", engine::LogLevel::Error));
    EXPECT_TRUE(open);
    EXPECT_EQ(recorded.size(), 1u);
}

TEST_F(DialogTest, StoryTemplateSwitchesAtNineCompletedLevels) {
    struct Case {
        int completed;
        bool lessStory;
        const char* templateName;
    };
    const Case cases[] = {
        {0, false, "DialogStory"},        {8, false, "DialogStory"}, {9, false, "DialogStoryMasked"},
        {30, false, "DialogStoryMasked"}, {30, true, "DialogStory"},
    };
    for (const Case& c : cases) {
        CompleteLevels(c.completed);
        TutorialManager::LESS_STORY = c.lessStory;
        Dialog* story = dialogs->ShowStory("Once upon a time", false, true, nullptr);
        EXPECT_EQ(story->gameObject()->name, c.templateName) << c.completed;
        EXPECT_EQ(story->gameObject()->parent(), dialogs->dialogsParent.Get());
        story->ManualDestroy();
    }

    // Without a close button the text sits 20 units lower.
    float withClose =
        dialogs->ShowStory("a", false, true, nullptr)->contentText->transform().localPosition().y;
    float without =
        dialogs->ShowStory("a", false, false, nullptr)->contentText->transform().localPosition().y;
    EXPECT_FLOAT_EQ(without, withClose - 20);
}

TEST_F(DialogTest, ALiftedObjectTakesTapsThroughTheDimmer) {
    int taps = 0;
    Object* target = Object::Create("Target", canvas);
    target->transform.SetSizeDelta({200, 200});
    target->AddComponent<engine::Image>();
    target->AddComponent<engine::Button>()->onClick.AddListener([&] { ++taps; });
    dialogs->Blur("Dialogs", nullptr, 1, 0.9f, 0);
    Frames(1);
    Tap(target);
    EXPECT_EQ(taps, 0);

    dialogs->RelayerAboveBlur(target, true);
    Frames(1);
    Tap(target);
    EXPECT_EQ(taps, 1);
    // A second lift is the fatal error and changes nothing.
    EXPECT_THROW(dialogs->RelayerAboveBlur(target, true), LogError::Fatal);
    EXPECT_EQ(target->GetComponents<engine::Surface>().size(), 1u);
    EXPECT_EQ(dialogs->relayeredObjects.size(), 1u);

    dialogs->RemoveRelayeredAboveBlur();
    Frames(1);
    EXPECT_EQ(target->GetComponent<engine::Surface>(), nullptr);
    Tap(target);
    EXPECT_EQ(taps, 1);
}

TEST_F(DialogTest, ADimmedSmallDialogDrawsOverTheDimmedScreen) {
    engine::SpriteArt::InstallInto(engine::SpriteLibrary::Current());
    auto& renderer = engine::Renderer::Current();
    renderer.SetDevice(engine::HeadlessDevice::Create(1152, 2048));
    engine::Image* backdrop = Object::Create("Backdrop", canvas)->AddComponent<engine::Image>();
    backdrop->transform().SetAnchors({0, 0}, {1, 1});
    backdrop->transform().SetSizeDelta({0, 0});
    backdrop->SetSprite(engine::SpriteArt::Get("battleBackground"));
    backdrop->gameObject()->SetAsFirstSibling();

    Dialog* dialog = dialogs->ShowSmall("Link .cl. to .cl. for a .ch. repair!\\nTap .i?. for help.",
                                        {"No", "Yes"}, "", true, true, nullptr, true);
    Seconds(0.5);
    if (const char* path = std::getenv("NANOLINK_DIALOG_PNG")) renderer.SaveScreenshot(path);

    engine::Pixmap frame = renderer.ReadFrame();
    auto at = [&](engine::Vec2 p) { return frame.At(static_cast<int>(p.x), 2047 - static_cast<int>(p.y)); };
    engine::Rgba panel = at(ScreenCentre(dialog->mainParent.Get()) + engine::Vec2{0, -60});
    engine::Rgba dimmed = at(OUTSIDE_PANELS);
    // The cream panel is bright; the screen around it is dimmed to near black.
    EXPECT_GT(panel.r + panel.g + panel.b, 3 * 180);
    EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, 3 * 80);
    EXPECT_EQ(dialog->contentText->GetComponent<IconInText>()->embeddedIcons.size(), 4u);
}
