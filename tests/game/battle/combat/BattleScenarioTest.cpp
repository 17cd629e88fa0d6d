// Whole battles of the shipped content, headless on real frames with a seeded random source: a small
// driver makes the battle engine's turn calls in the engine's order (level start, ready turn, links, stop
// turn) until the level is won or lost.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Random.h"
#include "game/battle/combat/LevelData.h"
#include "game/player/UserData.h"
#include "game/player/UserLootData.h"
#include "tests/game/battle/combat/HeroFixture.h"

namespace {

class BattleScenarioTest : public HeroFixture {
protected:
    BattleScenarioTest() {
        engine::Random::Seed(20);
        const char* source = std::getenv("NANOLINK_SOURCE_DIR");
        const std::string root =
            source ? source : std::string(__FILE__).substr(0, std::string(__FILE__).rfind("/tests/"));
        EXPECT_TRUE(content->LoadContent(root + "/assets/content"));
        users->userData = std::make_shared<UserData>();
        users->userData->Init();
        level = content->gameData.GetLevelDataForLevelIndex(0);
    }

    // The level start: the wall and the board are prepared, the level's enemies and the team start, then
    // the first turn gets ready.
    void StartLevel() {
        battle->ResetPerLevelState();
        levels->eventLevelDifficulty = 0;
        levels->levelData = level;
        ice->PreStartGame();
        wall->PreStartGame();
        Build(6, 6);
        levels->StartGame(level);
        PendingActionPtr start = AnimationManager::GetNewRootAction();
        ASSERT_TRUE(team->StartGame(start, 0));
        start->AddAction([this](PendingActionPtr node) { ReadyTurn(node, true); });
        Settle();
    }

    // The next turn gets ready: a cleared last wave only runs the wave check (which leads to the win);
    // otherwise the team and the enemies reset, the wave check runs and the turn's abilities fire.
    void ReadyTurn(const PendingActionPtr& node, bool first) {
        if (levels->NoMoreEnemies()) {
            levels->CheckForNewWave(node, true, false, false);
            return;
        }
        node->AddAction([this](PendingActionPtr) {
            team->Reset();
            levels->Reset();
        });
        node->AddAction([this](PendingActionPtr step) { levels->CheckForNewWave(step, true, false, false); });
        node->AddAction([this, first](PendingActionPtr step) {
            if (first) battle->TriggerAbilities(step, AbilityTrigger::BEFORE_FIRST_TURN, nullptr);
            battle->TriggerAbilities(step, AbilityTrigger::BEFORE_TURN, nullptr);
        });
    }

    // A valid link of four light-blue symbols along the bottom row: it powers the heroes of its colour as
    // its symbols arrive.
    void AddLink() {
        Paint({"dgrpgd", "grpdgr", "rpdgrp", "pdgrpd", "dgrpgd", "lllldg"});
        LinePtr line = Link({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
        grid->lines.push_back(line);
        for (const auto& live : levels->GetLiveEnemies())
            if (Enemy* enemy = live.Get()) enemy->OnAddLine(line.get());
        const int matches = line->GetMatches();
        for (const auto& member : team->heroes) {
            Hero* hero = member.Get();
            if (!hero || hero->color() != line->color() || hero->gameCharacter->stunnedTurns() > 0) continue;
            for (int i = 0; i < matches; ++i) hero->turnMultiplier += Line::GetPartialScore(i);
            hero->RefreshUI();
            hero->numMatches += 1;
            if (hero->numMatches >= team->aoeLinksNeeded) hero->EnableAOEAttack(true);
        }
    }

    // The end of the drawing phase, each step after the one before: charge, the line bonus, the repair,
    // the heroes' attacks, the board's end of turn, the enemies' turn; then the next turn gets ready.
    void StopTurn() {
        PendingActionPtr node = AnimationManager::GetNewRootAction();
        node->AddAction([this](PendingActionPtr step) {
            for (const auto& member : team->heroes)
                if (Hero* hero = member.Get()) {
                    hero->turnMultiplierBeforeBonus = hero->turnMultiplier;
                    if (hero->turnMultiplier > 0 && !battle->noAbilities)
                        hero->ApplyAbilityCharge(step, false, 0);
                }
            wall->healBeforeBonus = wall->heal;
            battle->TriggerAbilities(step, AbilityTrigger::BEFORE_BONUS, nullptr);
        });
        node->AddAction([this](PendingActionPtr step) {
            team->ApplyInstantLineBonus(grid->GetLineBonus());
            battle->TriggerAbilities(step, AbilityTrigger::BEFORE_ATTACK, nullptr);
        });
        node->AddAction([this](PendingActionPtr step) {
            if (wall->heal > 0) wall->Heal(step);
        });
        node->AddAction([this](PendingActionPtr step) { team->DoHeroTurn(step); });
        node->AddAction([this](PendingActionPtr) { grid->OnEndTurn(); });
        node->AddAction([this](PendingActionPtr step) { levels->DoEnemyTurn(step); });
        node->AddAction([this](PendingActionPtr step) {
            battle->turnsTaken += 1;
            ReadyTurn(step, false);
        });
        Settle();
    }

    // Runs frames until every action tree is done.
    void Settle() {
        for (int i = 0; i < 60 * 30 && !AnimationManager::instance()->rootPendingActions.empty(); ++i)
            Frames(1);
        Seconds(1.5);
    }

    int Seams(const std::string& operation) {
        int count = 0;
        for (const engine::LogLine& line : engine::Log::Captured())
            if (line.text == "[seam] " + operation) ++count;
        return count;
    }
    bool Over() { return Seams("GameEngine.OnWin") > 0 || Seams("GameEngine.OnLose") > 0; }

    // Plays turns of `links` links each until the level ends, at most `turns` of them.
    int Play(int links, int turns) {
        int played = 0;
        while (!Over() && played < turns) {
            for (int i = 0; i < links; ++i) AddLink();
            StopTurn();
            ++played;
        }
        return played;
    }

    LevelData* level = nullptr;
};

TEST_F(BattleScenarioTest, TheStarterTeamWinsTheFirstLevelOnce) {
    ASSERT_EQ(level->name, "Level_1_1_1");
    StartLevel();
    ASSERT_EQ(team->heroes.size(), 1u);
    EXPECT_EQ(team->heroes[0]->gameCharacter->characterData->name, UserData::STARTER_BOT);
    EXPECT_EQ(wall->maxHealth, team->heroes[0]->gameCharacter->health());
    ASSERT_EQ(levels->liveEnemies.size(), 2u);

    const int turns = Play(3, 40);
    Seconds(3);
    EXPECT_EQ(Seams("GameEngine.OnWin"), 1) << "after " << turns << " turns";
    EXPECT_EQ(Seams("GameEngine.OnLose"), 0);
    EXPECT_GT(wall->currentHealth(), 0);
    // In the order they fell: the weaker first.
    std::vector<std::string> commons = levels->enemiesKilled[CharacterRarity::COMMON];
    std::sort(commons.begin(), commons.end());
    EXPECT_EQ(commons, (std::vector<std::string>{"1_CC_retrobot_red", "1_CC_sentinel_green"}));
    EXPECT_EQ(levels->enemiesKilled[CharacterRarity::UNCOMMON],
              std::vector<std::string>{"3_UC1_sentinel_dkblue"});

    const auto drops =
        LevelManager::EnemiesKilledToDroppedLoot(users->userData.get(), level, levels->enemiesKilled);
    ASSERT_EQ(drops.size(), 3u);
    for (const auto& drop : drops) {
        const std::vector<std::string> killed = {"1_CC_sentinel_green", "1_CC_retrobot_red",
                                                 "3_UC1_sentinel_dkblue"};
        ASSERT_TRUE(drop->characterID);
        EXPECT_NE(std::find(killed.begin(), killed.end(), *drop->characterID), killed.end())
            << *drop->characterID;
        EXPECT_EQ(drop->level, 1);
    }
}

TEST_F(BattleScenarioTest, AHarderFirstLevelWithoutLinksIsLostOnce) {
    level->difficulty *= 200;
    StartLevel();
    const int turns = Play(0, 40);
    Seconds(3);
    EXPECT_EQ(Seams("GameEngine.OnLose"), 1) << "after " << turns << " turns";
    EXPECT_EQ(Seams("GameEngine.OnWin"), 0);
    EXPECT_LE(wall->currentHealth(), 0);
    EXPECT_TRUE(levels->enemiesKilled.empty());
}

TEST_F(BattleScenarioTest, ASurvivalShieldKeepsTheWallAtOneAndTheBattleGoesOn) {
    level->difficulty *= 200;
    StartLevel();
    GainShield(ColorEnum::None, 0, -1, 0, true);
    Play(0, 3);
    EXPECT_EQ(Seams("GameEngine.OnLose"), 0);
    EXPECT_EQ(wall->currentHealth(), 1);
    EXPECT_EQ(battle->turnsTaken, 3);
    EXPECT_FALSE(battle->gameOver);
    // The heroes still fight from the wall of 1.
    auto enemyHealth = [this] {
        int total = 0;
        for (const auto& live : levels->liveEnemies) total += HealthOf(live.Get());
        return total;
    };
    const int before = enemyHealth();
    Play(3, 1);
    EXPECT_LT(enemyHealth(), before);
    EXPECT_EQ(wall->currentHealth(), 1);
}

}  // namespace
