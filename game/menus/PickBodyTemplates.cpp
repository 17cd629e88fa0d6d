/*
 * Builds the looks as templates, each a name with a function that fills a root object.
 * PickBodyView is the outer one: it wires its pages, dots and hint into the view component and
 * hands over the card and celebration templates, which that component instantiates later. PageDot
 * reaches the page buttons the same way. PreLevelView stands apart, with a sorted surface of its
 * own to hold the team list.
 */
#include "game/menus/PickBodyTemplates.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/Surface.h"
#include "engine/ui/Text.h"
#include "game/menus/PageButtons.h"
#include "game/menus/PagedList.h"
#include "game/menus/PickBodyEntry.h"
#include "game/menus/PickBodyView.h"
#include "game/menus/PreLevelView.h"
#include "game/menus/SelectTeamView.h"
#include "game/menus/TeamTemplates.h"
#include "game/presentation/DialogManager.h"
#include "game/presentation/SwipeListener.h"
#include "game/presentation/TemplateParts.h"

using engine::Alignment;
using engine::Color;
using engine::FontStyle;
using engine::Object;
using Parts = TemplateParts;

namespace {

constexpr Color NIGHT = Color::FromBytes(24, 32, 58);
constexpr Color SAVED_GREEN = Color::FromBytes(76, 176, 86);
constexpr Color GOLD = Color::FromBytes(246, 192, 58);

// The green "SAVED" stamp of a cleared body.
void SavedStamp(Object* stamp, int fontSize) {
    Parts::Decoration(stamp, "circle", SAVED_GREEN);
    stamp->transform.SetLocalEulerAngles({0, 0, 12});
    Parts::Words(Parts::Fill(stamp, "Label"), fontSize, Alignment::MiddleCenter, Color::White(),
                 FontStyle::Bold)
        ->SetText("SAVED");
}

}  // namespace

engine::Template PickBodyTemplates::PickBodyView() {
    return engine::Template("PickBodyView", [](Object& root) {
        Parts::FullScreen(root);
        // The leading :: is needed: inside this class the bare name PickBodyView means the static
        // method, not the component.
        auto* view = root.AddComponent<::PickBodyView>();
        view->bodyEntryPrefab = BodyEntry();
        view->bodyClearedPrefab = BodyCleared();
        Parts::Picture(Parts::Fill(&root, "Background"), "white", NIGHT);
        Parts::Decoration(Parts::Fill(&root, "Backdrop"), "menuBackground", Color(1, 1, 1, 0.35f));
        Parts::Words(Parts::Place(&root, "Title", {0.5f, 1}, {0.5f, 1}, {0, -70}, {1000, 140}), 84,
                     Alignment::MiddleCenter, Color::White(), FontStyle::Bold)
            ->SetText("Who needs saving?");

        // The pages: the list's own object is the first; it takes swipes anywhere on the screen.
        Object* pages = Parts::Fill(&root, "Pages");
        Parts::Picture(pages, "white", Color(1, 1, 1, 0));
        pages->AddComponent<SwipeListener>();
        auto* list = pages->AddComponent<PagedList>();
        view->pagedList = list;

        // A dot is 48 wide and the gap 24, so twelve take 12 * 48 + 11 * 24 = 840 of the row's
        // 900; a thirteenth would need 912 and overrun it.
        Object* row = Parts::Place(&root, "PageDots", {0.5f, 0}, {0.5f, 0}, {0, 90}, {900, 60});
        auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
        layout->spacing = 24;
        layout->childAlignment = Alignment::MiddleCenter;
        // With control and expansion off, the dots keep the 48 by 48 size that PageDot gives them
        // and stay packed round the middle instead of being spread across the row.
        layout->childControlWidth = layout->childControlHeight = false;
        layout->childForceExpandWidth = layout->childForceExpandHeight = false;
        auto* dots = row->AddComponent<PageButtons>();
        dots->buttonPrefab = PageDot();
        dots->buttonOnImage = Parts::Art("circle");
        dots->buttonOffImage = Parts::Art("softDot");
        list->pageButtons = dots;

        // The swipe hint, shown by a body's closing story: an arrow swinging toward the next body.
        // It sits between the title and the card, the message below it over the card's middle.
        Object* hint = Parts::Place(&root, "SwipeHelper", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 732}, {200, 120});
        // 193 is also PickBodyView::ARROW_FROM_X, where ShowSwipeHelper restarts the swing; keep
        // the two equal.
        Object* arrow = Parts::Place(hint, "Arrow", {0.5f, 0.5f}, {0.5f, 0.5f}, {193, 0}, {120, 120});
        Parts::Decoration(arrow, "swipeArrow");
        // Starts hidden because the view ignores card taps while the hint is active.
        hint->SetActive(false);
        view->swipeHelper = hint;
        view->rightArrow = arrow;
    });
}

engine::Template PickBodyTemplates::BodyEntry() {
    return engine::Template("PickBodyEntry", [](Object& root) {
        root.transform.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        root.transform.SetSizeDelta({880, 1320});
        // The card's top is at -10 + 660 = 650 above the middle, 22 below the swipe hint's lower
        // edge at 732 - 60 = 672; a taller card would run into the hint.
        root.transform.SetAnchoredPosition({0, -10});
        auto* entry = root.AddComponent<PickBodyEntry>();
        Parts::Picture(&root, "panel");
        Parts::PressButton(&root)->onClick.AddListener([&root] {
            if (auto* card = root.GetComponent<PickBodyEntry>()) card->HandleClick();
        });

        entry->nameText =
            Parts::Words(Parts::Place(&root, "Name", {0.5f, 1}, {0.5f, 1}, {0, -60}, {800, 130}), 80,
                         Alignment::MiddleCenter, Color::White(), FontStyle::Bold);
        Object* picture = Parts::Place(&root, "Picture", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 70}, {512, 512});
        // No picture name yet: the body is known only when PickBodyView::Load hands it to the new
        // entry and refreshes it.
        entry->image = Parts::Decoration(picture, nullptr);

        Object* stars = Parts::Place(&root, "Stars", {0.5f, 0}, {0.5f, 0}, {0, 150}, {600, 120});
        Parts::Decoration(Parts::Place(stars, "Star", {0, 0.5f}, {0, 0.5f}, {60, 0}, {110, 110}),
                          "filledStar");
        // The star covers 60 to 170 from the left of the row, so the count starts at 190, 20 clear
        // of it.
        entry->starsText = Parts::Words(Parts::Inset(stars, "Count", 190, 0, 0, 0), 72, Alignment::MiddleLeft,
                                        GOLD, FontStyle::Bold);

        Object* cleared = Parts::Place(&root, "Cleared", {1, 1}, {0.5f, 0.5f}, {-130, -300}, {230, 230});
        SavedStamp(cleared, 56);
        // Kept on the entry so the celebration can hide this small stamp while the large one is
        // up.
        entry->victoryImage = cleared;
    });
}

engine::Template PickBodyTemplates::BodyCleared() {
    return engine::Template("BodyCleared", [](Object& root) {
        root.transform.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        root.transform.SetSizeDelta({900, 900});
        root.transform.SetAnchoredPosition({0, 60});
        Parts::Decoration(Parts::Fill(&root, "Glow"), "softDot", Color(1, 0.95f, 0.6f, 0.8f));
        SavedStamp(Parts::Place(&root, "Stamp", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {520, 520}), 130);
        // The caption's top edge sits 40 above the bottom of the 900 square and its 120 height
        // reaches 80 below it, so most of it hangs clear of the glow.
        Parts::Words(Parts::Place(&root, "Caption", {0.5f, 0}, {0.5f, 1}, {0, 40}, {900, 120}), 72,
                     Alignment::MiddleCenter, Color::White(), FontStyle::Bold)
            ->SetText("Patient saved!");
    });
}

engine::Template PickBodyTemplates::PageDot() {
    return engine::Template("PageDot", [](Object& root) {
        root.transform.SetSizeDelta({48, 48});
        Parts::Picture(&root, "softDot");
        Parts::PressButton(&root);
    });
}

engine::Template PickBodyTemplates::PreLevelView() {
    return engine::Template("PreLevelView", [](Object& root) {
        Parts::FullScreen(root);
        auto* view = root.AddComponent<::PreLevelView>();
        // On the same object as the view because PreLevelView::Load looks for it there.
        auto* teams = root.AddComponent<SelectTeamView>();
        // Over its dimmer, which the main menu puts on the dialogs' layer at order 0.
        auto* surface = root.AddComponent<engine::Surface>();
        surface->SetOverrideSorting(true);
        surface->SetSortingLayerName(DialogManager::DIALOG_LAYER);
        surface->SetSortingOrder(DialogManager::DIALOG_SORTING_ORDER);
        // The overlay sorts on a surface of its own and so brings its own raycaster, for the taps
        // on the teams and the close button.
        root.AddComponent<engine::Raycaster>();
        // Tall enough for the team boxes' cards, sums and bonus one under another.
        Object* panel = Parts::Place(&root, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {960, 1220});
        Parts::Picture(panel, "dialogFrame");
        Parts::Words(Parts::Place(panel, "Title", {0.5f, 1}, {0.5f, 1}, {0, -50}, {800, 120}), 72,
                     Alignment::MiddleCenter, TemplateParts::INK, FontStyle::Bold)
            ->SetText("Choose a team");
        // The title ends 50 + 120 = 170 below the panel's top; the teams begin at 180, just under
        // it.
        TeamTemplates::HoldTeams(*teams, Parts::Inset(panel, "Teams", 40, 40, 180, 50));
        // A handle, so that a close click after the view is gone does nothing.
        engine::Handle<::PreLevelView> owner = view;
        Parts::CloseControl(panel, [owner] {
            if (owner) owner->HandleClose();
        });
    });
}
