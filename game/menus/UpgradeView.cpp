/*
 * Passes the hero to the page on the same object and ties the animator's "PlaySound" event to the
 * upgrade sound; a missing animator, page or audio manager is skipped silently.
 */
#include "game/menus/UpgradeView.h"

#include "engine/animator/Animator.h"
#include "engine/core/Object.h"
#include "game/menus/InfoViewPage.h"
#include "game/presentation/AudioManager.h"

void UpgradeView::Awake() {
    if (auto* animator = GetComponent<engine::Animator>())
        animator->AddEventHandler(
            "PlaySound", [this] { PlaySound(); }, this);
}

void UpgradeView::Load(UserHeroData* heroData) {
    if (InfoViewPage* page = GetComponent<InfoViewPage>()) page->Load(nullptr, heroData, false);
}

void UpgradeView::PlaySound() {
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayEffect(audio->clipUpgradeNanobot);
}
