// The map of one patient ("body"): a vertically scrolling picture of the body's organs, each carrying
// the nodes of its levels, a swirling marker over the next level to play, the button to the body picker
// and the level preview that a node's tap opens. The player comes back to it after every campaign level.
//
// One showing, in this order:
//   1. Load: the body chosen, the entries rebuilt for another body (or on request), the preview closed,
//      the marker hidden, the organs' visibility refreshed (a newly reached organ hidden after a first
//      win), navigation and the body button off;
//   2. one frame later the scroll routine measures with the view parked at the top, places the marker
//      over the next level and scrolls to the level just played (or the next one);
//   3. PostScrollAnimations, when that scroll ends (at once without one): the nodes found, the story
//      moment asked for, then one action tree of the post-level steps: healing, AFTER_ORGAN_CLEAR, the
//      later scroll to the next level, the reveal of the next organ, the next node's pop with fireworks
//      and the marker, the nodes refreshed, a pause;
//   4. PostAnimations: the body picker for a finished body, the level's facts forgotten, navigation on,
//      MAP_LOAD_DONE and the menu-tutorial check.
// From Load until PostAnimations the map is animating: no preview opens and the buttons ignore taps.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/tween/Tween.h"
#include "game/content/OrganEnum.h"
#include "game/tutorials/TutorialTrigger.h"

namespace engine {
class ScrollView;
}

class BodyData;
class LevelData;
class LevelEntry;
class OrganEntry;

class MapView : public engine::Component {
public:
    // Where the body button sits, from the view's top-left corner.
    static constexpr engine::Vec2 BODY_BUTTON_POSITION{91, -75};
    // Where the map's sparkles draw: over the map, under the dialogs and their dimmers.
    static constexpr const char* PARTICLE_LAYER = "Particles2";
    // Room above the first organ (under the top bar), between organs and below the last (over the
    // navigation bar).
    static constexpr float TOP_MARGIN = 260;
    static constexpr float ORGAN_GAP = 40;
    static constexpr float BOTTOM_MARGIN = 300;
    // A scroll closer than this to its target is not animated.
    static constexpr float SCROLL_TOLERANCE = 0.01f;
    static constexpr float SCROLL_DURATION = 0.5f;
    // The pause that ends the post-level steps after a first win.
    static constexpr float POST_LEVEL_PAUSE = 0.5f;
    // The preview's dimmer.
    static constexpr float PREVIEW_DIMMER_OPACITY = 0.6875f;
    // The development buttons, by label.
    static constexpr const char* CHEAT_RESET = "Reset";
    static constexpr const char* CHEAT_FINISH_TUTORIAL = "Finish Tutorial";
    static constexpr const char* CHEAT_SKIP_LEVEL = "Skip Level";
    static constexpr const char* CHEAT_ADD_HOUR = "Add Hour";

    // The preview inside the map; carries LevelPreviewDialog.
    engine::Handle<engine::Object> levelPreviewDialog;
    // Holds the organ entries, inside the scroll view's content; its height is the scrollable height.
    engine::Handle<engine::Object> organsParent;
    // One organ template per organ kind: the kind its OrganEntry shows, and the template.
    struct OrganPrefab {
        OrganEnum organ;
        engine::Template prefab;
    };
    std::vector<OrganPrefab> organPrefabs;
    // One level node, carrying LevelEntry.
    engine::Template levelEntryPrefab;
    // The swirling marker over the next level to play: a particle effect.
    engine::Handle<engine::Object> swirly;
    engine::Handle<engine::Object> bodyButton;
    // The particle effect a healing organ plays.
    engine::Template organRevealSwirlPrefab;
    // While set, a node's tap opens no preview (the menu-tutorial check holds it).
    bool blockPlaying = false;
    // From the last Load: pass on to the body picker when the shown body is finished.
    bool leaveIfDone = false;
    // True from Load until PostAnimations.
    bool currentlyAnimating = false;
    // The body shown.
    BodyData* bodyData = nullptr;
    // The star goals newly met by the last win, stored by the battle engine; the map only clears it.
    std::optional<std::vector<int>> starsIndicesToAnimate;
    // Set by the battle engine when a level is won for the first time.
    bool finishedLevelForFirstTime = false;
    // The campaign level just left (won, lost or quit).
    LevelData* justFinishedLevelData = nullptr;
    // The next preview's dimmer ignores taps; cleared when used.
    bool forceNextPreviewDialogPlay = false;
    bool lastLevelWasAWin = false;
    // The row of development buttons.
    engine::Handle<engine::Object> cheatButtons;
    // One development button: a button with a text among its children.
    engine::Template cheatButtonPrefab;

    void Load(BodyData* bodyData, bool leaveIfDone, bool forceReload);
    void LoadLevelPreviewDialog(LevelData* levelData);
    void HideLevelPreviewDialog();
    void ToggleSwirly(bool active, std::optional<engine::Vec3> pos = std::nullopt);
    void HandleBodiesButton();
    void ToggleCheatButtons();
    // Reports a game event of the map, its nodes or its preview to the tutorial engine, with a debug line.
    static void ReportToTutorial(TutorialTrigger trigger);

    // ---- the steps of a showing, in the order they run
    void ReloadEntries();
    // Saves the scroll position and parks the view at the top, where positions are measured.
    void PrepForScrollToLevel();
    // The normalized position that centres posToScrollTo as far as the content allows, measured while
    // the view stands at the top.
    float ScrollEndFor(engine::Vec3 posToScrollTo) const;
    // Restores the saved position, then scrolls to ScrollEndFor(posToScrollTo) and runs onComplete.
    void FinishScrollToLevel(engine::Vec3 posToScrollTo, std::function<void()> onComplete);
    void PostScrollAnimations();
    void PostAnimations();

    engine::ScrollView* scrollView() const;
    // The organ entries under organsParent, in order.
    std::vector<OrganEntry*> organEntries() const;
    // Whether the preview is open (its dimmer entry is on the stack).
    bool previewOpen() const { return previewBlurId_ != 0; }

protected:
    void Awake() override;

private:
    engine::Routine ScrollToCurrentLevel();
    void SetBodyButtonInteractable(bool on);
    void SetNavBarInteractable(bool on);
    void MakeCheatButton(const char* label, std::function<void()> action);

    engine::RoutineId scrollRoutine_;
    engine::TweenPtr scrollTween_;
    float _currentScrollPos = 1;
    std::optional<engine::Vec3> _posToScrollToLater;
    // The dimmer entry of the open preview; 0 while it is closed.
    int previewBlurId_ = 0;
};
