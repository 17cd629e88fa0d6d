// The root of the main scene: it runs the game's start-up, owns every menu view and overlay (each made
// from its template on first use and then kept), shows one view at a time with the navigation and top
// bars that belong to it, starts a level and takes the player back from it.
//
// Start-up, once, when the main scene's objects start:
//   1. log "START"; make the preloaded managers when the start-up screen did not (no metrics manager)
//   2. log the clocks and the screen height; record "CorelumMainSceneLoaded"
//   3. the content's dictionaries; this menu and the top bar become the scene's
//   4. load the save record; start the sounds; a known player's return and session
//   5. the navigation bar's tutorial locks; the battle view joins the views
//   6. the first view; the surface-scale poll; the top bar; pointer input to its menu state
//
// A view switch: the team editor closes first when it is open; the view is shown and every other
// hidden (open overlays with them); the bars follow the view; badges, the top bar and the "Navigate"
// metric.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "game/menus/BookView.h"
#include "game/menus/ChangeTeamView.h"
#include "game/menus/FinalCelebrationView.h"
#include "game/menus/FullscreenStoryView.h"
#include "game/menus/GameView.h"
#include "game/menus/HomeView.h"
#include "game/menus/InfoView.h"
#include "game/menus/InfoViewPage.h"
#include "game/menus/LevelUpView.h"
#include "game/menus/MapView.h"
#include "game/menus/NewscastView.h"
#include "game/menus/PickBodyView.h"
#include "game/menus/PreLevelView.h"
#include "game/menus/RewardsView.h"
#include "game/menus/SelectTeamView.h"
#include "game/menus/TopBar.h"
#include "game/menus/UpgradeView.h"
#include "game/player/RecordEvents.h"
#include "game/presentation/AppShell.h"
#include "game/presentation/NavigationMetric.h"
#include "game/sequencing/PendingAction.h"
#include "game/sequencing/Singleton.h"

namespace engine {
class Surface;
}

class BodyData;
class LevelData;
class NavBar;
class UserHeroData;
class UserHeroDataInfoViewContainer;

class MainMenu : public Singleton<MainMenu>,
                 // What the dialogs, the intro and the battle ask of the menus.
                 public AppShell,
                 // The player's record reset or replaced under the menus.
                 public RecordEvents {
public:
    static constexpr const char* SINGLETON_NAME = "MainMenu";
    static constexpr float IPHONEX_NOTCH_HEIGHT = 100.0f;
    // The surface-scale poll: this many checks, this far apart.
    static constexpr int SCALE_POLL_CHECKS = 50;
    static constexpr float SCALE_POLL_INTERVAL = 0.1f;
    // "Navigate" is recorded up to this many completed levels.
    static constexpr int NAVIGATION_METRIC_MAX_LEVELS = NavigationMetric::MAX_LEVELS;
    // The interstitial shown before levels 2 to 4.
    static constexpr const char* AD_START_LEVEL = "{pelloran:ad.startlevel}";
    static constexpr int FIRST_LEVEL_WITH_AD = 2;
    static constexpr int LAST_LEVEL_WITH_AD = 4;

    // Where lazily made views are placed.
    engine::Handle<engine::Object> mainViewsParent;
    // The battle screen's container; in the scene from the start.
    engine::Handle<::GameView> gameView;
    // Each view slot, empty until first use, is followed by its template.
    engine::Handle<::MapView> mapView;
    engine::Template mapViewPrefab;
    engine::Handle<::HomeView> homeView;
    engine::Template homeViewPrefab;
    engine::Handle<::SelectTeamView> selectTeamView;
    engine::Template selectTeamViewPrefab;
    engine::Handle<::BookView> bookView;
    engine::Template bookViewPrefab;
    engine::Handle<::RewardsView> rewardsView;
    engine::Template rewardsViewPrefab;
    engine::Handle<::ChangeTeamView> changeTeamView;
    engine::Template changeTeamViewPrefab;
    engine::Handle<::PickBodyView> pickBodyView;
    engine::Template pickBodyViewPrefab;
    engine::Handle<::NewscastView> newscastView;
    engine::Template newscastViewPrefab;
    engine::Handle<::FullscreenStoryView> fullscreenStoryView;
    engine::Template fullscreenStoryViewPrefab;
    engine::Handle<::FinalCelebrationView> finalCelebrationView;
    engine::Template finalCelebrationViewPrefab;
    engine::Handle<InfoViewPage> newNanobotView;
    engine::Template newNanobotViewPrefab;
    engine::Handle<LevelUpView> levelUpView;
    engine::Template levelUpViewPrefab;
    engine::Handle<InfoView> infoView;
    engine::Template infoViewPrefab;
    engine::Handle<UpgradeView> upgradeView;
    engine::Template upgradeViewPrefab;
    engine::Handle<PreLevelView> preLevelView;
    engine::Template preLevelViewPrefab;
    // In the scene from the start.
    engine::Handle<TopBar> topBar;
    engine::Handle<NavBar> navBar;
    // The managers of the start-up screen, for a start of the main scene without it.
    engine::Template preloadedObjectsPrefab;
    // An editor setting; no effect.
    bool simulateIPhoneXInEditor = false;
    // The view last passed to SwitchActiveView.
    engine::Handle<engine::Component> currentView;
    // Every view and overlay the view switch shows or hides.
    std::vector<engine::Handle<engine::Component>> allViews;
    // The surface the scale poll watches; it carries the screen scaler.
    engine::Handle<engine::Surface> mainCanvas;
    // The pixel size the poll saw last.
    float screenWidth = 0;
    float screenHeight = 0;
    // Off for a scene that hosts the menus without starting the game (tests, tools).
    bool startUpOnStart = true;
    // Off when the game opens straight on a maintainer's level: no intro, no first view behind it.
    bool openFirstView = true;

    // ---- view openers: each makes its view on first use, shows it, loads it and selects its button
    void MapView(BodyData* bodyData, bool leaveIfDone, bool forceReload);
    void MapViewFromNav() { MapView(nullptr, false, false); }
    void HomeView() override;
    void SelectTeamView();
    void BookView();
    void ChangeTeamView(int teamIndex);
    void RewardsView();
    void PickBodyView() override;
    void NewscastView();
    void FullscreenStoryView();
    void FinalCelebrationView();
    void GameView();
    void HideAllViews() override { SwitchActiveView(nullptr); }
    // The home view's settings shown again, when the home view is the current view.
    void RefreshShownSettings() override;
    bool BattleViewShown() const override;
    std::optional<engine::Rect> BattleViewArea() const override;

    // ---- overlays, over the current view; each open overlay owns one dimmer entry
    void ShowInfoView(const std::vector<UserHeroDataInfoViewContainer*>& datas, int startIndex,
                      std::function<void(int)> pageCreateEvent, std::function<void(int)> pageChangeEvent,
                      float fadeInWithoutImageDelay = 0, float fadeInWithoutImageDuration = 0);
    void HideInfoView();
    void ShowNewNanobotView(PendingActionPtr blockingAction, UserHeroData* healedAnimalLootData);
    void HideNewNanobotView();
    void ShowLevelUpView(PendingActionPtr blockingAction, int level);
    void HideLevelUpView();
    void ShowUpgradeView(UserHeroData* userHeroData);
    void HideUpgradeView();
    void ShowPreLevelView(LevelData* levelData);
    void HidePreLevelView();

    // ---- a level's start and end
    // Starts the level on the battle view; levels 2 to 4 wait for the interstitial first.
    void StartGame(LevelData* levelData, int teamIndex, int eventLevelDifficulty) override;
    void OnQuitGame(bool showEndOfLevel, bool wasAWin) override;
    // The map's animations of a level's end: forgotten when a level starts, set when one is won (the map
    // made here when the menus have not made it yet, as for a maintainer's --level).
    void ForgetLevelEndAnimations() override;
    void AnimateLevelEnd(const std::vector<int>& freshStars, bool firstCompletion) override;

    // The map for a player with progress, else the intro (then the body picker).
    void LoadFirstView();
    // A reset record starts on a fresh map, from the first view.
    void ProgressReset() override;
    void RecordReplaced(bool leaveIfDone, bool forceReload) override {
        MapView(nullptr, leaveIfDone, forceReload);
    }
    // 30 frames per second with the battery saver of a loaded save record, else 60.
    static void RefreshTargetFrameRate();
    bool IsIPhoneX() const { return false; }
    // "Navigate" with the view's name, while 5 or fewer levels are completed.
    static void CheckAndLogNavigationMetric(engine::Object* view);
    // The publishing service's cheat mode, which shows development aids; always off in release builds.
    static bool CheatMode();
    // The name of the graphics interface the screen is drawn through ("none" without one).
    static std::string GraphicsDeviceTypeName();
    // Opens one of the game's own http(s) pages in the system's browser; any other address is refused.
    static void OpenPage(const std::string& url);

    // Shows `newActiveView` (none: no view) and hides every other view and overlay.
    void SwitchActiveView(engine::Component* newActiveView);

    // Makes the slot's view from its template under mainViewsParent, once.
    template <class T>
    void InstantiateViewIfNecessary(engine::Handle<T>& view, const engine::Template& prefab) {
        if (view) return;
        engine::Object* object = engine::Instantiate(prefab, mainViewsParent.Get(), false);
        T* created = object ? object->GetComponentInChildren<T>(true) : nullptr;
        if (!created) {
            engine::Log::Error("The view template \"" + prefab.name() + "\" makes no view of its kind");
            if (object) engine::Object::Destroy(object);
            return;
        }
        view = created;
        allViews.push_back(engine::Handle<engine::Component>(created));
    }

protected:
    void Awake() override;
    void Start() override;

private:
    void StartUp();
    // The start-up poll of the surface's scale, then a refit whenever the window's size changes.
    engine::Routine PollScale();
    void RefitToWindow();
    // The opener's common part: make, show and return the view.
    template <class T>
    T* OpenView(engine::Handle<T>& view, const engine::Template& prefab) {
        InstantiateViewIfNecessary(view, prefab);
        SwitchActiveView(view.Get());
        return view.Get();
    }
    // Activates an overlay over the current view.
    template <class T>
    T* ShowOverlay(engine::Handle<T>& view, const engine::Template& prefab) {
        InstantiateViewIfNecessary(view, prefab);
        if (T* shown = view.Get()) {
            shown->gameObject()->SetActive(true);
            return shown;
        }
        return nullptr;
    }
    // An overlay's dimmer entry: pushed when it opens (never twice), removed when it closes.
    void DimFor(std::optional<int>& entry, const char* layer, std::function<void()> onTap, int sortingOrder,
                float opacity);
    void UndimFor(std::optional<int>& entry);
    void SetNavInteractable(bool on);

    std::optional<int> infoViewBlur_;
    std::optional<int> newNanobotViewBlur_;
    std::optional<int> upgradeViewBlur_;
    std::optional<int> preLevelViewBlur_;
    bool startedUp_ = false;
    // Real seconds since start-up when the scene was loaded.
    double sceneLoadedAt_ = 0;
};
