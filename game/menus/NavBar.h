// The bar of four buttons at the bottom of the menus: teams, book, map and home. A set of highlight
// images slides under the selected button and its label turns white; the team button stays hidden until
// team editing opens; tutorials may hide single buttons; the bar can be made deaf to touches; the home
// button carries an alert badge while the free gift can be collected.
//
// Each button node has, in this order: its icon, its label and, on the home button while shown, the
// badge. The highlights are authored under the map button, whose position every offset is taken from.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class Object;
}

class NavBar : public engine::Component {
public:
    // The highlights' slide to a newly selected button.
    static constexpr float SELECT_DURATION = 0.33f;
    // Where the alert badge sits on the home button.
    static constexpr engine::Vec3 BADGE_POSITION{50, 50, 0};

    engine::Handle<engine::Object> teamButtonTransform;
    engine::Handle<engine::Object> bookButtonTransform;
    engine::Handle<engine::Object> mapButtonTransform;
    engine::Handle<engine::Object> homeButtonTransform;
    // The highlight images that move under the selected button.
    std::vector<engine::Handle<engine::Object>> selectedImages;
    // Each highlight's anchored position as authored (z 0), in the same order; filled when the bar wakes.
    std::vector<engine::Vec3> selectedImageStartPositions;
    engine::Color selectedTextColor = engine::Color::White();
    engine::Color unselectedTextColor{0.39f, 0.39f, 0.39f, 1};
    // Until the first selection, which places the highlights at once.
    bool firstSelection = true;

    // Highlights the button, unless it is hidden for a tutorial.
    void Select(engine::Object* buttonTransform);
    // Hides the highlights when asked; greys every label.
    void DeselectAll(bool hideSelectedImage);
    // Selects the button of the main menu's current view, if it has one.
    void SelectCurrentView();
    // Hides or restores one button: its icon, its label and its taps.
    void HideForTutorial(engine::Object* buttonTransform, bool hide);
    // The team button's lock; then no highlight (hide) or the current view's.
    void HideAllForTutorial(bool hide);
    // Lets the bar receive touches or not; its look stays.
    void SetInteractable(bool value);
    // Adds or removes the home button's alert badge.
    void RefreshBadges();

protected:
    void Awake() override;
};
