/*
 * Runs the shell around the game's menus: it starts the services, keeps one full-screen view shown
 * at a time, lays overlays over it, and hands over to the battle and back. The full-screen views
 * go through SwitchActiveView, which activates one member of allViews, hides the rest and decides
 * which bars show. Most overlays come as a Show and Hide pair that locks the navigation bar and
 * keeps the dimmer's number in an optional, so a filled optional means a dimmer is up. StartGame
 * leads into the battle, and OnQuitGame gives the finished level to the views before it opens one
 * of them. Managers are looked up at the point of use, and a missing one usually means that its
 * part is skipped.
 */
#include "game/menus/MainMenu.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/services/PublishingService.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Group.h"
#include "engine/ui/Surface.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/board/MouseManager.h"
#include "game/battle/combat/LevelData.h"
#include "game/battle/combat/LevelManager.h"
#include "game/content/GameData.h"
#include "game/content/GameDataManager.h"
#include "game/menus/MenuLessonHook.h"
#include "game/menus/NavBar.h"
#include "game/menus/PagedList.h"
#include "game/menus/SettingsView.h"
#include "game/player/FrameRate.h"
#include "game/player/MetricsManager.h"
#include "game/player/UserData.h"
#include "game/player/UserDataManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/CustomScaler.h"
#include "game/presentation/DialogManager.h"
#include "game/presentation/EffectsManager.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/presentation/GamePages.h"
#include "game/presentation/MovieManager.h"
#include "game/presentation/NavigationMetric.h"
#include "game/sequencing/AnimationManager.h"
#include "game/sequencing/Hook.h"
#include "game/sequencing/LessonEvents.h"
#include "game/sequencing/OptionalManager.h"
#include "game/tutorials/TutorialTrigger.h"

namespace {

using IconSize = engine::PublishingService::IconSize;

// Null when there is no user manager or it holds no record, so callers check before reading. The
// pointer is borrowed; the manager keeps ownership.
UserData* Record() {
    UserDataManager* users = OptionalManager<UserDataManager>();
    return users ? users->userData.get() : nullptr;
}

// A missing record counts as zero levels, which LoadFirstView treats as a new player.
int CompletedLevels() {
    const UserData* record = Record();
    return record ? static_cast<int>(record->levelsCompleted.size()) : 0;
}

void PutPointerInMenuState() {
    if (MouseManager* mouse = OptionalManager<MouseManager>()) mouse->ChangeState(&mouse->menuState);
}

// A view that has not been made yet counts as inactive, and so does one whose parent is switched
// off.
template <class T>
bool ActiveInScene(const engine::Handle<T>& view) {
    const T* live = view.Get();
    return live && live->gameObject()->activeInHierarchy();
}

// Lets the step an overlay held go on, and forgets it.
void ReleaseBlocking(PendingActionPtr& blockingAction) {
    if (!blockingAction) return;
    // The reset after this call keeps a second hide of the same overlay from unblocking the step
    // again.
    blockingAction->Unblock();
    blockingAction.reset();
}

}  // namespace

// ---- start-up

void MainMenu::Awake() {
    // The starting point for the load time that StartUp writes to the log.
    sceneLoadedAt_ = engine::Engine::Current().realtimeSinceStartup();
}

void MainMenu::Start() {
    // With the flag off nothing starts by itself, and StartUp has to be called from elsewhere.
    if (startUpOnStart) StartUp();
}

void MainMenu::StartUp() {
    // A second call does nothing; without the guard it would add the game view to allViews again
    // and start a second polling routine.
    if (startedUp_) return;
    startedUp_ = true;
    engine::Engine& engine = engine::Engine::Current();
    engine::Log::Debug("START");
    // The metrics manager stands for the whole set of preloaded objects. If Init cannot find it,
    // the template is instantiated and Init runs once more to pick up the new one.
    if (!MetricsManager::hasInstance()) {
        MetricsManager::Init();
        if (!MetricsManager::hasInstance()) {
            engine::Log::Debug("Preloaded Objects missing - Instantiating");
            if (preloadedObjectsPrefab.empty())
                engine::Log::Warning("no preloaded-objects template: the game runs without its managers");
            else
                engine::Instantiate(preloadedObjectsPrefab);
            MetricsManager::Init();
        }
    }
    engine::Log::Debug(std::to_string(engine.time()) + " " + std::to_string(engine.realtimeSinceStartup()) +
                       " " + std::to_string(engine.realtimeSinceStartup() - sceneLoadedAt_));
    engine::Log::Debug("screen height: " +
                       std::to_string(engine::Screen::Current().currentResolution().height));
    // The time since launch is sent in whole milliseconds, rounded down: 2.5 seconds goes out as
    // 2500.
    if (MetricsManager* metrics = OptionalManager<MetricsManager>())
        metrics->LogUserMetric(MetricsManager::USER_EVENT_CorelumMainSceneLoaded,
                               static_cast<int>(std::floor(engine.realtimeSinceStartup() * 1000)),
                               MetricsManager::GetVendor(), GraphicsDeviceTypeName());
    if (GameDataManager* content = OptionalManager<GameDataManager>()) content->InitDictionary();
    Init();
    if (TopBar* bar = topBar.Get()) bar->gameObject()->SetActive(true);
    TopBar::Init();
    // The user is loaded before the steps that read the record: the session check below needs the
    // user ID, and LoadFirstView counts the completed levels.
    if (UserDataManager* users = OptionalManager<UserDataManager>()) users->LoadUser();
    if (AudioManager* audio = AudioManager::instance.Get()) audio->InitPostUserLoad();
    // Only a user who already has an ID is logged as returning and gets a session here.
    if (const UserData* record = Record(); record && !record->userID.empty())
        if (MetricsManager* metrics = OptionalManager<MetricsManager>()) {
            metrics->LogUserReturn(true);
            metrics->StartSession();
        }
    if (NavBar* bar = navBar.Get()) bar->HideAllForTutorial(false);
    // The game view is not opened from a prefab like the others, so it is listed by hand. This
    // must precede LoadFirstView, since SwitchActiveView shows and hides only what is in allViews.
    if (gameView) allViews.push_back(engine::Handle<engine::Component>(gameView.Get()));
    if (openFirstView) LoadFirstView();
    StartRoutine(PollScale());
    if (TopBar* bar = topBar.Get()) bar->RefreshUI();
    PutPointerInMenuState();
}

// Checks the window at a fixed interval for the first SCALE_POLL_CHECKS rounds, then once a frame
// without end. RefitToWindow returns early when the size is unchanged, which keeps the endless
// part cheap.
engine::Routine MainMenu::PollScale() {
    for (int check = 0; check < SCALE_POLL_CHECKS; ++check) {
        RefitToWindow();
        co_await engine::WaitForSeconds(SCALE_POLL_INTERVAL);
    }
    // A window resized later refits the menus too, as it does the dialogs and the battle.
    for (;;) {
        RefitToWindow();
        co_await engine::NextFrame();
    }
}

void MainMenu::RefitToWindow() {
    engine::Surface* surface = mainCanvas.Get();
    if (!surface) return;
    const engine::Rect pixels = surface->pixelRect();
    // Compares with the size last fitted. Going from 1920 by 1080 to 1280 by 720 stores the new
    // size and rescales once; the next check finds them equal and stops here.
    if (pixels.width == screenWidth && pixels.height == screenHeight) return;
    screenWidth = pixels.width;
    screenHeight = pixels.height;
    if (auto* scaler = surface->GetComponent<CustomScaler>()) scaler->SetScale();
}

void MainMenu::LoadFirstView() {
    // One completed level is enough to open the map. Otherwise the intro plays, or the body picker
    // opens if the scene has no intro.
    if (CompletedLevels() > 0) {
        MapView(nullptr, true, false);
        return;
    }
    engine::PublishingService::Current().SetIconSize(IconSize::Small);
    if (MovieManager* movies = OptionalManager<MovieManager>()) {
        movies->PlayIntroMovie();
    } else {
        // Without the intro the player goes straight to where it would end.
        engine::Log::Warning("no intro in the scene: the body picker opens at once");
        PickBodyView();
    }
}

// ---- views

void MainMenu::SwitchActiveView(engine::Component* newActiveView) {
    // The team editor is told to close while it is still active. This also happens when the editor
    // itself is the view being opened again, but not when it is already hidden.
    if (ActiveInScene(changeTeamView)) changeTeamView->OnClose();
    for (const engine::Handle<engine::Component>& member : allViews) {
        // Views that have been destroyed are skipped. A null newActiveView matches none of the
        // others, so all of them are hidden.
        engine::Component* view = member.Get();
        if (!view) continue;
        view->gameObject()->SetActive(view == newActiveView);
    }
    // An overlay the switch has closed gives its dimmer up, and the bar its touches back.
    for (std::optional<int>* entry :
         {&infoViewBlur_, &newNanobotViewBlur_, &upgradeViewBlur_, &preLevelViewBlur_})
        if (entry->has_value()) {
            // This empties the entry, so a later Hide of the same overlay finds no dimmer left to
            // lift. The level-up view is not in the list because it never takes a dimmer.
            UndimFor(*entry);
            SetNavInteractable(true);
        }
    currentView = newActiveView;

    // The null check matters: a view not made yet also yields null, and without the check a null
    // newActiveView would match it and bring up the bars.
    const auto is = [newActiveView](const auto& view) {
        return newActiveView && view.Get() == newActiveView;
    };
    const bool showNav =
        is(homeView) || is(mapView) || is(bookView) || is(selectTeamView) || is(changeTeamView);
    // The map gets both bars, the rewards screen only the top one, and the battle neither.
    const bool showTop = is(mapView) || is(rewardsView);
    if (NavBar* bar = navBar.Get()) bar->gameObject()->SetActive(showNav);
    if (TopBar* bar = topBar.Get()) bar->gameObject()->SetActive(showTop);
    if (NavBar* bar = navBar.Get()) bar->RefreshBadges();
    if (TopBar* bar = topBar.Get()) bar->RefreshUI();
    if (newActiveView) CheckAndLogNavigationMetric(newActiveView->gameObject());
}

void MainMenu::MapView(BodyData* bodyData, bool leaveIfDone, bool forceReload) {
    // The leading :: picks the view class, since inside MainMenu the plain name means this method;
    // the other openers do the same. OpenView can yield null, and Load is then skipped, though the
    // bar still marks its button.
    if (::MapView* map = OpenView(mapView, mapViewPrefab)) map->Load(bodyData, leaveIfDone, forceReload);
    if (NavBar* bar = navBar.Get()) bar->Select(bar->mapButtonTransform.Get());
}

void MainMenu::HomeView() {
    if (::HomeView* home = OpenView(homeView, homeViewPrefab)) home->Load();
    if (NavBar* bar = navBar.Get()) bar->Select(bar->homeButtonTransform.Get());
}

void MainMenu::SelectTeamView() {
    if (::SelectTeamView* teams = OpenView(selectTeamView, selectTeamViewPrefab)) teams->Load();
    if (NavBar* bar = navBar.Get()) bar->Select(bar->teamButtonTransform.Get());
}

void MainMenu::BookView() {
    if (::BookView* book = OpenView(bookView, bookViewPrefab)) book->Load();
    if (NavBar* bar = navBar.Get()) bar->Select(bar->bookButtonTransform.Get());
}

void MainMenu::ChangeTeamView(int teamIndex) {
    // No button is selected here, so the navigation bar keeps the one chosen before.
    if (::ChangeTeamView* editor = OpenView(changeTeamView, changeTeamViewPrefab)) editor->Load(teamIndex);
}

void MainMenu::RewardsView() {
    if (::RewardsView* rewards = OpenView(rewardsView, rewardsViewPrefab)) rewards->Load();
}

void MainMenu::PickBodyView() {
    // The map's body when the map holds one, else the player's current body.
    const BodyData* body = mapView && mapView->bodyData ? mapView->bodyData : nullptr;
    if (!body)
        if (const UserData* record = Record()) body = record->currentBody();
    // The first body is the fallback when there is no current one or it is not listed. A body
    // standing third in allBodies gives index 2.
    int index = 0;
    if (const GameDataManager* content = OptionalManager<GameDataManager>()) {
        const std::vector<BodyData*>& bodies = content->gameData.allBodies;
        auto found = std::find(bodies.begin(), bodies.end(), body);
        if (found != bodies.end()) index = static_cast<int>(found - bodies.begin());
    }
    if (::PickBodyView* picker = OpenView(pickBodyView, pickBodyViewPrefab)) picker->Load(index);
}

void MainMenu::NewscastView() {
    engine::Log::Debug("newscast");
    if (::NewscastView* news = OpenView(newscastView, newscastViewPrefab)) news->Load();
}

void MainMenu::FullscreenStoryView() {
    if (::FullscreenStoryView* story = OpenView(fullscreenStoryView, fullscreenStoryViewPrefab))
        story->Load();
}

void MainMenu::FinalCelebrationView() {
    // This view has no Load call; opening it is all that is needed.
    OpenView(finalCelebrationView, finalCelebrationViewPrefab);
}

void MainMenu::GameView() {
    // Goes straight to the switch because there is no prefab to make the game view from.
    SwitchActiveView(gameView.Get());
}

// ---- overlays

void MainMenu::DimFor(std::optional<int>& entry, const char* layer, std::function<void()> onTap,
                      int sortingOrder, float opacity) {
    // An overlay shown twice keeps its first dimmer. A second Blur would overwrite the number, and
    // the first dimmer could no longer be lifted. Without a dialog manager the entry stays empty.
    if (entry) return;
    if (DialogManager* dialogs = OptionalManager<DialogManager>())
        entry = dialogs->Blur(layer, std::move(onTap), sortingOrder, opacity, 0);
}

void MainMenu::UndimFor(std::optional<int>& entry) {
    // Calling this with nothing dimmed is harmless, which lets the Hide methods run whether or not
    // their overlay is open.
    if (!entry) return;
    if (DialogManager* dialogs = OptionalManager<DialogManager>()) dialogs->Unblur(*entry);
    entry.reset();
}

void MainMenu::SetNavInteractable(bool on) {
    if (NavBar* bar = navBar.Get()) bar->SetInteractable(on);
}

void MainMenu::ShowInfoView(const std::vector<UserHeroDataInfoViewContainer*>& datas, int startIndex,
                            std::function<void(int)> pageCreateEvent,
                            std::function<void(int)> pageChangeEvent, float fadeInWithoutImageDelay,
                            float fadeInWithoutImageDuration) {
    InfoView* info = ShowOverlay(infoView, infoViewPrefab);
    if (!info) return;
    info->Load(datas, startIndex, std::move(pageCreateEvent), std::move(pageChangeEvent));
    // The pop is played on the pager's first child, not on the whole overlay, so it comes after
    // Load and is skipped when the pager has no children.
    if (engine::Object* pager = info->pagedList ? info->pagedList->gameObject() : nullptr;
        pager && pager->childCount() > 0)
        EffectsManager::DialogPop(nullptr, pager->GetChild(0), {}, DialogManager::DIALOG_POP_X,
                                  DialogManager::DIALOG_POP_Y);
    SetNavInteractable(false);
    DimFor(
        infoViewBlur_, "AboveParticles", [this] { HideInfoView(); }, 1, DialogManager::DIALOG_DIMMER_OPACITY);
    // With a delay, the overlay starts fully transparent and fades in once the delay is over.
    // fadeInWithoutImageDuration applies only to the dimmer; the overlay's own fade lasts half of
    // FLYING_ICON_DURATION.
    if (fadeInWithoutImageDelay > 0) {
        auto* group = info->GetComponent<engine::Group>();
        if (!group) group = info->gameObject()->AddComponent<engine::Group>();
        group->SetAlpha(0);
        engine::UiTweens::GroupFade(*group, 1, AnimationManager::FLYING_ICON_DURATION * 0.5f)
            ->SetDelay(fadeInWithoutImageDelay);
        if (DialogManager* dialogs = OptionalManager<DialogManager>())
            dialogs->DelayBlurEffect(fadeInWithoutImageDelay, fadeInWithoutImageDuration);
    }
    CheckAndLogNavigationMetric(info->gameObject());
}

void MainMenu::HideInfoView() {
    // The view is only switched off, not destroyed, and its handle stays usable.
    if (InfoView* info = infoView.Get()) info->gameObject()->SetActive(false);
    SetNavInteractable(true);
    UndimFor(infoViewBlur_);
}

void MainMenu::ShowNewNanobotView(PendingActionPtr blockingAction, UserHeroData* healedAnimalLootData) {
    InfoViewPage* page = ShowOverlay(newNanobotView, newNanobotViewPrefab);
    if (!page) return;
    // The page takes over the blocking step here. HideNewNanobotView releases it, so whatever
    // waits on that step is held until the page closes.
    page->Load(std::move(blockingAction), healedAnimalLootData, false);
    SetNavInteractable(false);
    DimFor(
        newNanobotViewBlur_, "AboveParticles", [this] { HideNewNanobotView(); }, 1, 0.9f);
}

void MainMenu::HideNewNanobotView() {
    if (InfoViewPage* page = newNanobotView.Get()) {
        // OnHide runs while the page is still active, and the held step is let go only after the
        // page has been switched off.
        page->OnHide();
        page->gameObject()->SetActive(false);
        ReleaseBlocking(page->blockingAction);
    }
    SetNavInteractable(true);
    UndimFor(newNanobotViewBlur_);
    // The lesson is told last, when the dimmer is gone and the navigation bar takes touches again.
    NotifyLesson(TutorialTrigger::AFTER_FIRST_NEW_NANOBOT_CLOSE);
}

void MainMenu::ShowLevelUpView(PendingActionPtr blockingAction, int level) {
    // Unlike the other overlays, this one neither dimmers the background nor locks the navigation
    // bar, so HideLevelUpView has neither to undo.
    if (LevelUpView* view = ShowOverlay(levelUpView, levelUpViewPrefab))
        view->Load(std::move(blockingAction), level);
}

void MainMenu::HideLevelUpView() {
    LevelUpView* view = levelUpView.Get();
    if (!view) return;
    ReleaseBlocking(view->blockingAction);
    view->gameObject()->SetActive(false);
}

void MainMenu::ShowUpgradeView(UserHeroData* userHeroData) {
    UpgradeView* view = ShowOverlay(upgradeView, upgradeViewPrefab);
    if (!view) return;
    view->Load(userHeroData);
    EffectsManager::DialogPop(nullptr, view->gameObject(), {}, DialogManager::DIALOG_POP_X,
                              DialogManager::DIALOG_POP_Y);
    SetNavInteractable(false);
    DimFor(
        upgradeViewBlur_, "AboveParticles", [this] { HideUpgradeView(); }, 0, 0.9f);
}

void MainMenu::HideUpgradeView() {
    UpgradeView* view = upgradeView.Get();
    if (view) {
        const InfoViewPage* page = view->GetComponent<InfoViewPage>();
        // A close is refused while an upgrade or a currency spend is being animated. Returning
        // here leaves the dimmer up and the bar locked, so a tap on the dimmer changes nothing
        // until the animation ends.
        if (page && (page->animatingUpgrade || page->animatingCurrencySpend)) return;
        view->gameObject()->SetActive(false);
    }
    // The view underneath may show the hero just upgraded, so it is redrawn: the team editor if it
    // is active, else the book if that is.
    if (ActiveInScene(changeTeamView))
        changeTeamView->RefreshAll();
    else if (ActiveInScene(bookView))
        bookView->RefreshCurrentlyVisibleGroups();
    SetNavInteractable(true);
    UndimFor(upgradeViewBlur_);
}

void MainMenu::ShowPreLevelView(LevelData* levelData) {
    PreLevelView* view = ShowOverlay(preLevelView, preLevelViewPrefab);
    if (!view) return;
    // The view gets its level before the pop begins, so the animation opens on the right content.
    view->Load(levelData);
    EffectsManager::DialogPop(nullptr, view->gameObject(), {}, DialogManager::DIALOG_POP_X,
                              DialogManager::DIALOG_POP_Y);
    SetNavInteractable(false);
    DimFor(
        preLevelViewBlur_, DialogManager::DIALOG_LAYER, [this] { HidePreLevelView(); }, 0,
        DialogManager::DIALOG_DIMMER_OPACITY);
}

void MainMenu::HidePreLevelView() {
    if (PreLevelView* view = preLevelView.Get()) view->gameObject()->SetActive(false);
    SetNavInteractable(true);
    UndimFor(preLevelViewBlur_);
}

// ---- a level's start and end

void MainMenu::StartGame(LevelData* levelData, int teamIndex, int eventLevelDifficulty) {
    if (!levelData) {
        engine::Log::Error("A level start was asked for without a level");
        return;
    }
    engine::PublishingService& publishing = engine::PublishingService::Current();
    publishing.SetIconSize(IconSize::Small);
    engine::Handle<MainMenu> self(this);
    // Runs either at once or as the ad's callback. The menu is held by a handle in case it is gone
    // by then, but levelData is a plain pointer and must stay valid until the ad is over. The view
    // is switched and the lesson hook told of the level before the battle starts.
    auto start = [self, levelData, teamIndex, eventLevelDifficulty] {
        MainMenu* menu = self.Get();
        if (!menu) return;
        menu->SwitchActiveView(menu->gameView.Get());
        if (MenuLessonHook* lessons = Hook<MenuLessonHook>()) lessons->LevelChosen(*levelData);
        if (GameEngine* battle = GameEngine::instance())
            battle->StartGame(levelData, teamIndex, eventLevelDifficulty);
    };
    const int levelNum = levelData->GetLevelNum(eventLevelDifficulty);
    // Both bounds are inclusive: the first and the last level of the range show an ad, and levels
    // outside it start within this call.
    if (levelNum >= FIRST_LEVEL_WITH_AD && levelNum <= LAST_LEVEL_WITH_AD)
        publishing.ShowAd(AD_START_LEVEL, start);
    else
        start();
}

void MainMenu::OnQuitGame(bool showEndOfLevel, bool wasAWin) {
    engine::Log::Debug(std::string("OnQuitGame ") + (showEndOfLevel ? "true" : "false") + " " +
                       (wasAWin ? "true" : "false"));
    engine::PublishingService::Current().SetIconSize(IconSize::Large);
    // The lesson, the pointer state and the icons in flight are cleared before any view opens, so
    // nothing of the battle carries on over the menus.
    if (LessonEvents* lessons = Hook<LessonEvents>()) lessons->StopLesson();
    PutPointerInMenuState();
    FlyingIconManager::DestroyAll();
    // The battle's help guide goes with the battle: left open it would lie over the map and take its taps.
    if (DialogManager* dialogs = OptionalManager<DialogManager>(); dialogs && dialogs->referenceGuide)
        dialogs->HideReferenceGuide();
    LevelManager* levels = OptionalManager<LevelManager>();
    LevelData* finished = levels ? levels->levelData : nullptr;
    // With no level manager or no level, finished is null and event is false, so the map is the
    // view that gets prepared.
    const bool event = finished && finished->isEvent;
    // The views that take the finished level are made first: a level started without the menus (a
    // maintainer's --level) has none yet.
    if (event) {
        InstantiateViewIfNecessary(homeView, homeViewPrefab);
        // Set before HomeView or MapView is called below, because those call Load at once.
        if (::HomeView* home = homeView.Get()) home->justFinishedLevelData = finished;
    } else {
        InstantiateViewIfNecessary(mapView, mapViewPrefab);
        if (::MapView* map = mapView.Get()) {
            map->justFinishedLevelData = finished;
            map->lastLevelWasAWin = wasAWin;
        }
    }
    // The rewards screen comes before either route. The home view or the map has its finished
    // level by then and keeps it for when it is opened later.
    if (showEndOfLevel) {
        InstantiateViewIfNecessary(rewardsView, rewardsViewPrefab);
        if (::RewardsView* rewards = rewardsView.Get()) rewards->justFinishedLevelData = finished;
        RewardsView();
    } else if (event) {
        HomeView();
    } else {
        MapView(nullptr, false, false);
    }
    // Cleared last, as the views hold their own copy of the pointer by now. Quitting again without
    // a new level then finds no finished level.
    if (levels) levels->levelData = nullptr;
}

// ---- others

void MainMenu::ProgressReset() {
    // Forgetting the map's body keeps PickBodyView from preferring it over the player's current
    // one. The player's progress must already be reset, since LoadFirstView chooses by the
    // completed levels.
    if (::MapView* map = mapView.Get()) map->bodyData = nullptr;
    LoadFirstView();
}

void MainMenu::RefreshTargetFrameRate() {
    FrameRate::Refresh();
}

void MainMenu::CheckAndLogNavigationMetric(engine::Object* view) {
    NavigationMetric::Log(view);
}

// Decided when the game is built: without NANOLINK_DEV_HOOKS the answer is false whatever the
// publishing service would say.
bool MainMenu::CheatMode() {
#ifdef NANOLINK_DEV_HOOKS
    return engine::PublishingService::Current().CheatMode();
#else
    return false;
#endif
}

std::string MainMenu::GraphicsDeviceTypeName() {
    // The renderer service or its device may be absent; StartUp's metric then carries "none".
    const auto* renderer = engine::Engine::Current().FindService<engine::Renderer>();
    const engine::RenderDevice* device = renderer ? renderer->device() : nullptr;
    return device ? device->typeName() : "none";
}

void MainMenu::OpenPage(const std::string& url) {
    GamePages::Open(url);
}

// ---- the shell that presentation and the battle reach

void MainMenu::RefreshShownSettings() {
    // Settings are redrawn only while the home view is the current one; a home view that is hidden
    // or not yet made is left alone.
    if (::HomeView* home = homeView.Get(); home && currentView.Get() == home)
        if (SettingsView* settings = home->settingsView.Get()) settings->RefreshUI();
}

bool MainMenu::BattleViewShown() const {
    const ::GameView* view = gameView.Get();
    // Asks the scene rather than currentView, so a game view under an inactive parent counts as
    // not shown.
    return view && view->gameObject()->activeInHierarchy();
}

std::optional<engine::Rect> MainMenu::BattleViewArea() const {
    const ::GameView* view = gameView.Get();
    if (!view) return std::nullopt;
    // The area is given even while the view is hidden; only a missing view gives nullopt. Callers
    // who need it on screen ask BattleViewShown too.
    return view->gameObject()->transform.rect();
}

void MainMenu::ForgetLevelEndAnimations() {
    // Without a map there are no marks to drop, so none is made just for this.
    if (::MapView* map = mapView.Get()) {
        map->starsIndicesToAnimate.reset();
        map->finishedLevelForFirstTime = false;
    }
}

void MainMenu::AnimateLevelEnd(const std::vector<int>& freshStars, bool firstCompletion) {
    // The map is made if need be, so that the marks have a place to wait until it is shown.
    InstantiateViewIfNecessary(mapView, mapViewPrefab);
    if (::MapView* map = mapView.Get()) {
        // Marks are only added here, not cleared: fresh stars 1 and 2 followed by a call with an
        // empty list still leave 1 and 2 to animate. ForgetLevelEndAnimations is what drops them.
        if (!freshStars.empty()) map->starsIndicesToAnimate = freshStars;
        if (firstCompletion) map->finishedLevelForFirstTime = true;
    }
}
