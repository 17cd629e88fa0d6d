/*
 * Plays battles on the fixture's campaign and checks how the level manager places enemies, moves
 * from wave to wave, restarts, wins and picks targets. Tests start a level first, then load a wave
 * or set the wave index, and then call the manager. Wave checks hang their work on a root action,
 * so its effects appear only once the test lets time pass. What happened is read back from the
 * manager's own fields, from the text and marker objects on screen, and from the recorded ability
 * triggers.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/battle/combat/LevelData.h"
#include "game/battle/combat/LevelManager.h"
#include "tests/game/battle/combat/CombatFixture.h"

namespace {

class LevelManagerTest : public CombatFixture {
protected:
    // Only these triggers are recorded, so tests can compare the whole recorded list, order
    // included, without naming unrelated ones.
    LevelManagerTest() {
        ListenTo({AbilityTrigger::AFTER_WAVE_CLEAR, AbilityTrigger::AFTER_THIS_ENEMY_SPAWN,
                  AbilityTrigger::AFTER_THIS_ENEMY_BEGINS_APPROACH, AbilityTrigger::BEFORE_TURN});
    }

    // Reads the enemies on the field rather than the manager's stored wave IDs. The names come in
    // field order, so comparing two lists checks the order too.
    std::vector<std::string> LiveIDs() {
        std::vector<std::string> ids;
        for (const auto& enemy : levels->liveEnemies)
            ids.push_back(enemy->gameCharacter->characterData->name);
        return ids;
    }
};

TEST_F(LevelManagerTest, SlotMapAndLayoutForOneTwoAndThreeEnemies) {
    // Cells 400 wide overlap by a third of theirs, or as far as a row needs to fit a narrow holder.
    struct Case {
        int size;
        float holderWidth;
        // Slots run from 0 to 4 and each row is symmetric about slot 2, which is why two enemies
        // skip the middle.
        std::vector<int> slots;
        // Offsets from the centre. In a holder 1000 wide the step is 400 - 400/3 = 266.67, so two
        // cells sit at ±133.33 and three at 0 and ±266.67. At 600 the step shrinks to (600 - 400)
        // / (size - 1): 200 for two cells, 100 for three.
        std::vector<float> x;
    } cases[] = {
        {1, 1000, {2}, {0}},
        {2, 1000, {1, 3}, {-400.f / 3, 400.f / 3}},
        {3, 1000, {0, 2, 4}, {-800.f / 3, 0, 800.f / 3}},
        {2, 600, {1, 3}, {-100, 100}},
        {3, 600, {0, 2, 4}, {-100, 0, 100}},
    };
    // Level 7 is past the levels whose enemies always stand at the wall, so the countdown shows in
    // the height: an authored enemy with cooldown 3 is expected at 18 x 3 = 54.
    LevelData* level = campaign[6];
    for (const Case& c : cases) {
        holder->transform.SetSize({c.holderWidth, HOLDER_HEIGHT});
        StaticWaveData& wave = level->AddStaticWave(0);
        for (int i = 0; i < c.size; ++i) wave.enemyInstances.emplace_back(Bot("1_CC_sentinel_red"));
        StartLevel(level);
        std::vector<Enemy*> enemies = LoadWave(0);
        ASSERT_EQ(enemies.size(), c.slots.size());
        for (int i = 0; i < c.size; ++i) {
            EXPECT_EQ(enemies[i]->enemyPositionIndex, c.slots[i]) << c.size;
            EXPECT_EQ(levels->PositionIndexToEnemyIndex(c.slots[i]), i) << c.size;
            engine::Vec3 at = enemies[i]->transform().localPosition();
            EXPECT_NEAR(at.x, c.x[i], 0.01) << c.size << " in " << c.holderWidth;
            // At its countdown's distance above its slot.
            EXPECT_FLOAT_EQ(at.y, 18.0f * static_cast<float>(enemies[i]->turnsLeft())) << c.size;
            EXPECT_EQ(enemies[i]->transform().size(), (engine::Vec2{400, 400}));
        }
        // The first authored wave of an index wins, so a leftover wave 0 would be loaded again in
        // place of the next case's.
        level->staticWaves.pop_back();
        Frames(1);
    }
    // There is no layout for four enemies, and both lookups answer -1 instead of a slot or an
    // index.
    levels->numEnemiesInCurrentWave = 4;
    EXPECT_EQ(levels->EnemyIndexToPositionIndex(0), -1);
    EXPECT_EQ(levels->PositionIndexToEnemyIndex(2), -1);
}

TEST_F(LevelManagerTest, WaveCheckForEachOfItsCallers) {
    struct Case {
        const char* caller;
        // The arguments of CheckForNewWave, in order. In the restart row they are expectations
        // instead, since RestartCurrentWave takes only the root action.
        bool waveClear, reload, beforeTurn;
        bool restart;
    } cases[] = {
        {"turn start", true, false, false, false},
        {"hero attack ability, active", true, false, true, false},
        {"counter-attack, passive", true, false, false, false},
        {"wave restart", false, true, true, true},
        {"development aid", true, false, true, false},
    };
    engine::Text* banner =
        MakeRect(grid->gameObject()->parent(), "WaveText", {300, 60})->AddComponent<engine::Text>();
    battle->waveText = banner;
    for (const Case& c : cases) {
        StartLevel(campaign[6]);
        LoadWave(1);
        // Cleared so that text left by the preceding case can't pass for this one's announcement.
        banner->SetText("");
        std::vector<std::string> before = levels->currentWaveEnemyIDs;
        PendingActionPtr root = AnimationManager::GetNewRootAction();
        if (c.restart) {
            levels->RestartCurrentWave(root);
        } else {
            // The check does nothing while enemies live, so the field has to be emptied first.
            levels->ManuallyRemoveCurrentEnemies();
            levels->CheckForNewWave(root, c.waveClear, c.reload, c.beforeTurn);
        }
        // Drops what was raised up to here; the list compared below then covers only the two
        // seconds that follow.
        TakeRaised();
        Seconds(2);
        std::vector<std::string> expected;
        if (c.waveClear) expected.push_back("AFTER_WAVE_CLEAR -");
        // Random waves hold index % 2 + 2 enemies: the restarted wave 1 has 3, the following wave
        // 2 has 2.
        const int size = c.restart ? 3 : 2;
        for (int i = 0; i < size; ++i) expected.push_back("AFTER_THIS_ENEMY_SPAWN Enemy");
        // Every enemy of the wave spawns before the first one begins its approach.
        for (int i = 0; i < size; ++i) expected.push_back("AFTER_THIS_ENEMY_BEGINS_APPROACH Enemy");
        if (c.beforeTurn) expected.push_back("BEFORE_TURN -");
        EXPECT_EQ(TakeRaised(), expected) << c.caller;
        // The banner announced the coming wave.
        EXPECT_EQ(banner->text(), c.restart ? "Wave 2 of 4" : "Wave 3 of 4") << c.caller;
        EXPECT_EQ(levels->reloadSameEnemies, c.reload) << c.caller;
        // The index counts from zero and the banner from one, so index 1 reads "Wave 2 of 4".
        EXPECT_EQ(levels->currentWave, c.restart ? 1 : 2) << c.caller;
        if (c.restart) {
            // This wave is drawn at random, so equal IDs show that the restart reused the stored
            // ones.
            EXPECT_EQ(levels->currentWaveEnemyIDs, before);
        }
        EXPECT_EQ(levels->liveEnemies.size(), static_cast<size_t>(size)) << c.caller;
        // Enemies removed by ManuallyRemoveCurrentEnemies don't count as kills, unlike those of
        // CheatFinishWave.
        EXPECT_TRUE(levels->enemiesKilled.empty()) << c.caller;
    }
}

TEST_F(LevelManagerTest, WaveCheckDoesNothingWhileEnemiesLive) {
    StartLevel(campaign[6]);
    LoadWave(0);
    PendingActionPtr root = AnimationManager::GetNewRootAction();
    levels->CheckForNewWave(root, true, false, false);
    EXPECT_TRUE(root->childActions.empty());
    EXPECT_FALSE(levels->NoMoreEnemies());
}

TEST_F(LevelManagerTest, RestartingTheFirstWaveAnnouncesItAgainWithTheSameEnemies) {
    StartLevel(campaign[6]);
    LoadWave(0);
    std::vector<std::string> first = LiveIDs();
    PendingActionPtr root = AnimationManager::GetNewRootAction();
    levels->RestartCurrentWave(root);
    // A restart steps the index back by one and lets the normal advance bring the wave in again,
    // so the first wave passes through -1.
    EXPECT_EQ(levels->currentWave, -1);
    EXPECT_TRUE(levels->liveEnemies.empty());
    TakeRaised();
    Seconds(2);
    EXPECT_EQ(levels->currentWave, 0);
    EXPECT_EQ(LiveIDs(), first);
    std::vector<std::string> raises = TakeRaised();
    // A restart is no wave clear, yet it does lead into a new turn start.
    EXPECT_EQ(std::count(raises.begin(), raises.end(), "AFTER_WAVE_CLEAR -"), 0);
    EXPECT_EQ(std::count(raises.begin(), raises.end(), "BEFORE_TURN -"), 1);
}

TEST_F(LevelManagerTest, TheWinComesOneSecondAfterTheLastWaveOnItsOwnTree) {
    StartLevel(campaign[6]);
    LoadWave(3);
    EXPECT_FALSE(levels->NoMoreEnemies());
    levels->ManuallyRemoveCurrentEnemies();
    EXPECT_TRUE(levels->NoMoreEnemies());
    PendingActionPtr root = AnimationManager::GetNewRootAction();
    levels->CheckForNewWave(root, true, false, false);
    // Together with the shorter wait below, this brackets the win between 1.4 and 1.6 seconds
    // after the check.
    Seconds(1.4);
    EXPECT_FALSE(battle->gameOver);
    // The index has moved one past the last wave, 3.
    EXPECT_EQ(levels->currentWave, 4);
    // The rest of the wave check has run over the empty field meanwhile.
    EXPECT_TRUE(root->childActions.empty());
    Seconds(0.2);
    EXPECT_TRUE(battle->gameOver);
}

TEST_F(LevelManagerTest, TheFinishWaveAidKillsTheWaveAndBringsTheNext) {
    StartLevel(campaign[6]);
    LoadWave(1);
    levels->CheatFinishWave();
    EXPECT_TRUE(levels->liveEnemies.empty());
    Seconds(2);
    EXPECT_EQ(levels->currentWave, 2);
    EXPECT_EQ(levels->liveEnemies.size(), 2u);
    // The deaths were finished on the way: all three are tallied.
    size_t killed = 0;
    // Kills are grouped by rarity, so the total is the sum over the groups.
    for (const auto& [rarity, ids] : levels->enemiesKilled) killed += ids.size();
    EXPECT_EQ(killed, 3u);
}

TEST_F(LevelManagerTest, NoMoreEnemiesOnlyAfterTheLastWave) {
    StartLevel(campaign[6]);
    levels->currentWave = 1;
    // An empty field isn't enough: waves 2 and 3 are still to come.
    EXPECT_FALSE(levels->NoMoreEnemies());
    levels->currentWave = 3;
    EXPECT_TRUE(levels->NoMoreEnemies());
}

TEST_F(LevelManagerTest, DynamicHealthFollowsTheTurnsPerWave) {
    struct Case {
        int turnsTaken;
        // Two turns for the one finished wave leave health unchanged; a quicker clear doubles it
        // and a slower one halves it.
        float multiplier;
    } cases[] = {{1, 2}, {2, 1}, {3, 0.5f}};
    battle->dynamicEnemyHealth = true;
    for (const Case& c : cases) {
        StartLevel(campaign[6]);
        battle->turnsTaken = c.turnsTaken;
        // The first wave never changes it.
        LoadWave(0);
        // Starting a level also resets the multiplier, which the preceding case left at another
        // value.
        EXPECT_FLOAT_EQ(levels->dynamicEnemyHealthMultiplier, 1);
        levels->ManuallyRemoveCurrentEnemies();
        std::vector<Enemy*> second = LoadWave(1);
        EXPECT_FLOAT_EQ(levels->dynamicEnemyHealthMultiplier, c.multiplier) << c.turnsTaken;
        EXPECT_FLOAT_EQ(second[0]->gameCharacter->healthDifficulty, c.multiplier) << c.turnsTaken;
    }
}

TEST_F(LevelManagerTest, APressSetsAndClearsTheTarget) {
    StartLevel(campaign[6]);
    std::vector<Enemy*> enemies = LoadWave(1);
    engine::Object* marker = levels->targetImages[0]->gameObject();

    levels->SetCurrentTarget(enemies[1], true);
    EXPECT_EQ(levels->currentTarget(), enemies[1]);
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_EQ(marker->transform.position(), (enemies[1]->transform().position() - engine::Vec3{0, 50, 0}));
    levels->SetCurrentTarget(enemies[2], true);
    EXPECT_EQ(levels->currentTarget(), enemies[2]);
    // A second press on the current target clears it, while a press on another enemy moves it.
    levels->SetCurrentTarget(enemies[2], true);
    EXPECT_EQ(levels->currentTarget(), nullptr);
    EXPECT_FALSE(marker->activeSelf());

    // A dying enemy is still on screen for a moment; a press on it changes nothing.
    levels->SetCurrentTarget(enemies[0], true);
    levels->StartDestroyingEnemy(enemies[1]);
    levels->SetCurrentTarget(enemies[1], true);
    EXPECT_EQ(levels->currentTarget(), enemies[0]);
    // The target killed: the marker goes.
    levels->StartDestroyingEnemy(enemies[0]);
    levels->FinishDestroyingEnemy(enemies[0]);
    EXPECT_EQ(levels->currentTarget(), nullptr);
    EXPECT_FALSE(marker->activeSelf());
}

TEST_F(LevelManagerTest, ATauntingEnemyRefusesAnyOtherTarget) {
    StartLevel(campaign[6]);
    std::vector<Enemy*> enemies = LoadWave(1);
    enemies[2]->taunting = true;
    levels->SetCurrentTarget(enemies[0], true);
    EXPECT_EQ(levels->currentTarget(), nullptr);
    // The refusal is shown over the taunting enemy, not over the one that was pressed.
    ASSERT_EQ(flying->flyingIconsParent->childCount(), 1);
    engine::Object* taunt = flying->flyingIconsParent->GetChild(0);
    EXPECT_EQ(taunt->GetComponent<engine::Text>()->text(), "Taunt!");
    EXPECT_EQ(taunt->transform.position(), enemies[2]->transform().position());
    levels->SetCurrentTarget(enemies[2], true);
    EXPECT_EQ(levels->currentTarget(), enemies[2]);

    // A taunting enemy comes first for attacks that heed taunts, even over the player's target.
    levels->SetCurrentTarget(nullptr, false);
    // A press on another enemy is refused during a taunt, so the taunt is lifted just long enough
    // to set a target that differs from the taunting enemy.
    enemies[2]->taunting = false;
    levels->SetCurrentTarget(enemies[0], true);
    enemies[2]->taunting = true;
    EXPECT_EQ(levels->GetCurrentTarget(ColorEnum::Red, true, true, true), enemies[2]);
    EXPECT_EQ(levels->GetCurrentTarget(ColorEnum::Red, true, false, true), enemies[0]);
    // Without autoFind only the player's target is ever answered.
    EXPECT_EQ(levels->GetCurrentTarget(ColorEnum::Red, false, true, false), nullptr);
}

TEST_F(LevelManagerTest, SilenceFloatsOverTheFirstSilencingEnemy) {
    StartLevel(campaign[6]);
    std::vector<Enemy*> enemies = LoadWave(1);
    EXPECT_FALSE(levels->AreHeroesSilenced());
    // The query itself creates the floating text when it answers true, so a false answer must
    // leave none.
    EXPECT_EQ(flying->flyingIconsParent->childCount(), 0);
    enemies[1]->silenceHeroes = enemies[2]->silenceHeroes = true;
    EXPECT_TRUE(levels->AreHeroesSilenced());
    ASSERT_EQ(flying->flyingIconsParent->childCount(), 1);
    EXPECT_EQ(flying->flyingIconsParent->GetChild(0)->transform.position(),
              enemies[1]->transform().position());
}

}  // namespace
