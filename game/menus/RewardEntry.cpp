/*
 * Fills a reward card from its loot record and decides what a tap on it means. RefreshUI looks up
 * the character and sets the button from canClick; HandleClick then gives a pending choice on the
 * rewards screen priority over the information pages.
 */
#include "game/menus/RewardEntry.h"

#include "engine/animator/Animator.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/board/ColorEnumHelper.h"
#include "game/content/CharacterData.h"
#include "game/content/GameDataManager.h"
#include "game/menus/MainMenu.h"
#include "game/menus/RewardsView.h"
#include "game/player/UserDataManager.h"
#include "game/player/UserLootData.h"
#include "game/presentation/AudioManager.h"
#include "game/sequencing/LessonEvents.h"
#include "game/sequencing/OptionalManager.h"

void RewardEntry::RefreshUI() {
    // Looked up only while no character is set, so later refreshes reuse the first result and
    // leave the rarity text and box as they are.
    if (!characterData && lootData && lootData->characterID && !lootData->characterID->empty()) {
        characterData = GameDataManager::GetCharacterDataById(*lootData->characterID);
        if (characterData) {
            if (engine::Text* rarity = rarityText.Get()) rarity->SetText(characterData->GetRarity());
            if (engine::Image* box = rarityBox.Get())
                box->SetColor(ColorEnumHelper::RarityToColor(characterData->rarity));
        }
    }
    HeroEntry::RefreshUI();
    if (auto* animator = gameObject()->GetComponent<engine::Animator>()) animator->SetEnabled(false);
    // The button follows canClick only here, so a change to the flag needs another refresh to
    // reach it.
    if (auto* button = gameObject()->GetComponent<engine::Button>()) button->SetEnabled(canClick);
}

void RewardEntry::PlaySound() {
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayEffect(audio->clipNewNanobot);
}

void RewardEntry::HandleClick() {
    if (!canClick) return;
    NotifyLesson(TutorialTrigger::TAP_ANIMAL);
    MainMenu* menu = OptionalManager<MainMenu>();
    RewardsView* rewards = menu ? menu->rewardsView.Get() : nullptr;
    // A waiting choice takes the tap whatever the player's progress; the level limit below guards
    // only the information pages, which open from two completed levels on.
    if (rewards && rewards->blockingAction) {
        rewards->HandleNanobotChoiceClick(this);
        return;
    }
    UserDataManager* users = OptionalManager<UserDataManager>();
    if (!users || static_cast<int>(users->userData->levelsCompleted.size()) < INFO_FROM_COMPLETED_LEVELS)
        return;
    if (!heroData || heroData->characterID.empty()) return;
    if (menu) menu->ShowInfoView({heroData.get()}, 0, {}, {}, 0, 0);
}
