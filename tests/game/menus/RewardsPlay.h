// Playing through the rewards screen as a player does, through the hit testing: "Next" once the star
// rows show, a tap on each crate still closed while crates may be opened, then "Done" (while a lesson
// hides it until a new bot is looked at, a tap on the first bot's card first).
#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "game/menus/InfoView.h"
#include "game/menus/InfoViewPage.h"
#include "game/menus/LevelUpView.h"
#include "game/menus/MainMenu.h"
#include "game/menus/RewardEntry.h"
#include "game/menus/RewardsView.h"

namespace rewards_play {

inline engine::Vec2 ScreenOf(const engine::Object* object) {
    return object->transform.position().xy();
}

// The first card of a three-bot choice that waits for the player's pick; none when no pick waits.
inline RewardEntry* ChoiceWaiting(const RewardsView& rewards) {
    if (!rewards.blockingAction || !rewards.newAnimalsParent) return nullptr;
    for (int i = 0; i < rewards.newAnimalsParent->childCount(); ++i) {
        engine::Object* card = rewards.newAnimalsParent->GetChild(i);
        auto* entry = card->GetComponent<RewardEntry>();
        if (entry && entry->canClick && card->activeInHierarchy()) return entry;
    }
    return nullptr;
}

// With the rewards screen as the current view: through it to the view it leads to. What waits for the
// player takes a tap: the level-up view and a new bot's page on its close button, a three-bot choice
// on its first card. `frames` runs that many frames of the real loop. Does nothing on any other view.
inline void PlayThrough(MainMenu& menu, const std::function<void(int)>& frames) {
    RewardsView* rewards = menu.rewardsView.Get();
    if (!rewards || menu.currentView.Get() != rewards) return;
    auto closeOverlays = [&menu, rewards] {
        if (menu.levelUpView && menu.levelUpView->gameObject()->activeInHierarchy())
            if (const engine::Object* close = menu.levelUpView->gameObject()->FindChild("Panel/Close"))
                engine::Pointer::Tap(ScreenOf(close));
        if (InfoViewPage* page = menu.newNanobotView.Get();
            page && page->gameObject()->activeInHierarchy() && page->closeButton)
            engine::Pointer::Tap(ScreenOf(page->closeButton->gameObject()));
        if (RewardEntry* card = ChoiceWaiting(*rewards)) engine::Pointer::Tap(ScreenOf(card->gameObject()));
        // A card's pages close by a tap on their dimmer beside them.
        if (menu.infoView && menu.infoView->gameObject()->activeInHierarchy()) engine::Pointer::Tap({4, 4});
    };
    for (int i = 0; i < 1200 && !rewards->toFade2->gameObject()->activeSelf(); ++i) {
        closeOverlays();
        if (rewards->starsDoneButton->activeInHierarchy())
            engine::Pointer::Tap(ScreenOf(rewards->starsDoneButton.Get()));
        frames(1);
    }
    for (int child = 0; child < 8 && rewards->cratesLeftToClick > 0; ++child) {
        engine::Object* crate = rewards->cratesParent->GetChild(child);
        if (!crate->GetComponent<engine::Image>()->enabled()) continue;
        engine::Pointer::Tap(ScreenOf(crate));
        frames(1);
        for (int i = 0; i < 1200 && rewards->clickedOnCrate; ++i) {
            closeOverlays();
            frames(1);
        }
    }
    // "Done" held back by a lesson: a tap on the first bot's card.
    for (int i = 0; i < 600 && !rewards->doneButton->activeInHierarchy(); ++i) {
        closeOverlays();
        frames(1);
        if (i == 60)
            for (int child = 0; child < rewards->newAnimalsParent->childCount(); ++child)
                if (engine::Object* card = rewards->newAnimalsParent->GetChild(child);
                    card->GetComponent<RewardEntry>() && !card->isPendingDestroy()) {
                    engine::Pointer::Tap(ScreenOf(card));
                    frames(2);
                    break;
                }
    }
    // The tapped card's pages close before "Done" is tapped.
    for (int i = 0; i < 120 && menu.infoView && menu.infoView->gameObject()->activeInHierarchy(); ++i) {
        if (i % 30 == 0) closeOverlays();
        frames(1);
    }
    engine::Pointer::Tap(ScreenOf(rewards->doneButton.Get()));
    for (int i = 0; i < 600 && menu.currentView.Get() == rewards; ++i) frames(1);
}

}  // namespace rewards_play
