/*
 * Moves the highlights and label colours to the selected button, and hides buttons and shows the
 * gift badge as the player's progress and the clock require. Awake records where the highlights
 * were authored, and Select does nothing until that is done. The state of a button is read from
 * its child objects: an inactive icon means hidden, and a third child on the home button means the
 * badge is there. SelectCurrentView turns the main menu's current view into a call to Select, and
 * HideAllForTutorial sets the team button's lock before it does so.
 */
#include "game/menus/NavBar.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Text.h"
#include "game/battle/board/GameEngine.h"
#include "game/content/LessonGates.h"
#include "game/menus/MainMenu.h"
#include "game/player/TimeManager.h"
#include "game/player/UserData.h"
#include "game/player/UserDataManager.h"
#include "game/sequencing/OptionalManager.h"

namespace {

// These are child positions, so reordering a button's children in its template would break the
// label colours, the hidden test and the badge count.
constexpr int ICON = 0;
constexpr int LABEL = 1;
constexpr int BADGE = 2;

// Gives null for a null button or a missing child: with two children, asking for index 2 fails the
// test 2 > 2.
engine::Object* Child(engine::Object* button, int index) {
    return button && button->childCount() > index ? button->GetChild(index) : nullptr;
}

void ColorLabel(engine::Object* button, engine::Color color) {
    if (engine::Object* label = Child(button, LABEL))
        if (auto* text = label->GetComponent<engine::Text>()) text->SetColor(color);
}

// Reads only the icon's own flag, so a button does not count as hidden just because the whole bar
// is inactive. A missing icon counts as hidden.
bool IconShown(engine::Object* button) {
    engine::Object* icon = Child(button, ICON);
    return icon && icon->activeSelf();
}

}  // namespace

void NavBar::Awake() {
    for (const engine::Handle<engine::Object>& image : selectedImages) {
        // An empty handle still adds a zero position, which keeps both lists in step by index.
        const engine::Vec2 at = image ? image->transform.anchoredPosition() : engine::Vec2{};
        selectedImageStartPositions.push_back({at.x, at.y, 0});
    }
}

void NavBar::Select(engine::Object* buttonTransform) {
    if (selectedImageStartPositions.empty() || !buttonTransform) return;
    const bool hidden = !IconShown(buttonTransform);
    // All labels turn grey first. The highlights are switched off only when the target is hidden;
    // otherwise they stay visible and slide from their present place.
    DeselectAll(hidden);
    if (hidden) {
        engine::Log::Debug("not selecting the hidden button " + buttonTransform->name);
        return;
    }
    engine::Object* map = mapButtonTransform.Get();
    // The offset is the map button's position minus the target's, and subtracting it moves a
    // highlight by the same distance as from map to target. With the map at x 144 and the target
    // at 432, the offset is -288 and a highlight authored at 144 goes to 432. For the map button
    // itself it is zero.
    const engine::Vec3 offset =
        (map ? map->transform.localPosition() : engine::Vec3{}) - buttonTransform->transform.localPosition();
    for (size_t i = 0; i < selectedImages.size() && i < selectedImageStartPositions.size(); ++i) {
        engine::Object* image = selectedImages[i].Get();
        if (!image) continue;
        image->SetActive(true);
        const engine::Vec3 to = selectedImageStartPositions[i] - offset;
        // Stops a slide still under way, which would otherwise pull the same image toward the
        // previous button.
        engine::Tweens::Kill(image->transform);
        if (firstSelection)
            image->transform.SetAnchoredPosition({to.x, to.y});
        else
            engine::Tweens::AnchorPos(image->transform, {to.x, to.y}, SELECT_DURATION)
                ->SetEase(engine::Ease::InQuad);
    }
    firstSelection = false;
    ColorLabel(buttonTransform, selectedTextColor);
}

void NavBar::DeselectAll(bool hideSelectedImage) {
    if (hideSelectedImage)
        for (const engine::Handle<engine::Object>& image : selectedImages)
            if (engine::Object* live = image.Get()) live->SetActive(false);
    for (engine::Object* button : {teamButtonTransform.Get(), bookButtonTransform.Get(),
                                   mapButtonTransform.Get(), homeButtonTransform.Get()})
        ColorLabel(button, unselectedTextColor);
}

void NavBar::SelectCurrentView() {
    MainMenu* menu = OptionalManager<MainMenu>();
    const engine::Component* view = menu ? menu->currentView.Get() : nullptr;
    // Without a current view the bar keeps its last selection, and so it does for a view that
    // matches none of the four below.
    if (!view) return;
    if (view == menu->mapView.Get())
        Select(mapButtonTransform.Get());
    else if (view == menu->bookView.Get())
        Select(bookButtonTransform.Get());
    else if (view == menu->homeView.Get())
        Select(homeButtonTransform.Get());
    else if (view == menu->selectTeamView.Get())
        Select(teamButtonTransform.Get());
}

void NavBar::HideForTutorial(engine::Object* buttonTransform, bool hide) {
    if (!buttonTransform) return;
    for (int part : {ICON, LABEL})
        if (engine::Object* child = Child(buttonTransform, part)) child->SetActive(!hide);
    if (auto* button = buttonTransform->GetComponent<engine::Button>()) button->SetInteractable(!hide);
}

void NavBar::HideAllForTutorial(bool hide) {
    const UserDataManager* users = OptionalManager<UserDataManager>();
    const int completed = users ? static_cast<int>(users->userData->levelsCompleted.size()) : 0;
    // The lock follows the number of completed levels, not the hide argument; without user data
    // that number is 0. It is set before the selection below, so Select already sees whether the
    // team button is hidden.
    HideForTutorial(teamButtonTransform.Get(), completed < LessonGates::ENABLE_EDITING_AFTER_LEVEL);
    if (hide)
        DeselectAll(true);
    else
        SelectCurrentView();
}

void NavBar::SetInteractable(bool value) {
    auto* group = GetComponent<engine::Group>();
    // The group is added on first use, so the bar's template need not supply one.
    if (!group) group = gameObject()->AddComponent<engine::Group>();
    group->SetBlocksRaycasts(value);
}

void NavBar::RefreshBadges() {
    engine::Object* home = homeButtonTransform.Get();
    if (!home) return;
    const UserDataManager* users = OptionalManager<UserDataManager>();
    TimeManager* clock = OptionalManager<TimeManager>();
    // The comparison is strict, so the gift is not yet due at the exact second of
    // nextFreeGiftTime. A missing user data or time manager counts as not due.
    const bool due = users && clock && clock->UnixTimestamp(true) > users->userData->nextFreeGiftTime;
    if (gameObject()->activeInHierarchy() && due) {
        const auto* button = home->GetComponent<engine::Button>();
        // Exactly two children means icon and label without a badge, so repeated refreshes add
        // only one. A home button made non-interactable by HideForTutorial gets none.
        if (home->childCount() == 2 && button && button->interactable()) {
            const GameEngine* battle = OptionalManager<GameEngine>();
            if (!battle || battle->alertBadgePrefab.empty()) {
                engine::Log::Warning("no alert badge template: the home button shows no badge");
                return;
            }
            engine::Object* badge = engine::Instantiate(battle->alertBadgePrefab, home, false);
            badge->transform.SetLocalPosition(BADGE_POSITION);
        }
        return;
    }
    // Reached when no gift is due, but also when the bar is inactive, so a hidden bar loses its
    // badge until a refresh after it is shown.
    if (home->childCount() > BADGE) {
        // Off the button at once, so the next refresh counts its children right.
        engine::Object* badge = home->GetChild(BADGE);
        badge->SetParent(nullptr, false);
        engine::Object::Destroy(badge);
    }
}
