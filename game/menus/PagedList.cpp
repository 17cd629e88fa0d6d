/*
 * Shows a long run of items with three page objects, or five with extraPages, by reusing them as
 * the user moves. Init must come first: it fixes startPos, which placing and turning depend on,
 * and creates the side pages. A swipe first finishes any running turn, then either starts Turn or
 * snaps back through Drag(0). When the current page's movement completes, PostAnimate rotates the
 * roles, refills one page and sets everything at rest. GotoPage skips the movement and refills all
 * pages instead.
 */
#include "game/menus/PagedList.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/tween/Tween.h"
#include "game/battle/board/GameEngine.h"
#include "game/menus/PageButtons.h"
#include "game/presentation/LoopingBackground.h"
#include "game/presentation/SwipeListener.h"

using engine::Object;
using engine::Tweens;
using engine::Vec3;

// Rounds up for a filled list: 10 items at 4 per page give 9 / 4 + 1 = 3 pages.
int PagedList::numPages() const {
    return (itemCount - 1) / ItemsPerPage() + 1;
}

void PagedList::Init(std::function<void(Object*, int)> create, std::function<void(int)> pageChange,
                     int count) {
    Object* self = gameObject();
    // A turn of an earlier use must not rotate the roles set up here.
    for (Object* page : {currentPage.Get(), prevPage.Get(), nextPage.Get(), prevPage2.Get(), nextPage2.Get()})
        if (page) Tweens::Kill(page->transform);
    // Taken once, so a later Init during a drag or after a turn does not adopt a shifted position
    // as the rest.
    if (!startPos) startPos = self->transform.localPosition();
    itemCount = count;
    createAction = std::move(create);
    pageChangeAction = std::move(pageChange);

    currentPage = self;
    self->transform.SetLocalPosition(*startPos);
    // Earlier turns may have left any object in any role. The roles go back to the objects first
    // made; on the first Init these are empty and SidePage creates them.
    prevPage = originalPrevPage;
    nextPage = originalNextPage;
    prevPage2 = originalPrevPage2;
    nextPage2 = originalNextPage2;
    if (auto* listener = self->GetComponent<SwipeListener>()) listener->pagedList = this;
    pageWidth = self->transform.rect().width;
    originalPrevPage = SidePage(prevPage, -1);
    originalNextPage = SidePage(nextPage, 1);
    if (extraPages) {
        originalPrevPage2 = SidePage(prevPage2, -2);
        originalNextPage2 = SidePage(nextPage2, 2);
    }

    // A shorter list may no longer have the current page. With 5 items at 2 per page, index 3
    // fails (6 >= 5) and becomes 4 / 2 = 2.
    if (ItemsPerPage() * currentPageIndex >= itemCount)
        currentPageIndex = std::max(0, (itemCount - 1) / ItemsPerPage());
    FillPages();
    if (PageButtons* dots = pageButtons.Get()) {
        dots->pagedList = this;
        dots->RefreshUI();
    }
}

Object* PagedList::SidePage(engine::Handle<Object>& role, int k) {
    if (!role) {
        Object* self = gameObject();
        // The copy leaves the list itself out: only the original object pages.
        Object* copy = engine::Instantiate(*self, self->parent(), false);
        // Beside the list, so the pages draw (and take the finger) where the list does.
        copy->SetSiblingIndex(self->GetSiblingIndex() + 1);
        if (auto* listener = copy->GetComponent<SwipeListener>()) listener->pagedList = this;
        role = copy;
    }
    role->transform.SetLocalPosition(*startPos + Vec3{static_cast<float>(k) * pageWidth, 0, 0});
    return role.Get();
}

void PagedList::FillPages() {
    FillPage(currentPage.Get(), currentPageIndex);
    FillPage(prevPage.Get(), currentPageIndex - 1);
    FillPage(nextPage.Get(), currentPageIndex + 1);
    if (extraPages) {
        FillPage(prevPage2.Get(), currentPageIndex - 2);
        FillPage(nextPage2.Get(), currentPageIndex + 2);
    }
    // The callback is copied before the call, so it stays alive even if it replaces
    // pageChangeAction, for example through Init.
    if (auto told = pageChangeAction) told(currentPageIndex);
}

// Empties the page before refilling it. Indices outside the list create nothing, so the page
// before the first one (-4 to -1 at 4 per page) stays blank and the last page may be part full.
void PagedList::FillPage(Object* page, int pageIndex) {
    if (!page) return;
    GameEngine::DestroyChildren(page);
    auto create = createAction;
    if (!create) return;
    const int perPage = ItemsPerPage();
    for (int i = pageIndex * perPage; i < (pageIndex + 1) * perPage; ++i)
        if (i >= 0 && i < itemCount) create(page, i);
}

void PagedList::GotoPage(int newPage, bool force) {
    // Comes before the comparison because finishing a turn changes currentPageIndex.
    FinishTurn();
    if (newPage == currentPageIndex && !force) return;
    currentPageIndex = newPage;
    RefreshDots();
    FillPages();
    Drag(0);
}

void PagedList::GotoItemIndex(int itemIndex) {
    GotoPage(itemIndex / ItemsPerPage(), false);
}

bool PagedList::CanSwipeLeft() const {
    // With 10 items at 4 per page, page 1 can go on (8 < 10) and page 2 cannot (12 < 10 fails).
    return ItemsPerPage() * (currentPageIndex + 1) < itemCount;
}

bool PagedList::CanSwipeRight() const {
    return ItemsPerPage() * (currentPageIndex - 1) >= 0;
}

void PagedList::PlaceAt(Object* page, float offset) {
    if (page) page->transform.SetLocalPosition(*startPos + Vec3{offset, 0, 0});
}

LoopingBackground* PagedList::Background() {
    LoopingBackground* back = background.Get();
    // Far enough along that the background has images on both sides of the page it starts at.
    if (back && !back->startPos) {
        // Chosen once, from the page shown at the first move. On page 4 the start is 4 widths,
        // which BackgroundAt reduces to 0; on page 2 it is 1 width, giving minus one width.
        const float pages = currentPageIndex <= 2 ? 1.0f : currentPageIndex <= 5 ? 4.0f : 7.0f;
        back->startPos = engine::Vec2{pages * pageWidth, 0};
    }
    return back;
}

// Needs a background whose startPos is set, so Background() has to be called before it.
engine::Vec2 PagedList::BackgroundAt(int pageIndex, float offset) const {
    const engine::Vec2 start = *background->startPos;
    return {start.x - static_cast<float>(pageIndex) * pageWidth + offset, start.y};
}

void PagedList::Drag(float offset) {
    if (!startPos) return;
    // A zero offset must not finish a turn, since PostAnimate itself calls Drag(0) from inside the
    // turn's completion.
    if (offset != 0) FinishTurn();
    PlaceAt(currentPage.Get(), offset);
    PlaceAt(nextPage.Get(), pageWidth + offset);
    PlaceAt(prevPage.Get(), offset - pageWidth);
    if (extraPages) {
        PlaceAt(nextPage2.Get(), 2 * pageWidth + offset);
        PlaceAt(prevPage2.Get(), offset - 2 * pageWidth);
    }
    if (LoopingBackground* back = Background()) {
        back->transform().SetAnchoredPosition(BackgroundAt(currentPageIndex, offset));
        back->OnMove();
    }
    if (offset != 0)
        if (auto told = dragAction) told();
}

void PagedList::FinishTurn() {
    // The current page's arrival rotates the roles and stops the other pages.
    if (Object* page = currentPage.Get(); page && Tweens::IsTweening(page->transform))
        Tweens::Kill(page->transform, true);
    if (LoopingBackground* back = background.Get(); back && Tweens::IsTweening(back->transform()))
        Tweens::Kill(back->transform(), true);
}

bool PagedList::SwipeLeft() {
    // Finished first so that the limit is tested against the page the running turn leads to.
    FinishTurn();
    if (CanSwipeLeft()) {
        AnimateLeft(currentPageIndex + 1);
        return true;
    }
    Drag(0);
    return false;
}

bool PagedList::SwipeRight() {
    FinishTurn();
    if (CanSwipeRight()) {
        AnimateRight(currentPageIndex - 1);
        return true;
    }
    Drag(0);
    return false;
}

void PagedList::AnimateLeft(int newIndex) {
    Turn(newIndex, -1);
}

void PagedList::AnimateRight(int newIndex) {
    Turn(newIndex, 1);
}

// newIndex should be the neighbour in the given direction: the incoming page already holds that
// neighbour's items and is not refilled.
void PagedList::Turn(int newIndex, int direction) {
    if (!startPos) return;
    // The pages that come in: the next ones for a turn to the left, the previous ones to the right.
    engine::Handle<Object>& incoming = direction < 0 ? nextPage : prevPage;
    engine::Handle<Object>& outer = direction < 0 ? nextPage2 : prevPage2;
    for (Object* page : {currentPage.Get(), incoming.Get(), extraPages ? outer.Get() : nullptr})
        if (page) Tweens::Kill(page->transform, true);
    // Read only after the loop, because completing an older turn there rotates the roles.
    Object* current = currentPage.Get();
    if (!current) return;
    const float step = static_cast<float>(direction) * pageWidth;
    engine::Handle<PagedList> self = this;
    // For a left turn at width 300 the current page goes to -300, the incoming one to 0 and the
    // outer one to +300, each relative to startPos.
    Tweens::LocalMove(current->transform, *startPos + Vec3{step, 0, 0}, TURN_DURATION)
        ->OnComplete([self, newIndex, direction] {
            PagedList* list = self.Get();
            if (!list) return;
            engine::Handle<Object>& in = direction < 0 ? list->nextPage : list->prevPage;
            engine::Handle<Object>& out = direction < 0 ? list->nextPage2 : list->prevPage2;
            // Stopped without completing: PostAnimate places these pages itself, and a movement
            // still running would pull them away again.
            for (Object* page : {in.Get(), out.Get()})
                if (page) Tweens::Kill(page->transform);
            if (direction < 0)
                list->PostAnimateLeft(newIndex);
            else
                list->PostAnimateRight(newIndex);
        });
    if (LoopingBackground* back = Background()) {
        // Aims at newIndex explicitly, as currentPageIndex changes only on arrival.
        Tweens::AnchorPos(back->transform(), BackgroundAt(newIndex, 0), TURN_DURATION);
        back->OnMove();
    }
    if (Object* page = incoming.Get()) Tweens::LocalMove(page->transform, *startPos, TURN_DURATION);
    if (Object* page = outer.Get(); page && extraPages)
        Tweens::LocalMove(page->transform, *startPos - Vec3{step, 0, 0}, TURN_DURATION);
}

void PagedList::PostAnimateLeft(int newIndex) {
    PostAnimate(newIndex, -1);
}

void PagedList::PostAnimateRight(int newIndex) {
    PostAnimate(newIndex, 1);
}

void PagedList::PostAnimate(int newIndex, int direction) {
    currentPageIndex = newIndex;
    // The dots read currentPageIndex, so this follows its change.
    RefreshDots();
    // Ahead: the side the new page came from; behind: the side the old page went to.
    engine::Handle<Object>& ahead = direction < 0 ? nextPage : prevPage;
    engine::Handle<Object>& ahead2 = direction < 0 ? nextPage2 : prevPage2;
    engine::Handle<Object>& behind = direction < 0 ? prevPage : nextPage;
    engine::Handle<Object>& behind2 = direction < 0 ? prevPage2 : nextPage2;
    // Copies, since the roles above are references and get overwritten during the rotation.
    const engine::Handle<Object> oldCurrent = currentPage, oldBehind = behind, oldBehind2 = behind2;
    currentPage = ahead;
    if (!extraPages) {
        ahead = oldBehind;
        behind = oldCurrent;
        // Turning left from page 4 to 5, the object that held page 3 moves to the far side and is
        // filled with 5 + 1 = 6.
        FillPage(ahead.Get(), newIndex - direction);
    } else {
        ahead = ahead2;
        ahead2 = oldBehind2;
        behind2 = oldBehind;
        behind = oldCurrent;
        // With five pages, the same turn takes the object of page 2 and fills it with 5 + 2 = 7;
        // the other four keep their items.
        FillPage(ahead2.Get(), newIndex - 2 * direction);
    }
    if (auto told = pageChangeAction) told(newIndex);
    // Moves the recycled page from its old side to its new place.
    Drag(0);
}

void PagedList::RefreshDots() {
    if (PageButtons* dots = pageButtons.Get()) dots->RefreshUI();
}
