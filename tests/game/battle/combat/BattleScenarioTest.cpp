// Whole battles of the shipped content, headless on real frames with a seeded random source: a small
// driver starts the level, hands links to the battle engine and stops its turns, and the battle engine's
// own turn runs the rest, until the level is won or lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>

#include "engine/core/Random.h"
#include "game/battle/combat/LevelData.h"
#include "game/player/UserData.h"
#include "game/player/UserLootData.h"
#include "tests/game/battle/combat/HeroFixture.h"

namespace {

// Writes "asked <trigger>" into the log each time its trigger fires.
class LoggingAbility : public Ability {
protected:
    void Execute(const PendingActionPtr&) override {
        engine::Log::Debug("asked " + AbilityTriggerName(currentTrigger));
    }
};

class BattleScenarioTest : public HeroFixture {
protected:
    BattleScenarioTest() {
        engine::Random::Seed(20);
        EXPECT_TRUE(content->LoadContent(ContentFolder()));
        users->userData = std::make_shared<UserData>();
        users->userData->Init();
        level = content->gameData.GetLevelDataForLevelIndex(0);
    }

    // The level start: the wall and the board are prepared, the level's enemies and the team start, then
    // the first turn gets ready.
    // beforeFirstTurn runs once the team stands, before the first turn gets ready.
    void StartLevel(const std::function<void()>& beforeFirstTurn = {}) {
        battle->ResetPerLevelState();
        levels->eventLevelDifficulty = 0;
        levels->levelData = level;
        ice->PreStartGame();
        wall->PreStartGame();
        Build(6, 6);
        levels->StartGame(level);
        PendingActionPtr start = AnimationManager::GetNewRootAction();
        ASSERT_TRUE(team->StartGame(start, 0));
        start->AddAction([beforeFirstTurn](PendingActionPtr) {
            if (beforeFirstTurn) beforeFirstTurn();
        });
        start->AddAction([this](PendingActionPtr node) { battle->ReadyTurn(node); });
        Settle();
    }

    // A valid link of four light-blue symbols along the bottom row, handed to the battle engine as the
    // link drawing hands it over: it powers the heroes of its colour as its symbols arrive.
    void AddLink() {
        Paint({"dgrpgd", "grpdgr", "rpdgrp", "pdgrpd", "dgrpgd", "lllldg"});
        LinePtr line = Link({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
        grid->lines.push_back(line);
        battle->OnAddLine(line);
    }

    // The end of the drawing phase: the battle engine's whole resolving half, up to the next ready turn.
    void StopTurn() {
        battle->StopTurn(false);
        Settle();
    }

    // Runs frames until every action tree is done.
    void Settle() {
        for (int i = 0; i < 60 * 30 && !AnimationManager::instance()->rootPendingActions.empty(); ++i)
            Frames(1);
        Seconds(1.5);
    }

    // How many times the level ended in that way: the level metrics "LevelWin" or "LevelLose".
    int Ends(const std::string& category) {
        return static_cast<int>(
            std::count_if(handedOverLevel.begin(), handedOverLevel.end(),
                          [&](const LevelMetricsEvent& e) { return e.category == category; }));
    }
    bool Over() { return battle->gameOver; }

    // Plays turns of `links` links each until the level ends, at most `turns` of them.
    int Play(int links, int turns) {
        int played = 0;
        while (!Over() && played < turns) {
            for (int i = 0; i < links; ++i) AddLink();
            // The symbols land before the time runs out.
            Settle();
            StopTurn();
            ++played;
        }
        return played;
    }

    // The log lines of the wave banner and of the probes, in order.
    std::vector<std::string> TurnLog() const {
        std::vector<std::string> lines;
        for (const engine::LogLine& line : engine::Log::Captured())
            if (line.text.rfind("wave banner ", 0) == 0)
                lines.push_back("wave banner");
            else if (line.text.rfind("asked ", 0) == 0)
                lines.push_back(line.text);
        return lines;
    }

    LevelData* level = nullptr;
    std::deque<AbilityData> probeRecords;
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
    EXPECT_EQ(Ends("LevelWin"), 1) << "after " << turns << " turns";
    EXPECT_EQ(Ends("LevelLose"), 0);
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

TEST_F(BattleScenarioTest, TheFirstTurnBringsTheWaveInBeforeItsOwnAbilitiesAndLaterTurnsSkipThem) {
    // The starter hero asks each trigger of the turn's start through its own probe, before the first turn.
    StartLevel([this] {
        auto* user = team->heroes[0]->GetComponent<AbilityUser>();
        for (AbilityTrigger trigger : {AbilityTrigger::AFTER_THIS_ENEMY_BEGINS_APPROACH,
                                       AbilityTrigger::BEFORE_FIRST_TURN, AbilityTrigger::BEFORE_TURN}) {
            AbilityData& record = probeRecords.emplace_back();
            record.trigger = trigger;
            record.SetUpAbility(std::make_shared<LoggingAbility>(), user, user->activeAbilities);
        }
    });
    ASSERT_EQ(levels->liveEnemies.size(), 2u);
    const std::vector<std::string> first = {"wave banner", "asked AFTER_THIS_ENEMY_BEGINS_APPROACH",
                                            "asked AFTER_THIS_ENEMY_BEGINS_APPROACH",
                                            "asked BEFORE_FIRST_TURN", "asked BEFORE_TURN"};
    EXPECT_EQ(TurnLog(), first);

    engine::Log::ClearCaptured();
    StopTurn();
    // Enemies that attacked begin their approach again in their own turn; no wave comes in.
    const std::vector<std::string> later = TurnLog();
    EXPECT_EQ(std::count(later.begin(), later.end(), "asked BEFORE_FIRST_TURN"), 0);
    EXPECT_EQ(std::count(later.begin(), later.end(), "wave banner"), 0);
    ASSERT_FALSE(later.empty());
    EXPECT_EQ(later.back(), "asked BEFORE_TURN");
    EXPECT_EQ(std::count(later.begin(), later.end(), "asked BEFORE_TURN"), 1);
}

TEST_F(BattleScenarioTest, AHarderFirstLevelWithoutLinksIsLostOnce) {
    level->difficulty *= 200;
    StartLevel();
    const int turns = Play(0, 40);
    Seconds(3);
    EXPECT_EQ(Ends("LevelLose"), 1) << "after " << turns << " turns";
    EXPECT_EQ(Ends("LevelWin"), 0);
    EXPECT_LE(wall->currentHealth(), 0);
    EXPECT_TRUE(levels->enemiesKilled.empty());
}

TEST_F(BattleScenarioTest, ASurvivalShieldKeepsTheWallAtOneAndTheBattleGoesOn) {
    level->difficulty *= 200;
    StartLevel();
    GainShield(ColorEnum::None, 0, -1, 0, true);
    Play(0, 3);
    EXPECT_EQ(Ends("LevelLose"), 0);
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
