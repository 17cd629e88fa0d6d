// The save record's rules: experience and player level, owned bots and teams, loot stacks, the two
// searches, campaign and achievement progress, first-run set-up and repair, and the file layout of the
// record classes.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "game/battle/combat/StaticWaveData.h"
#include "game/tools/simulators/ProgressSimulator.h"
#include "game/tutorials/TutorialManager.h"
#include "tests/game/player/SaveRecordFixture.h"
#include "tests/game/tutorials/ScriptedTutorial.h"

namespace {

std::vector<std::string> IDs(const std::vector<std::shared_ptr<UserHeroData>>& heroes) {
    std::vector<std::string> ids;
    for (const auto& hero : heroes) ids.push_back(hero ? hero->characterID : "<none>");
    return ids;
}

using Strings = std::vector<std::string>;

}  // namespace

// Groups these tests under their own name. GoogleTest builds a new fixture object for every
// TEST_F, so its members start anew each time, but program-wide statics such as
// ProgressSimulator::SIMULATING do not and must be put back by the test that changes them.
class UserDataTest : public SaveRecordFixture {};

TEST_F(UserDataTest, ExperienceGivesThePlayerLevelAndTheWeightLimit) {
    struct Case {
        // xpForNextLevel is the full width of the current level and xpTowardsNextLevel the part
        // already earned. At 149 experience, level 2 spans 45 points and 149 - 105 = 44 are
        // earned, so one more point reaches level 3.
        int xp, level, xpForNextLevel, xpTowardsNextLevel, maxCost;
    };
    // Most rows sit on a level's first or last point, because an off-by-one in the curve shows up
    // only there: 104 is still level 1 and 105 is level 2. The weight limit grows by 5 a level
    // from 40.
    const Case cases[] = {
        {0, 1, 105, 0, 40},     {104, 1, 105, 104, 40}, {105, 2, 45, 0, 45},  {149, 2, 45, 44, 45},
        {150, 3, 75, 0, 50},    {224, 3, 75, 74, 50},   {225, 4, 105, 0, 55}, {465, 6, 165, 0, 65},
        {629, 6, 165, 164, 65}, {630, 7, 195, 0, 70},
    };
    UserData record;
    for (const Case& c : cases) {
        record.xp = c.xp;
        EXPECT_EQ(record.level(), c.level) << c.xp;
        EXPECT_EQ(record.xpForNextLevel(), c.xpForNextLevel) << c.xp;
        EXPECT_EQ(record.xpTowardsNextLevel(), c.xpTowardsNextLevel) << c.xp;
        EXPECT_EQ(record.maxCost(), c.maxCost) << c.xp;
    }
    // Levels 0 and 1 both start at 0. From level 2 on, the starts fit 15 * (level - 1)^2 + 90, so
    // level 6 starts at 15 * 25 + 90 = 465. Level 1 does not fit that formula, which is why its
    // width of 105 is larger than level 2's 45.
    const int starts[] = {0, 0, 105, 150, 225, 330, 465, 630};
    for (int level = 0; level < 8; ++level) EXPECT_EQ(UserData::xpForLevel(level), starts[level]) << level;
    // Over the whole range the game reaches, level L starts exactly at xpForLevel(L).
    for (int level = 2; level <= 300; ++level) {
        // The loop begins at level 2 because one point below level 1's start would be negative
        // experience. For level 2 it checks 105 and then 104, which must fall back to level 1.
        record.xp = UserData::xpForLevel(level);
        EXPECT_EQ(record.level(), level);
        record.xp -= 1;
        EXPECT_EQ(record.level(), level - 1);
    }
    // The limit follows 35 + 5 * level, here 35 + 50, and can be asked for without a record.
    EXPECT_EQ(UserData::MaxCostAtLevel(10), 85);
    // The most experience a damaged file can give: the next level's start cannot overflow.
    record.xp = INT32_MAX;
    // Were the next level's start to wrap round to a negative number, the width computed from it
    // would be negative too.
    EXPECT_GT(record.xpForNextLevel(), 0);
    // For a level far beyond the int range the start is held at the largest int, so it still
    // compares as above or equal to whatever experience a record can store.
    EXPECT_EQ(UserData::xpForLevel(INT32_MAX), INT32_MAX);
}

TEST_F(UserDataTest, AddXPRecordsTheGainAndRefreshesTheTopBarUnlessSimulating) {
    UserData record;
    // The ring serves as the refresh detector: a top bar refresh hides it. It therefore has to be
    // shown again before each check, or an earlier refresh would make the next one look done.
    engine::Object* ring = ShownTopBarRing();
    record.AddXP(25);
    EXPECT_FALSE(ring->activeSelf());
    ring->SetActive(true);
    record.AddXP(80);
    EXPECT_FALSE(ring->activeSelf());
    EXPECT_EQ(record.xp, 105);
    // Holds the latest gain alone, 80, and not the running total of 105.
    EXPECT_EQ(record.lastXPGain, 80);
    ring->SetActive(true);
    // This flag is static, so it is cleared straight after the call and before the checks; left
    // on, it would silence top bar refreshes in later tests of the same run.
    ProgressSimulator::SIMULATING = true;
    record.AddXP(1);
    ProgressSimulator::SIMULATING = false;
    // Simulating suppresses only the refresh; the experience itself still counts.
    EXPECT_EQ(record.xp, 106);
    EXPECT_TRUE(ring->activeSelf());
}

TEST_F(UserDataTest, AddHeroJoinsTeamZeroWithALeaderBonusBotFirst) {
    for (const char* id : {"a", "b", "c", "d", "e", "f"}) AddBot(id);
    AddBot("boss", {.leader = true});
    auto record = RecordWithTeams();
    record->AddHero(std::make_shared<UserHeroData>("a"));
    record->AddHero(std::make_shared<UserHeroData>("b"));
    auto leader = std::make_shared<UserHeroData>("boss");
    // Given a level other than 1 so the test can see that joining resets it.
    leader->level = 7;
    record->AddHero(leader);
    EXPECT_EQ(leader->level, 1);
    // The leader bonus bot was added third but takes the front slot, and the others move back
    // without changing their order.
    EXPECT_EQ(record->teams[0]->characterIDs, (Strings{"boss", "a", "b"}));

    // An owned id changes nothing, not even the record passed in.
    auto again = std::make_shared<UserHeroData>("a");
    // A level of 9 shows whether the duplicate was touched: a newly added bot would be reset to 1,
    // as the leader was above.
    again->level = 9;
    record->AddHero(again);
    EXPECT_EQ(again->level, 9);
    EXPECT_EQ(record->heroes.size(), 3u);

    for (const char* id : {"c", "d", "e"}) record->AddHero(std::make_shared<UserHeroData>(id));
    // Team 0 is full at five: the sixth bot is owned but joins no team.
    EXPECT_TRUE(record->HasHero("e"));
    EXPECT_EQ(record->teams[0]->characterIDs, (Strings{"boss", "a", "b", "c", "d"}));
    // The owned list keeps the order of arrival, so the leader stays third here although it heads
    // the team. Only the team is reordered.
    EXPECT_EQ(IDs(record->heroes), (Strings{"a", "b", "boss", "c", "d", "e"}));
    EXPECT_EQ(record->GetMetricsSubcatForNewOrRepeatHero("e"), "Repeat");
    EXPECT_EQ(record->GetMetricsSubcatForNewOrRepeatHero("f"), "New");

    // A team lists owned ids; one that is not owned reads as none.
    record->teams[1]->characterIDs = {"c", "f", "a"};
    // An unowned id keeps its slot as a null entry instead of being dropped. Code that walks the
    // result must allow for null, and positions still match characterIDs.
    EXPECT_EQ(IDs(record->teams[1]->GetHeroes(*record)), (Strings{"c", "<none>", "a"}));
    // Takes hero records but stores only their ids, in the order given; the team looks the records
    // up again through the owned list when asked.
    record->SetTeamHeroes(2, {record->GetUserHeroData("d"), record->GetUserHeroData("boss")});
    EXPECT_EQ(record->teams[2]->characterIDs, (Strings{"d", "boss"}));
}

TEST_F(UserDataTest, TeamWeightRatioAndColours) {
    AddBot("red1", {.color = ColorEnum::Red, .cost = 10});
    AddBot("red2", {.color = ColorEnum::Red, .cost = 12});
    AddBot("green", {.color = ColorEnum::Green, .cost = 18});
    auto record = RecordWithTeams();
    record->teams[1]->characterIDs = {"red1", "red2", "green"};
    // The ratio is the summed cost over the limit for the player's level: (10 + 12 + 18) / 40.
    EXPECT_FLOAT_EQ(record->GetTeamCostRatio(1), 1.0f);  // 40 of 40 at level 1
    // Distinct colours are counted, so the two red bots add one between them.
    EXPECT_EQ(record->GetTeamNumColors(1), 2);
    // Level 2 raises the limit to 45, so the same team now fills less of it.
    record->xp = 105;
    EXPECT_FLOAT_EQ(record->GetTeamCostRatio(1), 40.0f / 45.0f);
    EXPECT_EQ(record->GetTeamNumColors(2), 0);
}

TEST_F(UserDataTest, ACrateBotIsKeptAtItsRaritysChanceUnlessItIsOwned) {
    AddBot("common");
    AddBot("rare", {.rarity = CharacterRarity::RARE});
    AddBot("epic", {.rarity = CharacterRarity::EPIC});
    AddBot("owned", {.rarity = CharacterRarity::EPIC});
    auto record = RecordWithTeams();
    // The owned bot is epic and is tried with a roll of 0, which would pass on chance alone.
    // Ownership is thus the only reason left for refusing it.
    Own(*record, "owned", 1);
    // The rolls are set in pairs at the edge of each rarity's chance. A roll equal to the chance
    // is kept: a common bot passes at 0.30 and fails at 0.31.
    struct Case {
        const char* id;
        float roll;
        // Skips the roll but not the ownership check, so a rare bot passes even at 1.0 while an
        // owned one is still refused.
        bool setRewardBots;
        bool kept;
    } cases[] = {
        {.id = "common", .roll = 0.30f, .setRewardBots = false, .kept = true},
        {.id = "common", .roll = 0.31f, .setRewardBots = false, .kept = false},
        {.id = "rare", .roll = 0.45f, .setRewardBots = false, .kept = true},
        {.id = "rare", .roll = 0.46f, .setRewardBots = false, .kept = false},
        {.id = "epic", .roll = 0.95f, .setRewardBots = false, .kept = true},
        {.id = "epic", .roll = 0.96f, .setRewardBots = false, .kept = false},
        // A tutorial's reward bot is always kept, unless the player owns it.
        {.id = "rare", .roll = 1.0f, .setRewardBots = true, .kept = true},
        {.id = "owned", .roll = 0.0f, .setRewardBots = false, .kept = false},
        {.id = "owned", .roll = 0.0f, .setRewardBots = true, .kept = false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(record->KeepsDroppedBot(c.id, 10, c.roll, c.setRewardBots), c.kept)
            << c.id << " " << c.roll;
}

TEST_F(UserDataTest, LootStacksMatchMergeAndVanishAtZero) {
    UserData record;
    // The two DONUT additions share one stack of 3 + 4 = 7. With medicine and the three kinds of
    // card added below, that makes five stacks from six calls.
    record.AddLootQuantity(3, LootType::DONUT, -1, std::nullopt);
    record.AddLootQuantity(4, LootType::DONUT, -1, std::nullopt);
    record.AddLootQuantity(5, LootType::MEDICINE, -1, std::nullopt);
    record.AddLootQuantity(6, LootType::CARD, std::nullopt, CharacterSpecies::SENTINEL, ColorEnum::Red, -1,
                           std::nullopt);
    // Spare parts that carry a character id form a stack of their own.
    record.AddLootQuantity(2, LootType::CARD, "1_CC_sentinel_red", CharacterSpecies::SENTINEL, ColorEnum::Red,
                           -1, std::nullopt);
    record.AddLootQuantity(1, LootType::CARD, std::nullopt, CharacterSpecies::SENTINEL, ColorEnum::Green, -1,
                           std::nullopt);
    EXPECT_EQ(record.loot.size(), 5u);
    EXPECT_EQ(record.GetLootQuantity(LootType::DONUT, std::nullopt, CharacterSpecies::NONE, ColorEnum::None),
              7);
    // The 2 cards stored with a character id are left out of this lookup, so it gives 6 and not 8,
    // although species and colour are the same.
    EXPECT_EQ(record.GetLootQuantity(LootType::CARD, "", CharacterSpecies::SENTINEL, ColorEnum::Red), 6);
    EXPECT_EQ(record.GetLootQuantity(LootType::CARD, "1_CC_sentinel_red", CharacterSpecies::SENTINEL,
                                     ColorEnum::Red),
              2);
    // Sums every card stack whatever its colour or id: 6 + 2 + 1.
    EXPECT_EQ(record.GetTotalCards(), 9);
    // Loot added without a character id stores no value at all, so the optional can be tested for
    // presence.
    EXPECT_FALSE(record.loot[0]->characterID.has_value());

    // Spending exactly what is held, or more, removes the stack: no quantity below 1 is stored.
    record.AddLootQuantity(-6, LootType::CARD, std::nullopt, CharacterSpecies::SENTINEL, ColorEnum::Red, -1,
                           std::nullopt);
    // Takes 9 from a stack of 7. The result is not carried as a debt of -2: the stack goes and the
    // quantity reads 0.
    record.AddLootQuantity(-9, LootType::DONUT, -1, std::nullopt);
    EXPECT_EQ(record.GetLootQuantity(LootType::DONUT, std::nullopt, CharacterSpecies::NONE, ColorEnum::None),
              0);
    // Medicine, the cards with an id and the green cards remain.
    EXPECT_EQ(record.loot.size(), 3u);
    // Adding nothing to a kind without a stack leaves none behind.
    record.AddLootQuantity(0, LootType::DONUT, -1, std::nullopt);
    EXPECT_EQ(record.loot.size(), 3u);
    for (const auto& stack : record.loot) EXPECT_GT(stack->quantity, 0);
}

TEST_F(UserDataTest, LootChangesRecordTheirMetricBeforeTheStackChanges) {
    UserData record;
    // No metric name is passed, so this gain must leave no entry in handedOver; only the named
    // changes below can.
    record.AddLootQuantity(3, LootType::DONUT, -1, std::nullopt);
    // Spends 5 while holding 3. The metric reports the amount asked for, 5, and not the 3 that
    // could be taken away.
    record.AddLootQuantity(-5, LootType::DONUT, -1, "Shop");
    record.AddLootQuantity(0, LootType::MEDICINE, -1, "Gift");
    record.AddLootQuantity(-2, LootType::CARD, std::nullopt, CharacterSpecies::SENTINEL, ColorEnum::Red, -1,
                           "Upgrade");
    // This kind of loot has no metric even when a name is given, which is why four named changes
    // yield three entries.
    record.AddLootQuantity(1, LootType::ANIMAL, "x", CharacterSpecies::SENTINEL, ColorEnum::Red, -1, "Drop");
    struct Expected {
        const char *category, *sc, *ssc;
        int value;
    };
    // The sign of the quantity picks the category and the value is its size, so -5 becomes a spend
    // of 5. Zero counts as a gain. Only the card entry adds a colour and species.
    const Expected expected[] = {
        {"SpendCoins", "Shop", "", 5},
        {"GainCrystals", "Gift", "", 0},
        {"SpendSpareParts", "Upgrade", "red_Sentinel", 2},
    };
    // Stops the test on a wrong count, because the loop below would otherwise index past the end
    // of handedOver.
    ASSERT_EQ(handedOver.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(handedOver[i].category, expected[i].category);
        EXPECT_EQ(handedOver[i].sc, expected[i].sc);
        EXPECT_EQ(handedOver[i].ssc, expected[i].ssc);
        EXPECT_EQ(handedOver[i].value, expected[i].value);
    }
}

TEST_F(UserDataTest, LootRefreshesTheTopBarAfterItsDelay) {
    UserData record;
    engine::Object* ring = ShownTopBarRing();
    record.AddLootQuantity(5, LootType::DONUT, -1, std::nullopt);
    Seconds(1);
    EXPECT_TRUE(ring->activeSelf()) << "a negative delay refreshes nothing";
    record.AddLootQuantity(5, LootType::DONUT, 0.5f, std::nullopt);
    // Checked on both sides of the 0.5 second delay: at 0.25 the ring must still show, and at 0.75
    // in total it must be gone.
    Seconds(0.25);
    EXPECT_TRUE(ring->activeSelf());
    Seconds(0.5);
    EXPECT_FALSE(ring->activeSelf());
}

TEST_F(UserDataTest, LowestLevelBotsComeFirstWithEqualLevelsInRandomOrder) {
    auto record = RecordWithTeams();
    Own(*record, "lvl3", 3);
    Own(*record, "lvl1a", 1);
    // Above the level cap of 10 used below, while lvl10 sits exactly on it. The cap is inclusive,
    // so lvl10 is found and lvl12 is not.
    Own(*record, "lvl12", 12);
    Own(*record, "lvl1b", 1);
    Own(*record, "lvl2", 2);
    Own(*record, "lvl10", 10);

    // Collects the distinct orders seen over all seeds. Two entries prove that the tied level 1
    // bots really swap, and that nothing else moves.
    std::set<Strings> orders;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        // Reseeding with fixed values makes the random tie order repeatable, so the test gives the
        // same result on every run.
        engine::Random::Seed(seed);
        Strings found = IDs(record->FindLowestLevelNanobots(6, 10, ""));
        orders.insert(found);
        // Six are asked for but five qualify, so a short list is a normal result. The assertion
        // also guards the begin() + 2 below against a list that is too short.
        ASSERT_EQ(found.size(), 5u);
        EXPECT_EQ(Strings(found.begin() + 2, found.end()), (Strings{"lvl2", "lvl3", "lvl10"}));
    }
    EXPECT_EQ(orders, (std::set<Strings>{{"lvl1a", "lvl1b", "lvl2", "lvl3", "lvl10"},
                                         {"lvl1b", "lvl1a", "lvl2", "lvl3", "lvl10"}}));

    // An owned bot to include comes first whatever its level; one that is not owned is only logged.
    Strings withIncluded = IDs(record->FindLowestLevelNanobots(3, 10, "lvl12"));
    // The bot passes the level cap of 10 at level 12 because it was asked for by id.
    EXPECT_EQ(withIncluded.front(), "lvl12");
    // The included bot uses one of the three places, leaving two for the lowest levels.
    EXPECT_EQ(withIncluded.size(), 3u);
    EXPECT_EQ(engine::Log::Count("lvl12"), 2);
    // With a cap of 2 only lvl1a, lvl1b and lvl2 qualify; the unowned id takes no place in the
    // list.
    EXPECT_EQ(IDs(record->FindLowestLevelNanobots(6, 2, "missing")).size(), 3u);
    EXPECT_EQ(engine::Log::Count("missing"), 1);
    // The included bot is never listed twice.
    Strings included = IDs(record->FindLowestLevelNanobots(6, 10, "lvl2"));
    // This bot also qualifies by level, so it must be moved to the front and left out of its usual
    // place after the level 1 bots.
    EXPECT_EQ(included.front(), "lvl2");
    EXPECT_EQ(std::count(included.begin(), included.end(), "lvl2"), 1);
}

TEST_F(UserDataTest, BestTeamTakesTheHighestScoresWithinTheWeightLimit) {
    // Scores are 10 x power. Common shortlist keeps b..f (a drops out); the rare ones follow in the pool.
    AddBot("a", {.cost = 10, .power = 1});
    AddBot("b", {.cost = 10, .power = 2});
    AddBot("c", {.cost = 10, .power = 3});
    AddBot("d", {.cost = 10, .power = 4});
    AddBot("e", {.cost = 10, .power = 5});
    AddBot("f", {.cost = 15, .power = 6});
    AddBot("heavy", {.rarity = CharacterRarity::RARE, .cost = 30, .power = 9});
    AddBot("light", {.rarity = CharacterRarity::RARE, .cost = 10, .power = 10});
    auto record = RecordWithTeams();
    for (const char* id : {"a", "b", "c", "d"}) Own(*record, id, 1);
    // A known team that differs from every result expected here, so a failed search that overwrote
    // or emptied it would show.
    record->teams[0]->characterIDs = {"a"};
    // Four bots make no team.
    EXPECT_EQ(record->SetBestTeam(), 0);
    EXPECT_EQ(record->teams[0]->characterIDs, (Strings{"a"}));

    for (const char* id : {"e", "f", "heavy", "light"}) Own(*record, id, 1);
    record->xp = 150;  // level 3: weight limit 50
    // b, c, d, e and light cost 5 * 10 = 50, exactly the limit, and score 10 * (2 + 3 + 4 + 5 +
    // 10) = 240. Swapping b for f would score more but cost 55, and heavy with four of the
    // cheapest costs 70.
    EXPECT_EQ(record->SetBestTeam(), 240);
    EXPECT_EQ(record->teams[0]->characterIDs, (Strings{"b", "c", "d", "e", "light"}));
    // At level 1 (limit 40) no five bots fit.
    record->xp = 0;
    record->teams[0]->characterIDs = {"a"};
    // The cheapest five bots cost 50 together. As with too few bots, the score is 0 and the team
    // stays as it was.
    EXPECT_EQ(record->SetBestTeam(), 0);
    EXPECT_EQ(record->teams[0]->characterIDs, (Strings{"a"}));
}

TEST_F(UserDataTest, CampaignEventAndAchievementProgress) {
    std::vector<LevelData*> levels = AddCampaign(3);
    CharacterData* enemy = AddBot("enemy");
    // The levels need static waves here, since a level without them is not offered as the next
    // one; clearing them further down relies on this.
    for (LevelData* level : levels) {
        level->staticWaves.emplace_back(0);
        level->staticWaves[0].enemyInstances.emplace_back(enemy);
    }
    content->gameData.allBodies[0]->organs[0]->wanderers.assign(6, enemy);
    auto record = RecordWithTeams();
    EXPECT_EQ(record->GetNextLevelData(false), levels[0]);
    EXPECT_EQ(record->GetNextLevelData(true), levels[0]);

    record->AddCompletedLevel("L1", {2, 0, 2});
    // Playing a level again merges its stars into the existing entry. {2, 0, 2} is stored as 2, 0
    // and the later 1 is appended, giving three different stars in the order first earned.
    record->AddCompletedLevel("L1", {1});
    record->AddCompletedLevel("L2", {});
    EXPECT_EQ(record->levelsCompleted.size(), 2u);
    EXPECT_EQ(record->GetCompletedLevel("L1")->starIndices, (std::vector<int32_t>{2, 0, 1}));
    EXPECT_EQ(record->TotalStarsCollected(), 3);
    EXPECT_EQ(record->GetOrganStars(content->gameData.allBodies[0]->organs[0]), 3);
    EXPECT_EQ(record->GetNextLevelData(false), levels[2]);
    // A level that is not configured counts as missing.
    levels[2]->staticWaves.clear();
    EXPECT_EQ(record->GetNextLevelData(false), nullptr);
    // With true, a missing next level falls back to the last completed one, here L2, where false
    // gives null.
    EXPECT_EQ(record->GetNextLevelData(true), levels[1]);
    record->AddCompletedLevel("L3", {});
    EXPECT_EQ(record->GetNextLevelData(false), nullptr);
    // The fallback does not ask for waves: L3 has none by now, yet it is returned because it was
    // completed last.
    EXPECT_EQ(record->GetNextLevelData(true), levels[2]);
    // With no next level to point at, the current body is the last one in the game data.
    EXPECT_EQ(record->currentBody(), content->gameData.allBodies.back());
    record->RemoveLastCompletedLevel();
    EXPECT_EQ(record->levelsCompleted.size(), 2u);

    record->AddCompletedEventLevel("EvA", 2);
    // Moves the clock so that the second result carries a different time from the first.
    SetClock(kNow + 60);
    record->AddCompletedEventLevel("EvA", 0);
    ASSERT_EQ(record->eventLevelsCompleted.size(), 1u);
    // The next difficulty follows the latest result, 0 + 1, and not the harder one finished before
    // it.
    EXPECT_EQ(record->GetCompletedEventLevel("EvA")->difficultyToPlayNext, 1);
    EXPECT_EQ(record->GetCompletedEventLevel("EvA")->lastPlayTime, kNow + 60);
    EXPECT_EQ(record->EventLevelTriesLeft("EvA"), 1);
    EXPECT_EQ(record->EventLevelTriesLeft("EvB"), 1);
    EXPECT_TRUE(record->HasCompletedLevelAnyType("EvA"));
    EXPECT_TRUE(record->HasCompletedLevelAnyType("L2"));
    // False because RemoveLastCompletedLevel took L3 away again above.
    EXPECT_FALSE(record->HasCompletedLevelAnyType("L3"));

    EXPECT_EQ(record->GetCurrentAchievementStep("Stars"), 0);
    record->UpdateUserAchievementData("Stars", 0);
    // The current step is the one after the last collected, so collecting step 0 moves it to 1.
    // With no entry yet it is 0.
    EXPECT_EQ(record->GetCurrentAchievementStep("Stars"), 1);
    EXPECT_EQ(record->GetUserAchievementData("Stars")->stepCollected, 0);
    // Damaged steps from a file: below -1 reads as nothing collected; the largest cannot run past itself.
    for (auto [stored, next] : {std::pair{-5, 0}, std::pair{INT32_MAX, INT32_MAX}}) {
        // Adding 1 to the largest int would overflow, so the current step stops there; -5 is read
        // like the start value -1.
        record->UpdateUserAchievementData("Stars", stored);
        EXPECT_EQ(record->GetCurrentAchievementStep("Stars"), next) << stored;
    }
}

TEST_F(UserDataTest, InitSetsUpAFreshRecordOnce) {
    AddBot(UserData::STARTER_BOT);
    AudioManager* audio = MusicSpeakers({"track"});
    // Uses the record in use and not a local one, because the music follows the switch in that
    // record.
    UserData& record = *users->userData;
    // Both switches are set opposite to what Init must leave, so the checks below cannot pass on
    // values that were already there.
    record.musicEnabled = false;
    record.batterySaverEnabled = true;
    ASSERT_FALSE(audio->musicSource->isPlaying());
    record.Init();
    ASSERT_EQ(record.teams.size(), 3u);
    EXPECT_EQ(IDs(record.heroes), (Strings{UserData::STARTER_BOT}));
    EXPECT_EQ(record.teams[0]->characterIDs, (Strings{UserData::STARTER_BOT}));
    EXPECT_EQ(record.created, kNow);
    EXPECT_TRUE(record.musicEnabled && record.sfxEnabled);
    EXPECT_FALSE(record.batterySaverEnabled);
    EXPECT_TRUE(audio->musicSource->isPlaying()) << "the music follows the switch Init turns on";

    // The later time would show up in created if the second Init ran the set-up again.
    SetClock(kNow + 1000);
    // Now stands for the player's own choice, which a second Init must not overwrite.
    record.musicEnabled = false;
    record.Init();
    EXPECT_EQ(record.created, kNow);
    EXPECT_FALSE(record.musicEnabled);
    EXPECT_EQ(record.heroes.size(), 1u);
}

TEST_F(UserDataTest, MigrateRepairsRecordsFromOlderFiles) {
    struct Case {
        Strings missing;
        // Covers disableNotifications as well, since both switches are expected to be kept or
        // reset together.
        bool batterySaverAfter;
    };
    // Only a missing achievements list resets the two switches. A file that lacks just
    // eventLevelsCompleted keeps them, and having both lists missing acts like achievements alone.
    const Case cases[] = {
        {{}, true},
        {{"eventLevelsCompleted"}, true},
        {{"eventLevelsCompleted", "achievements"}, false},
        {{"achievements"}, false},
    };
    for (const Case& c : cases) {
        UserData record;
        record.batterySaverEnabled = true;
        record.disableNotifications = true;
        record.listsMissingFromFile = c.missing;
        record.Migrate();
        EXPECT_EQ(record.batterySaverEnabled, c.batterySaverAfter) << c.missing.size();
        EXPECT_EQ(record.disableNotifications, c.batterySaverAfter) << c.missing.size();
        EXPECT_TRUE(record.eventLevelsCompleted.empty());
        EXPECT_TRUE(record.achievements.empty());
    }
}

TEST_F(UserDataTest, SettingsFlagsAndAverageBonus) {
    UserData record;
    record.AddFlag("AcceptGDPR");
    record.AddFlag("AcceptGDPR");
    record.AddFlag(std::string(UserData::USERFLAG_TUTORIAL_) + "X");
    EXPECT_EQ(record.flags, (Strings{"AcceptGDPR", "Tutorial_X"}));
    EXPECT_TRUE(record.HasFlag("Tutorial_X"));
    // Flags match on the whole text, so the bare prefix is not found although "Tutorial_X" begins
    // with it.
    EXPECT_FALSE(record.HasFlag("Tutorial_"));

    record.loaded = true;
    record.SetBatterySaver(true);
    EXPECT_TRUE(record.batterySaverEnabled);
    EXPECT_EQ(engine::Log::Count("frame rate: "), 1);
    EXPECT_EQ(engine().targetFrameRate(), 60) << "the frame rate follows the record in use, not this one";
    record.SetAudio(false, true);
    EXPECT_FALSE(record.musicEnabled);
    EXPECT_TRUE(record.sfxEnabled);

    record.UpdateAvgBonus(0.5f);
    // Each update takes a fifth of the new bonus and four fifths of the old average, which starts
    // at 1: 0.1 + 0.8 = 0.9, then 0.06 + 0.72 = 0.78. The comparison is exact, so the expected
    // value repeats the same float steps; a rounded constant could differ in the last bit.
    EXPECT_EQ(record.averageBonus, 0.2f * 0.5f + 0.8f * 1.0f);
    record.UpdateAvgBonus(0.3f);
    EXPECT_EQ(record.averageBonus, 0.2f * 0.3f + 0.8f * (0.2f * 0.5f + 0.8f * 1.0f));
}

TEST_F(UserDataTest, FinishTutorialMarksTheFirstFiveLevelsDone) {
    // One level more than the tutorial covers, so marking the whole campaign done would fail the
    // count of five.
    AddCampaign(6);
    for (const char* id : {UserData::STARTER_BOT, "1_CC_gremillion_purple", "3_UC1_gremillion_green",
                           "1_CC_retrobot_green", "1_CC_sentinel_red", "1_CC_verdant_ltblue"})
        AddBot(id);
    auto* tutorials = engine::Object::Create("Tutorials")->AddComponent<TutorialManager>();
    ScriptedTutorial lesson("Tutorial1", [](ScriptedTutorial& script) {
        script.AddTutorialStep("Draw a line", TutorialTrigger::START_TUTORIAL, TutorialTrigger::NONE);
    });
    // A lesson must be running before FinishTutorial, or the null checks at the end would prove
    // nothing.
    tutorials->StartTutorial(&lesson);
    UserData record;
    // Comes first because it creates the teams and puts the starter bot at the head of team 0; the
    // five bots given by FinishTutorial follow it.
    record.Init();
    record.FinishTutorial();
    ASSERT_EQ(record.levelsCompleted.size(), 5u);
    EXPECT_EQ(record.levelsCompleted[4]->levelID, "L5");
    EXPECT_EQ(record.levelsCompleted[4]->starIndices, (std::vector<int32_t>{0}));
    // The five levels give 115 experience in total.
    EXPECT_EQ(record.xp, 21 + 22 + 23 + 24 + 25);
    EXPECT_EQ(record.flags, (Strings{"Tutorial_CollectAnimalsTutorial", "Tutorial_PlayTutorialLevelsTutorial",
                                     "Tutorial_EditTeamTutorial", "Tutorial_UpgradeTutorial"}));
    // All six bots are owned, but team 0 holds five, so the last one, 1_CC_verdant_ltblue, is
    // missing from the team below.
    EXPECT_EQ(record.heroes.size(), 6u);
    EXPECT_EQ(record.teams[0]->characterIDs,
              (Strings{UserData::STARTER_BOT, "1_CC_gremillion_purple", "3_UC1_gremillion_green",
                       "1_CC_retrobot_green", "1_CC_sentinel_red"}));
    // The running lesson is over.
    EXPECT_EQ(tutorials->tutorial, nullptr);
    EXPECT_EQ(tutorials->currentStep, nullptr);
}

// The save file lists every record's members in the order the class declares them.
template <class T>
void ExpectMembersInDeclarationOrder(const std::vector<std::string>& names) {
    // A real object is needed because the members arrive as pointers to member, whose offsets can
    // only be measured against an instance.
    T record;
    std::vector<std::string> listed;
    // Starts below 0 so that a first member at offset 0 passes the strict comparison.
    std::ptrdiff_t last = -1;
    engine::ForEachNrbfMember<T>([&](const auto& member) {
        std::ptrdiff_t offset =
            reinterpret_cast<const char*>(&(record.*member.field)) - reinterpret_cast<const char*>(&record);
        // Strictly greater, so a member listed twice fails as well as one listed out of order. A
        // field missing from the listing is not noticed here; the list of names catches a change
        // there.
        EXPECT_GT(offset, last) << member.name;
        last = offset;
        listed.emplace_back(member.name);
    });
    // Compares names and order together, so adding, renaming or moving a saved member means
    // updating the expected list too.
    EXPECT_EQ(listed, names);
}

TEST_F(UserDataTest, SavedMembersAreTheRecordsFieldsInDeclarationOrder) {
    // Fields that serve only while the game runs, such as lastXPGain, loaded and
    // listsMissingFromFile, are not in this list.
    ExpectMembersInDeclarationOrder<UserData>({"heroes",
                                               "teams",
                                               "levelsCompleted",
                                               "eventLevelsCompleted",
                                               "loot",
                                               "achievements",
                                               "flags",
                                               "playerName",
                                               "userID",
                                               "installSource",
                                               "xp",
                                               "builtANanobotAlready",
                                               "preselectedFreeUpgradeBot",
                                               "currentWrenches",
                                               "nextWrenchTime",
                                               "nextFreeGiftTime",
                                               "musicEnabled",
                                               "sfxEnabled",
                                               "disableNotifications",
                                               "batterySaverEnabled",
                                               "playOnline",
                                               "created",
                                               "sessionNum",
                                               "changeID",
                                               "lastChangeID",
                                               "averageBonus",
                                               "cheatTimeOffset"});
    ExpectMembersInDeclarationOrder<UserHeroData>({"characterID", "level"});
    ExpectMembersInDeclarationOrder<UserTeamData>({"characterIDs"});
    ExpectMembersInDeclarationOrder<UserLevelData>({"levelID", "starIndices"});
    ExpectMembersInDeclarationOrder<UserEventLevelData>({"levelID", "difficultyToPlayNext", "lastPlayTime"});
    ExpectMembersInDeclarationOrder<UserLootData>(
        {"type", "characterID", "quantity", "healedTimestamp", "level", "species", "color"});
    ExpectMembersInDeclarationOrder<UserAchievementData>({"achievementID", "stepCollected"});
}

TEST_F(UserDataTest, ANewRecordHoldsTheStartValues) {
    UserData record;
    EXPECT_TRUE(record.heroes.empty() && record.teams.empty() && record.flags.empty());
    EXPECT_FALSE(record.preselectedFreeUpgradeBot.has_value());
    EXPECT_TRUE(record.musicEnabled && record.sfxEnabled);
    EXPECT_FALSE(record.disableNotifications || record.batterySaverEnabled || record.playOnline);
    // The value the first UpdateAvgBonus blends with, so changing it shifts the averages that
    // follow.
    EXPECT_EQ(record.averageBonus, 1.0f);
    EXPECT_EQ(record.level(), 1);
    EXPECT_EQ(UserHeroData("x").level, 1);
    // -1 means nothing collected yet, which makes the current step 0; a start value of 0 would
    // count the first step as already collected.
    EXPECT_EQ(UserAchievementData("x").stepCollected, -1);
}
