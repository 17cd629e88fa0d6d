/*
 * Derives a dropped bot's spare-part reward and repair time from its character's rarity, looked up
 * by id, so both need a stack that names a known character. The crystal price instead works from
 * the stored repair timestamp and the clock, and stack matching compares saved fields alone.
 */
#include "game/player/UserLootData.h"

#include <cmath>

#include "game/battle/board/ColorEnumHelper.h"
#include "game/content/CharacterData.h"
#include "game/content/GameDataManager.h"
#include "game/player/TimeManager.h"

namespace {

CharacterRarity RarityOf(const std::optional<std::string>& characterID) {
    return GameDataManager::GetCharacterDataById(characterID.value_or(""))->rarity;
}

}  // namespace

// The reward grows linearly with level, more steeply for rarer bots: at level 5 a COMMON gives 6
// and an EPIC 54.
int UserLootData::cardReward() const {
    switch (RarityOf(characterID)) {
        case CharacterRarity::COMMON:
            return level + 1;
        case CharacterRarity::UNCOMMON:
            return 3 * level + 2;
        case CharacterRarity::RARE:
            return 6 * level + 3;
        case CharacterRarity::EPIC:
            return 10 * level + 4;
    }
    return 0;
}

bool UserLootData::Matches(LootType type, const std::optional<std::string>& characterID,
                           CharacterSpecies species, ColorEnum color) const {
    // The parameters hide the fields of the same names, so the stack's own values need this->.
    if (this->type != type || this->species != species || this->color != color) return false;
    if (HasID(characterID)) return HasID(this->characterID) && *this->characterID == *characterID;
    return !HasID(this->characterID);
}

std::string UserLootData::LootTypeToString(LootType type, ColorEnum color, CharacterSpecies species) {
    switch (type) {
        case LootType::DONUT:
            return "coins";
        case LootType::MEDICINE:
            return "crystals";
        case LootType::CARD:
            return ColorEnumHelper::ColorEnumToDisplayName(color) + " " +
                   CharacterData::SpeciesToString(species) + " spare parts";
        default:
            return "";
    }
}

// A rarity outside the four cases leaves the old time standing.
void UserLootData::SetHealTime(int now) {
    switch (RarityOf(characterID)) {
        case CharacterRarity::COMMON:
            healedTimestamp = now + 14400;
            break;
        case CharacterRarity::UNCOMMON:
            healedTimestamp = now + 21600;
            break;
        case CharacterRarity::RARE:
            healedTimestamp = now + 28800;
            break;
        case CharacterRarity::EPIC:
            healedTimestamp = now + LONGEST_HEAL_TIME;
            break;
    }
}

int UserLootData::MedicineCost() const {
    TimeManager* clock = TimeManager::instance();
    int64_t now = clock ? clock->UnixTimestamp(true) : 0;
    // Rounds up to one crystal per started four hours: 14401 seconds left cost 2, and a time
    // already past gives zero or less.
    return static_cast<int>(std::ceil(static_cast<float>(healedTimestamp - now) / 14400.0f));
}
