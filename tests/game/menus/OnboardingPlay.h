// The doctor's greeting on the body picker, followed as a new player follows it, through the hit testing:
// a tap closes each of its dialogs; the gift bot's page, once it may be closed, closes by a tap on its
// dimmer; then a tap on the body's card enters its map.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "game/menus/InfoViewPage.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MapView.h"
#include "game/menus/PickBodyEntry.h"
#include "game/menus/PickBodyView.h"
#include "game/tutorials/TutorialManager.h"

namespace onboarding_play {

// The greeting lines before the gift.
inline constexpr int GREETING_LINES = 4;

// From the body picker with the greeting running, to the card's map. `frames` runs that many frames of
// the real loop; `onGiftPage` is called while the gift bot's page is up and may be closed. Returns what
// did not come, or an empty text once the map is the view.
inline std::string Follow(MainMenu& menu, PickBodyEntry& card, const std::function<void(int)>& frames,
                          const std::function<void(InfoViewPage&)>& onGiftPage = nullptr) {
    auto waitFor = [&frames](const auto& done) {
        for (int i = 0; i < 5 * 60 && !done(); ++i) frames(1);
        return done();
    };
    const engine::Vec2 screen = engine::Screen::Current().size();
    TutorialManager* lessons = TutorialManager::instance();
    for (int line = 0; line < GREETING_LINES; ++line) {
        if (!waitFor([lessons] { return lessons->currentDialog.Get() != nullptr; }))
            return "no greeting line " + std::to_string(line + 1);
        // The line comes up before the tap.
        frames(20);
        engine::Pointer::Tap({screen.x / 2, screen.y * 0.12f});
        frames(2);
    }
    InfoViewPage* page = nullptr;
    if (!waitFor([&menu, &page] {
            page = menu.newNanobotView.Get();
            return page && page->gameObject()->activeInHierarchy() && page->closeButton &&
                   page->closeButton->gameObject()->activeInHierarchy();
        }))
        return "no gift bot's page that may be closed";
    if (onGiftPage) onGiftPage(*page);
    engine::Pointer::Tap({10, 10});
    frames(2);
    if (page->gameObject()->activeInHierarchy()) return "the gift bot's page stays after a tap on its dimmer";
    if (!waitFor([&menu] { return !menu.pickBodyView->blockBodyEntering; }))
        return "the body picker does not let the body be entered";
    if (!card.nameText || !card.nameText->gameObject()->activeInHierarchy())
        return "the body's card is not shown";
    engine::Pointer::Tap(card.nameText->gameObject()->transform.position().xy());
    frames(2);
    if (!waitFor([&menu] { return menu.currentView.Get() == menu.mapView.Get(); }))
        return "the body's card does not open its map";
    return {};
}

}  // namespace onboarding_play
