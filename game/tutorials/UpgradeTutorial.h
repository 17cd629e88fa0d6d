// The menu lesson on upgrading, started when the player accepts an offer to learn it: in the team editor
// it points at a bot with an upgrade badge, then at its information button, then, on its information page
// (which cannot be closed or swiped away meanwhile), at the upgrade button; the upgrade marks it done.
#pragma once

#include "engine/core/Handle.h"
#include "game/player/MenuLessonIds.h"
#include "game/tutorials/Tutorial.h"

namespace engine {
class Button;
}
class ChangeTeamEntry;
class InfoViewPage;
class SwipeListener;

class UpgradeTutorial : public Tutorial {
public:
    static constexpr const char* ID = MenuLessonIds::UPGRADE;
    // The dialogs stand this far above the navigation bar.
    static constexpr float EDITOR_DIALOG_Y = 350;
    static constexpr float PAGE_DIALOG_Y = 1250;
    // The arrow stands this far above the page's upgrade button.
    static constexpr float UPGRADE_ARROW_Y = 81;
    // The arrow pointing up at a badged row's frame, and the room under the row's "INFO" button.
    static constexpr float ROW_ARROW_Y = -87;
    static constexpr float INFO_ARROW_GAP = 57;

    UpgradeTutorial() { id = ID; }

    void Setup() override;
    // Leaves the editor's upgrade mode and gives the page back its close button, the dimmer its tap and
    // the pager its swipe, when the lesson still holds them.
    void CleanUp() override;

private:
    // Step 3 locks the page of the bot being upgraded.
    void LockPage();
    // The topmost badged row on the screen, then the information button of the row tapped.
    void PointAtUpgradeable();
    void PointAtInfo();
    engine::Handle<ChangeTeamEntry> upgradeable_;
    engine::Handle<engine::Button> lockedCloseButton_;
    engine::Handle<SwipeListener> lockedSwipe_;
    bool vignetteLocked_ = false;
    bool editorInUpgradeMode_ = false;
};
