// The horizontal pager of the menus: a run of items cut into pages of itemsPerPage, of which only the
// visible page and its neighbours exist as page objects. The list's own object is the first page; the
// side pages are copies of it, made once. A page turn rotates the page objects' roles and refills only
// the page that comes in at the far end.
//
//   Init:     pages placed side by side from startPos, every page filled, the dots refreshed.
//   Drag(d):  every page (and the background) d units from its rest; swipe listeners call it.
//   Turn:     0.25 s movements of the pages; at the current page's arrival the roles rotate, the new
//             outer page is filled, pageChangeAction runs and the pages settle at rest.
// "Left" is the finger moving left: the next page (higher index) comes in.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/presentation/PagedListControls.h"

namespace engine {
class Object;
}
class LoopingBackground;
class PageButtons;

class PagedList : public PagedListControls {
public:
    // How long a page turn takes.
    static constexpr float TURN_DURATION = 0.25f;

    // Endless background moved with the pages, or none.
    engine::Handle<LoopingBackground> background;
    // Two pages on each side of the current one instead of one.
    bool extraPages = false;
    // Items on one page; a value below 1 counts as 1.
    int itemsPerPage = 1;
    // The page dots, or none.
    engine::Handle<PageButtons> pageButtons;
    // The visible page, from 0.
    int currentPageIndex = 0;
    // Makes the widget of one item under a page object.
    std::function<void(engine::Object* page, int itemIndex)> createAction;
    // Told the visible page after each fill and each turn.
    std::function<void(int pageIndex)> pageChangeAction;
    // Told of every drag by a non-zero offset.
    std::function<void()> dragAction;
    int itemCount = 0;
    // The visible page's resting local position, taken at the first Init.
    std::optional<engine::Vec3> startPos;
    // The page objects in their present roles; the outer two only with extraPages.
    engine::Handle<engine::Object> currentPage, prevPage, nextPage, prevPage2, nextPage2;
    // The side pages as first made; every Init puts them back into their roles.
    engine::Handle<engine::Object> originalPrevPage, originalNextPage, originalPrevPage2, originalNextPage2;
    // The distance between neighbouring pages: the width of the visible page.
    float pageWidth = 0;

    void Init(std::function<void(engine::Object*, int)> create, std::function<void(int)> pageChange,
              int count);
    // Sets the page (not clamped), refreshes the dots, refills every page and places them at rest; nothing
    // when the page is shown already, unless forced.
    void GotoPage(int newPage, bool force);
    void GotoItemIndex(int itemIndex);
    void GotoFirstPage() { GotoPage(0, false); }
    void GotoLastPage() { GotoPage(numPages() - 1, false); }
    // (itemCount - 1) / itemsPerPage + 1: an empty list has one page.
    int numPages() const;
    int ItemsPerPage() const { return itemsPerPage < 1 ? 1 : itemsPerPage; }

    bool CanSwipeLeft() const override;
    bool CanSwipeRight() const override;
    void Drag(float offset) override;
    bool SwipeLeft() override;
    bool SwipeRight() override;
    void AnimateLeft(int newIndex);
    void AnimateRight(int newIndex);
    void PostAnimateLeft(int newIndex);
    void PostAnimateRight(int newIndex);

private:
    // Makes the side page for offset k when its role is empty, and places it.
    engine::Object* SidePage(engine::Handle<engine::Object>& role, int k);
    void FillPages();
    void FillPage(engine::Object* page, int pageIndex);
    void PlaceAt(engine::Object* page, float offset);
    // Brings a turn still running to its end at once, its role rotation included.
    void FinishTurn();
    // The background with its start fixed (at the first move), or none.
    LoopingBackground* Background();
    // The background's anchored position on a page at an offset.
    engine::Vec2 BackgroundAt(int pageIndex, float offset) const;
    // A page turn toward direction -1 (the next page comes in from the right) or +1, and its end.
    void Turn(int newIndex, int direction);
    void PostAnimate(int newIndex, int direction);
    void RefreshDots();
};
