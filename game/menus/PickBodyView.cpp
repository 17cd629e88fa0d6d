/*
 * Fills a paged list with the bodies the player has reached and turns card taps into opening a
 * map. Load comes first: it rebuilds datas, from which the list's page callback makes cards, then
 * either starts the celebration or reports the menu as settled. Two overlays come and go: the
 * celebration picture, which a drag removes, and the swipe hint with its message, which block taps
 * until HideArrows clears both. Callbacks that need the view hold a handle, so they do nothing
 * once it is gone.
 */
#include "game/menus/PickBodyView.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Group.h"
#include "engine/ui/Surface.h"
#include "game/content/BodyData.h"
#include "game/content/GameDataManager.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MenuLessonHook.h"
#include "game/menus/PagedList.h"
#include "game/menus/PickBodyEntry.h"
#include "game/player/UserDataManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/Dialog.h"
#include "game/presentation/DialogManager.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/sequencing/AnimationManager.h"
#include "game/sequencing/Hook.h"
#include "game/sequencing/LessonEvents.h"
#include "game/sequencing/OptionalManager.h"

using engine::Object;
using engine::Tweens;
using engine::Vec3;

namespace {

int CompletedLevels() {
    UserDataManager* users = OptionalManager<UserDataManager>();
    return users ? static_cast<int>(users->userData->levelsCompleted.size()) : 0;
}

}  // namespace

void PickBodyView::Load(int bodyIndex) {
    engine::Log::Debug("PickBodyView.Load " + std::to_string(bodyIndex));
    // A delayed entry cut short would leave taps blocked; starting afresh here lifts that.
    delayBodyEntering = 0;
    blockBodyEntering = false;

    // A body is reached when its first level is at most the number of completed levels.
    datas.clear();
    const int completed = CompletedLevels();
    if (GameDataManager* content = OptionalManager<GameDataManager>())
        for (BodyData* body : content->gameData.allBodies) {
            // Stopping at the first unreached body keeps datas a prefix, so an index into it is
            // also a campaign index. With starts at 0, 5 and 12 and 7 levels completed, the first
            // two are listed.
            if (content->gameData.GetStartingLevelIndexForBody(body) > completed) break;
            datas.push_back(body);
        }

    HideArrows();
    PagedList* list = pagedList.Get();
    if (!list) {
        engine::Log::Error("The body picker has no paged list; it shows no bodies");
        return;
    }
    engine::Handle<PickBodyView> self = this;
    list->Init(
        [self](Object* page, int index) {
            PickBodyView* view = self.Get();
            if (!view || index < 0 || index >= static_cast<int>(view->datas.size())) return;
            Object* card = engine::Instantiate(view->bodyEntryPrefab, page, false);
            if (auto* entry = card->GetComponent<PickBodyEntry>()) {
                entry->bodyData = view->datas[index];
                entry->RefreshUI();
            }
        },
        [self, bodyIndex](int pageIndex) {
            PickBodyView* view = self.Get();
            // Landing on the page the picker was opened at is no swipe, so the hint stays; another
            // page means the player has moved on.
            if (!view || pageIndex == bodyIndex) return;
            if (Object* hint = view->swipeHelper.Get(); hint && hint->activeInHierarchy()) view->HideArrows();
        },
        static_cast<int>(datas.size()));

    // The page of a body that is not listed would be empty: the nearest listed body's instead.
    const int listed = std::clamp(bodyIndex, 0, std::max(0, static_cast<int>(datas.size()) - 1));
    // With three bodies listed, index 5 becomes 2. With none, the inner max keeps the upper bound
    // at 0, since std::clamp needs it not below the lower one.
    if (listed != bodyIndex)
        engine::Log::Warning("The body picker was opened at body " + std::to_string(bodyIndex) +
                             ", which is not reached; it shows body " + std::to_string(listed));
    // Must precede the celebration, which works on the card of the current page.
    list->GotoPage(listed / list->ItemsPerPage(), false);

    if (justFinishedBody) {
        // Cleared first so the celebration plays once, not at every later Load.
        justFinishedBody = false;
        DoJustFinishedBodyAnimation(bodyIndex);
    } else {
        if (MenuLessonHook* lessons = Hook<MenuLessonHook>()) lessons->MenuSettled();
    }
}

PickBodyEntry* PickBodyView::CurrentEntry() const {
    PagedList* list = pagedList.Get();
    Object* page = list ? list->currentPage.Get() : nullptr;
    return page ? page->GetComponentInChildren<PickBodyEntry>(true) : nullptr;
}

void PickBodyView::DoJustFinishedBodyAnimation(int) {
    PagedList* list = pagedList.Get();
    engine::Handle<PickBodyView> self = this;
    // A drag handler already in place is kept; OnDragBodies empties the slot again.
    if (list && !list->dragAction)
        list->dragAction = [self] {
            if (PickBodyView* view = self.Get()) view->OnDragBodies();
        };
    // The card's own stamp would show together with the big one, so it is hidden until the refresh
    // in OnDragBodies.
    if (PickBodyEntry* card = CurrentEntry())
        if (Object* own = card->victoryImage.Get()) own->SetActive(false);
    if (Object* old = victoryImage.Get()) Object::Destroy(old);
    // On the picker itself, over its cards: the body's closing story tells its lines above it.
    victoryImage = engine::Instantiate(bodyClearedPrefab, gameObject(), false);
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayEffect(audio->clipFanfare);
    PendingActionPtr root = AnimationManager::GetNewRootAction();
    root->AddPause(CELEBRATION_PAUSE);
    // The body's closing story waits for this.
    root->AddAction([](PendingActionPtr) { NotifyLesson(TutorialTrigger::MAP_LOAD_DONE); });
}

void PickBodyView::OnDragBodies() {
    Object* picture = victoryImage.Get();
    if (!picture) return;
    Object::Destroy(picture);
    victoryImage.Reset();
    if (PagedList* list = pagedList.Get()) list->dragAction = nullptr;
    if (PickBodyEntry* card = CurrentEntry()) card->RefreshUI();
}

void PickBodyView::ShowSwipeHelper() {
    MainMenu* menu = OptionalManager<MainMenu>();
    BodyData* body = menu && menu->mapView ? menu->mapView->bodyData : nullptr;
    if (!body)
        if (GameDataManager* content = OptionalManager<GameDataManager>())
            body = content->gameData.GetBodyDataForLevelIndex(CompletedLevels() - 1);
    DialogManager* dialogs = DialogManager::instance();
    Object* hint = swipeHelper.Get();
    if (!dialogs || !hint) return;
    // One message at a time.
    if (Dialog* open = swipeDialog.Get()) open->Close();
    const std::string name = body ? body->displayName : "";
    swipeDialog = dialogs->ShowStory(
        "Congratulations, you saved " + name + "!\n\nSwipe right to start saving someone else!", false, false,
        nullptr);
    if (Dialog* message = swipeDialog.Get()) {
        // The message asks for a swipe: the finger goes through it (and its shade) to the bodies.
        engine::Group* passThrough = message->GetComponent<engine::Group>();
        if (!passThrough) passThrough = message->gameObject()->AddComponent<engine::Group>();
        passThrough->SetBlocksRaycasts(false);
        // The drop is 5.5 * 100 = 550 design units, times the root surface's scale to match the
        // hint's position; at scale 0.5 the message sits 275 lower.
        const engine::Surface* surface = engine::Surface::Of(hint);
        const float scale = surface ? surface->rootSurface()->scaleFactor() : 1;
        message->Reposition(hint->transform.position() - Vec3{0, MESSAGE_DROP * WORLD_UNIT * scale, 0});
    }
    hint->SetActive(true);
    if (Object* arrow = rightArrow.Get()) {
        // A swing still running from an earlier call would fight the new one. The arrow is then
        // put back at 193, so the yoyo runs from there to 243 and back, one second per round trip.
        Tweens::Kill(arrow->transform);
        const Vec3 at = arrow->transform.localPosition();
        arrow->transform.SetLocalPosition({ARROW_FROM_X, 0, at.z});
        Tweens::LocalMove(arrow->transform, {ARROW_TO_X, 0, at.z}, ARROW_SWING)
            ->SetLoops(-1, engine::LoopType::Yoyo);
    }
}

void PickBodyView::HideArrows() {
    if (Object* hint = swipeHelper.Get()) hint->SetActive(false);
    if (Object* arrow = rightArrow.Get()) Tweens::Kill(arrow->transform);
    // The message goes with its hint: nothing else could close it.
    if (Dialog* message = swipeDialog.Get()) message->Close();
    // HandleClick treats a set handle as an open message, so it is cleared at once.
    swipeDialog.Reset();
}

void PickBodyView::OnDisable() {
    // The message is shown through the dialog manager, so hiding the picker alone is not relied on
    // to close it.
    HideArrows();
}

void PickBodyView::HandleClick(BodyData* bodyData) {
    // Refused taps leave before the lesson is told, so they do not count as picking a body.
    if (swipeDialog || blockBodyEntering) return;
    if (Object* hint = swipeHelper.Get(); hint && hint->activeInHierarchy()) return;
    NotifyLesson(TutorialTrigger::PICK_BODY);
    // Read after the lesson is told, so a delay set during that call applies to this same tap. It
    // is used once, and the block keeps further taps from queuing a second entry during the wait.
    if (delayBodyEntering > 0) {
        const float delay = delayBodyEntering;
        delayBodyEntering = 0;
        blockBodyEntering = true;
        engine::Handle<PickBodyView> self = this;
        Tweens::NewSequence()
            ->AppendInterval(delay)
            ->AppendCallback([self, bodyData] {
                if (PickBodyView* view = self.Get()) view->DoEnterBody(bodyData);
            })
            ->SetTarget(engine::TweenTarget::Of(*this));
        return;
    }
    DoEnterBody(bodyData);
}

void PickBodyView::DoEnterBody(BodyData* bodyData) {
    blockBodyEntering = false;
    if (MainMenu* menu = OptionalManager<MainMenu>()) menu->MapView(bodyData, false, false);
}
