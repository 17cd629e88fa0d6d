// The info pager: one bot page per item, swiped sideways, with a swipe hint of two swinging arrows until
// the player first swipes away from the start page.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"

namespace engine {
class Object;
}

class PagedList;
class UserHeroDataInfoViewContainer;

class InfoView : public engine::Component {
public:
    // The hint's arrows swing between these local x positions (mirrored for the left one), one way in
    // ARROW_SWING seconds.
    static constexpr float ARROW_FROM_X = 193;
    static constexpr float ARROW_TO_X = 243;
    static constexpr float ARROW_SWING = 0.5f;
    static constexpr const char* FLAG_SWIPE = "Tutorial_SwipeInfoView";

    // Raised when the pager settles on a page, with the index of its first item.
    std::function<void(int)> PageChangeEvent;
    // Raised when a page is built on the pager's own page object, with the item's index.
    std::function<void(int)> PageCreateEvent;
    // One page, carrying an InfoViewPage.
    engine::Template infoPagePrefab;
    engine::Handle<PagedList> pagedList;
    // The swipe hint, holding the two arrows.
    engine::Handle<engine::Object> swipeHelper;
    engine::Handle<engine::Object> leftArrow, rightArrow;
    // The items, one per page, in page order.
    std::vector<UserHeroDataInfoViewContainer*> datas;

    void Load(const std::vector<UserHeroDataInfoViewContainer*>& items, int startIndex,
              std::function<void(int)> pageCreateEvent, std::function<void(int)> pageChangeEvent);
    void HideArrows();
    // A development aid: the current page's bot joins the next enemies the battle forces.
    void AddToLevel();

protected:
    void OnDisable() override { HideArrows(); }

private:
    void CreatePage(engine::Object* page, int itemIndex);
    void PageChanged(int pageIndex);
    void ShowArrows();

    int startIndex_ = 0;
};
