// A paged list on the 1152 by 2048 test screen: its own object (the first page) fills a 1000 by 600
// viewport, carries a swipe listener, and its items are named "Item<index>". Drags are injected as a
// finger would make them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "game/menus/PagedList.h"
#include "game/presentation/SwipeListener.h"
#include "game/presentation/TemplateParts.h"
#include "tests/game/presentation/DialogFixture.h"

class PagedListTest : public DialogTest {
protected:
    PagedListTest() {
        viewport = TemplateParts::Place(canvas, "Viewport", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 600});
        pages = TemplateParts::Fill(viewport, "Pages");
        TemplateParts::Picture(pages, "white", engine::Color(1, 1, 1, 0));
        pages->AddComponent<SwipeListener>();
        list = pages->AddComponent<PagedList>();
        Frames(1);
    }

    void Init(int count, int perPage = 1) {
        list->itemsPerPage = perPage;
        list->Init([this](engine::Object* page, int index) { Create(page, index); },
                   [this](int page) { pageChanges.push_back(page); }, count);
    }
    void Create(engine::Object* page, int index) {
        engine::Object* item = engine::Object::Create("Item" + std::to_string(index), page);
        item->transform.SetSizeDelta({200, 200});
        ++created;
    }

    // The names of a page's items, joined by spaces ("" for an empty page or none).
    static std::string Items(const engine::Handle<engine::Object>& page) {
        std::string names;
        if (!page) return names;
        for (int i = 0; i < page->childCount(); ++i) names += (i ? " " : "") + page->GetChild(i)->name;
        return names;
    }
    float OffsetOf(const engine::Handle<engine::Object>& page) const {
        return page->transform.localPosition().x - list->startPos->x;
    }

    // A horizontal drag from the viewport's centre: past the drag threshold, then `travel` pixels on from
    // where the drag began, in steps, and the release.
    void Swipe(float travel) {
        const engine::Vec2 from = ScreenCentre(viewport);
        const engine::Vec2 begin = from + engine::Vec2{travel < 0 ? -20.0f : 20.0f, 0};
        engine::Pointer::Press(from);
        Frames(1);
        engine::Pointer::Move(begin);
        Frames(1);
        for (int step = 1; step <= 5; ++step) {
            engine::Pointer::Move(begin + engine::Vec2{travel * static_cast<float>(step) / 5, 0});
            Frames(1);
        }
        engine::Pointer::Release();
        Frames(1);
    }

    engine::Object* viewport = nullptr;
    engine::Object* pages = nullptr;
    PagedList* list = nullptr;
    std::vector<int> pageChanges;
    int created = 0;
};
