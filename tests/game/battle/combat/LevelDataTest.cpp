#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/battle/combat/LevelData.h"
#include "game/battle/combat/LevelManager.h"
#include "game/player/LogError.h"
#include "game/tutorials/Tutorial.h"
#include "game/tutorials/TutorialManager.h"
#include "tests/game/battle/combat/CombatFixture.h"

namespace {

class LevelDataTest : public CombatFixture {};

TEST_F(LevelDataTest, EnemyLevelScaleFollowsTheLevelNumber) {
    struct Case {
        int levelNum;
        float difficulty;
        float scale;
    } cases[] = {
        {.levelNum = 1, .difficulty = 1, .scale = 10},
        {.levelNum = 15, .difficulty = 1, .scale = 10},
        {.levelNum = 16, .difficulty = 1, .scale = 11.25f},
        {.levelNum = 60, .difficulty = 1, .scale = 66.25f},
        {.levelNum = 61, .difficulty = 1, .scale = 67.75f},
        {.levelNum = 16, .difficulty = 2, .scale = 22.5f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(LevelData::GetLevelInstanceDifficulty(c.levelNum, c.difficulty), c.scale)
            << c.levelNum;

    // The level in play reads its own number and factor; an event level its number at the difficulty.
    campaign[2]->difficulty = 1.5f;
    EXPECT_FLOAT_EQ(campaign[2]->GetLevelInstanceDifficulty(), 15);
    LevelData* event = AddEventLevel("Event", {16, 40, 61});
    levels->eventLevelDifficulty = 2;
    EXPECT_FLOAT_EQ(event->GetLevelInstanceDifficulty(), 67.75f);
}

TEST_F(LevelDataTest, DropLevelExperienceAndTheWall) {
    struct Case {
        int levelNum;
        int dropLevel;
        int xp;
        bool atWall;
    } cases[] = {
        {1, 1, 21, true},  {3, 1, 23, true},  {4, 2, 24, true},   {5, 2, 25, true},
        {6, 2, 26, false}, {7, 3, 27, false}, {10, 4, 30, false},
    };
    for (const Case& c : cases) {
        const LevelData* level = campaign[c.levelNum - 1];
        for (CharacterRarity rarity : {CharacterRarity::COMMON, CharacterRarity::EPIC})
            EXPECT_EQ(level->GetDropLevel(rarity), c.dropLevel) << c.levelNum;
        EXPECT_EQ(level->GetLevelXP(), c.xp) << c.levelNum;
        EXPECT_EQ(level->GetEnemiesAlwaysAtWall(), c.atWall) << c.levelNum;
    }
}

TEST_F(LevelDataTest, RandomWavesAlternateTwoAndThreeEnemiesDrawnFromTheLevelsPools) {
    LevelData* level = campaign[0];
    StartLevel(level);
    std::set<std::string> seen;
    for (int round = 0; round < 60; ++round)
        for (int wave = 0; wave < 3; ++wave) {
            std::vector<std::string> ids = level->LoadWave(wave, true);
            ASSERT_EQ(ids.size(), static_cast<size_t>(wave % 2 + 2));
            EXPECT_EQ(levels->numEnemiesInCurrentWave, wave % 2 + 2);
            EXPECT_EQ(levels->currentWaveEnemyIDs, ids);
            EXPECT_EQ(levels->currentWaveEnemyBuffsForMetrics, std::vector<float>(ids.size(), 0));
            seen.insert(ids.begin(), ids.end());
        }
    // Fillers and wanderers both take primary and secondary colours; no other colour and no other bot.
    EXPECT_EQ(seen, (std::set<std::string>{"1_CC_sentinel_red", "1_CC_sentinel_green", "1_CC_sentinel_purple",
                                           "2_UC_wingspanner_red", "2_UC_wingspanner_green",
                                           "2_UC_wingspanner_purple"}));
    EXPECT_TRUE(levels->enemies.empty());
}

TEST_F(LevelDataTest, EnemyIdTakesTheColourOfTheOnlyPrimaryColour) {
    look->primaryColors = {ColorEnum::Dkblue};
    look->secondaryColors = {};
    organ->wanderers = {nullptr, Bot("2_UC_wingspanner_ltblue")};
    StartLevel(campaign[0]);
    // A first wanderer entry of none: the level never draws wanderers.
    for (int round = 0; round < 20; ++round)
        for (const std::string& id : campaign[0]->LoadWave(0, true)) EXPECT_EQ(id, "1_CC_sentinel_dkblue");
    EXPECT_FALSE(campaign[0]->IsConfigured());
}

TEST_F(LevelDataTest, ForcedIdsComeFirstAndAReloadKeepsTheWave) {
    LevelData* level = campaign[0];
    levels->cheatForceEnemyIDs = {"5_RB_boss_green"};
    StartLevel(level);
    std::vector<std::string> first = level->LoadWave(1, true);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0], "5_RB_boss_green");
    EXPECT_EQ(levels->currentWaveEnemyIDs, first);

    levels->reloadSameEnemies = true;
    EXPECT_EQ(level->LoadWave(1, true), first);
    EXPECT_EQ(levels->currentWaveEnemyIDs, first);
}

TEST_F(LevelDataTest, AuthoredWavesLoadTheirEntriesAsStaticEnemies) {
    LevelData* level = campaign[6];  // level 7: enemies approach, scale 10
    level->healthDifficulty = 2;
    StaticWaveData& wave = level->AddStaticWave(0);
    wave.enemyInstances.emplace_back(Bot("1_CC_sentinel_red"));
    wave.enemyInstances.emplace_back(Bot("2_UC_wingspanner_green"));
    wave.enemyInstances[1].difficulty = 1.5f;
    wave.enemyInstances[1].healthDifficulty = 1.2f;
    // Factors stored as 0 read as 1.
    wave.enemyInstances.emplace_back(Bot("1_CC_sentinel_purple"));
    wave.enemyInstances[2].difficulty = 0;
    wave.enemyInstances[2].healthDifficulty = 0;
    // A second authored wave of the same index is never loaded.
    level->AddStaticWave(0).enemyInstances.emplace_back(Bot("5_RB_boss_red"));
    StartLevel(level);

    std::vector<Enemy*> enemies = LoadWave(0);
    ASSERT_EQ(enemies.size(), 3u);
    EXPECT_EQ(
        levels->currentWaveEnemyIDs,
        (std::vector<std::string>{"1_CC_sentinel_red", "2_UC_wingspanner_green", "1_CC_sentinel_purple"}));
    ASSERT_EQ(levels->currentWaveEnemyBuffsForMetrics.size(), 3u);
    EXPECT_FLOAT_EQ(levels->currentWaveEnemyBuffsForMetrics[1], 1.2f);
    EXPECT_FLOAT_EQ(levels->currentWaveEnemyBuffsForMetrics[2], 0);
    const int slots[] = {0, 2, 4};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(enemies[i]->isStatic);
        EXPECT_EQ(enemies[i]->enemyPositionIndex, slots[i]);
        // A static enemy starts at the template cooldown.
        EXPECT_EQ(enemies[i]->turnsLeft(), 3);
    }
    EXPECT_FLOAT_EQ(enemies[1]->gameCharacter->level, 15);
    EXPECT_FLOAT_EQ(enemies[1]->gameCharacter->healthDifficulty, 2.4f);
    EXPECT_FLOAT_EQ(enemies[2]->gameCharacter->level, 10);
    EXPECT_FLOAT_EQ(enemies[2]->gameCharacter->healthDifficulty, 2);
}

TEST_F(LevelDataTest, EnemiesStartTheirAnimationOneAfterAnother) {
    StartLevel(campaign[0]);
    std::vector<Enemy*> enemies = LoadWave(1);
    ASSERT_EQ(enemies.size(), 3u);
    auto speeds = [&] {
        std::vector<float> s;
        for (Enemy* enemy : enemies) s.push_back(enemy->animator->speed);
        return s;
    };
    EXPECT_EQ(speeds(), (std::vector<float>{0, 0, 0}));
    Seconds(0.05);
    EXPECT_EQ(speeds(), (std::vector<float>{1, 0, 0}));
    Seconds(0.15);
    EXPECT_EQ(speeds(), (std::vector<float>{1, 1, 0}));
    Seconds(0.15);
    EXPECT_EQ(speeds(), (std::vector<float>{1, 1, 1}));
}

TEST_F(LevelDataTest, WithoutVisibleEnemiesTheyStayInvisibleAndStill) {
    battle->noEnemies = true;
    StartLevel(campaign[0]);
    std::vector<Enemy*> enemies = LoadWave(0);
    Seconds(1);
    for (Enemy* enemy : enemies) {
        EXPECT_EQ(enemy->animator->speed, 0);
        EXPECT_EQ(enemy->gameCharacter->image->color().a, 0);
    }
}

TEST_F(LevelDataTest, TheBossIsTheSecondEnemyOfTheLastAuthoredWave) {
    LevelData* level = campaign[0];
    StaticWaveData& last = level->staticWaves.back();
    EXPECT_EQ(level->GetBoss(), Bot("5_RB_boss_red"));
    last.enemyInstances.emplace_back(Bot("1_CC_sentinel_red"));
    EXPECT_EQ(level->GetBoss(), Bot("1_CC_sentinel_red"));
    last.enemyInstances.emplace_back(Bot("1_CC_sentinel_green"));
    EXPECT_EQ(level->GetBoss(), Bot("1_CC_sentinel_red"));
    // The last in list order, whatever its index.
    level->AddStaticWave(1).enemyInstances.emplace_back(Bot("2_UC_wingspanner_red"));
    EXPECT_EQ(level->GetBoss(), Bot("2_UC_wingspanner_red"));
}

// Worked by hand from the enemy curves with the fixture's template (health and damage factors 1, cooldown
// 3): ePower(L) = p/1000 + (L - 1)/999 x (p - p/1000), health floor(ePower x 1100 x h), damage
// floor(ePower x 270), score health + floor(damage x 5 / 3). Campaign level 1 at difficulty 1 plays at
// enemy level 10, where a bot of power 100 has ePower 1 (score 1100 + 450 = 1550) and one of power 300
// ePower 3 (3300 + 1350 = 4650).
TEST_F(LevelDataTest, StrengthEstimates) {
    LevelData* level = campaign[0];
    // The first level of an organ draws its wanderers from slots 0 and 1: a bot of power 300 and none.
    organ->wanderers[0] = Bot("5_RB_boss_ltblue");
    organ->wanderers[1] = nullptr;
    // The filler's 1550 x 0.7 and the wanderer's 4650 x 0.3 over both entries: 1085 + 697.5.
    EXPECT_FLOAT_EQ(level->GetAverageEScoreForRandomWaves(true), 1782.5f);
    EXPECT_FLOAT_EQ(level->GetEScore(0, true), 3565);     // two enemies
    EXPECT_FLOAT_EQ(level->GetEScore(1, true), 5347.5f);  // three
    EXPECT_FLOAT_EQ(level->GetEScore(3, true), 4650);     // the authored boss
    EXPECT_FLOAT_EQ(level->GetHighestWaveEScore(true), 5347.5f);
    EXPECT_EQ(level->GetHighestEnemyEHealth(), 3300);
    // Unscaled, the enemy level is the raw difficulty, 1: the boss's ePower 0.3 scores 330 + floor(81 x 5 /
    // 3) = 465, the filler's 0.1 scores 110 + 45 = 155; the average 108.5 + 69.75.
    EXPECT_FLOAT_EQ(level->GetEScore(3, false), 465);
    EXPECT_FLOAT_EQ(level->GetAverageEScoreForRandomWaves(false), 178.25f);

    // The level's health factor 2 doubles health and not damage: the filler 2200 + 450 = 2650, the power-300
    // bots 6600 + 1350 = 7950; the average 1855 + 1192.5.
    level->healthDifficulty = 2;
    EXPECT_FLOAT_EQ(level->GetAverageEScoreForRandomWaves(true), 3047.5f);
    EXPECT_FLOAT_EQ(level->GetEScore(3, true), 7950);
    EXPECT_EQ(level->GetHighestEnemyEHealth(), 6600);
    // An entry's own factors: its health factor 2 alone gives the same 7950; twice the level gives the boss
    // ePower 6 at level 20: 6600 + floor(1620 x 5 / 3) = 9300.
    level->healthDifficulty = 1;
    CharacterInstanceData& boss = level->staticWaves.back().enemyInstances.back();
    boss.healthDifficulty = 2;
    EXPECT_FLOAT_EQ(level->GetEScore(3, true), 7950);
    boss.healthDifficulty = 1;
    boss.difficulty = 2;
    EXPECT_FLOAT_EQ(level->GetEScore(3, true), 9300);
    EXPECT_FLOAT_EQ(level->GetHighestWaveEScore(true), 9300);
    EXPECT_EQ(level->GetHighestEnemyEHealth(), 6600);

    // An event level scores numWaves waves even where its difficulty plays more: one filler a wave at
    // level 10 scores 1550, the boss in wave 5 is not counted.
    const CharacterData* filler = Bot("1_CC_sentinel_ltblue");
    LevelData* event = AddEventLevel("Event", {1, 1, 1});
    event->eventFillers = {filler};
    event->eventWanderers = {Bot("2_UC_wingspanner_ltblue")};
    event->numWaves = 2;
    for (int wave = 0; wave < 9; ++wave) event->AddStaticWave(wave).enemyInstances.emplace_back(filler);
    event->staticWaves[5].enemyInstances[0].cData = Bot("5_RB_boss_red");
    levels->eventLevelDifficulty = 2;
    EXPECT_EQ(event->realNumWaves(), 9);
    EXPECT_FLOAT_EQ(event->GetHighestWaveEScore(true), 1550);
}

TEST_F(LevelDataTest, RandomWavesNeedFillersAndPrimaryColours) {
    LevelData* level = campaign[0];
    EXPECT_TRUE(level->IsConfigured());
    StartLevel(level);

    look->primaryColors = {};
    EXPECT_FALSE(level->IsConfigured());
    try {
        level->LoadWave(0, true);
        ADD_FAILURE() << "a random wave without colours loaded";
    } catch (const LogError::Fatal& error) {
        EXPECT_NE(std::string(error.what()).find("level L1 random wave 0 has no primary colours"),
                  std::string::npos)
            << error.what();
    }

    look->primaryColors = {ColorEnum::Red};
    organ->families = {CharacterSpecies::NONE};
    organ->wanderers = std::vector<const CharacterData*>(6, nullptr);
    organ->wanderers[0] = Bot("2_UC_wingspanner_ltblue");
    EXPECT_FALSE(level->IsConfigured());
    EXPECT_THROW(level->LoadWave(0, true), LogError::Fatal);

    // A level whose every wave is authored needs neither.
    for (int wave = 0; wave < 3; ++wave)
        level->AddStaticWave(wave).enemyInstances.emplace_back(Bot("1_CC_sentinel_red"));
    EXPECT_TRUE(level->IsConfigured());
}

TEST_F(LevelDataTest, AllWavesWithoutSpawningAndSampleAnimals) {
    LevelData* level = campaign[0];
    StartLevel(level);
    std::vector<std::string> all = level->GetSimulatedNanobotsEncountered();
    ASSERT_EQ(all.size(), 2u + 3u + 2u + 1u);
    EXPECT_EQ(all.back(), "5_RB_boss_red");
    EXPECT_TRUE(levels->enemies.empty());

    std::vector<const CharacterData*> samples = level->GetSampleAnimals(-1);
    ASSERT_EQ(samples.size(), 4u);
    EXPECT_EQ(samples[0], Bot("5_RB_boss_red"));
    EXPECT_EQ(samples[1], Bot("1_CC_sentinel_red"));
    EXPECT_EQ(samples[3], Bot("1_CC_sentinel_purple"));
    EXPECT_EQ(level->GetSampleAnimals(2).size(), 2u);
}

TEST_F(LevelDataTest, TheTutorialOfACampaignLevelByItsNumber) {
    EXPECT_EQ(campaign[2]->GetTutorial(), nullptr);
    auto* tutorials = metrics->gameObject()->AddComponent<TutorialManager>();
    auto tutorial = std::make_shared<Tutorial>();
    tutorials->tutorialsByLevelNum[3] = tutorial;
    EXPECT_EQ(campaign[2]->GetTutorial(), tutorial.get());
    tutorials->tutorialsByLevelNum.erase(4);
    EXPECT_EQ(campaign[3]->GetTutorial(), nullptr);
    EXPECT_EQ(AddEventLevel("Event", {3, 3, 3})->GetTutorial(), nullptr);
}

}  // namespace
