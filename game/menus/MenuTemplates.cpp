/*
 * Builds the navigation bar, the alert badge and the preload screen as templates, and wires the
 * main menu to its views. Each template pairs a name with a function that lays out the root object
 * and hands the finished children to the component that drives them. AssignTo gives the menu the
 * templates of its views, while BuildMenus puts the lasting parts, the view parent and the two
 * bars, on the canvas. Taps on the bar reach the menu through a lookup made at tap time, so the
 * template needs no menu to exist.
 */
#include "game/menus/MenuTemplates.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/AlertBadge.h"
#include "game/menus/BookTemplates.h"
#include "game/menus/HomeTemplates.h"
#include "game/menus/InfoTemplates.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MapTemplates.h"
#include "game/menus/MenuWidgetTemplates.h"
#include "game/menus/NavBar.h"
#include "game/menus/PickBodyTemplates.h"
#include "game/menus/PreloadView.h"
#include "game/menus/StoryTemplates.h"
#include "game/menus/TeamTemplates.h"
#include "game/presentation/TemplateParts.h"
#include "game/sequencing/OptionalManager.h"

using engine::Color;
using engine::Object;
using engine::Vec2;
using Parts = TemplateParts;

namespace {

constexpr Color BAR_BLUE = Color::FromBytes(28, 44, 84);
constexpr Color HIGHLIGHT = Color::FromBytes(70, 150, 230);

// One button of the bar: its icon (child 0) and its label (child 1); a tap calls `open` on the menu.
Object* NavButton(Object* bar, const char* name, float x, const char* iconKey, const char* label,
                  void (MainMenu::*open)()) {
    Object* button = Parts::Place(bar, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0},
                                  {MenuTemplates::NAV_BUTTON_WIDTH, MenuTemplates::NAV_BAR_HEIGHT});
    // The whole button takes the taps; the icon and label let them through.
    button->AddComponent<engine::Image>()->SetColor(Color::Clear());
    Parts::PressButton(button)->onClick.AddListener([open] {
        // The menu is looked up on each tap, so the button keeps no pointer that could go stale,
        // and without a menu the tap does nothing.
        if (MainMenu* menu = OptionalManager<MainMenu>()) (menu->*open)();
    });
    // Around the button's centre the icon covers heights -35 to 85 and the label -102 to -42. That
    // leaves a gap of 7, so enlarging either one means moving the other. The icon has to be made
    // first to stay child 0.
    engine::Image* icon = Parts::Picture(
        Parts::Place(button, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 25}, {120, 120}), iconKey);
    icon->SetRaycastTarget(false);
    Object* text = Parts::Place(button, "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -72}, {280, 60});
    Parts::Words(text, 42, engine::Alignment::MiddleCenter, Color::White(), engine::FontStyle::Bold)
        ->SetText(label);
    return button;
}

}  // namespace

engine::Template MenuTemplates::NavBar() {
    return engine::Template("NavBar", [](Object& root) {
        // Anchored along the parent's bottom edge with no extra width, the bar is as wide as its
        // parent and grows upwards from that edge.
        root.transform.SetAnchors({0, 0}, {1, 0});
        root.transform.SetPivot({0.5f, 0});
        root.transform.SetSizeDelta({0, NAV_BAR_HEIGHT});
        root.transform.SetAnchoredPosition({0, 0});
        root.AddComponent<engine::Image>()->SetColor(BAR_BLUE);
        // The leading :: selects the component class, because inside MenuTemplates the plain name
        // means this function.
        auto* bar = root.AddComponent<::NavBar>();
        // A grey light enough to read on the bar's dark blue.
        bar->unselectedTextColor = Color::FromBytes(160, 166, 180);
        // Half a button's width is the unit of the layout: centres at -3, -1, 1 and 3 halves set
        // four buttons edge to edge around the middle. With a width of 200 they would stand at
        // -300, -100, 100 and 300. A fifth button would need new positions for all.
        constexpr float MAP_X = NAV_BUTTON_WIDTH / 2;
        // The highlights, authored under the map button and drawn behind the buttons.
        Object* glow = Parts::Place(&root, "SelectedGlow", {0.5f, 0.5f}, {0.5f, 0.5f}, {MAP_X, 0},
                                    {NAV_BUTTON_WIDTH - 16, NAV_BAR_HEIGHT - 16});
        Parts::Picture(glow, "white", HIGHLIGHT)->SetRaycastTarget(false);
        // The line's centre lies 10 above the bar's bottom edge and it is 12 high, so it covers
        // heights 4 to 16 from that edge.
        Object* underline = Parts::Place(&root, "SelectedLine", {0.5f, 0.5f}, {0.5f, 0.5f},
                                         {MAP_X, -NAV_BAR_HEIGHT / 2 + 10}, {NAV_BUTTON_WIDTH - 60, 12});
        Parts::Picture(underline, "white")->SetRaycastTarget(false);
        bar->selectedImages = {glow, underline};
        bar->teamButtonTransform =
            NavButton(&root, "TeamButton", -3 * MAP_X, "shield", "Teams", &MainMenu::SelectTeamView);
        bar->bookButtonTransform =
            NavButton(&root, "BookButton", -MAP_X, "crate", "Book", &MainMenu::BookView);
        bar->mapButtonTransform =
            NavButton(&root, "MapButton", MAP_X, "body_1", "Map", &MainMenu::MapViewFromNav);
        bar->homeButtonTransform =
            NavButton(&root, "HomeButton", 3 * MAP_X, "donut", "Home", &MainMenu::HomeView);
    });
}

engine::Template MenuTemplates::AlertBadge() {
    return engine::Template("AlertBadge", [](Object& root) {
        root.transform.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        root.transform.SetSizeDelta({64, 64});
        root.AddComponent<::AlertBadge>();
        // The circle lets taps through to whatever the badge sits on.
        Parts::Picture(&root, "circle", Color::FromBytes(226, 52, 64))->SetRaycastTarget(false);
        Parts::Words(Parts::Fill(&root, "Mark"), 46, engine::Alignment::MiddleCenter, Color::White(),
                     engine::FontStyle::Bold)
            ->SetText("!");
    });
}

engine::Template MenuTemplates::PreloadView() {
    return engine::Template("PreloadView", [](Object& root) {
        // Stretched to all four edges with no size of its own, the screen covers its parent at any
        // size.
        root.transform.SetAnchors({0, 0}, {1, 1});
        root.transform.SetSizeDelta({0, 0});
        Parts::Picture(&root, "menuBackground");
        auto* view = root.AddComponent<::PreloadView>();
        Object* title = Parts::Place(&root, "Title", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 300}, {1000, 180});
        // Light on the dark menu backdrop.
        Parts::Words(title, 130, engine::Alignment::MiddleCenter, Color::White(), engine::FontStyle::Bold)
            ->SetText("nanolink");
        Object* spinner = Parts::Place(&root, "Spinner", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -150}, {160, 160});
        engine::Image* image = Parts::Picture(spinner, "upgradeSmall", Color::FromBytes(70, 150, 230));
        image->SetRaycastTarget(false);
        // The view is given the image itself and so does not depend on the child's name or place.
        view->spinner = image;
    });
}

// Only fills in the menu's template fields; no view object is made here. A further kind of view
// needs both a field on the menu and a line here.
void MenuTemplates::AssignTo(MainMenu& menu) {
    menu.mapViewPrefab = MapTemplates::MapView();
    menu.homeViewPrefab = HomeTemplates::HomeView();
    menu.selectTeamViewPrefab = TeamTemplates::SelectTeamView();
    menu.bookViewPrefab = BookTemplates::BookView();
    menu.rewardsViewPrefab = RewardsView::Prefab();
    menu.changeTeamViewPrefab = TeamTemplates::ChangeTeamView();
    menu.pickBodyViewPrefab = PickBodyTemplates::PickBodyView();
    menu.newscastViewPrefab = StoryTemplates::NewscastView();
    menu.fullscreenStoryViewPrefab = StoryTemplates::FullscreenStoryView();
    menu.finalCelebrationViewPrefab = MenuWidgetTemplates::FinalCelebrationView();
    menu.newNanobotViewPrefab = InfoTemplates::NewNanobotView();
    menu.levelUpViewPrefab = MenuWidgetTemplates::LevelUpView();
    menu.infoViewPrefab = InfoTemplates::InfoView();
    menu.upgradeViewPrefab = InfoTemplates::UpgradeView();
    menu.preLevelViewPrefab = PickBodyTemplates::PreLevelView();
}

// The order of creation is the drawing order: the views' parent comes first, so both bars draw
// over any view placed in it. The menu keeps the bars' components, not their objects.
void MenuTemplates::BuildMenus(MainMenu& menu, Object* canvas) {
    menu.mainViewsParent = Parts::Fill(canvas, "Views");
    Object* top = engine::Instantiate(MenuWidgetTemplates::TopBar(), canvas, false);
    menu.topBar = top->GetComponent<::TopBar>();
    Object* bar = engine::Instantiate(NavBar(), canvas, false);
    // The bar starts hidden, and nothing here shows it again.
    bar->SetActive(false);
    menu.navBar = bar->GetComponent<::NavBar>();
}
