#include "game/player/UserHeroData.h"

#include <cmath>

#include "game/content/CharacterData.h"
#include "game/content/GameDataManager.h"
#include "game/player/UserData.h"

namespace {

const CharacterData& Character(const std::string& characterID) {
    return *GameDataManager::GetCharacterDataById(characterID);
}

// 1 for COMMON to 4 for EPIC; 0 for any other value, which costs nothing.
int RarityRank(CharacterRarity rarity) {
    int rank = static_cast<int>(rarity);
    return rank >= 1 && rank <= 4 ? rank : 0;
}

// The spare parts per squared level of each rank, as 32-bit floats: their rounding is part of the
// costs (a RARE bot needs 31 spare parts for level 11, not 30).
constexpr float CARD_RATES[] = {0, 0.1f, 0.2f, 0.3f, 0.4f};

}  // namespace

int UserHeroData::cardsToLevel(int level) const {
    int squared = (level - 1) * (level - 1);
    float rate = CARD_RATES[RarityRank(Character(characterID).rarity)];
    return static_cast<int>(std::ceil(static_cast<float>(squared) * rate));
}

int UserHeroData::donutsToLevel(int level) const {
    return RarityRank(Character(characterID).rarity) * (level - 1) * (level - 1);
}

bool UserHeroData::CanLevelUp(const UserData& userData, bool /*checkDonuts*/) const {
    if (level >= CharacterData::MAX_LEVEL) return false;
    return HasEnoughCards(userData);
}

bool UserHeroData::HasEnoughCards(const UserData& userData) const {
    const CharacterData& character = Character(characterID);
    return userData.GetLootQuantity(LootType::CARD, std::nullopt, character.species, character.color) >=
           cardsToLevel(level + 1);
}

bool UserHeroData::HasEnoughDonuts(const UserData& userData) const {
    return userData.GetLootQuantity(LootType::DONUT, std::nullopt, CharacterSpecies::NONE, ColorEnum::None) >=
           donutsToLevel(level + 1);
}

void UserHeroData::SpendLootAndLevelUp(UserData& userData) {
    if (level >= CharacterData::MAX_LEVEL || !HasEnoughCards(userData)) return;
    const CharacterData& character = Character(characterID);
    userData.AddLootQuantity(-cardsToLevel(level + 1), LootType::CARD, std::nullopt, character.species,
                             character.color, 0, "Upgrade");
    level += 1;
}
