// The layout check on a small screen: a dark backdrop, a button with its label and a caption, each case
// spoiling it in one way the player would see.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/particles/ParticleRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/LayoutCheck.h"

namespace {

using Color = engine::Color;
using Kind = layout_check::Problem::Kind;

class LayoutCheckTest : public RenderTest {
public:
    using RenderTest::MakeImage;
    using RenderTest::MakeRect;
    using RenderTest::MakeSurface;
    LayoutCheckTest() {
        engine().GetService<engine::UiSystem>().SetScreenSize({kSize, kSize});
        surface = MakeSurface("screen");
        surface->gameObject()->AddComponent<engine::Raycaster>();
        MakeImage(surface->gameObject(), "backdrop", {0, 0}, {kSize, kSize}, "white",
                  Color(0.05f, 0.08f, 0.25f, 1))
            ->SetRaycastTarget(false);
        engine::Image* face = MakeImage(surface->gameObject(), "button", {0, -100}, {200, 80}, "white",
                                        Color(0.2f, 0.5f, 0.9f, 1));
        button = face->gameObject()->AddComponent<engine::Button>();
        label = MakeText(button->gameObject(), "label", {0, 0}, {180, 60}, "Play");
        label->SetColor(Color(0, 0, 0, 1));
        caption = MakeText(surface->gameObject(), "caption", {0, 100}, {360, 60}, "Choose a nanobot:");
    }

    engine::Text* MakeText(engine::Object* parent, const std::string& name, engine::Vec2 offset,
                           engine::Vec2 size, const std::string& words) {
        auto* text = MakeRect(parent, name, offset, size)->AddComponent<engine::Text>();
        text->SetText(words);
        text->SetFontSize(32);
        text->SetAlignment(engine::Alignment::MiddleCenter);
        text->SetColor(Color::White());
        text->SetRaycastTarget(false);
        return text;
    }
    void Sparks(engine::Vec2 at, float size) {
        engine::Object* sparks = engine::Object::Create("sparks");
        sparks->transform.SetPosition({at.x, at.y, 0});
        auto* system = sparks->AddComponent<engine::ParticleSystem>();
        system->main.startSpeed = engine::MinMaxCurve(0);
        system->main.startSize = engine::MinMaxCurve(size);
        system->main.startLifetime = engine::MinMaxCurve(10);
        system->emission.SetBursts({engine::Burst(0, 1)});
        auto* look = sparks->AddComponent<engine::ParticleRenderer>();
        look->spriteKey = "white";
        look->sortingLayerName = "Dialogs";
    }
    std::vector<layout_check::Problem> Problems(const layout_check::Options& options = {}) {
        Frames(2);
        return layout_check::Check(options);
    }
    static std::string Listed(const std::vector<layout_check::Problem>& problems) {
        std::string all;
        for (const auto& problem : problems) all += problem.ToString() + "\n";
        return all;
    }

    engine::Surface* surface = nullptr;
    engine::Button* button = nullptr;
    engine::Text* label = nullptr;
    engine::Text* caption = nullptr;
};

TEST_F(LayoutCheckTest, ACleanScreenHasNoProblems) {
    const auto problems = Problems();
    EXPECT_TRUE(problems.empty()) << Listed(problems);
}

struct Case {
    const char* fault;
    std::function<void(LayoutCheckTest&, layout_check::Options&)> spoil;
    Kind kind;
    const char* where;
};

const std::vector<Case> CASES = {
    {"a caption longer than its box",
     [](LayoutCheckTest& t, auto&) {
         t.caption->SetText("Choose a nanobot that bends time to win extra turns");
     },
     Kind::CutText, "caption"},
    {"a label running past its box unwrapped",
     [](LayoutCheckTest& t, auto&) {
         t.label->SetHorizontalOverflow(engine::Text::HorizontalOverflow::Overflow);
         t.label->SetText("Play this level");
     },
     Kind::CutText, "label"},
    {"a button past the screen's right edge",
     [](LayoutCheckTest& t, auto&) {
         t.button->gameObject()->transform.SetAnchoredPosition({150, -100});
     },
     Kind::OffScreen, "button"},
    {"a panel past the screen's top",
     [](LayoutCheckTest& t, layout_check::Options& options) {
         engine::Object* panel =
             t.MakeImage(t.surface->gameObject(), "bubble", {0, 180}, {200, 100}, "white")->gameObject();
         t.MakeText(panel, "words", {0, -20}, {180, 40}, "Hi")->SetColor(Color(0, 0, 0, 1));
         options.panels.push_back(panel);
     },
     Kind::OffScreen, "bubble"},
    {"a ring that takes taps over the button's middle",
     [](LayoutCheckTest& t, auto&) {
         t.MakeImage(t.surface->gameObject(), "ring", {-60, -100}, {140, 140}, "white",
                     Color(1, 1, 1, 0.01f));
     },
     Kind::CoveredButton, "ring, which takes the tap"},
    {"a picture over the button's middle",
     [](LayoutCheckTest& t, auto&) {
         t.MakeImage(t.surface->gameObject(), "cards", {0, -140}, {300, 120}, "white")
             ->SetRaycastTarget(false);
     },
     Kind::CoveredButton, "hidden under screen/cards"},
    {"sparkles from beside the button over its middle",
     [](LayoutCheckTest& t, auto&) {
         t.Sparks({200, 170}, 150);
     },
     Kind::CoveredButton, "particles of sparks"},
    {"cards over the lower half of the caption",
     [](LayoutCheckTest& t, auto&) {
         t.MakeText(t.surface->gameObject(), "card", {0, 85}, {360, 60}, "Sentinel");
     },
     Kind::TextOverText, "card \"Sentinel\" is drawn over screen/caption"},
    {"the same words over the caption, further than a shadow lies",
     [](LayoutCheckTest& t, auto&) {
         t.MakeText(t.surface->gameObject(), "again", {40, 90}, {360, 60}, "Choose a nanobot:");
     },
     Kind::TextOverText, "again \"Choose a nanobot:\" is drawn over screen/caption"},
    {"a dark brown title on dark blue",
     [](LayoutCheckTest& t, auto&) { t.caption->SetColor(Color(0.3f, 0.18f, 0.1f, 1)); }, Kind::LowContrast,
     "caption"},
};

class LayoutCheckCaseTest : public LayoutCheckTest, public testing::WithParamInterface<Case> {};

TEST_P(LayoutCheckCaseTest, EachKindOfProblemIsFoundOnTheScreenThatShowsIt) {
    SCOPED_TRACE(GetParam().fault);
    layout_check::Options options;
    GetParam().spoil(*this, options);
    const auto problems = Problems(options);
    ASSERT_FALSE(problems.empty()) << "nothing found";
    EXPECT_EQ(problems.front().kind, GetParam().kind) << Listed(problems);
    EXPECT_NE(problems.front().what.find(GetParam().where), std::string::npos) << Listed(problems);
}

INSTANTIATE_TEST_SUITE_P(Faults, LayoutCheckCaseTest, testing::ValuesIn(CASES));

TEST_F(LayoutCheckTest, WhatLiesUnderADimmerAndPicturesThatTakeNoTapsInABattleAreLeftAlone) {
    // A battle's banner across the button takes no taps.
    MakeImage(surface->gameObject(), "banner", {0, -100}, {400, 60}, "white")->SetRaycastTarget(false);
    layout_check::Options battle;
    battle.untappableMayCover = true;
    auto problems = Problems(battle);
    EXPECT_TRUE(problems.empty()) << Listed(problems);
    EXPECT_FALSE(Problems().empty()) << "elsewhere the banner hides the button";
    // A dimmer over the whole screen, and a dialog above it: the screen below is not the player's now.
    engine::Surface* dialogs = MakeSurface("dialogs", "Dialogs");
    dialogs->gameObject()->AddComponent<engine::Raycaster>();
    MakeImage(dialogs->gameObject(), "dimmer", {0, 0}, {kSize, kSize}, "white", Color(0, 0, 0, 0.6f));
    problems = Problems();
    EXPECT_TRUE(problems.empty()) << Listed(problems);
}

// A dialog that dims nothing, with a clear catcher over the whole screen that answers any tap beside
// it: its panel covers the button under it by design, while its own buttons are judged as any other.
TEST_F(LayoutCheckTest, AModalDialogsCatcherLeavesTheButtonsUnderItAloneAndItsOwnAreJudged) {
    engine::Surface* dialogs = MakeSurface("dialogs", "Dialogs");
    dialogs->gameObject()->AddComponent<engine::Raycaster>();
    MakeImage(dialogs->gameObject(), "catcher", {0, 0}, {kSize, kSize}, "white", Color::Clear())
        ->gameObject()
        ->AddComponent<engine::Button>();
    engine::Object* panel =
        MakeImage(dialogs->gameObject(), "panel", {0, -80}, {300, 160}, "white")->gameObject();
    engine::Object* cancel =
        MakeImage(panel, "cancel", {0, -20}, {160, 60}, "white", Color(0.2f, 0.5f, 0.9f, 1))->gameObject();
    cancel->AddComponent<engine::Button>();
    layout_check::Options options;
    options.panels.push_back(panel);
    auto problems = Problems(options);
    EXPECT_TRUE(problems.empty()) << Listed(problems);
    // A ring that takes the tap over the dialog's own button.
    MakeImage(dialogs->gameObject(), "ring", {0, -100}, {80, 80}, "white", Color(1, 1, 1, 0.01f));
    problems = Problems(options);
    ASSERT_FALSE(problems.empty()) << "the dialog's button is judged";
    EXPECT_EQ(problems.front().kind, Kind::CoveredButton) << Listed(problems);
    EXPECT_NE(problems.front().what.find("cancel"), std::string::npos) << Listed(problems);
}

// A switch the game hides by parking it far off the screen is not shown, so not past the edge; one that
// shows in part is.
TEST_F(LayoutCheckTest, WhatLiesWhollyOffTheScreenIsParkedNotShown) {
    button->gameObject()->transform.SetAnchoredPosition({-99999, -99999});
    engine::Object* panel =
        MakeImage(surface->gameObject(), "bubble", {99999, 0}, {200, 100}, "white")->gameObject();
    layout_check::Options options;
    options.panels.push_back(panel);
    auto problems = Problems(options);
    EXPECT_TRUE(problems.empty()) << Listed(problems);
    button->gameObject()->transform.SetAnchoredPosition({-150, -100});
    problems = Problems(options);
    ASSERT_FALSE(problems.empty()) << "the button at the edge is found";
    EXPECT_EQ(problems.front().kind, Kind::OffScreen) << Listed(problems);
}

// A shadow of the same words a little below and beside a text sets it off; it is not a text over text,
// and its own dark colour is not read against the backdrop.
TEST_F(LayoutCheckTest, ATextsShadowUnderItIsPartOfIt) {
    engine::Text* shadow = MakeText(surface->gameObject(), "shadow", {3, 97}, {360, 60}, "Choose a nanobot:");
    shadow->gameObject()->SetSiblingIndex(caption->gameObject()->GetSiblingIndex());
    shadow->SetColor(Color(0.06f, 0.07f, 0.14f, 0.8f));
    const auto problems = Problems();
    EXPECT_TRUE(problems.empty()) << Listed(problems);
}

// A panel's caption whose box is wider than its words: the box may reach past the edge, the words not.
TEST_F(LayoutCheckTest, APanelsTextIsJudgedByItsWordsNotItsBox) {
    engine::Object* arrow =
        MakeImage(surface->gameObject(), "arrow", {150, 0}, {60, 60}, "white", Color(1, 0.8f, 0, 1))
            ->gameObject();
    engine::Text* words = MakeText(arrow, "words", {-40, 60}, {400, 40}, "Tap");
    layout_check::Options options;
    options.panels.push_back(arrow);
    auto problems = Problems(options);
    EXPECT_TRUE(problems.empty()) << Listed(problems);
    words->SetAlignment(engine::Alignment::MiddleRight);
    problems = Problems(options);
    ASSERT_FALSE(problems.empty()) << "the words past the edge are found";
    EXPECT_EQ(problems.front().kind, Kind::OffScreen) << Listed(problems);
}

// A walk that lays frames out undrawn still has its texts judged against what is behind them now: the
// caption moved from a light panel onto the dark backdrop reads well, though the last drawn frame had
// it on the panel.
TEST_F(LayoutCheckTest, TextsAreJudgedOnTheFrameAsItStandsAfterFramesLaidOutUndrawn) {
    engine::Image* panel = MakeImage(surface->gameObject(), "panel", {0, 100}, {380, 80}, "white",
                                     Color(0.95f, 0.95f, 0.95f, 1));
    panel->SetRaycastTarget(false);
    panel->gameObject()->SetSiblingIndex(1);
    caption->SetColor(Color(0.1f, 0.1f, 0.1f, 1));
    EXPECT_EQ(Listed(Problems()), "");
    engine::Renderer::Current().drawing = false;
    panel->gameObject()->SetActive(false);
    caption->SetColor(Color::White());
    Frames(2);
    EXPECT_EQ(Listed(layout_check::Check()), "");
    engine::Renderer::Current().drawing = true;
}

TEST(ContrastRatioTest, RunsFromOneForEqualColoursToTwentyOneForBlackOnWhite) {
    EXPECT_NEAR(layout_check::ContrastRatio(0.2f, 0.3f, 0.4f, 0.2f, 0.3f, 0.4f), 1, 1e-4);
    EXPECT_NEAR(layout_check::ContrastRatio(0, 0, 0, 1, 1, 1), 21, 1e-3);
    EXPECT_NEAR(layout_check::ContrastRatio(1, 1, 1, 0.4663f, 0.4663f, 0.4663f), 4.5f, 0.05f);
}

}  // namespace
