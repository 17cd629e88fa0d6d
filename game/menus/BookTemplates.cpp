/*
 * Builds the object trees of the collection screen, each wrapped in a Template whose function
 * fills an empty root. The screen's template holds two pools, and each pool receives one of the
 * other two templates as its prefab, so headings and cells come from pool requests rather than
 * being placed here. While building, each function stores the parts it makes in the fields of the
 * root's component, which later code uses to reach them.
 */
#include "game/menus/BookTemplates.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/battle/combat/HeroCropHelper.h"
#include "game/menus/BookEntry.h"
#include "game/menus/BookGroupEntry.h"
#include "game/menus/BookView.h"
#include "game/menus/MenuWidgetTemplates.h"
#include "game/menus/SparePart.h"
#include "game/presentation/ObjectPool.h"
#include "game/presentation/ObjectPoolEntry.h"
#include "game/presentation/TemplateParts.h"

using engine::Alignment;
using engine::Color;
using engine::FontStyle;
using engine::Object;
using engine::Vec2;
using Parts = TemplateParts;

namespace {

constexpr Color NIGHT = Color::FromBytes(24, 32, 58);

// Hangs a pool holder at horizontal offset x inside the scrolled content, so whatever the pool
// makes moves with the list. The caller passes objectPoolXOffset, -2000, which keeps parked
// objects far left of the window; BookView adds 2000 back when it places a heading, which brings
// it to content x 0.
ObjectPool* Pool(Object* content, const char* name, float x, engine::Template prefab) {
    Object* holder = Parts::HangTopLeft(content, name, {x, 0}, {0, 0});
    auto* pool = holder->AddComponent<ObjectPool>();
    pool->prefab = std::move(prefab);
    return pool;
}

}  // namespace

engine::Template BookTemplates::BookView() {
    return engine::Template("BookView", [](Object& root) {
        Parts::FullScreen(root);
        root.SetActive(false);
        // The leading :: is needed because inside this class the plain name BookView means the
        // template function, not the component.
        auto* book = root.AddComponent<::BookView>();
        Parts::Picture(Parts::Fill(&root, "Background"), "white", NIGHT);
        Parts::Decoration(Parts::Fill(&root, "Backdrop"), "menuBackground", Color(1, 1, 1, 0.35f));
        Parts::Words(Parts::Place(&root, "Title", {0.5f, 1}, {0.5f, 1}, {0, -40}, {900, 120}), 80,
                     Alignment::MiddleCenter, Color::White(), FontStyle::Bold)
            ->SetText("Collection");
        Object* help = Parts::Place(&root, "Help", {1, 1}, {0.5f, 0.5f}, {-90, -100}, {100, 100});
        Parts::Picture(help, "helpButton");
        Parts::OnTap(help, book, &::BookView::HandleHelpClick);

        // The window: its height is the book's scrollHeight, ending above the navigation bar.
        Object* window = Parts::Place(&root, "Scroll", {0.5f, 1}, {0.5f, 1}, {0, -170},
                                      {::BookView::CONTENT_WIDTH, book->scrollHeight});
        Parts::Picture(window, "white", Color(1, 1, 1, 0));
        window->AddComponent<engine::RectMask>();
        // The content starts at the window's own height; BookView::BuildGroups stretches it to the
        // height of all groups at the first load.
        Object* content = Parts::Place(window, "Content", {0.5f, 1}, {0.5f, 1}, {0, 0},
                                       {::BookView::CONTENT_WIDTH, book->scrollHeight});
        auto* scroll = window->AddComponent<engine::ScrollView>();
        scroll->content = &content->transform;
        scroll->horizontal = false;
        book->scrollParent = scroll;
        book->scrollContent = content;
        book->entriesPool = Pool(content, "EntriesPool", book->objectPoolXOffset, Entry());
        book->groupEntriesPool = Pool(content, "GroupEntriesPool", book->objectPoolXOffset, GroupEntry());
    });
}

engine::Template BookTemplates::GroupEntry() {
    return engine::Template("BookGroupEntry", [](Object& root) {
        Parts::HangTopLeft(root, {::BookView::CONTENT_WIDTH, 150});
        root.AddComponent<ObjectPoolEntry>();
        auto* group = root.AddComponent<BookGroupEntry>();
        constexpr Vec2 LEFT_MIDDLE{0, 0.5f};
        Object* heading = Parts::Place(&root, "Heading", LEFT_MIDDLE, LEFT_MIDDLE, {48, -10}, {1000, 100});
        group->heading = Parts::Words(heading, 60, Alignment::MiddleLeft, Color::White(), FontStyle::Bold);
        Object* icon = engine::Instantiate(MenuWidgetTemplates::SparePart(), &root, false);
        // Anchor and pivot both sit at the left middle, so x is the icon's left edge: it covers
        // 600 to 690, and the quantity begins 25 further on at 715.
        icon->transform.SetAnchors(LEFT_MIDDLE, LEFT_MIDDLE);
        icon->transform.SetPivot(LEFT_MIDDLE);
        icon->transform.SetAnchoredPosition({600, -10});
        icon->transform.SetSizeDelta({90, 90});
        group->sparePart = icon->GetComponent<SparePart>();
        Object* count = Parts::Place(&root, "Quantity", LEFT_MIDDLE, LEFT_MIDDLE, {715, -10}, {200, 100});
        group->quantity = Parts::Words(count, 56, Alignment::MiddleLeft, Color::White(), FontStyle::Bold);
    });
}

engine::Template BookTemplates::Entry() {
    return engine::Template("BookEntry", [](Object& root) {
        Parts::HangTopLeft(root, {CELL_WIDTH, CELL_HEIGHT});
        root.AddComponent<ObjectPoolEntry>();
        auto* cell = root.AddComponent<BookEntry>();
        root.AddComponent<HeroCropHelper>();
        cell->bgImage = Parts::Picture(&root, "heroBoxBG");
        Parts::OnTap(&root, cell, &BookEntry::HandleClick);
        // An inset of 14 on each side leaves a 292 by 252 opening in the 320 by 280 cell. The 420
        // square portrait is larger than that, so the mask trims it.
        Object* mask = Parts::Inset(&root, "Mask", 14, 14, 14, 14);
        mask->AddComponent<engine::RectMask>();
        cell->maskImage = mask;
        Object* portrait = Parts::Place(mask, "Portrait", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {420, 420});
        cell->image = Parts::Decoration(portrait, nullptr);
        cell->frameImage = Parts::Decoration(Parts::Fill(&root, "Frame"), "ltblueFrame");
        // The badge hangs from the root, not from the mask, because it sticks out 12 to the left
        // of and above the cell's corner and would be cut off inside the mask.
        Object* badge = Parts::HangTopLeft(&root, "Level", {-12, 12}, {96, 96});
        cell->levelBG = Parts::Decoration(badge, "smNumber_common");
        cell->levelText = Parts::Words(Parts::Fill(badge, "Number"), 46, Alignment::MiddleCenter,
                                       Color::White(), FontStyle::Bold);
        // The icon's centre lies 20 inside the top right corner and it is 90 wide, so it reaches
        // 25 past both edges.
        cell->upgradeableIcon = Parts::Decoration(
            Parts::Place(&root, "Upgradeable", {1, 1}, {0.5f, 0.5f}, {-20, -20}, {90, 90}), "upgradeSmall");
        Object* name = Parts::Place(&root, "Name", {0.5f, 0}, {0.5f, 0}, {0, 8}, {CELL_WIDTH - 20, 60});
        Parts::Decoration(name, "white", Color(0, 0, 0, 0.45f));
        cell->nameText = Parts::Words(Parts::Fill(name, "Text"), 38, Alignment::MiddleCenter, Color::White(),
                                      FontStyle::Bold);
    });
}
