// One owned bot and its upgrade costs.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/io/NrbfRecord.h"
#include "game/player/UserHeroDataInfoViewContainer.h"

class UserData;

// The saved fields keep their save-file names, types and order.
class UserHeroData : public UserHeroDataInfoViewContainer {
public:
    // Nothing reads it.
    static constexpr float COST_RATE = 0.6f;

    // The bot's character id (its colour variant).
    std::string characterID;
    // 1 to 50.
    int32_t level = 1;

    UserHeroData() = default;
    explicit UserHeroData(std::string characterID) : characterID(std::move(characterID)) {}

    UserHeroData* GetUserHeroData() override { return this; }

    // Spare parts needed to reach `level` from the level below.
    int cardsToLevel(int level) const;
    // Coins needed to reach `level`; only the economy simulator asks.
    int donutsToLevel(int level) const;
    // Below the level cap with enough spare parts; coins are never checked.
    bool CanLevelUp(const UserData& userData, bool checkDonuts) const;
    // The player's spare parts of the bot's species and colour cover the next level.
    bool HasEnoughCards(const UserData& userData) const;
    bool HasEnoughDonuts(const UserData& userData) const;
    // Takes the spare parts for the next level and raises the level; nothing when it cannot.
    void SpendLootAndLevelUp(UserData& userData);
};

template <>
struct engine::NrbfRecord<UserHeroData> {
    static constexpr std::string_view className = "UserHeroData";
    static constexpr auto members = std::tuple{engine::NrbfMember("characterID", &UserHeroData::characterID),
                                               engine::NrbfMember("level", &UserHeroData::level)};
};
