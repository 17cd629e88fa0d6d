/*
 * Builds the menus' small widgets in code. Each factory returns a template around a build function
 * that sizes the root, adds the widget's component and stores the pictures and texts that
 * component needs in its fields, so it need not search for them by name. The factories do not call
 * one another; AssignTo hands two of them to the battle engine, together with the badge from
 * MenuTemplates. Several factories share their name with a component class, so the class is
 * written with a leading :: to reach it.
 */
#include "game/menus/MenuWidgetTemplates.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/board/GameEngine.h"
#include "game/menus/CurrencyDropDown.h"
#include "game/menus/FinalCelebrationView.h"
#include "game/menus/HeroEntry.h"
#include "game/menus/LevelUpView.h"
#include "game/menus/MenuTemplates.h"
#include "game/menus/RewardTemplates.h"
#include "game/menus/SparePart.h"
#include "game/menus/StarEntry.h"
#include "game/menus/TopBar.h"
#include "game/presentation/IconInText.h"
#include "game/presentation/TemplateParts.h"

using engine::Alignment;
using engine::Color;
using engine::FontStyle;
using engine::Object;
using engine::Vec2;
using Parts = TemplateParts;

namespace {

constexpr Color INK = TemplateParts::INK;
constexpr Color GOLD = Color::FromBytes(255, 200, 60);
// Drawn at 0.8 opacity behind the level-up panel, so the screen beneath stays faintly visible.
constexpr Color NIGHT = Color::FromBytes(16, 20, 42);
constexpr Color BAR = Color::FromBytes(40, 52, 96);

}  // namespace

engine::Template MenuWidgetTemplates::SparePart() {
    return engine::Template("SparePart", [](Object& root) {
        root.transform.SetSizeDelta({100, 100});
        auto* part = root.AddComponent<::SparePart>();
        // Holds pointers to the component's own handles in the same order as the names, so the
        // loop stores Layer1 in image1, Layer2 in image2 and Layer3 in image3. Both arrays and the
        // loop's bound must change together.
        engine::Handle<engine::Image>* layers[] = {&part->image1, &part->image2, &part->image3};
        const char* names[] = {"Layer1", "Layer2", "Layer3"};
        for (int i = 0; i < 3; ++i) *layers[i] = Parts::Picture(Parts::Fill(&root, names[i]), nullptr);
        Parts::OnTap(&root, part, &::SparePart::HandleClick);
    });
}

engine::Template MenuWidgetTemplates::CurrencyDropDown() {
    return engine::Template("CurrencyDropDown", [](Object& root) {
        // Anchor and pivot share the top-right corner, so the tab's position counts from that
        // corner and its 260 by 130 area extends left and down from it.
        root.transform.SetAnchors({1, 1}, {1, 1});
        root.transform.SetPivot({1, 1});
        root.transform.SetSizeDelta({260, 130});
        // Neither the panel nor the icon takes touches, so the tab's pictures do not block what
        // lies under them.
        Parts::Picture(&root, "panel")->SetRaycastTarget(false);
        auto* tab = root.AddComponent<::CurrencyDropDown>();
        // The icon's centre is 195 left of the right edge of a 260-wide tab, that is 65 from the
        // left edge, and 65 down is half of the 130 height. A 100-unit icon so keeps a margin of
        // 15 at the left, top and bottom.
        Object* icon = Parts::Place(&root, "Icon", {1, 1}, {0.5f, 0.5f}, {-195, -65}, {100, 100});
        tab->icon = Parts::Picture(icon, "donut");
        tab->icon->SetRaycastTarget(false);
        tab->quanitity = Parts::Label(&root, "Quantity", {1, 1}, {-80, -65}, {130, 90}, 52,
                                      Alignment::MiddleCenter, Color::White(), FontStyle::Bold);
    });
}

engine::Template MenuWidgetTemplates::StarRow(const char* keySuffix) {
    // The lambda copies the pointer, not the characters, so keySuffix must outlive the template. A
    // string literal does.
    return engine::Template("StarEntry", [keySuffix](Object& root) {
        // Compared as text, because equal literals from different places may have different
        // addresses.
        const bool endLevel = std::string(keySuffix) == StarEntry::END_LEVEL_SUFFIX;
        root.transform.SetSizeDelta({900, endLevel ? 190.0f : 110.0f});
        root.AddComponent<engine::Group>();
        auto* row = root.AddComponent<StarEntry>();
        row->keySuffix = keySuffix;
        // The star takes the first 110 units and the text column begins at 140, which leaves a gap
        // of 30.
        Object* star = Parts::Place(&root, "Star", {0, 1}, {0, 1}, {0, 0}, {110, 110});
        row->starImage = Parts::Picture(star, "emptyStar");
        row->starImage->SetRaycastTarget(false);
        // The texts stand in a column right of the star, hung from its top.
        Object* column = Parts::Inset(&root, "Texts", 140, 0, 0, 0);
        Object* description = Parts::Place(column, "Description", {0.5f, 1}, {0.5f, 1}, {0, -8}, {760, 90});
        row->descriptionText =
            Parts::Words(description, 40, endLevel ? Alignment::UpperLeft : Alignment::MiddleLeft, INK);
        description->AddComponent<IconInText>();
        // A row with another suffix ends here: its description keeps the fixed height of 90 and
        // actualScoreText stays unset, so code that writes the score must allow for that.
        if (!endLevel) return;
        // The fitter sets the height from the wrapped text, so 90 is only a starting value. With
        // the pivot at the top edge, a longer text grows downward and its first line stays in
        // place.
        description->AddComponent<engine::ContentSizeFitter>()->verticalFit =
            engine::ContentSizeFitter::Fit::PreferredSize;
        Object* score = Parts::Place(column, "Score", {0.5f, 1}, {0.5f, 1}, {0, -150}, {760, 50});
        row->actualScoreText = Parts::Words(score, 36, Alignment::UpperLeft, Color::FromBytes(112, 92, 70));
    });
}

engine::Template MenuWidgetTemplates::BotCard() {
    return engine::Template("BotCard", [](Object& root) {
        root.transform.SetSizeDelta({300, 300});
        Parts::Picture(&root, "heroBoxBG");
        auto* card = root.AddComponent<HeroEntry>();
        // An inset of 24 on each side of the 300-unit card leaves 252 by 252 for the portrait. It
        // starts without a picture; card->image is the handle through which one can be set.
        card->image = Parts::Picture(Parts::Inset(&root, "Portrait", 24, 24, 24, 24), nullptr);
        card->image->SetRaycastTarget(false);
    });
}

engine::Template MenuWidgetTemplates::LevelUpView() {
    return engine::Template("LevelUpView", [](Object& root) {
        Parts::FullScreen(root);
        // The backdrop takes every tap that misses the panel.
        Parts::Picture(&root, "white", NIGHT.WithAlpha(0.8f));
        auto* view = root.AddComponent<::LevelUpView>();
        Object* panel = Parts::Place(&root, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {860, 900});
        Parts::Picture(panel, "dialogFrame");
        Parts::Label(panel, "Title", {0.5f, 1}, {0, -110}, {760, 110}, 80, Alignment::MiddleCenter, INK,
                     FontStyle::Bold)
            ->SetText("LEVEL UP!");
        Object* badge = Parts::Place(panel, "Level", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 90}, {300, 300});
        Parts::Picture(badge, "circle", GOLD);
        view->levelText =
            Parts::Words(Parts::Fill(badge, "Number"), 140, Alignment::MiddleCenter, INK, FontStyle::Bold);
        Parts::Label(panel, "Caption", {0.5f, 0}, {0, 300}, {760, 60}, 40)->SetText("Team weight limit");
        // Both numbers stand at height 210 and are 200 wide. Their positions, -90 and 110, are
        // also 200 apart, so they sit edge to edge without overlapping; widening one means moving
        // the other.
        view->oldCostText = Parts::Label(panel, "OldCost", {0.5f, 0}, {-90, 210}, {200, 100}, 72,
                                         Alignment::MiddleCenter, INK, FontStyle::Bold);
        view->costChangeText =
            Parts::Label(panel, "CostChange", {0.5f, 0}, {110, 210}, {200, 100}, 72, Alignment::MiddleCenter,
                         Color::FromBytes(60, 150, 70), FontStyle::Bold);
        // The close control keeps this lambda, so it holds a handle instead of a raw pointer and
        // does nothing when the overlay can no longer be reached.
        engine::Handle<::LevelUpView> self(view);
        Parts::CloseControl(panel, [self] {
            if (::LevelUpView* overlay = self.Get()) overlay->HandleClose();
        });
    });
}

engine::Template MenuWidgetTemplates::FinalCelebrationView() {
    return engine::Template("FinalCelebrationView", [](Object& root) {
        Parts::FullScreen(root);
        Parts::Picture(&root, "menuBackground");
        auto* view = root.AddComponent<::FinalCelebrationView>();
        engine::Text* title = Parts::Label(&root, "Title", {0.5f, 0.5f}, {0, 260}, {1060, 200}, 96,
                                           Alignment::MiddleCenter, GOLD, FontStyle::Bold);
        title->SetText("Everyone is saved!");
        // On one line across the screen.
        title->SetResizeTextForBestFit(true);
        // Best fit picks a size from 60 to 96. As 96 is also the size the label was made with, the
        // text can shrink to fit its 1060 by 200 box but not grow.
        title->SetResizeTextMinSize(60);
        title->SetResizeTextMaxSize(96);
        Parts::Label(&root, "Hint", {0.5f, 0.5f}, {0, -700}, {1000, 80}, 44, Alignment::MiddleCenter,
                     Color::White())
            ->SetText("Tap to go on");
        // The tap is wired to the full-screen root, not to the hint, so the player need not hit
        // the text.
        Parts::OnTap(&root, view, &::FinalCelebrationView::HandleClick);
    });
}

engine::Template MenuWidgetTemplates::TopBar() {
    return engine::Template("TopBar", [](Object& root) {
        // Stretches across the parent's width; with the pivot on the top edge, the 180 units of
        // height hang down from the top.
        root.transform.SetAnchors({0, 1}, {1, 1});
        root.transform.SetPivot({0.5f, 1});
        root.transform.SetSizeDelta({0, 180});
        auto* bar = root.AddComponent<::TopBar>();
        // A tab behind the ring at the bar's right end; the rest of the bar stays clear for what the
        // views place at the top (the map's button to the body picker at the left end).
        Parts::Picture(Parts::Place(&root, "Strip", {1, 0.5f}, {1, 0.5f}, {0, 0}, {240, 120}), "white",
                       BAR.WithAlpha(0.85f))
            ->SetRaycastTarget(false);
        // The ring's look comes from the rewards' template, and the anchors, position and size set
        // below replace its own for this bar. The pivot is left as the template has it, so the
        // offset of -110 is measured to that pivot.
        Object* ring = engine::Instantiate(RewardTemplates::XPRing(), &root, false);
        ring->name = "XPBar";
        // At the bar's right end: the map's button to the body picker stands at its left end.
        ring->transform.SetAnchors({1, 0.5f}, {1, 0.5f});
        ring->transform.SetAnchoredPosition({-110, 0});
        ring->transform.SetSizeDelta({170, 170});
        bar->xpBar = ring;
        Parts::Tip(ring, "Your level: win levels to fill the ring.", {-250, -160});
        // Hidden until the main menu shows it; it takes its place then.
        root.SetActive(false);
    });
}

// Must run before a battle engine's templates are used. NavBar::RefreshBadges, for one, builds its
// badge from alertBadgePrefab and only logs a warning while that is empty.
void MenuWidgetTemplates::AssignTo(GameEngine& battle) {
    battle.sparePartsPrefab = SparePart();
    battle.currencyDropDownPrefab = CurrencyDropDown();
    battle.alertBadgePrefab = MenuTemplates::AlertBadge();
}
