/*
 * Draws one achievement row from the player's record and pays out the reward when its button is
 * clicked. Drawing and claiming both look up the current step in the record each time, so the row
 * keeps no progress of its own that could go stale. A claim updates the record first, then hands
 * over the reward, and ends by having the surrounding list rebuild its rows. Neither does anything
 * until data is set.
 */
#include "game/menus/AchievementBox.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/board/GameEngine.h"
#include "game/content/AchievementData.h"
#include "game/content/CharacterData.h"
#include "game/content/GameDataManager.h"
#include "game/content/SpriteReferencesManager.h"
#include "game/menus/AchievementsView.h"
#include "game/menus/HomeView.h"
#include "game/menus/SparePart.h"
#include "game/player/UserDataManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/EffectsManager.h"
#include "game/sequencing/AnimationManager.h"
#include "game/sequencing/OptionalManager.h"

namespace {

// None while there is no user manager or it holds no record, so the result has to be checked.
const UserData* Record() {
    UserDataManager* users = UserDataManager::instance();
    return users ? users->userData.get() : nullptr;
}

void SetSprite(const engine::Handle<engine::Image>& image, const char* key) {
    if (engine::Image* target = image.Get()) SpriteReferencesManager::SetSprite(key, *target);
}

// The rect's centre is in the object's own space and is not its origin when the pivot is off
// centre, so it is carried to world space from there.
engine::Vec3 WorldCentre(const engine::Object* object) {
    const engine::Vec2 centre = object->transform.rect().center();
    return object->transform.TransformPoint({centre.x, centre.y, 0});
}

}  // namespace

float AchievementBox::FillAmount(int progress, int priorProgress, int threshold) {
    // Also keeps the divisor below at 1 or more. With prior progress and threshold both 10,
    // progress 9 gives 0 and progress 10 gives 1.
    if (threshold <= priorProgress) return progress >= threshold ? 1.0f : 0.0f;
    // Progress 30 on a step from 20 to 40 gives 10 / 20 = 0.5. Progress below the prior value
    // would come out negative and is held at 0; progress past the threshold is held at 1.
    const float share =
        static_cast<float>(progress - priorProgress) / static_cast<float>(threshold - priorProgress);
    return std::clamp(share, 0.0f, 1.0f);
}

void AchievementBox::RefreshUI() {
    const UserData* record = Record();
    // The activity check has to come before the step is used as an index into the steps.
    if (!data || !record || !data->IsActive(*record)) return;
    const int step = record->GetCurrentAchievementStep(data->id);
    const int t = data->steps[step].threshold;
    const int q = data->GetPriorProgress(step);
    const int p = data->progress(*record);

    if (engine::Text* name = nameText.Get()) name->SetText(data->GetName(step));
    const UserLootData& reward = data->steps[step].reward;
    if (engine::Text* quantity = rewardQuantityText.Get()) quantity->SetText(std::to_string(reward.quantity));
    // The bot's picture is the fallback for a reward that ShowLootOn does not draw. If no bot is
    // found for the reward's ID either, the icon is hidden instead of keeping an old picture.
    if (engine::Image* icon = rewardIcon.Get(); icon && !SparePart::ShowLootOn(*icon, reward)) {
        const CharacterData* bot = UserLootData::HasID(reward.characterID)
                                       ? GameDataManager::GetCharacterDataById(*reward.characterID)
                                       : nullptr;
        icon->gameObject()->SetActive(bot != nullptr);
        if (bot) icon->SetSprite(bot->image());
    }
    engine::Log::Debug(std::to_string(p) + " " + std::to_string(q) + " " + std::to_string(t));
    if (engine::Image* bar = progressBarFill.Get()) bar->SetFillAmount(FillAmount(p, q, t));

    engine::Button* button = claimButton.Get();
    engine::Image* buttonImage = button ? button->GetComponent<engine::Image>() : nullptr;
    engine::Text* label = button ? button->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
    const bool reached = p >= t;
    SetSprite(starImage, reached ? FILLED_STAR : EMPTY_STAR);
    if (buttonImage) SpriteReferencesManager::SetSprite(reached ? REACHED_BUTTON : OPEN_BUTTON, *buttonImage);
    if (label) label->SetColor(reached ? engine::Color::White() : engine::Color{0.2f, 0.2f, 0.2f, 1});
    if (!button) return;
    button->SetInteractable(reached);
    engine::Transform& shape = button->gameObject()->transform;
    // Killing the tween leaves the button at whatever size the pulse had reached, so the scale is
    // put back to 1 by hand.
    if (!reached) {
        if (engine::Tweens::IsTweening(shape)) {
            engine::Tweens::Kill(shape);
            shape.SetLocalScale({1, 1, 1});
        }
    } else if (!engine::Tweens::IsTweening(shape)) {
        engine::Tweens::Scale(shape, {PULSE_SCALE, PULSE_SCALE, 1}, PULSE_DURATION)
            ->SetLoops(-1, engine::LoopType::Yoyo);
    }
}

void AchievementBox::HandleClaimClick() {
    UserDataManager* users = UserDataManager::instance();
    if (!data || !users) return;
    UserData& record = *users->userData;
    if (!data->IsActive(record)) return;
    const int step = record.GetCurrentAchievementStep(data->id);
    // Tested again at the click, since the button shows the state of the last refresh and the
    // record may have changed since.
    if (data->progress(record) < data->steps[step].threshold) return;

    PendingActionPtr root = AnimationManager::GetNewRootAction();
    HomeView* home = gameObject()->GetComponentInParent<HomeView>();
    if (home)
        if (engine::Text* title = home->choicesTitle.Get()) {
            title->gameObject()->SetActive(true);
            title->SetText(CLAIM_TITLE);
        }
    // The local step keeps the index of the claimed step, so the reward below is still the right
    // one after the record is updated.
    record.UpdateUserAchievementData(data->id, step);
    // A copy, so that handing the reward on cannot change the authored step.
    std::shared_ptr<UserLootData> reward = data->steps[step].reward.Clone();

    engine::Object* area = home ? home->choicesParent.Get() : nullptr;
    // The reward starts from the middle of the home screen's choices area, or from this row when
    // there is none.
    const engine::Vec3 from = area ? WorldCentre(area) : WorldCentre(gameObject());
    GameEngine* battle = OptionalManager<GameEngine>();
    if (EffectsManager* effects = OptionalManager<EffectsManager>(); effects && battle)
        effects->PlayAtLocation(battle->lootFireworksPrefab, from);
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayEffect(audio->clipUpgradeNanobot);

    if (home) {
        home->AnimateLoot(root, from, *reward, METRICS_SUBCAT);
    } else {
        // Nowhere to show it: the reward is given all the same, with the collected step.
        HomeView::GrantLoot(*reward, METRICS_SUBCAT);
        users->SaveUser(true, false);
    }
    // Kept last: Load clears the list's rows, this one among them, so nothing after it may use the
    // row.
    if (AchievementsView* list = gameObject()->GetComponentInParent<AchievementsView>()) list->Load();
}
