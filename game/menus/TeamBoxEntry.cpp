/*
 * Extends the hero card with an upgrade mark that RefreshUI shows, hides and animates, and that
 * stops pulsing when the card is disabled.
 */
#include "game/menus/TeamBoxEntry.h"

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/player/UserData.h"
#include "game/player/UserDataManager.h"
#include "game/player/UserHeroData.h"
#include "game/sequencing/OptionalManager.h"

void TeamBoxEntry::RefreshUI() {
    HeroEntry::RefreshUI();
    engine::Image* icon = upgradeableIcon.Get();
    if (!icon) return;
    const UserDataManager* users = OptionalManager<UserDataManager>();
    const bool upgradeable =
        heroData && users && users->userData && heroData->CanLevelUp(*users->userData, true);
    icon->gameObject()->SetActive(upgradeable);
    // The tween loops forever, so the old one must end before another starts on the same
    // transform.
    StopPulse();
    if (!upgradeable) return;
    // A killed pulse can leave the mark partly enlarged.
    icon->transform().SetLocalScale({1, 1, 1});
    engine::Tweens::Scale(icon->transform(), engine::Vec3{1.3f, 1.3f, 1}, 0.5f)
        ->SetLoops(-1, engine::LoopType::Yoyo);
}

void TeamBoxEntry::StopPulse() {
    if (engine::Image* icon = upgradeableIcon.Get()) engine::Tweens::Kill(icon->transform());
}

void TeamBoxEntry::OnDisable() {
    StopPulse();
}
