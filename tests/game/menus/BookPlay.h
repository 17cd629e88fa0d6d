// The book as a player uses it, through the hit testing: the list dragged by a finger until the card of
// an owned bot that can be upgraded now shows inside its window.
#pragma once

#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/ScrollView.h"
#include "game/menus/BookEntry.h"
#include "game/menus/BookView.h"
#include "game/menus/MainMenu.h"
#include "game/presentation/ObjectPoolEntry.h"

namespace book_play {

inline engine::Rect ScreenRect(const engine::Object* object) {
    engine::Vec3 corners[4];
    object->transform.GetWorldCorners(corners);
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}
inline engine::Vec2 Middle(const engine::Object* object) {
    return ScreenRect(object).center();
}

// The finger down, moved in steps to `to`, and up; then the list it dragged settles for a second and a
// half. `frames` runs that many frames of the real loop.
inline void DragFinger(engine::Vec2 from, engine::Vec2 to, const std::function<void(int)>& frames) {
    constexpr int steps = 8;
    engine::Pointer::Press(from);
    frames(1);
    for (int i = 1; i <= steps; ++i) {
        engine::Pointer::Move(from + (to - from) * (static_cast<float>(i) / steps));
        frames(1);
    }
    engine::Pointer::Release();
    frames(90);
}

// The book's card of an owned bot that can be upgraded now, inside the book's window; none when the
// window shows no such card.
inline BookEntry* UpgradeableCardShown(const MainMenu& menu) {
    const engine::Rect window = ScreenRect(menu.bookView->scrollParent->gameObject());
    for (BookEntry* card : engine::Engine::Current().FindObjectsOfType<BookEntry>())
        if (card->heroData && card->gameObject()->activeInHierarchy() &&
            card->GetComponent<ObjectPoolEntry>()->inUse && card->upgradeableIcon &&
            card->upgradeableIcon->gameObject()->activeInHierarchy() &&
            window.Contains(Middle(card->gameObject())))
            return card;
    return nullptr;
}

// With the book open: the list dragged up, a quarter of its window at a time, until such a card shows;
// none when thirty drags show none.
inline BookEntry* DragToAnUpgradeableCard(const MainMenu& menu, const std::function<void(int)>& frames) {
    const engine::Rect window = ScreenRect(menu.bookView->scrollParent->gameObject());
    const engine::Vec2 centre = window.center();
    BookEntry* card = UpgradeableCardShown(menu);
    for (int drag = 0; drag < 30 && !card; ++drag) {
        DragFinger(centre - engine::Vec2{0, window.height / 4}, centre + engine::Vec2{0, window.height / 4},
                   frames);
        card = UpgradeableCardShown(menu);
    }
    return card;
}

}  // namespace book_play
