/*
 * Shows a body as a tall scrolling stack of organs and plays what follows a finished level. Load
 * picks the body, rebuilds the organs when needed, locks the controls and starts a routine that
 * scrolls to a level; after the scroll PostScrollAnimations queues the healing, reveal and star
 * steps, and PostAnimations unlocks the controls and forgets the finished level.
 * justFinishedLevelData and finishedLevelForFirstTime steer this whole chain, so they have to be
 * set before Load and left alone until PostAnimations clears them. The level preview does not open
 * while the chain runs.
 */
#include "game/menus/MapView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/services/PublishingService.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/combat/LevelData.h"
#include "game/content/BodyData.h"
#include "game/content/OrganData.h"
#include "game/menus/LevelEntry.h"
#include "game/menus/LevelPreviewDialog.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MenuLessonHook.h"
#include "game/menus/NavBar.h"
#include "game/menus/OrganEntry.h"
#include "game/player/UserData.h"
#include "game/player/UserDataManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/DialogManager.h"
#include "game/presentation/EffectsManager.h"
#include "game/sequencing/AnimationManager.h"
#include "game/sequencing/Hook.h"
#include "game/sequencing/LessonEvents.h"
#include "game/sequencing/OptionalManager.h"

namespace {

// Callers check the result for null, so the map also works in a scene without the main menu.
MainMenu* Menu() {
    return OptionalManager<MainMenu>();
}

UserData* Player() {
    UserDataManager* users = UserDataManager::instance();
    return users ? users->userData.get() : nullptr;
}

// The body's last level: the fifth of its third organ; none for a body of another shape.
const LevelData* LastLevelOf(const BodyData* body) {
    if (!body || static_cast<int>(body->organs.size()) < BodyData::ORGANS_PER_BODY) return nullptr;
    // The size checks above make both fixed indices valid; a body with fewer organs, or a third
    // organ with fewer levels, has no last level and so never counts as done in PostAnimations.
    const OrganData* organ = body->organs[BodyData::ORGANS_PER_BODY - 1];
    if (static_cast<int>(organ->levels.size()) < BodyData::LEVELS_PER_ORGAN) return nullptr;
    return organ->levels[BodyData::LEVELS_PER_ORGAN - 1];
}

}  // namespace

void MapView::ReportToTutorial(TutorialTrigger trigger) {
    engine::Log::Debug("map: tutorial event " + std::to_string(static_cast<int>(trigger)));
    NotifyLesson(trigger);
}

// Looked up anew on each call, inactive objects included, so callers have to expect null when the
// view holds no scroll view.
engine::ScrollView* MapView::scrollView() const {
    return gameObject()->GetComponentInChildren<engine::ScrollView>(true);
}

// The entries come in child order, which ReloadEntries makes the play order. The searches for the
// finished and the next level rely on that.
std::vector<OrganEntry*> MapView::organEntries() const {
    std::vector<OrganEntry*> entries;
    if (!organsParent) return entries;
    for (int i = 0; i < organsParent->childCount(); ++i)
        if (auto* entry = organsParent->GetChild(i)->GetComponent<OrganEntry>()) entries.push_back(entry);
    return entries;
}

void MapView::Awake() {
    // Without cheat mode the row stays empty. Each action looks up its manager when tapped, not
    // now, so a manager that is made later still works and a missing one makes the tap do nothing.
    if (engine::PublishingService::Current().CheatMode() && cheatButtons) {
        MakeCheatButton(CHEAT_RESET, [] {
            if (UserDataManager* users = UserDataManager::instance()) users->ResetUser();
        });
        MakeCheatButton(CHEAT_FINISH_TUTORIAL, [] {
            if (UserDataManager* users = UserDataManager::instance()) users->FinishTutorial();
        });
        MakeCheatButton(CHEAT_SKIP_LEVEL, [] {
            if (UserDataManager* users = UserDataManager::instance()) users->SkipNextLevel();
        });
#ifdef NANOLINK_DEV_HOOKS
        MakeCheatButton(CHEAT_ADD_HOUR, [] {
            if (GameEngine* battle = GameEngine::instance()) battle->AddTimeCheat(1);
        });
#endif
    }
    if (bodyButton) bodyButton->transform.SetAnchoredPosition(BODY_BUTTON_POSITION);
}

// The action is moved into the button's listener; a template without a button drops it.
void MapView::MakeCheatButton(const char* label, std::function<void()> action) {
    engine::Object* button = engine::Instantiate(cheatButtonPrefab, cheatButtons.Get());
    if (auto* text = button->GetComponentInChildren<engine::Text>(true)) text->SetText(label);
    if (auto* press = button->GetComponentInChildren<engine::Button>(true))
        press->onClick.AddListener(std::move(action));
}

void MapView::ToggleCheatButtons() {
    if (cheatButtons) cheatButtons->SetActive(!cheatButtons->activeSelf());
}

// Does nothing while there is no main menu or it has no navigation bar.
void MapView::SetNavBarInteractable(bool on) {
    MainMenu* menu = Menu();
    if (NavBar* bar = menu ? menu->navBar.Get() : nullptr) bar->SetInteractable(on);
}

void MapView::SetBodyButtonInteractable(bool on) {
    if (!bodyButton) return;
    if (auto* button = bodyButton->GetComponentInChildren<engine::Button>(true)) button->SetInteractable(on);
}

// Each showing passes through here. The body is the one given, else the one shown last, else the
// player's current one when that is missing or has no organs. The organs are rebuilt only for
// another body or on request; otherwise the existing entries just have their visibility refreshed.
void MapView::Load(BodyData* body, bool leaveIfDoneArg, bool forceReload) {
    ReportToTutorial(TutorialTrigger::LOAD_MAP_VIEW);
    leaveIfDone = leaveIfDoneArg;

    BodyData* chosen = body ? body : bodyData;
    if (!chosen || chosen->organs.empty())
        if (UserData* player = Player()) chosen = player->currentBody();
    // Compared before bodyData is overwritten on the next line; after that the two would be equal
    // and a new body would never be built.
    const bool rebuild = forceReload || chosen != bodyData;
    bodyData = chosen;

    blockPlaying = false;
    // The order matters: closing the preview turns the marker back on, so the marker has to be
    // hidden afterwards. It appears again once ScrollToCurrentLevel has found its place.
    HideLevelPreviewDialog();
    ToggleSwirly(false);
    if (swirly)
        if (auto* renderer = swirly->GetComponent<engine::ParticleRenderer>())
            renderer->sortingLayerName = PARTICLE_LAYER;

    if (rebuild) ReloadEntries();
    // Only a level completed for the first time asks for new entries to be hidden here; the reveal
    // step in PostScrollAnimations shows them later.
    const bool hideIfNew = justFinishedLevelData && finishedLevelForFirstTime;
    for (OrganEntry* organ : organEntries()) organ->RefreshVisibility(false, hideIfNew);

    // The navigation bar, the body button and, through currentlyAnimating, the level preview stay
    // locked from here until PostAnimations. Every way through the scroll must therefore end
    // there, or the map stays locked.
    SetNavBarInteractable(false);
    SetBodyButtonInteractable(false);
    currentlyAnimating = true;

    // A showing that follows another before it settled starts over.
    if (scrollRoutine_) StopRoutine(scrollRoutine_);
    if (scrollTween_) scrollTween_->Kill();
    scrollRoutine_ = StartRoutine(ScrollToCurrentLevel());
}

void MapView::ReloadEntries() {
    if (!organsParent) return;
    // Runs backwards because detaching a child shifts those after it. Detaching before destroying
    // takes the old organs out of organsParent at once, so organEntries cannot find them among the
    // new ones.
    for (int i = organsParent->childCount() - 1; i >= 0; --i) {
        engine::Object* old = organsParent->GetChild(i);
        old->Detach();
        engine::Object::Destroy(old);
    }
    // The organs stack from the top down, in play order.
    float height = TOP_MARGIN;
    if (bodyData)
        for (OrganData* organ : bodyData->organs) {
            const OrganPrefab* prefab = nullptr;
            for (const OrganPrefab& candidate : organPrefabs)
                if (candidate.organ == organ->organ) {
                    prefab = &candidate;
                    break;
                }
            if (!prefab) {
                engine::Log::Warning("the map has no organ template for organ kind " +
                                     std::to_string(static_cast<int>(organ->organ)) +
                                     "; the organ is left out");
                continue;
            }
            engine::Object* made = engine::Instantiate(prefab->prefab, organsParent.Get());
            made->transform.SetAnchors({0.5f, 1}, {0.5f, 1});
            made->transform.SetPivot({0.5f, 1});
            made->transform.SetAnchoredPosition({0, -height});
            height += made->transform.size().y + ORGAN_GAP;
            if (auto* entry = made->GetComponent<OrganEntry>()) entry->Load(organ);
        }
    // The loop adds a gap after every organ; the one after the last is taken off again before the
    // bottom margin is added.
    organsParent->transform.SetSize({organsParent->transform.size().x, height - ORGAN_GAP + BOTTOM_MARGIN});
}

engine::Routine MapView::ScrollToCurrentLevel() {
    // Everything below waits for the next frame, by which time Load has finished its own work on
    // the organs and the marker.
    co_await engine::NextFrame();
    engine::ScrollView* scroll = scrollView();
    if (scroll && scroll->content && organsParent) {
        engine::Transform& content = *scroll->content;
        // The content takes the organs' height because ScrollEndFor uses that height as the length
        // being scrolled; the two have to agree.
        content.SetSize({content.size().x, organsParent->transform.size().y});
        organsParent->transform.SetAnchoredPosition({0, 0});
    }
    // Must come before FinishScrollToLevel, which measures from the top. No frame passes between
    // the two, so the jump to the top is not seen.
    PrepForScrollToLevel();

    std::optional<engine::Vec3> justFinishedPos, nextPos, markerPos;
    // Goes through the organs in play order and stops at the first that holds the player's next
    // level, since the finished level normally lies in the same organ or an earlier one.
    for (OrganEntry* organ : organEntries()) {
        if (justFinishedLevelData && !justFinishedPos)
            justFinishedPos = organ->GetPositionOfLevel(justFinishedLevelData);
        if (!nextPos) nextPos = organ->GetPositionOfNextLevel();
        if (!markerPos) markerPos = organ->GetPositionOfNextLevel();
        if (nextPos) break;
    }
    if (markerPos) {
        ToggleSwirly(true, markerPos);
        // It stays at its new place, hidden until the post-level steps show it.
        if (finishedLevelForFirstTime) ToggleSwirly(false);
    }
    // After a first completion the view goes to the finished level now and to the next one later,
    // during the post-level steps. For example, when the last level of the first organ was just
    // finished, scrollNow is that node and the later target is the first node of the second organ.
    // After a replay only the replayed level is scrolled to, and without a finished level the next
    // one is.
    std::optional<engine::Vec3> scrollNow = justFinishedLevelData ? justFinishedPos : nextPos;
    _posToScrollToLater = justFinishedLevelData && finishedLevelForFirstTime ? nextPos : std::nullopt;
    if (scrollNow) {
        MainMenu* menu = Menu();
        if (menu && menu->pickBodyView && menu->pickBodyView->gameObject()->activeInHierarchy())
            ToggleSwirly(false);
        // The handle lets the callback do nothing when the map is destroyed during the scroll.
        FinishScrollToLevel(*scrollNow, [self = engine::Handle<MapView>(this)] {
            if (self) self->PostScrollAnimations();
        });
    } else {
        // Nothing to scroll to: back where the view stood.
        if (scroll) scroll->SetVerticalNormalizedPosition(_currentScrollPos);
        PostScrollAnimations();
    }
}

// First half of a scroll: remembers where the view stands and moves it to the top, the position
// ScrollEndFor needs for its measurement. FinishScrollToLevel is the second half and goes back to
// the remembered place before it animates.
void MapView::PrepForScrollToLevel() {
    engine::ScrollView* scroll = scrollView();
    if (!scroll) return;
    _currentScrollPos = scroll->verticalNormalizedPosition();
    scroll->SetVerticalNormalizedPosition(1);
}

// Gives the scroll position, 1 at the top and 0 at the bottom, that brings the point to the middle
// of the screen. It is right only while the view stands at the top. For example, with 3048 of
// content in a window of 2048, the screen's middle at -1024 and the point at -1524, the point must
// rise by 500 of the 1000 that can be scrolled: 1 - 500 / 1000 = 0.5. Points near either end are
// clamped, so they stay off centre.
float MapView::ScrollEndFor(engine::Vec3 posToScrollTo) const {
    engine::ScrollView* scroll = scrollView();
    if (!scroll || !scroll->content || !organsParent) return 1;
    const engine::Transform& content = *scroll->content;
    const float a = content.InverseTransformPoint(posToScrollTo).y;
    const engine::Vec2 screen = engine::Screen::Current().size();
    const float d = content.InverseTransformPoint({screen.x / 2, screen.y / 2, 0}).y;
    const float e = organsParent->transform.size().y;
    const float h = scroll->transform().size().y;
    // Content no taller than the window cannot scroll: it stays at the top.
    if (e - h <= 0) return 1;
    return std::clamp(1 - (d - a) / (e - h), 0.0f, 1.0f);
}

void MapView::FinishScrollToLevel(engine::Vec3 posToScrollTo, std::function<void()> onComplete) {
    engine::ScrollView* scroll = scrollView();
    if (!scroll) {
        if (onComplete) onComplete();
        return;
    }
    // Measured before the next line restores the old position; the other way round the middle of
    // the screen would already be shifted by the scroll and the end would be wrong.
    const float end = ScrollEndFor(posToScrollTo);
    scroll->SetVerticalNormalizedPosition(_currentScrollPos);
    const bool scrollable =
        organsParent && organsParent->transform.size().y - scroll->transform().size().y > 0;
    const float current = scroll->verticalNormalizedPosition();
    if (scrollable && std::fabs(end - current) > SCROLL_TOLERANCE) {
        engine::Log::Debug(std::to_string(end) + " " + std::to_string(current));
        engine::Handle<engine::ScrollView> view = scroll;
        // Reads and writes the position through a handle, so a scroll view that disappears during
        // the animation is not touched. The callback runs at the end of the animation.
        scrollTween_ = engine::Tweens::To([view] { return view ? view->verticalNormalizedPosition() : 1.0f; },
                                          [view](float y) {
                                              if (view) view->SetVerticalNormalizedPosition(y);
                                          },
                                          end, SCROLL_DURATION);
        scrollTween_->SetTarget(engine::TweenTarget::Of(*scroll));
        if (onComplete) scrollTween_->OnComplete(std::move(onComplete));
    } else {
        // Too close to be worth animating: the view is set to the end directly. The callback still
        // runs at once, because PostScrollAnimations may be waiting on it to release the controls.
        if (scrollable) scroll->SetVerticalNormalizedPosition(end);
        if (onComplete) onComplete();
    }
}

// Finds the nodes concerned, refreshes them and queues the post-level steps in the order they are
// to be seen. The next entry here is the one that follows the finished level on the map, also
// after a replay, and not the player's next unplayed level.
void MapView::PostScrollAnimations() {
    engine::Handle<LevelEntry> justFinishedEntry, nextEntry, bossEntry;
    engine::Handle<OrganEntry> finishedOrgan, nextOrgan;
    const OrganData* finishedOrganData = nullptr;
    for (OrganEntry* organ : organEntries()) {
        for (int slot = 0; slot < organ->slotCount(); ++slot) {
            LevelEntry* entry = organ->EntryAt(slot);
            if (!entry || !entry->levelData) continue;
            // Tested before the finished entry is looked for, so the finished level cannot become
            // its own successor. If the second node was finished, the third becomes next and the
            // loop still goes on through the organ to find its boss node. If the boss node itself
            // was finished, it is both the finished and the boss entry, and the next one comes
            // from the following organ.
            if (justFinishedEntry && !nextEntry) {
                nextEntry = entry;
                nextOrgan = organ;
            }
            if (!justFinishedEntry && justFinishedLevelData && entry->levelData == justFinishedLevelData) {
                justFinishedEntry = entry;
                finishedOrgan = organ;
                finishedOrganData = organ->organData;
            }
            if (justFinishedEntry && !bossEntry && entry->levelData->bossOrganStars > 0) bossEntry = entry;
        }
        if (nextEntry) break;
    }
    // The finished organ is cleared exactly when the level just finished is its boss level (and, on a
    // map opened without a finished level, neither exists).
    const bool organCleared = justFinishedEntry.Get() == bossEntry.Get();
    // Copied now because the steps below are chosen from it, while PostAnimations clears the
    // member at the end.
    const bool firstCompletion = finishedLevelForFirstTime;

    // A next entry that is also the boss node is left to the later step that refreshes the
    // finished and the boss entries together.
    if (nextEntry && nextEntry.Get() != bossEntry.Get())
        nextEntry->RefreshUI(finishedOrganData, 0, std::nullopt);

    // Stories belong to won levels outside events; a level number of -1 starts none.
    if (justFinishedLevelData && !justFinishedLevelData->isEvent && lastLevelWasAWin) {
        const int levelNum = justFinishedLevelData->GetInUseLevelNum();
        if (levelNum != -1) {
            engine::Log::Debug("starting story for " + std::to_string(levelNum));
            if (MenuLessonHook* lessons = Hook<MenuLessonHook>()) lessons->StartStoryMoment(levelNum);
        }
    }

    // The steps hold handles instead of pointers, since the map or its nodes may be gone, for
    // instance after a rebuild, by the time a step runs.
    engine::Handle<MapView> self = this;
    PendingActionPtr root = AnimationManager::GetNewRootAction();
    if (firstCompletion && organCleared && finishedOrgan)
        root->AddAction([finishedOrgan](PendingActionPtr node) {
            if (finishedOrgan) finishedOrgan->AnimateHealing(node);
        });
    if (organCleared)
        root->AddAction([](PendingActionPtr) { ReportToTutorial(TutorialTrigger::AFTER_ORGAN_CLEAR); });
    // Only a first completion has something to reveal, and after the map's last level there is no
    // next entry to reveal.
    if (nextEntry && firstCompletion) {
        root->AddAction([self](PendingActionPtr) {
            if (!self || !self->_posToScrollToLater) return;
            self->PrepForScrollToLevel();
            // Runs beside the following steps.
            self->FinishScrollToLevel(*self->_posToScrollToLater, nullptr);
        });
        if (organCleared)
            root->AddAction([nextOrgan](PendingActionPtr node) {
                if (nextOrgan) nextOrgan->AnimateReveal(node);
            });
        root->AddAction([self, nextOrgan, nextEntry](PendingActionPtr node) {
            // Ends the hiding that Load asked for, so the node is visible before it pops.
            if (nextOrgan) nextOrgan->RefreshVisibility(true, false);
            if (!nextEntry) return;
            EffectsManager::Pop(node, nextEntry->gameObject());
            EffectsManager* effects = EffectsManager::instance();
            GameEngine* battle = GameEngine::instance();
            if (effects && battle)
                effects->PlayAtLocation(battle->lootFireworksPrefab, nextEntry->transform().position());
            if (AudioManager* audio = AudioManager::instance.Get())
                audio->PlayEffect(audio->clipUpgradeNanobot);
            // Without a position the marker appears where ScrollToCurrentLevel already placed it.
            if (self) self->ToggleSwirly(true);
        });
    }
    if (justFinishedEntry && bossEntry)
        root->AddAction([self, justFinishedEntry, bossEntry, finishedOrganData](PendingActionPtr) {
            if (justFinishedEntry) justFinishedEntry->RefreshUI(finishedOrganData, 0, std::nullopt);
            if (bossEntry) bossEntry->RefreshUI(finishedOrganData, 0, std::nullopt);
            // Emptied only after both entries have refreshed, so that the stars of this level end
            // are not kept for a later showing.
            if (self) self->starsIndicesToAnimate = std::nullopt;
        });
    if (firstCompletion) root->AddAction([](PendingActionPtr node) { node->AddPause(POST_LEVEL_PAUSE); });
    // Added last in every case, even when no other step was, because this step releases the
    // controls.
    root->AddAction([self](PendingActionPtr) {
        if (self) self->PostAnimations();
    });
}

// Ends the chain begun in Load. When the body's last level is completed and the map was asked to
// leave, or that level end was a first completion, the body picker takes over.
void MapView::PostAnimations() {
    if (leaveIfDone || finishedLevelForFirstTime) {
        const LevelData* last = LastLevelOf(bodyData);
        UserData* player = Player();
        if (last && player && player->GetCompletedLevel(last->name)) {
            if (MainMenu* menu = Menu()) {
                if (finishedLevelForFirstTime) {
                    // The picker may not have been made yet. It is made first so that
                    // justFinishedBody is set before PickBodyView shows it.
                    menu->InstantiateViewIfNecessary(menu->pickBodyView, menu->pickBodyViewPrefab);
                    if (menu->pickBodyView) menu->pickBodyView->justFinishedBody = true;
                }
                menu->PickBodyView();
            }
        }
    }
    finishedLevelForFirstTime = false;
    justFinishedLevelData = nullptr;
    SetNavBarInteractable(true);
    SetBodyButtonInteractable(true);
    currentlyAnimating = false;
    MainMenu* menu = Menu();
    // Not reported when the body picker has just replaced the map, since the current view is then
    // no longer this one.
    if (menu && menu->currentView.Get() == this) ReportToTutorial(TutorialTrigger::MAP_LOAD_DONE);
    MenuLessonHook* lessons = Hook<MenuLessonHook>();
    if (lessons && !lessons->IsLessonRunning()) lessons->MenuSettled();
}

// Opens the preview for a configured level, unless playing is blocked or the map is still
// animating. Calling it while a preview is open loads the other level into the same dialog.
void MapView::LoadLevelPreviewDialog(LevelData* levelData) {
    if (blockPlaying || !levelData || !levelData->IsConfigured() || currentlyAnimating) return;
    if (!levelPreviewDialog) return;
    levelPreviewDialog->SetActive(true);
    EffectsManager::DialogPop(nullptr, levelPreviewDialog.Get(), {}, DialogManager::DIALOG_POP_X,
                              DialogManager::DIALOG_POP_Y);
    if (auto* preview = levelPreviewDialog->GetComponent<LevelPreviewDialog>()) {
        preview->levelData = levelData;
        preview->RefreshUI();
    }
    ToggleSwirly(false);

    std::function<void()> onClick;
    // For one preview, the dimmer gets no tap action, so tapping beside the dialog does not close
    // it. The flag is used up here, and the next preview can be closed that way again.
    if (forceNextPreviewDialogPlay)
        forceNextPreviewDialogPlay = false;
    else
        onClick = [self = engine::Handle<MapView>(this)] {
            if (self) self->HideLevelPreviewDialog();
        };
    // An open preview keeps its one dimmer entry.
    if (previewBlurId_ == 0)
        if (DialogManager* dialogs = DialogManager::instance())
            previewBlurId_ =
                dialogs->Blur(DialogManager::DIALOG_LAYER, std::move(onClick), 0, PREVIEW_DIMMER_OPACITY, 0);
}

void MapView::HideLevelPreviewDialog() {
    // The marker comes back at its last position even when no preview was open, which is why Load
    // hides it again right after this call.
    ToggleSwirly(true);
    if (levelPreviewDialog) levelPreviewDialog->SetActive(false);
    // Only the preview's own entry goes: a closed preview pops nothing, and a dialog dimmed over the
    // preview keeps its entry.
    if (previewBlurId_ != 0) {
        if (DialogManager* dialogs = DialogManager::instance()) dialogs->Unblur(previewBlurId_);
        previewBlurId_ = 0;
    }
}

// Shows or hides the marker; without a position it stays where it was last put.
void MapView::ToggleSwirly(bool active, std::optional<engine::Vec3> pos) {
    if (!swirly) return;
    auto* particles = swirly->GetComponent<engine::ParticleSystem>();
    if (!active) {
        if (particles) particles->Stop();
        swirly->SetActive(false);
        return;
    }
    // Placed before it is switched on and plays, so the first sparkles already appear at the new
    // node.
    if (pos) swirly->transform.SetPosition(*pos);
    swirly->SetActive(true);
    if (particles) particles->Play();
}

// The tutorial hears of the tap before the view changes, while the map is still shown.
void MapView::HandleBodiesButton() {
    ReportToTutorial(TutorialTrigger::TAP_ANYWHERE_TO_CLOSE);
    if (MainMenu* menu = Menu()) menu->PickBodyView();
}
