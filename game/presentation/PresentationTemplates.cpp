/*
 * Builds the presentation panels in code, as templates whose functions fill a root object with
 * children, components and click handlers. The AssignTo methods store these templates in the
 * fields of the scene templates and the movie manager. Both guides come from one builder fed by a
 * table of pages, and their diagrams instantiate the ReferenceSquare template, which takes its
 * symbol visual from the scene templates. The intro is driven by a single animation clip that
 * addresses objects and properties by name, so names given while building must match the clip's
 * paths.
 */
#include "game/presentation/PresentationTemplates.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animator/AnimatedProperties.h"
#include "engine/animator/AnimationClip.h"
#include "engine/animator/Animator.h"
#include "engine/animator/AnimatorController.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Curve.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteArt.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/board/ColorEnum.h"
#include "game/battle/board/ColorEnumHelper.h"
#include "game/presentation/DialogTemplates.h"
#include "game/presentation/IconInText.h"
#include "game/presentation/IntroMovie.h"
#include "game/presentation/MovieManager.h"
#include "game/presentation/OnOffButton.h"
#include "game/presentation/OverlayTip.h"
#include "game/presentation/PauseDialog.h"
#include "game/presentation/PracticeLinksDialog.h"
#include "game/presentation/ReferenceGuide.h"
#include "game/presentation/ReferenceSquare.h"
#include "game/presentation/SceneTemplates.h"
#include "game/presentation/SwipeListener.h"
#include "game/presentation/SymbolVisual.h"
#include "game/presentation/TemplateParts.h"

using engine::Alignment;
using engine::Color;
using engine::FontStyle;
using engine::Object;
using engine::Vec2;
using engine::Vec3;
using Parts = TemplateParts;

namespace {

constexpr Color INK = TemplateParts::INK;
constexpr Color SOFT_INK = Color::FromBytes(112, 92, 70);
constexpr Color ARROW_BLUE = Color::FromBytes(49, 137, 207);
constexpr Color NIGHT = Color::FromBytes(16, 20, 42);
constexpr Color TIP_TEXT = Color::FromBytes(250, 244, 228);

// Anchor and pivot are both in the middle, so the panel keeps its size and stays centred whatever
// the size of the root.
Object* CentredPanel(Object& root, Vec2 size) {
    Object* panel = Parts::Place(&root, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    Parts::Picture(panel, "dialogFrame");
    return panel;
}

// ---- pause dialog

void StatRow(Object* parent, const char* caption, float y, engine::Handle<engine::Text>& value) {
    // The row is 700 wide. The caption leaves 220 free on the right and so ends at 480, which is
    // where the value's inset begins, so the two meet without overlapping.
    Object* row = Parts::Place(parent, caption, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, y}, {700, 70});
    Parts::Words(Parts::Inset(row, "Caption", 0, 220, 0, 0), 40, Alignment::MiddleLeft, SOFT_INK)
        ->SetText(caption);
    // `value` refers to a field of the dialog, so this stores the text where the dialog can fill
    // in the figure later. It gets no text here.
    value = Parts::Words(Parts::Inset(row, "Value", 480, 0, 0, 0), 48, Alignment::MiddleRight, INK,
                         FontStyle::Bold);
}

// ---- help guide

// A guide page: its heading, its text and, when given, a row of squares drawn from colour letters.
struct Page {
    // Used twice: as the name of the page's object and as the title shown on it.
    const char* heading;
    const char* text;
    // One letter per square ("l", "g", "d", "r", "p"); empty: no squares.
    const char* squares;
    // When set, the squares count up from 1; otherwise each gets 0, which ReferenceSquare takes as
    // no number.
    bool numbered;
};

// The order here is the order of the pages. Letters equal to the first letter are drawn as matched
// and the others dimmed, so "rrgr" lights squares 1, 2 and 4. Every squares string must be
// non-null, because SquareRow turns it into a std::string before it tests for an empty one.
const std::vector<Page> BATTLE_PAGES = {
    {"Draw a link",
     "Drag across four squares in a row. The first and the last square must have the same colour.", "rggr",
     true},
    {"Matches count",
     "Every square that matches the first one counts. Four of a kind powers your bots the most.", "rrgr",
     true},
    {"Any shape", "A link can bend: straight lines, squares and zig-zags all count, but never diagonals.",
     "dldd", false},
    {"Power your bots",
     "Links power the nanobots of their colour. When the timer runs out, powered bots attack.", "pgpp",
     false},
    {"Guard the wall", "Badbots attack your ice wall when their countdown ends. Link hearts to repair it.",
     "", false},
};

const std::vector<Page> META_PAGES = {
    {"Crates", "Win levels to open crates: new nanobots, spare parts, donuts and medicine.", "", false},
    {"Spare parts", "Spare parts of a bot's colour and family upgrade it. Each level makes it stronger.", "",
     false},
    {"Teams", "A team holds up to five bots under a weight limit. The leader's bonus helps the whole team.",
     "lgdrp", false},
    {"Healing", "Every patient has three organs of five levels each. Heal them all to save the patient.", "",
     false},
};

void SquareRow(Object* page, const Page& content) {
    const std::string letters = content.squares;
    if (letters.empty()) return;
    constexpr float SQUARE = 150, GAP = 40;
    // The last square has no gap after it: four letters give 4 * 190 - 40 = 720.
    const float width = static_cast<float>(letters.size()) * (SQUARE + GAP) - GAP;
    Object* row = Parts::Place(page, "Squares", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -180}, {width, SQUARE});
    for (size_t i = 0; i < letters.size(); ++i) {
        Object* square = engine::Instantiate(PresentationTemplates::ReferenceSquare(), row, false);
        square->transform.SetAnchors({0, 0.5f}, {0, 0.5f});
        // Counted from the row's left edge to the middle of the square. In a row of four, square 0
        // sits at 75 and square 3 at 75 + 570 = 645, half a square short of the right edge at 720.
        square->transform.SetAnchoredPosition({SQUARE / 2 + static_cast<float>(i) * (SQUARE + GAP), 0});
        // These lines set data only. The look follows from ReferenceSquare::RefreshUI, which reads
        // the same three fields.
        auto* reference = square->GetComponent<::ReferenceSquare>();
        reference->color = ColorEnumHelper::CharToColorEnum(letters.substr(i, 1));
        reference->matched = letters[i] == letters[0];
        reference->number = content.numbered ? static_cast<int>(i) + 1 : 0;
    }
}

engine::Template Guide(const char* name, const char* title, const std::vector<Page>& pages) {
    // The table is captured by reference and the title as a bare pointer, so both must outlive the
    // template. The callers pass file-level tables and string literals, which last as long as the
    // program.
    return engine::Template(name, [title, &pages](Object& root) {
        Parts::FullScreen(root);
        auto* guide = root.AddComponent<::ReferenceGuide>();
        // The click handlers keep this handle instead of the pointer and look it up at each click,
        // so a click that arrives after the guide is gone does nothing.
        engine::Handle<::ReferenceGuide> self(guide);
        Object* panel = CentredPanel(root, {1000, 1400});
        // Drags over the panel turn its pages.
        panel->AddComponent<SwipeListener>();
        Parts::Label(panel, "Title", {0.5f, 1}, {0, -100}, {800, 100}, 64, Alignment::MiddleCenter, INK,
                     FontStyle::Bold)
            ->SetText(title);

        // Keeps 190 units free above for the title and 240 below for the arrows and the page
        // number, which leaves the pages 880 by 970 of the 1000 by 1400 panel.
        Object* pagesParent = Parts::Inset(panel, "Pages", 60, 60, 190, 240);
        for (const Page& content : pages) {
            // ReferenceGuide takes every child of this parent for a page when it counts and
            // switches them, so nothing but pages may be added to it.
            Object* page = Parts::Fill(pagesParent, content.heading);
            Parts::Label(page, "Heading", {0.5f, 1}, {0, -50}, {820, 90}, 52, Alignment::MiddleCenter,
                         ARROW_BLUE, FontStyle::Bold)
                ->SetText(content.heading);
            engine::Text* text =
                Parts::Words(Parts::Inset(page, "Text", 20, 20, 130, 360), 44, Alignment::UpperCenter, INK);
            text->SetText(content.text);
            text->gameObject()->AddComponent<IconInText>()->size = 56;
            SquareRow(page, content);
            // All pages start hidden, and ReferenceGuide::Show activates one. Until it has run,
            // ChangePage finds no active page and does nothing.
            page->SetActive(false);
        }
        guide->pagesParent = pagesParent;

        // Makes a click handler for a step of `delta` pages. The step is copied into the handler,
        // so each arrow keeps its own.
        auto turn = [self](int delta) {
            return [self, delta] {
                if (::ReferenceGuide* open = self.Get()) open->ChangePage(delta);
            };
        };
        for (int side = 0; side < 2; ++side) {
            const bool left = side == 0;
            // The arrows hang from the panel's lower corners as mirror images, their centres 130
            // units in from the side and 130 up.
            Object* arrow = Parts::Place(panel, left ? "LeftArrow" : "RightArrow", {left ? 0.0f : 1.0f, 0},
                                         {0.5f, 0.5f}, {left ? 130.0f : -130.0f, 130}, {140, 140});
            Parts::Picture(arrow, "circle", ARROW_BLUE);
            // The left arrow goes back a page, the right one on.
            Parts::PressButton(arrow)->onClick.AddListener(turn(left ? -1 : 1));
            Parts::Words(Parts::Fill(arrow, "Chevron"), 72, Alignment::MiddleCenter, Color::White(),
                         FontStyle::Bold)
                ->SetText(left ? "<" : ">");
            (left ? guide->leftArrow : guide->rightArrow) = arrow;
        }
        guide->pageText = Parts::Label(panel, "PageNumber", {0.5f, 0}, {0, 130}, {300, 80}, 48,
                                       Alignment::MiddleCenter, SOFT_INK, FontStyle::Bold);
        Parts::CloseControl(panel, [self] {
            if (::ReferenceGuide* open = self.Get()) open->Close();
        });
    });
}

// ---- intro

// The group's opacity as a field the intro's clip can animate.
void AnimatableAlpha(Object* object, float start) {
    // The property name must stay the one FadeTrack uses, or the clip would not reach the group.
    // The start value counts until the clip first writes the property; the intro passes 0, so its
    // stages begin hidden.
    auto* group = object->AddComponent<engine::Group>();
    group->SetAlpha(start);
    engine::AnimatedProperties::On(*object).Add<float>(
        "Group/alpha", *group, [group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); });
}

// A stage of the intro: its caption fades in, holds and fades out between `from` and `to` seconds.
void FadeTrack(engine::AnimationClip& clip, const std::string& path, float from, float to) {
    // Each fade takes 0.6 seconds, so a stage must last at least 1.2 for its keys to stay in
    // order. From 2.4 to 4.6 the opacity is 0 up to 2.4, 1 between 3.0 and 4.0, and 0 again at
    // 4.6. The key at time 0 keeps the stage hidden before its turn.
    clip.AddTrack(path, "Group/alpha",
                  engine::Curve<float>{{0, 0}, {from, 0}, {from + 0.6f, 1}, {to - 0.6f, 1}, {to, 0}});
}

// Paired by index with the species below to form portrait ids, the first being
// "1_CC_retrobot_ltblue". The intro's team loop reads entries 0 to 4 of both arrays, so neither
// may become shorter than five.
const char* const BOT_COLOURS[] = {"ltblue", "green", "dkblue", "red", "purple"};
const char* const BOT_SPECIES[] = {"retrobot", "wingspanner", "decimator", "gremillion", "sentinel"};

}  // namespace

engine::Template PresentationTemplates::PauseDialog(SettingsMaker settingsMaker) {
    return engine::Template("PauseDialog", [settingsMaker](Object& root) {
        Parts::FullScreen(root);
        auto* dialog = root.AddComponent<::PauseDialog>();
        engine::Handle<::PauseDialog> self(dialog);
        Object* panel = CentredPanel(root, {900, 1500});
        // Taps on the panel stay on it; only the dimmer around it resumes.
        Parts::Label(panel, "Paused", {0.5f, 1}, {0, -100}, {700, 100}, 72, Alignment::MiddleCenter, INK,
                     FontStyle::Bold)
            ->SetText("PAUSED");
        // Left without text here; the dialog keeps the handle through which the name can be set.
        dialog->levelName = Parts::Label(panel, "LevelName", {0.5f, 1}, {0, -190}, {700, 70}, 48,
                                         Alignment::MiddleCenter, SOFT_INK);

        Object* stats = Parts::Place(panel, "Statistics", {0.5f, 1}, {0.5f, 1}, {0, -250}, {760, 260});
        // The rows are 70 high and 80 apart, which leaves 10 units between them. Together they
        // span 115 above to 115 below the middle, inside the area's height of 260.
        StatRow(stats, "Average bonus", 80, dialog->bonusText);
        StatRow(stats, "Lowest wall health", 0, dialog->wallHealthText);
        StatRow(stats, "Turns taken", -80, dialog->turnCountText);

        Object* settings = Parts::Place(panel, "Settings", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -20}, {760, 400});
        if (settingsMaker) settingsMaker(*settings);

        // Wraps a member function of the dialog as a click handler, so the three buttons share one
        // check that the dialog still exists.
        auto call = [self](void (::PauseDialog::*action)()) {
            return [self, action] {
                if (::PauseDialog* open = self.Get()) (open->*action)();
            };
        };
        Parts::ActionButton(panel, "Help", {0.5f, 0}, {-170, 310}, call(&::PauseDialog::Help));
        Parts::ActionButton(panel, "Quit", {0.5f, 0}, {170, 310}, call(&::PauseDialog::Quit));
        Parts::ActionButton(panel, "Resume", {0.5f, 0}, {0, 160}, call(&::PauseDialog::Close));
    });
}

// Differs from the meta guide only in its name, its title and its table of pages.
engine::Template PresentationTemplates::ReferenceGuide() {
    return Guide("ReferenceGuide", "HOW TO PLAY", BATTLE_PAGES);
}

engine::Template PresentationTemplates::MetaReferenceGuide() {
    return Guide("MetaReferenceGuide", "HELP", META_PAGES);
}

engine::Template PresentationTemplates::ReferenceSquare() {
    return engine::Template("ReferenceSquare", [](Object& root) {
        root.transform.SetSizeDelta({150, 150});
        // The board's own symbol visual, which the battle engine makes.
        SceneTemplates* scene = SceneTemplates::Find();
        // Without scene templates the square is still built, but it has no symbol visual, so
        // RefreshUI and ShowNumber find no image or text to change.
        SymbolVisual* visual = scene ? scene->AddSymbolVisual(root) : nullptr;
        // Made without a picture; RefreshUI puts in the sprite that belongs to the square's
        // colour.
        engine::Image* symbol = Parts::Picture(Parts::Fill(&root, "Symbol"), nullptr);
        // The images of the square take no pointer events, so a drag that crosses a diagram can
        // reach the guide panel behind it and turn the page.
        symbol->SetRaycastTarget(false);
        engine::Image* lit = Parts::Picture(Parts::Fill(&root, "Lit"), nullptr);
        lit->SetAlpha(0);
        lit->SetRaycastTarget(false);
        Object* badge = Parts::Place(&root, "Badge", {1, 0}, {0.5f, 0.5f}, {-12, 12}, {64, 64});
        engine::Image* badgeImage = Parts::Picture(badge, "circle", Color::FromBytes(16, 20, 36));
        badgeImage->SetRaycastTarget(false);
        engine::Text* number = Parts::Words(Parts::Fill(badge, "Number"), 30, Alignment::MiddleCenter,
                                            Color::White(), FontStyle::Bold);
        if (visual) visual->SetParts(symbol, lit, badgeImage, number);
        // Stays hidden until ShowNumber activates it, which RefreshUI asks for only when the
        // number is above 0.
        badge->SetActive(false);
        // Has to sit on the same object as the symbol visual, because it finds the visual with
        // GetComponent.
        root.AddComponent<::ReferenceSquare>();
    });
}

engine::Template PresentationTemplates::OverlayTip() {
    return engine::Template("OverlayTip", [](Object& root) {
        root.transform.SetSizeDelta({460, 170});
        // The panel picture takes no pointer events, so the tip's background does not block
        // touches meant for what it covers.
        Parts::Picture(&root, "panel")->SetRaycastTarget(false);
        auto* tip = root.AddComponent<::OverlayTip>();
        tip->text =
            Parts::Words(Parts::Inset(&root, "Text", 24, 24, 20, 20), 36, Alignment::MiddleCenter, TIP_TEXT);
        tip->text->gameObject()->AddComponent<IconInText>()->size = 44;
    });
}

engine::Template PresentationTemplates::PracticeLinksDialog() {
    return engine::Template("PracticeLinksDialog", [](Object& root) {
        // Hung from its top edge: the lesson moves it up as it grows, so its bottom stays over the board
        // and each new row of examples shows under the last.
        root.transform.SetPivot({0.5f, 1});
        root.transform.SetSizeDelta({768, 849});
        Parts::Picture(&root, "dialogFrame");
        auto* dialog = root.AddComponent<::PracticeLinksDialog>();
        dialog->titleText = Parts::Label(&root, "Title", {0.5f, 1}, {0, -70}, {720, 80}, 44,
                                         Alignment::MiddleCenter, INK, FontStyle::Bold);
        struct Shape {
            const char* name;
            // Refers to the dialog's own field, which receives the finished row at the end of the
            // loop below.
            engine::Handle<Object>& field;
            // Where the row of examples sits under the top edge, and its height.
            float top;
            float height;
            // Each example's squares, in cells from its lower left, and its symbol.
            std::vector<std::vector<Vec2>> examples;
            const char* symbol;
        };
        // A straight link; a square; an L and a zig-zag. Cells of 56 units.
        Shape shapes[] = {
            {"Lines", dialog->lines, 130, 160, {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}}, "red"},
            {"Squares", dialog->squares, 330, 190, {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}, "green"},
            {"Zigs",
             dialog->zigs,
             560,
             250,
             {{{0, 0}, {1, 0}, {1, 1}, {1, 2}}, {{0, 0}, {0, 1}, {1, 1}, {1, 2}}},
             "purple"},
        };
        constexpr float CELL = 56;
        // The rows span 130 to 290, 330 to 520 and 560 to 810 below the top edge, so they stay
        // clear of one another and inside the panel's height of 849. A change to one top or height
        // has to keep this so.
        for (Shape& shape : shapes) {
            Object* row =
                Parts::Place(&root, shape.name, {0.5f, 1}, {0.5f, 1}, {0, -shape.top}, {700, shape.height});
            // Every example gets an equal share of the row's width and is centred in it: a single
            // example at 350, a pair at 175 and 525.
            const float gap = 700.0f / static_cast<float>(shape.examples.size());
            for (size_t e = 0; e < shape.examples.size(); ++e) {
                // Measures the example's bounding box from cell (0, 0), so its cells must start
                // there. The L reaches x = 1 and y = 2, which gives 2 * 56 = 112 by 3 * 56 = 168.
                float width = 0, height = 0;
                for (Vec2 cell : shape.examples[e]) {
                    width = std::max(width, (cell.x + 1) * CELL);
                    height = std::max(height, (cell.y + 1) * CELL);
                }
                // The lower-left corner that centres the box in its share. For the L this is x =
                // 175 - 56 = 119 and y = (250 - 168) / 2 = 41.
                const Vec2 origin{gap * (static_cast<float>(e) + 0.5f) - width / 2,
                                  (shape.height - height) / 2};
                for (Vec2 cell : shape.examples[e]) {
                    // With anchor and pivot at the lower left, a cell's coordinates times the cell
                    // size are its offset from the origin. The squares are 52 wide in cells of 56,
                    // which leaves 4 units between neighbours.
                    Object* square = Parts::Place(row, "Square", {0, 0}, {0, 0}, origin + cell * CELL,
                                                  {CELL - 4, CELL - 4});
                    Parts::Picture(square, shape.symbol)->SetRaycastTarget(false);
                }
            }
            shape.field = row;
        }
    });
}

engine::Template PresentationTemplates::IntroMovie() {
    return engine::Template("IntroMovie", [](Object& root) {
        Parts::FullScreen(root);
        // Its own track, which the playlist holds too: starting the music moves the playlist on to it.
        root.AddComponent<::IntroMovie>()->musicClip = engine::SoundBank::Get(INTRO_MUSIC);
        // Made before the stages so that it lies behind them; it is an opaque colour over the
        // whole screen.
        Parts::Picture(Parts::Fill(&root, "Night"), "white", NIGHT);
        Parts::Picture(Parts::Fill(&root, "Backdrop"), "menuBackground", Color(1, 1, 1, 0.35f));

        // Stage 1: the title.
        Object* title = Parts::Place(&root, "Title", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 200}, {1000, 400});
        AnimatableAlpha(title, 0);
        // The name takes the upper 240 of the title's 400 units and the tagline starts at 260, so
        // 20 units stay free between them.
        Parts::Words(Parts::Inset(title, "Name", 0, 0, 0, 160), 150, Alignment::MiddleCenter, Color::White(),
                     FontStyle::Bold)
            ->SetText("nanolink");
        Parts::Words(Parts::Inset(title, "Tagline", 0, 0, 260, 0), 52, Alignment::MiddleCenter, TIP_TEXT)
            ->SetText("A tiny team. A big rescue.");

        // Stage 2: the patient.
        Object* patient = Parts::Place(&root, "Patient", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 120}, {1000, 1100});
        AnimatableAlpha(patient, 0);
        Parts::Picture(Parts::Place(patient, "Body", {0.5f, 1}, {0.5f, 1}, {0, 0}, {640, 800}), "body_girl");
        // The body picture is 800 high from the top, so the caption starts 40 units below it.
        Parts::Words(Parts::Inset(patient, "Caption", 0, 0, 840, 0), 56, Alignment::MiddleCenter,
                     Color::White())
            ->SetText("Somebody is very sick...");

        // Stage 3: the nanobots, in a row, each popping in.
        Object* team = Parts::Place(&root, "Team", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 80}, {1100, 700});
        AnimatableAlpha(team, 0);
        for (int i = 0; i < 5; ++i) {
            std::string id = std::string("1_CC_") + BOT_SPECIES[i] + "_" + BOT_COLOURS[i];
            // Subtracting 2 centres the five bots: their x runs -420, -210, 0, 210, 420, and
            // portraits 200 wide stay 10 units apart.
            Object* bot = Parts::Place(team, ("Bot" + std::to_string(i)).c_str(), {0.5f, 1}, {0.5f, 0.5f},
                                       {static_cast<float>(i - 2) * 210, -180}, {200, 200});
            Parts::Picture(bot, nullptr)->SetSprite(engine::SpriteArt::Portrait(id));
        }
        Parts::Words(Parts::Inset(team, "Caption", 0, 0, 380, 0), 56, Alignment::MiddleCenter, Color::White())
            ->SetText("...so we sent in the nanobots!");

        // Stage 4: what the player does.
        Object* link = Parts::Place(&root, "Link", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 80}, {1000, 700});
        AnimatableAlpha(link, 0);
        for (int i = 0; i < 4; ++i) {
            // Red, green, green, red: the ends match and the middle may differ, the same rule that
            // the first battle page explains.
            const char* symbol = i == 0 || i == 3 ? "red" : "green";
            // Subtracting 285 centres the four symbols at -285, -95, 95 and 285, with 20 units
            // between pictures 170 wide.
            Parts::Picture(Parts::Place(link, "Symbol", {0.5f, 1}, {0.5f, 0.5f},
                                        {static_cast<float>(i) * 190 - 285, -160}, {170, 170}),
                           symbol);
        }
        Parts::Words(Parts::Inset(link, "Caption", 0, 0, 360, 0), 56, Alignment::MiddleCenter, Color::White())
            ->SetText("Link four symbols to power them.");

        auto clip = std::make_shared<engine::AnimationClip>("Intro", INTRO_LENGTH);
        // The stages run back to back: each begins at the second the one before it ends, when both
        // are at opacity 0, so two captions never show together. The path is the name of a direct
        // child of the root.
        FadeTrack(*clip, "Title", 0.2f, 2.4f);
        FadeTrack(*clip, "Patient", 2.4f, 4.6f);
        // The team is fully visible at 5.2 seconds but lands at 5.4, so the end of its rise is
        // seen at full opacity.
        FadeTrack(*clip, "Team", 4.6f, 6.8f);
        FadeTrack(*clip, "Link", 6.8f, 8.8f);
        // The team hops in from below.
        clip->AddTrack("Team", "transform/anchoredPosition",
                       engine::Curve<Vec3>{{0, {0, -200, 0}}, {4.6f, {0, -200, 0}}, {5.4f, {0, 80, 0}}});
        // Events go out by name, so these strings must match what their receiver answers to.
        clip->AddEvent(0.1f, "StartMusic");
        // Set at the very end of the clip. The last stage has faded out by 8.8 seconds, so the end
        // is reported on an empty backdrop; stages added later need a greater INTRO_LENGTH.
        clip->AddEvent(INTRO_LENGTH, "OnComplete");
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddState("Intro", clip);
        // Attached last, when all the objects and opacity properties that the tracks name have
        // been made.
        root.AddComponent<engine::Animator>()->SetController(controller);
    });
}

// The settings maker concerns the pause dialog alone. The ReferenceSquare template is not assigned
// here, since SquareRow asks for it directly.
void PresentationTemplates::AssignTo(SceneTemplates& battle, SettingsMaker settings) {
    battle.pauseDialogPrefab = PauseDialog(settings);
    battle.referenceGuidePrefab = ReferenceGuide();
    battle.metaReferenceGuidePrefab = MetaReferenceGuide();
    battle.overlayTipPrefab = OverlayTip();
    battle.practiceLinksDialogPrefab = PracticeLinksDialog();
}

void PresentationTemplates::AssignTo(MovieManager& movies) {
    movies.introMoviePrefab = IntroMovie();
}
