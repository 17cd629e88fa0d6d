#include "game/menus/PlayerXPCircleBar.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/menus/MainMenu.h"
#include "game/player/UserDataManager.h"
#include "game/sequencing/OptionalManager.h"

using engine::Handle;

PlayerXPCircleBar::Progress PlayerXPCircleBar::Before(int change) {
    UserDataManager* users = OptionalManager<UserDataManager>();
    if (!users) return {};
    UserData& record = *users->userData;
    const int32_t xp = record.xp;
    // Experience is never below 0, whatever gain is passed.
    record.xp = static_cast<int32_t>(std::max<int64_t>(0, int64_t{xp} - change));
    Progress before{record.level(), record.xpForNextLevel(), record.xpTowardsNextLevel()};
    record.xp = xp;
    return before;
}

void PlayerXPCircleBar::RefreshUI() {
    UserDataManager* users = OptionalManager<UserDataManager>();
    if (!users) return;
    const UserData& record = *users->userData;
    DoRefresh(record.level(), record.xpForNextLevel(), record.xpTowardsNextLevel());
}

void PlayerXPCircleBar::DoRefresh(int level, int xpForNextLevel, int xpTowardsNextLevel) {
    if (engine::Image* fill = fillImage.Get())
        fill->SetFillAmount(xpForNextLevel > 0 ? static_cast<float>(xpTowardsNextLevel) / xpForNextLevel : 0);
    if (engine::Text* label = levelText.Get()) label->SetText(std::to_string(level));
}

void PlayerXPCircleBar::PreAnimateRefresh(int change) {
    Progress before = Before(change);
    DoRefresh(before.level, before.forNext, before.toward);
}

void PlayerXPCircleBar::AnimateFrom(PendingActionPtr invoker, int change, float duration) {
    UserDataManager* users = OptionalManager<UserDataManager>();
    if (!users || !invoker) return;
    const Progress before = Before(change);
    DoRefresh(before.level, before.forNext, before.toward);
    const UserData& record = *users->userData;
    Handle<PlayerXPCircleBar> self(this);
    engine::Image* fill = fillImage.Get();

    // Only a gain that reaches a higher level stops for level-ups; anything else fills to the present. A
    // level that spans no experience (a record at the experience limit) would never use the gain up.
    if (before.level >= record.level() || before.forNext <= 0) {
        if (fill) {
            const float target =
                before.forNext > 0 ? static_cast<float>(record.xpTowardsNextLevel()) / before.forNext : 0;
            invoker->AddTween(
                engine::UiTweens::FillAmount(*fill, target, FILL_DURATION)->SetEase(engine::Ease::Linear));
        }
        invoker->AddAction([self](PendingActionPtr) {
            if (PlayerXPCircleBar* ring = self.Get()) ring->RefreshUI();
        });
        return;
    }

    engine::Log::Debug("level up");
    // The part of the gain beyond the end of the level shown.
    const int rest = change + before.toward - before.forNext;
    if (fill)
        invoker->AddTween(
            engine::UiTweens::FillAmount(*fill, 1, FILL_DURATION)->SetEase(engine::Ease::Linear));
    const int nextLevel = before.level + 1;
    invoker->AddAction([self, rest, duration, nextLevel](PendingActionPtr step) {
        PendingActionPtr blocking = step->AddBlocking();
        if (MainMenu* menu = OptionalManager<MainMenu>())
            menu->ShowLevelUpView(blocking, nextLevel);
        else
            // Without the menus nothing could ever close the view: the chain goes on.
            blocking->Unblock();
        step->AddAction([self, rest, duration](PendingActionPtr next) {
            if (PlayerXPCircleBar* ring = self.Get()) ring->AnimateFrom(next, rest, duration - FILL_DURATION);
        });
    });
}
