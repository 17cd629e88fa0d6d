// Loot records: matching, copies, the spare-part rewards of dropped bots and the random repair bonus.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/Random.h"
#include "engine/io/RecordJson.h"
#include "game/player/ShopManager.h"
#include "tests/game/player/SaveRecordFixture.h"

// Checks how loot is matched and copied, and how a dropped bot turns into spare parts. The
// constructor registers one bot for each rarity the reward table asks about, and Dropped builds a
// loot record that points at one of them by id. The card reward pinned in the first test and the
// random bonus pinned by the draw test come together in the last one, where both are multiplied
// with the battle's loot multiplier.
class UserLootDataTest : public SaveRecordFixture {
protected:
    UserLootDataTest() {
        AddBot("common", {.rarity = CharacterRarity::COMMON});
        AddBot("uncommon", {.rarity = CharacterRarity::UNCOMMON});
        AddBot(
            "rare",
            {.color = ColorEnum::Red, .rarity = CharacterRarity::RARE, .species = CharacterSpecies::VERDANT});
        AddBot("epic", {.rarity = CharacterRarity::EPIC});
        AddBot("odd", {.rarity = static_cast<CharacterRarity>(0)});
    }

    // Species and colour are not set here, so a test that needs them on the drop itself has to
    // fill them in.
    static UserLootData Dropped(const std::string& id, int level) {
        UserLootData drop;
        drop.type = LootType::ANIMAL;
        drop.characterID = id;
        drop.level = level;
        return drop;
    }
};

TEST_F(UserLootDataTest, CardRewardByRarityAndLevel) {
    struct Case {
        const char* id;
        int level, reward;
    };
    // The priced rows fit r x (1 + level x (r + 1) / 2), with r running from 1 for COMMON to 4 for
    // EPIC. RARE at level 10 is 3 x (1 + 10 x 2) = 63, and EPIC at level 1 is 4 x (1 + 2.5) = 14.
    const Case cases[] = {
        {"common", 10, 11}, {"uncommon", 10, 32}, {"rare", 10, 63}, {"epic", 10, 104}, {"common", 1, 2},
        {"uncommon", 1, 5}, {"rare", 1, 9},       {"epic", 1, 14},  {"odd", 10, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Dropped(c.id, c.level).cardReward(), c.reward) << c.id << c.level;
}

TEST_F(UserLootDataTest, MatchingTellsStacksWithAndWithoutAnIDApart) {
    struct Case {
        std::optional<std::string> stackID, askedID;
        bool matches;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, true},
        {std::nullopt, "", true},
        {"", std::nullopt, true},
        {"a", "a", true},
        {"a", "b", false},
        {"a", std::nullopt, false},
        {"a", "", false},
        {std::nullopt, "a", false},
        {"", "a", false},
    };
    // Type, species and colour are the same in the stack and the question, so the ids alone decide
    // the first check.
    for (const Case& c : cases) {
        UserLootData stack;
        stack.type = LootType::CARD;
        stack.species = CharacterSpecies::VERDANT;
        stack.color = ColorEnum::Red;
        stack.characterID = c.stackID;
        EXPECT_EQ(stack.Matches(LootType::CARD, c.askedID, CharacterSpecies::VERDANT, ColorEnum::Red),
                  c.matches)
            << c.stackID.value_or("<none>") << " / " << c.askedID.value_or("<none>");
        // Changing one property at a time shows that each of them can break a match. This proves
        // something only where the ids agree, since otherwise the answer is false already.
        if (c.matches) {
            EXPECT_FALSE(
                stack.Matches(LootType::ANIMAL, c.askedID, CharacterSpecies::VERDANT, ColorEnum::Red));
            EXPECT_FALSE(stack.Matches(LootType::CARD, c.askedID, CharacterSpecies::NONE, ColorEnum::Red));
            EXPECT_FALSE(
                stack.Matches(LootType::CARD, c.askedID, CharacterSpecies::VERDANT, ColorEnum::Green));
        }
    }
}

TEST_F(UserLootDataTest, CloneIsAnEqualSeparateRecord) {
    UserLootData source = Dropped("rare", 4);
    source.quantity = 3;
    source.healedTimestamp = 99;
    source.species = CharacterSpecies::VERDANT;
    source.color = ColorEnum::Red;
    std::shared_ptr<UserLootData> copy = source.Clone();
    // Comparing the serialized text covers the whole saved form of the record without listing its
    // fields here.
    EXPECT_EQ(engine::RecordJson::ToJson(*copy), engine::RecordJson::ToJson(source));
    copy->quantity = 10;
    EXPECT_EQ(source.quantity, 3);
    EXPECT_EQ(UserLootData::LootTypeToString(LootType::CARD, ColorEnum::Red, CharacterSpecies::VERDANT),
              "red Verdant spare parts");
    EXPECT_EQ(UserLootData::LootTypeToString(LootType::DONUT, ColorEnum::None, CharacterSpecies::NONE),
              "coins");
    EXPECT_EQ(UserLootData::LootTypeToString(LootType::ANIMAL, ColorEnum::Red, CharacterSpecies::VERDANT),
              "");
    EXPECT_EQ(source.donutReward(), 20);
    source.SetHealTime(1000);
    EXPECT_EQ(source.healedTimestamp, 1000 + 28800);
    // The remaining wait of 14401 is one more than half of the 28800 that SetHealTime adds.
    source.healedTimestamp = static_cast<int32_t>(kNow) + 14401;
    EXPECT_EQ(source.MedicineCost(), 2);
}

TEST_F(UserLootDataTest, RepairBonusIsDrawnFromItsFourValuesByWeight) {
    std::map<float, int> seen;
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) seen[ShopManager::lootForRepairMultiplier()] += 1;
    ASSERT_EQ(seen.size(), 4u);
    // The weights add up to 1. With 20000 draws the tolerance of 0.015 is 300 draws, so 2.0 may
    // turn up between 1700 and 2300 times. The bonuses are also the map's keys, so they must be
    // the exact float values that the function returns.
    const std::pair<float, float> expected[] = {{2.0f, 0.1f}, {1.45f, 0.15f}, {1.2f, 0.15f}, {1.0f, 0.6f}};
    for (const auto& [bonus, chance] : expected)
        EXPECT_NEAR(seen[bonus] / float(draws), chance, 0.015f) << bonus;
    for (int i = 0; i < 200; ++i) {
        int amount = ShopManager::medicineForRepair();
        EXPECT_TRUE(amount == 10 || amount == 4 || amount == 2) << amount;
    }
}

TEST_F(UserLootDataTest, ADroppedBotThatIsNotKeptGivesItsSpareParts) {
    battle->lootMultiplier = 1.5f;
    // The product is cut down to a whole number, not rounded: 1.5 x 63 = 94.5 gives 94, and the
    // larger bonuses give 113, 137 and 189.
    const std::set<int> possible = {static_cast<int>(1.5f * 63 * 2.0f), static_cast<int>(1.5f * 63 * 1.45f),
                                    static_cast<int>(1.5f * 63 * 1.2f), static_cast<int>(1.5f * 63 * 1.0f)};
    std::set<int> seen;
    UserData record;
    for (int i = 0; i < 200; ++i) {
        auto parts = UserData::HealedAnimalToLootData(&record, Dropped("rare", 10));
        ASSERT_EQ(parts.size(), 1u);
        EXPECT_EQ(parts[0]->type, LootType::CARD);
        // Dropped left both of these unset, so they come from the definition of the bot "rare".
        EXPECT_EQ(parts[0]->species, CharacterSpecies::VERDANT);
        EXPECT_EQ(parts[0]->color, ColorEnum::Red);
        EXPECT_FALSE(parts[0]->characterID.has_value());
        seen.insert(parts[0]->quantity);
    }
    // All four amounts have to appear. The rarest has a chance of 0.1, so 200 draws practically
    // never miss it.
    EXPECT_EQ(seen, possible);
    // The parts are only returned; adding them to the record is left to the caller.
    EXPECT_TRUE(record.loot.empty());
}
