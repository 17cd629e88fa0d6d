#include "game/menus/RewardsView.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/battle/board/OptionalManager.h"
#include "game/content/CharacterData.h"
#include "game/content/GameDataManager.h"
#include "game/menus/RewardEntry.h"
#include "game/player/MetricsManager.h"
#include "game/player/UserDataManager.h"
#include "game/player/UserHeroData.h"
#include "game/player/UserLootData.h"

void RewardsView::HandleNanobotChoiceClick(RewardEntry* chosen) {
    if (!chosen) return;
    if (engine::Object* cards = newAnimalsParent.Get())
        for (int i = 0; i < cards->childCount(); ++i)
            if (engine::Object* card = cards->GetChild(i); card != chosen->gameObject())
                card->SetActive(false);
    currentRewardEntry = chosen;

    UserDataManager* users = OptionalManager<UserDataManager>();
    const std::string id =
        chosen->lootData && chosen->lootData->characterID ? *chosen->lootData->characterID : "";
    if (users && !id.empty()) {
        UserData& record = *users->userData;
        if (std::shared_ptr<UserHeroData> owned = record.GetUserHeroData(id)) {
            // A bot owned already stays as it is: the card shows its record and no new bot is counted.
            engine::Log::Debug("already owned " + id + " at level " + std::to_string(owned->level));
            chosen->heroData = owned;
        } else {
            auto hero = std::make_shared<UserHeroData>(id);
            hero->level = 1;
            engine::Log::Debug("awarded " + id + " at level " + std::to_string(1));
            record.AddHero(hero);
            const CharacterData* character = GameDataManager::GetCharacterDataById(id);
            if (MetricsManager* metrics = OptionalManager<MetricsManager>())
                metrics->LogUserMetric("GainNanobot", 1, character ? character->GetRarity() : "", id, false);
            chosen->heroData = record.GetUserHeroData(id);
        }
        // The choice is kept even when the player leaves before the rewards sequence saves.
        users->SaveUser(false, false);
    } else {
        engine::Log::Warning("RewardsView: the chosen card names no bot; nothing granted");
    }

    if (blockingAction) blockingAction->Unblock();
    blockingAction.reset();
}
