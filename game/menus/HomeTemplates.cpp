/*
 * Builds the object trees of the home tab in code. Each template pairs a name with a builder that
 * receives the new root, hangs child objects on it, adds the components and stores the parts those
 * components need in their public fields. The home builder nests other templates: it instantiates
 * the gift box at once, but hands the achievement row to both lists as a template to make rows
 * from. Buttons are bound to methods of components in the same tree, so a component has to exist
 * before the buttons that call it. The full list and the settings are built inactive beside the
 * main area, not inside it.
 */
#include "game/menus/HomeTemplates.h"

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/Surface.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/menus/AchievementBox.h"
#include "game/menus/AchievementsView.h"
#include "game/menus/EventBox.h"
#include "game/menus/FreeGiftUI.h"
#include "game/menus/HomeView.h"
#include "game/menus/RewardTemplates.h"
#include "game/menus/SettingsView.h"
#include "game/presentation/OnOffButton.h"
#include "game/presentation/TemplateParts.h"

using engine::Alignment;
using engine::Color;
using engine::FontStyle;
using engine::Object;
using engine::Vec2;
using Parts = TemplateParts;

namespace {

constexpr Color INK = TemplateParts::INK;
constexpr Color SOFT_INK = Color::FromBytes(112, 92, 70);
constexpr Color TRACK = Color::FromBytes(214, 204, 188);
constexpr Color PROGRESS = Color::FromBytes(106, 176, 72);
// The navigation bar's strip at the bottom of the screen.
constexpr float NAV_BAR_HEIGHT = 220;

// Adds the text to what the shared label helper does. Captions that never change drop the returned
// pointer; labels that change later are kept in a component's field.
engine::Text* Label(Object* parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size, int fontSize,
                    const char* text = "", Alignment alignment = Alignment::MiddleCenter, Color color = INK,
                    FontStyle style = FontStyle::Normal) {
    engine::Text* words =
        Parts::Label(parent, name, anchor, position, size, fontSize, alignment, color, style);
    words->SetText(text);
    return words;
}

// A list of achievement rows stacked from the top of `parent`.
Object* RowHolder(Object* parent, float top, float bottom) {
    Object* holder = Parts::Inset(parent, "Achievements", 40, 40, top, bottom);
    auto* stack = holder->AddComponent<engine::VerticalLayoutGroup>();
    stack->spacing = 24;
    stack->childAlignment = Alignment::UpperCenter;
    // With control and expansion off, the group places the rows but leaves their size alone, so
    // each keeps the 1000 by 190 set in AchievementRow. With the spacing of 24, row tops are 190 +
    // 24 = 214 units apart. The side insets of 40 leave exactly that width in the preview: 1080 -
    // 80 = 1000.
    stack->childControlWidth = false;
    stack->childControlHeight = false;
    stack->childForceExpandWidth = false;
    stack->childForceExpandHeight = false;
    return holder;
}

void BuildSettings(Object* root, HomeView* home) {
    // The bottom inset is 220 + 40 = 260, which keeps the frame 40 units clear of the navigation
    // bar.
    Object* view = Parts::Inset(root, "Settings", 50, 50, 120, NAV_BAR_HEIGHT + 40);
    Parts::Picture(view, "dialogFrame");
    auto* settings = view->AddComponent<SettingsView>();
    home->settingsView = settings;
    Label(view, "Title", {0.5f, 1}, {0, -110}, {700, 100}, 72, "SETTINGS", Alignment::MiddleCenter, INK,
          FontStyle::Bold);
    Object* switches = Parts::Place(view, "Switches", {0.5f, 1}, {0.5f, 1}, {0, -200}, {760, 420});
    settings->soundButton = Parts::SettingSwitch(switches, "SOUND", 140);
    settings->musicButton = Parts::SettingSwitch(switches, "MUSIC", 0);
    settings->batterySaverButton = Parts::SettingSwitch(switches, "BATTERY SAVER", -140);
    settings->backupButton = Parts::SettingSwitch(switches, "ONLINE BACKUP", -280);
    settings->fbStatus = Label(view, "Status", {0.5f, 1}, {0, -700}, {760, 60}, 36);
    settings->userIDText =
        Label(view, "UserID", {0.5f, 1}, {0, -800}, {760, 60}, 36, "", Alignment::MiddleCenter, SOFT_INK);
    settings->usernameText = Label(view, "Username", {0.5f, 1}, {0, -870}, {760, 70}, 44, "",
                                   Alignment::MiddleCenter, INK, FontStyle::Bold);
    Parts::ActionButton(view, "RESET", {0.5f, 0}, {0, 150},
                        Parts::Call(settings, &SettingsView::HandleResetButton));
    // Closing goes through the home view and not the settings themselves, because the main area
    // hidden by ShowSettings has to come back as well.
    Parts::CloseControl(view, Parts::Call(home, &HomeView::CloseSettings));
    view->SetActive(false);
}

}  // namespace

// One row, laid out from its left edge: star, then name above progress bar and reward, with the
// claim button at the right. The box on the root keeps the parts that change from one achievement
// to another.
engine::Template HomeTemplates::AchievementRow() {
    return engine::Template("AchievementBox", [](Object& root) {
        root.transform.SetSizeDelta({1000, 190});
        Parts::Picture(&root, "white", Color::FromBytes(250, 244, 232));
        auto* box = root.AddComponent<AchievementBox>();
        box->starImage = Parts::Picture(
            Parts::Place(&root, "Star", {0, 0.5f}, {0.5f, 0.5f}, {80, 0}, {110, 110}), "emptyStarEndLevel");
        box->nameText = Label(&root, "Name", {0, 1}, {435, -50}, {530, 70}, 44, "", Alignment::MiddleLeft,
                              INK, FontStyle::Bold);
        // Long step names shrink to fit beside the claim button.
        box->nameText->SetResizeTextForBestFit(true);
        box->nameText->SetResizeTextMinSize(28);
        Object* track = Parts::Place(&root, "Progress", {0, 0}, {0, 0.5f}, {170, 60}, {420, 44});
        Parts::Picture(track, "white", TRACK);
        engine::Image* fill = Parts::Picture(Parts::Fill(track, "Fill"), "white", PROGRESS);
        // The fill image covers the whole track and draws a fraction of its width, so progress
        // changes that fraction and not the rectangle: at a quarter, 105 of the 420 units show.
        fill->SetType(engine::Image::Type::Filled);
        fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
        fill->SetRaycastTarget(false);
        box->progressBarFill = fill;
        // The reward: its icon, then how many.
        box->rewardIcon = Parts::Decoration(
            Parts::Place(&root, "RewardIcon", {0, 0}, {0.5f, 0.5f}, {626, 60}, {60, 60}), "donut");
        // Clear of the claim button as it pulses.
        Object* reward = Parts::Place(&root, "Reward", {0, 0}, {0, 0.5f}, {662, 60}, {100, 60});
        box->rewardQuantityText = Parts::Words(reward, 44, Alignment::MiddleLeft, SOFT_INK, FontStyle::Bold);
        // The button's centre is at 1000 - 115 = 885, so at rest it spans 785 to 985. The reward
        // text ends at 662 + 100 = 762, which leaves 23 units for the pulse. Widening either one
        // eats into that gap.
        Object* claim = Parts::Place(&root, "Claim", {1, 0.5f}, {0.5f, 0.5f}, {-115, 0}, {200, 100});
        Parts::Picture(claim, "smallGreyButton");
        auto* button = Parts::PressButton(claim);
        button->onClick.AddListener(Parts::Call(box, &AchievementBox::HandleClaimClick));
        box->claimButton = button;
        Parts::Words(Parts::Fill(claim, "Label"), 40, Alignment::MiddleCenter, Color::White(),
                     FontStyle::Bold)
            ->SetText("CLAIM");
    });
}

// Builds the main area first, then the full list and the settings as its siblings. The preview's
// controller is wired to the full list once both exist.
engine::Template HomeTemplates::HomeView() {
    return engine::Template("HomeView", [](Object& root) {
        root.transform.SetAnchors({0, 0}, {1, 1});
        root.transform.SetSizeDelta({0, 0});
        Parts::Picture(&root, "menuBackground");
        // Inside this class the plain name finds the static method, so the component type needs
        // the leading colons. In HomeView::ShowSettings and the like they can be left out, since a
        // name before :: is looked up among types and namespaces and skips functions.
        auto* home = root.AddComponent<::HomeView>();

        Object* main = Parts::Fill(&root, "Main");
        // The home view hides this object as a whole while the settings are open. Whatever must
        // vanish with it belongs under it; the settings must stay outside, or they would be hidden
        // too.
        home->mainViewParent = main;
        Parts::ActionButton(main, "SETTINGS", {1, 1}, {-200, -100},
                            Parts::Call(home, &HomeView::ShowSettings));

        Object* gift = engine::Instantiate(RewardTemplates::FreeGift(), main, false);
        gift->transform.SetAnchors({0.5f, 1}, {0.5f, 1});
        gift->transform.SetAnchoredPosition({0, -400});
        home->freeGiftUI = gift->GetComponent<FreeGiftUI>();
        home->eventBox = Parts::Place(main, "EventBox", {0, 1}, {0.5f, 0.5f}, {160, -100}, {200, 100})
                             ->AddComponent<EventBox>();

        // Rewards and choices show and take taps above the dimmer they bring.
        Object* offer = Parts::Fill(main, "Offer");
        auto* above = offer->AddComponent<engine::Surface>();
        above->SetOverrideSorting(true);
        above->SetSortingLayerName(HomeView::DIM_LAYER);
        // The fly-in's dimmer sits in the same layer at DIM_SORTING_ORDER, which is 1, so this
        // surface sorts at 2. At the same or a lower order the dimmer could cover the cards and
        // take their taps.
        above->SetSortingOrder(HomeView::DIM_SORTING_ORDER + 1);
        offer->AddComponent<engine::Raycaster>();
        home->choicesTitle = Label(offer, "ChoicesTitle", {0.5f, 0.5f}, {0, 330}, {1000, 180}, 64, "",
                                   Alignment::MiddleCenter, Color::White(), FontStyle::Bold);
        home->choicesTitle->gameObject()->SetActive(false);
        // The title is a sibling of this holder and not a child, because ClearChoices destroys the
        // holder's children but just hides the title for the next use.
        home->choicesParent =
            Parts::Place(offer, "Choices", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 80}, {1100, 360});

        // The preview of the two achievements nearest to their next step.
        Object* preview = Parts::Place(main, "AchievementsPreview", {0.5f, 0}, {0.5f, 0},
                                       {0, NAV_BAR_HEIGHT + 30}, {1080, 640});
        Parts::Picture(preview, "panel");
        Label(preview, "Title", {0.5f, 1}, {0, -60}, {700, 80}, 56, "ACHIEVEMENTS", Alignment::MiddleCenter,
              Color::White(), FontStyle::Bold);
        auto* short_ = preview->AddComponent<AchievementsView>();
        // Marks this list as the preview; the full list below leaves the flag at its default.
        short_->shortListMode = true;
        short_->entryPrefab = AchievementRow();
        short_->achievementsParent = RowHolder(preview, 120, 120);

        // The full list, over the home screen.
        Object* all = Parts::Inset(&root, "FullAchievements", 36, 36, 100, NAV_BAR_HEIGHT + 30);
        Parts::Picture(all, "panel");
        // White on the panel's blue, as the preview's.
        Label(all, "Title", {0.5f, 1}, {0, -70}, {800, 90}, 64, "ACHIEVEMENTS", Alignment::MiddleCenter,
              Color::White(), FontStyle::Bold);
        auto* full = all->AddComponent<AchievementsView>();
        full->entryPrefab = AchievementRow();
        full->achievementsParent = RowHolder(all, 140, 40);
        // The preview's controller opens and closes the full list, so it needs this link; the
        // close control and SEE ALL both call the preview, not the list they act on.
        short_->fullAchievementsView = full;
        Parts::CloseControl(all, Parts::Call(short_, &AchievementsView::HideFullAchievements));
        all->SetActive(false);
        Parts::ActionButton(preview, "SEE ALL", {0.5f, 0}, {0, 70},
                            Parts::Call(short_, &AchievementsView::ShowFullAchievements));

        BuildSettings(&root, home);
        home->achievementsPreview = short_;
    });
}
