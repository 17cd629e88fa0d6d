/*
 * Checks what happens from an enemy's death to the loot its kill earns. Death has two halves, the
 * crate's landing and the end of the death animation, which may come in either order; the enemy's
 * object goes once both are done. Kills are tallied by rarity, and LevelManager turns such a tally
 * into reward records for a player and a level. The fixture starts level 7, and tests that need
 * enemies load a wave themselves, while the loot tests pass in handmade tallies. Because rewards
 * are drawn at random, those tests repeat the draw and check sets of allowed results or
 * frequencies.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/battle/combat/LevelData.h"
#include "game/battle/combat/LevelManager.h"
#include "game/player/UserData.h"
#include "game/player/UserHeroData.h"
#include "game/player/UserLootData.h"
#include "game/tutorials/Tutorial.h"
#include "game/tutorials/TutorialManager.h"
#include "tests/game/battle/combat/CombatFixture.h"

namespace {

class EnemyDeathTest : public CombatFixture {
protected:
    // Index 6 is level 7, the same level that Drops passes on and that the tutorial test registers
    // under key 7.
    EnemyDeathTest() { StartLevel(campaign[6]); }

    // A reward without a character id becomes an empty string instead of being skipped, so the
    // result keeps the length and order of the drops.
    static std::vector<std::string> IDs(const std::vector<std::shared_ptr<UserLootData>>& drops) {
        std::vector<std::string> ids;
        for (const auto& drop : drops) ids.push_back(drop->characterID.value_or(""));
        return ids;
    }
    std::vector<std::string> Drops(const EnemiesKilled& tally) {
        return IDs(LevelManager::EnemiesKilledToDroppedLoot(&player, campaign[6], tally));
    }
    void Own(const std::string& id) { player.heroes.push_back(std::make_shared<UserHeroData>(id)); }

    // The record that the loot calls read. It starts without heroes, so no bot counts as owned
    // until Own adds it.
    UserData player;
};

TEST_F(EnemyDeathTest, TheCrateHidesTheEnemyAt0Point6SecondsAndTheLaterHalfDestroysIt) {
    struct Case {
        const char* order;
        double finishAfter;
    } cases[] = {{"death finished before the crate lands", 0.1}, {"death finished after", 0.7}};
    for (const Case& c : cases) {
        std::vector<Enemy*> wave = LoadWave(0);
        Enemy* dying = wave[0];
        // The handle turns empty when the object is destroyed, so the test can ask about the enemy
        // without touching a dangling pointer.
        engine::Handle<Enemy> handle(dying);
        levels->StartDestroyingEnemy(dying);
        EXPECT_TRUE(dying->destroyed);
        // The wave has two enemies. The dying one leaves `liveEnemies` at once but stays in
        // `enemies`, hence 1 and 2.
        EXPECT_EQ(levels->liveEnemies.size(), 1u) << c.order;
        EXPECT_EQ(levels->enemies.size(), 2u) << c.order;
        // The crate starts 800 of the enemy's own units above the portrait.
        engine::Object* crate = dying->gameObject()->GetChild(dying->gameObject()->childCount() - 1);
        // The 800 units shrink with the enemy while the 50 does not: at a scale of 0.5 the
        // expected gap is 350.
        const float scale = dying->transform().localScale().y;
        EXPECT_NEAR(crate->transform.position().y - dying->gameCharacter->image->transform().position().y,
                    800 * scale - 50, 0.01f)
            << c.order;

        Seconds(c.finishAfter);
        if (c.finishAfter < 0.6) {
            levels->FinishDestroyingEnemy(dying);
            Seconds(0.55 - c.finishAfter);
            ASSERT_TRUE(handle) << c.order;
            EXPECT_TRUE(dying->gameObject()->activeSelf()) << c.order;
            Seconds(0.1);
            EXPECT_FALSE(handle) << c.order;
        } else {
            ASSERT_TRUE(handle) << c.order;
            EXPECT_FALSE(dying->gameObject()->activeSelf()) << c.order;
            EXPECT_TRUE(dying->readyToDestroy) << c.order;
            levels->FinishDestroyingEnemy(dying);
            Frames(1);
            EXPECT_FALSE(handle) << c.order;
        }
        // The wave's other enemy is still alive; removing it lets the next case start from a fresh
        // pair.
        levels->ManuallyRemoveCurrentEnemies();
        Frames(1);
    }
}

TEST_F(EnemyDeathTest, ASecondDeathIsIgnoredAndTheTallyKeepsKillsByRarity) {
    StaticWaveData& wave = campaign[6]->AddStaticWave(0);
    for (const char* id : {"1_CC_sentinel_red", "1_CC_sentinel_red", "5_RB_boss_red"})
        wave.enemyInstances.emplace_back(Bot(id));
    std::vector<Enemy*> enemies = LoadWave(0);
    // Walks the vector LoadWave returned, not the manager's own lists, which shrink during the
    // loop.
    for (Enemy* enemy : enemies) {
        levels->StartDestroyingEnemy(enemy);
        // The repeated call must add nothing: three enemies give three tally entries, not six. The
        // two equal sentinels are both kept, since the tally lists kills and not distinct bots.
        levels->StartDestroyingEnemy(enemy);
        levels->FinishDestroyingEnemy(enemy);
    }
    EXPECT_EQ(levels->enemiesKilled,
              (EnemiesKilled{{CharacterRarity::COMMON, {"1_CC_sentinel_red", "1_CC_sentinel_red"}},
                             {CharacterRarity::RARE, {"5_RB_boss_red"}}}));
    EXPECT_TRUE(levels->enemies.empty());
    EXPECT_TRUE(levels->liveEnemies.empty());
}

TEST_F(EnemyDeathTest, WithoutVisibleEnemiesTheEnemyTurnQueuesNothing) {
    LoadWave(0);
    PendingActionPtr root = AnimationManager::GetNewRootAction();
    // The wave is loaded, so two enemies exist; the flag alone has to stop the turn. The same root
    // serves both calls, which makes the two later actions the work of the second.
    battle->noEnemies = true;
    levels->DoEnemyTurn(root);
    EXPECT_TRUE(root->childActions.empty());
    battle->noEnemies = false;
    levels->DoEnemyTurn(root);
    EXPECT_EQ(root->childActions.size(), 2u);
}

TEST_F(EnemyDeathTest, RewardRecordsCarryTheLevelsDropLevel) {
    // The rarity passed in differs from the bot's own, COMMON. The record identifies the bot by
    // id, leaving species and colour unset.
    auto loot = LevelManager::EnemyKilledToDroppedLoot(&player, "1_CC_sentinel_red", campaign[6],
                                                       CharacterRarity::EPIC);
    EXPECT_EQ(loot->type, LootType::ANIMAL);
    EXPECT_EQ(loot->characterID, "1_CC_sentinel_red");
    EXPECT_EQ(loot->quantity, 1);
    EXPECT_EQ(loot->level, 3);
    EXPECT_EQ(loot->species, CharacterSpecies::NONE);
    EXPECT_EQ(loot->color, ColorEnum::None);
}

// A first pass goes over kills the player lacks and a second over the rest. With a to d killed and
// a and b owned, c and d fill the first two places in either order, and the third may be any of
// the four. In the rare row a multiplier of 4 makes the rare kill certain to come first.
TEST_F(EnemyDeathTest, RewardBotsFromTheTally) {
    struct Case {
        const char* what;
        EnemiesKilled tally;
        std::vector<std::string> owned;
        float dropRateMultiplier;
        // The rewards, in order, where they are certain; "*" for any kill of the tally.
        std::vector<std::string> expected;
    } cases[] = {
        {"three common kills, none owned: all from the first pass",
         {{CharacterRarity::COMMON, {"a", "a", "a"}}},
         {},
         1,
         {"a", "a", "a"}},
        {"owned bots wait for the second pass",
         {{CharacterRarity::COMMON, {"a", "b", "c", "d"}}},
         {"a", "b"},
         1,
         {"c|d", "c|d", "*"}},
        {"rare kills roll first",
         {{CharacterRarity::RARE, {"r"}}, {CharacterRarity::COMMON, {"a", "b"}}},
         {},
         4,
         {"r", "a|b", "a|b"}},
        {"every kill owned: the second pass fills",
         {{CharacterRarity::COMMON, {"a", "b"}}},
         {"a", "b"},
         1,
         {"*", "*", "*"}},
        {"no common kill: the commonest rarity fills",
         {{CharacterRarity::UNCOMMON, {"u"}}, {CharacterRarity::EPIC, {"e"}}},
         {},
         0,
         {"u", "u", "u"}},
        {"nothing killed: no rewards", {}, {}, 1, {}},
    };
    for (const Case& c : cases) {
        // The player is shared by the cases, so heroes owned in the previous one must go first.
        player.heroes.clear();
        for (const std::string& id : c.owned) Own(id);
        battle->dropRateMultiplier = c.dropRateMultiplier;
        std::set<std::string> killed;
        for (const auto& [rarity, ids] : c.tally) killed.insert(ids.begin(), ids.end());
        // One draw could match by luck; twenty give a wrong order or a stray bot more chances to
        // show.
        for (int round = 0; round < 20; ++round) {
            std::vector<std::string> drops = Drops(c.tally);
            // Stops the test on a wrong count, because the loop below indexes `expected` by the
            // position of the drop.
            ASSERT_EQ(drops.size(), c.expected.size()) << c.what;
            for (size_t i = 0; i < drops.size(); ++i) {
                const std::string& want = c.expected[i];
                if (want == "*") {
                    EXPECT_TRUE(killed.count(drops[i])) << c.what << ": " << drops[i];
                } else {
                    // Bars around both sides force a whole-name match: "|c|" is found in "|c|d|",
                    // while an empty id gives "||" and is not.
                    EXPECT_NE(("|" + want + "|").find("|" + drops[i] + "|"), std::string::npos)
                        << c.what << ": " << drops[i];
                }
            }
            // Each kill rolls once per pass: the two bots the player lacks both come first.
            if (std::string(c.what).rfind("owned bots", 0) == 0) {
                EXPECT_NE(drops[0], drops[1]);
            }
        }
    }
}

// The share of draws led by the rare kill estimates its chance. Over 400 rounds the standard
// deviation is about 0.022 at a chance of 0.25 and 0.025 at 0.5, so a tolerance of 0.07 is close
// to three deviations while still telling the two apart.
TEST_F(EnemyDeathTest, TheDropRateMultiplierRaisesTheChancesOfRareKills) {
    EnemiesKilled tally{{CharacterRarity::RARE, {"r"}}, {CharacterRarity::COMMON, {"a", "b", "c", "d"}}};
    auto rareFirst = [&](float multiplier) {
        battle->dropRateMultiplier = multiplier;
        int count = 0;
        for (int round = 0; round < 400; ++round) count += Drops(tally)[0] == "r";
        return count / 400.0;
    };
    EXPECT_NEAR(rareFirst(1), 0.25, 0.07);
    EXPECT_NEAR(rareFirst(2), 0.5, 0.07);
}

TEST_F(EnemyDeathTest, ALevelTutorialSetsTheRewardsWhateverTheTally) {
    auto tutorial = std::make_shared<Tutorial>();
    tutorial->setRewardAnimals = std::vector<std::string>{"1_CC_sentinel_green", "5_RB_boss_red"};
    metrics->gameObject()->AddComponent<TutorialManager>()->tutorialsByLevelNum[7] = tutorial;
    // The tally is empty and would give no rewards, so both bots come from the tutorial, in its
    // order.
    EXPECT_EQ(Drops({}), (std::vector<std::string>{"1_CC_sentinel_green", "5_RB_boss_red"}));
    // With the list unset, the tutorial stays registered but the tally counts again: a single
    // common kill fills the three places.
    tutorial->setRewardAnimals.reset();
    EXPECT_EQ(Drops({{CharacterRarity::COMMON, {"a"}}}), (std::vector<std::string>{"a", "a", "a"}));
}

}  // namespace
