// One stack of loot, and the form in which rewards and drops are passed around.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/io/NrbfRecord.h"
#include "game/battle/board/ColorEnum.h"
#include "game/content/CharacterSpecies.h"
#include "game/player/LootType.h"

// The saved fields keep their save-file names, types and order. A new record is all zero values.
class UserLootData {
public:
    // The longest repair, an epic bot's, in seconds.
    static constexpr int32_t LONGEST_HEAL_TIME = 43200;

    LootType type = LootType::DONUT;
    // For a dropped bot its character id; other loot as a rule has none. A stack with an id never
    // matches a request without one.
    std::optional<std::string> characterID;
    int32_t quantity = 0;
    // When a dropped bot is repaired (Unix seconds); only operations nothing calls use it.
    int32_t healedTimestamp = 0;
    // For a dropped bot, its level.
    int32_t level = 0;
    // For spare parts and dropped bots.
    CharacterSpecies species = CharacterSpecies::NONE;
    ColorEnum color = ColorEnum::None;

    // A separate record with the same seven fields.
    std::shared_ptr<UserLootData> Clone() const { return std::make_shared<UserLootData>(*this); }
    // Spare parts given for this dropped bot, by its character's rarity and its level.
    int cardReward() const;
    // Whether this stack is the one meant. Ids that are none or empty count as no id.
    bool Matches(LootType type, const std::optional<std::string>& characterID, CharacterSpecies species,
                 ColorEnum color) const;
    // "coins", "crystals", "<colour> <species> spare parts"; "" for other kinds. Nothing calls it.
    static std::string LootTypeToString(LootType type, ColorEnum color, CharacterSpecies species);
    // Nothing calls it.
    int donutReward() const { return 5 * level; }
    // Sets the repair time by the bot's rarity. Nothing calls it.
    void SetHealTime(int now);
    // Crystals to repair the bot at once. Nothing calls it.
    int MedicineCost() const;

    // Whether an id counts as one (neither none nor empty).
    static bool HasID(const std::optional<std::string>& characterID) {
        return characterID && !characterID->empty();
    }
};

// The two enumerations only loot stacks save.
template <>
struct engine::NrbfRecord<CharacterSpecies> {
    static constexpr std::string_view className = "CharacterSpecies";
};
template <>
struct engine::NrbfRecord<ColorEnum> {
    static constexpr std::string_view className = "ColorEnum";
};

template <>
struct engine::NrbfRecord<UserLootData> {
    static constexpr std::string_view className = "UserLootData";
    static constexpr auto members =
        std::tuple{engine::NrbfMember("type", &UserLootData::type),
                   engine::NrbfMember("characterID", &UserLootData::characterID),
                   engine::NrbfMember("quantity", &UserLootData::quantity),
                   engine::NrbfMember("healedTimestamp", &UserLootData::healedTimestamp),
                   engine::NrbfMember("level", &UserLootData::level),
                   engine::NrbfMember("species", &UserLootData::species),
                   engine::NrbfMember("color", &UserLootData::color)};
};
