// Upgrade costs of an owned bot and the upgrade itself.
#include <gtest/gtest.h>

#include "tests/game/player/SaveRecordFixture.h"

// Checks what an owned bot's levels cost in cards and coins, and how an upgrade is paid for from
// the save record. The constructor registers bots of four priced rarities and one of an unpriced
// rarity, and the tests refer to them by id. The first test pins the cost numbers that the upgrade
// test then relies on. The upgrade test works on a single record throughout, so each block starts
// from the level and stock the previous one left behind.
class UserHeroDataTest : public SaveRecordFixture {
protected:
    UserHeroDataTest() {
        AddBot("common", {.rarity = CharacterRarity::COMMON});
        AddBot("uncommon", {.rarity = CharacterRarity::UNCOMMON});
        AddBot("rare", {.color = ColorEnum::Red, .rarity = CharacterRarity::RARE});
        AddBot("epic", {.rarity = CharacterRarity::EPIC});
        AddBot("odd", {.rarity = static_cast<CharacterRarity>(7)});
    }
};

TEST_F(UserHeroDataTest, UpgradeCostsAtTheirSinglePrecisionEdges) {
    struct Case {
        int level;
        int cards[4];  // COMMON to EPIC
        int donuts[4];
    };
    const Case cases[] = {
        {2, {1, 1, 1, 1}, {1, 2, 3, 4}},
        {3, {1, 1, 2, 2}, {4, 8, 12, 16}},
        {10, {9, 17, 25, 33}, {81, 162, 243, 324}},
        // 100 x 0.3f, 400 x 0.3f and 1600 x 0.3f land just above the whole number.
        {11, {10, 20, 31, 40}, {100, 200, 300, 400}},
        {21, {40, 80, 121, 160}, {400, 800, 1200, 1600}},
        {41, {160, 320, 481, 640}, {1600, 3200, 4800, 6400}},
        {50, {241, 481, 721, 961}, {2401, 4802, 7203, 9604}},
    };
    const char* ids[] = {"common", "uncommon", "rare", "epic"};
    for (const Case& c : cases)
        for (int r = 0; r < 4; ++r) {
            UserHeroData bot(ids[r]);
            EXPECT_EQ(bot.cardsToLevel(c.level), c.cards[r]) << ids[r] << " level " << c.level;
            EXPECT_EQ(bot.donutsToLevel(c.level), c.donuts[r]) << ids[r] << " level " << c.level;
        }
    // Only RARE at 11, 21 and 41 is off the exact ceiling over the whole range.
    for (int level = 2; level <= 50; ++level)
        for (int r = 0; r < 4; ++r) {
            // Adding 9 before the integer division by 10 rounds a remainder up. RARE at level 10
            // gives (81 x 3 + 9) / 10 = 25. At level 11 it gives 309 / 10 = 30, one less than the
            // 31 that the single-precision product leads to.
            int squared = (level - 1) * (level - 1);
            int exact = (squared * (r + 1) + 9) / 10;
            bool edge = r == 2 && (level == 11 || level == 21 || level == 41);
            EXPECT_EQ(UserHeroData(ids[r]).cardsToLevel(level), exact + (edge ? 1 : 0))
                << ids[r] << " " << level;
        }
    // The unpriced rarity costs 0 at a level where COMMON already needs 9 cards and 81 coins.
    EXPECT_EQ(UserHeroData("odd").cardsToLevel(10), 0);
    EXPECT_EQ(UserHeroData("odd").donutsToLevel(10), 0);
}

TEST_F(UserHeroDataTest, UpgradeSpendsTheSpareParts) {
    auto record = RecordWithTeams();
    auto bot = std::make_shared<UserHeroData>("rare");
    bot->level = 10;
    record->heroes.push_back(bot);
    auto give = [&](int amount, std::optional<std::string> id = std::nullopt) {
        record->AddLootQuantity(amount, LootType::CARD, id, CharacterSpecies::SENTINEL, ColorEnum::Red, -1,
                                std::nullopt);
    };
    // A RARE bot needs 31 cards to go from 10 to 11, so this is one short. The refused upgrade
    // must spend nothing, or the single card given later would not be enough.
    give(30);
    // Spare parts carrying a character id do not count.
    give(5, "rare");
    EXPECT_FALSE(bot->CanLevelUp(*record, true));
    bot->SpendLootAndLevelUp(*record);
    EXPECT_EQ(bot->level, 10);
    EXPECT_TRUE(handedOver.empty());

    give(1);
    // No coins at all: coins are never checked.
    EXPECT_TRUE(bot->CanLevelUp(*record, true));
    EXPECT_EQ(record->FindUpgradeableAnimal(), bot);
    bot->SpendLootAndLevelUp(*record);
    EXPECT_EQ(bot->level, 11);
    EXPECT_EQ(
        record->GetLootQuantity(LootType::CARD, std::nullopt, CharacterSpecies::SENTINEL, ColorEnum::Red), 0);
    EXPECT_EQ(record->loot.size(), 1u);  // the stack with an id stays
    ASSERT_EQ(handedOver.size(), 1u);
    EXPECT_EQ(handedOver[0].category, "SpendSpareParts");
    EXPECT_EQ(handedOver[0].value, 31);
    EXPECT_EQ(handedOver[0].sc, "Upgrade");
    // Levels count from 1, so a bot at level 11 stands for ten upgrades.
    EXPECT_EQ(record->TotalUpgradesDone(), 10);

    // Level 50 is the cap: plenty of cards changes nothing, and the bot is no longer offered as
    // upgradeable.
    bot->level = 50;
    give(5000);
    EXPECT_FALSE(bot->CanLevelUp(*record, false));
    bot->SpendLootAndLevelUp(*record);
    EXPECT_EQ(bot->level, 50);
    EXPECT_EQ(record->FindUpgradeableAnimal(), nullptr);

    // Exactly the price is enough: level 11 costs 10 x 10 x 3 = 300 coins.
    record->AddLootQuantity(300, LootType::DONUT, -1, std::nullopt);
    bot->level = 10;
    EXPECT_TRUE(bot->HasEnoughDonuts(*record));  // 300 for level 11
    bot->level = 11;
    EXPECT_FALSE(bot->HasEnoughDonuts(*record));  // 363 for level 12
}

TEST_F(UserHeroDataTest, AnOwnedBotIsItsOwnInfoPageRecord) {
    UserHeroData bot("rare");
    // The addresses are compared because the base-class view has to lead back to this very object,
    // not to a copy.
    UserHeroDataInfoViewContainer& entry = bot;
    EXPECT_EQ(entry.GetUserHeroData(), &bot);
}
