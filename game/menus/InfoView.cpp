/*
 * Feeds a list of bots to a pager and passes the pager's callbacks on to whoever opened it. Load
 * stores the items, the start index and both callbacks, then starts the pager, which calls
 * CreatePage to fill a page and PageChanged when it settles. Load also decides whether the swipe
 * hint appears; settling away from the start page ends the hint and saves that on the player's
 * record.
 */
#include "game/menus/InfoView.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/battle/combat/LevelManager.h"
#include "game/menus/InfoViewPage.h"
#include "game/menus/MenuLessonHook.h"
#include "game/menus/PagedList.h"
#include "game/player/UserData.h"
#include "game/player/UserDataManager.h"
#include "game/player/UserHeroData.h"
#include "game/sequencing/Hook.h"
#include "game/sequencing/OptionalManager.h"

namespace {

// Null without a user manager or user data, so callers test the result.
UserData* Record() {
    UserDataManager* users = OptionalManager<UserDataManager>();
    return users ? users->userData.get() : nullptr;
}

// Puts the arrow at `from` and swings it to `to` and back without end.
void Swing(engine::Object* arrow, float from, float to) {
    if (!arrow) return;
    // The endless tween never finishes by itself, so an earlier one is killed first; two would
    // pull the same arrow.
    engine::Tweens::Kill(arrow->transform);
    arrow->transform.SetLocalPosition({from, 0, 0});
    engine::Tweens::LocalMove(arrow->transform, {to, 0, 0}, InfoView::ARROW_SWING)
        ->SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace

void InfoView::Load(const std::vector<UserHeroDataInfoViewContainer*>& items, int startIndex,
                    std::function<void(int)> pageCreateEvent, std::function<void(int)> pageChangeEvent) {
    // Filled before the pager starts, because its callbacks read these fields. Only raw item
    // pointers are kept, so the items must outlive their use here.
    datas = items;
    startIndex_ = startIndex;
    PageCreateEvent = std::move(pageCreateEvent);
    PageChangeEvent = std::move(pageChangeEvent);
    // A hint left from an earlier load must not take the new load's first settling for a swipe.
    HideArrows();
    if (PagedList* pager = pagedList.Get()) {
        // The pager holds these lambdas, so they capture a handle and do nothing once the view is
        // gone.
        engine::Handle<InfoView> self(this);
        pager->Init(
            [self](engine::Object* page, int itemIndex) {
                if (InfoView* view = self.Get()) view->CreatePage(page, itemIndex);
            },
            [self](int pageIndex) {
                if (InfoView* view = self.Get()) view->PageChanged(pageIndex);
            },
            static_cast<int>(datas.size()));
        pager->GotoItemIndex(startIndex);
    }
    const MenuLessonHook* lessons = Hook<MenuLessonHook>();
    const UserData* record = Record();
    // One item leaves nothing to swipe to, and without a record the flag can't be read, so neither
    // case shows the hint.
    if ((!lessons || !lessons->IsLessonRunning()) && datas.size() >= 2 && record &&
        !record->HasFlag(FLAG_SWIPE))
        ShowArrows();
}

void InfoView::CreatePage(engine::Object* page, int itemIndex) {
    if (itemIndex < 0 || itemIndex >= static_cast<int>(datas.size()) || !datas[itemIndex]) return;
    engine::Object* made = engine::Instantiate(infoPagePrefab, page, false);
    auto* infoPage = made ? made->GetComponent<InfoViewPage>() : nullptr;
    if (!infoPage) {
        engine::Log::Error("The info page template \"" + infoPagePrefab.name() + "\" makes no InfoViewPage");
        return;
    }
    infoPage->Load(nullptr, datas[itemIndex]->GetUserHeroData(), false);
    const PagedList* pager = pagedList.Get();
    if (pager && page == pager->gameObject() && PageCreateEvent) PageCreateEvent(itemIndex);
}

void InfoView::PageChanged(int pageIndex) {
    const engine::Object* hint = swipeHelper.Get();
    // Settling on the start page is no swipe. With a start index of 2, settling on 2 keeps the
    // hint, while settling on 3 hides it and sets the flag. Later settlings skip this block, as
    // the hint is inactive.
    if (pageIndex != startIndex_ && hint && hint->activeSelf()) {
        HideArrows();
        if (UserData* record = Record()) record->AddFlag(FLAG_SWIPE);
        if (UserDataManager* users = OptionalManager<UserDataManager>()) users->SaveUser(false, false);
    }
    if (PageChangeEvent) PageChangeEvent(pageIndex * (pagedList ? pagedList->ItemsPerPage() : 1));
}

void InfoView::ShowArrows() {
    if (engine::Object* hint = swipeHelper.Get()) hint->SetActive(true);
    Swing(leftArrow.Get(), -ARROW_FROM_X, -ARROW_TO_X);
    Swing(rightArrow.Get(), ARROW_FROM_X, ARROW_TO_X);
}

void InfoView::HideArrows() {
    if (engine::Object* hint = swipeHelper.Get()) hint->SetActive(false);
    for (engine::Object* arrow : {leftArrow.Get(), rightArrow.Get()})
        if (arrow) engine::Tweens::Kill(arrow->transform);
}

// Repeated calls append the same ID again.
void InfoView::AddToLevel() {
    const PagedList* pager = pagedList.Get();
    const engine::Object* page = pager ? pager->currentPage.Get() : nullptr;
    const InfoViewPage* shown = page ? page->GetComponentInChildren<InfoViewPage>() : nullptr;
    LevelManager* levels = OptionalManager<LevelManager>();
    if (shown && shown->heroData && levels)
        levels->cheatForceEnemyIDs.push_back(shown->heroData->characterID);
}
