// The enemy side of the running level: its record and event difficulty, the enemies and the live ones,
// the wave on the field, the player's target, the enemies' turn, their deaths and the kill tally.
//
// The wave check, run at the start of every turn while the field is clear, appends in order:
//   1. a pause of 0.5 s;
//   2. the wave-clear abilities, after a wave (not before the first) when its caller asks;
//   3. the wave banner, which reads the wave index before the next step raises it;
//   4. the load of the next wave, or after the last one the win on a root of its own, 1 s later;
//   5. a pause of 1 s unless the level has no visible enemies;
//   6. the tutorial's AFTER_SPAWN;
//   7. the danger warnings;
//   8. for each live enemy its spawn hook and its spawn abilities, one enemy after another;
//   9. for each live enemy its approach abilities;
//  10. the before-turn abilities and AFTER_TURN_EFFECTS, when its caller asks;
//  11. the tutorial's AFTER_SPAWN_EFFECTS.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "game/battle/board/ColorEnum.h"
#include "game/content/CharacterRarity.h"
#include "game/player/LevelInPlay.h"
#include "game/sequencing/PendingAction.h"
#include "game/sequencing/Singleton.h"

namespace engine {
class Image;
class Object;
}  // namespace engine

class Enemy;
class LevelData;
class UserData;
class UserLootData;

// Character ids of killed enemies under their rarity; a rarity has an entry once one of it is killed.
using EnemiesKilled = std::map<CharacterRarity, std::vector<std::string>>;

class LevelManager : public Singleton<LevelManager>, public LevelInPlay {
public:
    static constexpr const char* SINGLETON_NAME = "LevelManager";
    // The rarities in the order the reward drops walk them: the rarest first.
    static constexpr CharacterRarity DROP_ORDER[] = {CharacterRarity::EPIC, CharacterRarity::RARE,
                                                     CharacterRarity::UNCOMMON, CharacterRarity::COMMON};
    // The reward bots a finished level offers.
    static constexpr int REWARD_COUNT = 3;
    // How far neighbouring enemies' cells overlap, at most.
    static constexpr float ENEMY_OVERLAP = 210;

    // The enemy object, instantiated for every enemy.
    engine::Template enemyTemplate;
    // Holds the enemies; its height sets their size and spacing.
    engine::Handle<engine::Object> enemiesParent;
    // The target marker; only the first entry is used.
    std::vector<engine::Handle<engine::Image>> targetImages;
    // The level being played or last played; none before the first level of a run.
    LevelData* levelData = nullptr;
    // The event difficulty being played: 0 "Normal", 1 "Hard", 2 "Feverish".
    int eventLevelDifficulty = 0;
    LevelData* PlayedLevel() const override { return levelData; }
    int PlayedEventDifficulty() const override { return eventLevelDifficulty; }
    void SetPlayedLevel(LevelData* level) override { levelData = level; }
    // Every enemy of the level not yet removed, dying ones included, in creation order.
    std::vector<engine::Handle<Enemy>> enemies;
    // The members of enemies that are not destroyed, in the same order.
    std::vector<engine::Handle<Enemy>> liveEnemies;
    // The kill tally of the level; read after the level by the rewards screen.
    EnemiesKilled enemiesKilled;
    // The wave on the field, from 0; -1 after level start; the wave count once the last is cleared.
    int currentWave = -1;
    // The level's highest enemy health: the full width of the health bars.
    int highestEHealth = 0;
    // The size of the wave as loaded; the key of the slot map, kept when enemies die or join.
    int numEnemiesInCurrentWave = 0;
    // The current wave's character ids in enemy order, and per id its authored buff,
    // (level factor - 1) x 2 + (health factor - 1), 0 for a random enemy. The loss metrics log them.
    std::vector<std::string> currentWaveEnemyIDs;
    std::vector<float> currentWaveEnemyBuffsForMetrics;
    // The next wave load re-creates the enemies of currentWaveEnemyIDs; every wave check sets it.
    bool reloadSameEnemies = false;
    // Development aid: ids forced into random waves, and the working copy that wave loads consume.
    std::vector<std::string> cheatForceEnemyIDs;
    std::vector<std::string> cheatForceEnemyIDsCopy;
    // Factor on the health of enemies created while the battle engine's dynamic health is on.
    float dynamicEnemyHealthMultiplier = 1;

    // ---- level and waves
    // Prepares a level: the previous level's enemies go, the lists, wave, target and tally start afresh.
    void StartGame(LevelData* levelData);
    // While the field is clear, appends the load of the next wave, or the win, to invoker (see above).
    void CheckForNewWave(const PendingActionPtr& invoker, bool triggerWaveClearAbilities,
                         bool reloadSameEnemies, bool triggerBeforeTurnAbilities);
    // Advances to the next wave and loads it, or queues the win after the last.
    void LoadNextWave();
    // The last wave is cleared: the turn start then only runs the wave check, which leads to the win.
    bool NoMoreEnemies() const;
    // Removes the wave on the field and loads it again, with the same enemies.
    void RestartCurrentWave(const PendingActionPtr& invoker);
    // Removes every enemy at once: no death, no tally, no death abilities.
    void ManuallyRemoveCurrentEnemies();

    // ---- layout
    // Lays the live enemies out in their slots with their health bars.
    void RefreshEnemyPositions();
    // The slot map of the current wave size: waves of 1, 2 and 3 use slot 2; slots 1 and 3; slots 0, 2
    // and 4. -1 for any other size.
    int EnemyIndexToPositionIndex(int enemyIndex) const;
    int PositionIndexToEnemyIndex(int positionIndex) const;

    // ---- live enemies and targeting
    // A snapshot of the live enemies: a walk over it is not disturbed by enemies dying meanwhile.
    std::vector<engine::Handle<Enemy>> GetLiveEnemies() const { return liveEnemies; }
    void RefreshLiveEnemies();
    // The enemy a hero of that colour attacks: a taunting enemy first (with considerTaunts), then the
    // player's target, then (with autoFind) the weakest, among unshielded ones when considerShields finds
    // any.
    Enemy* GetCurrentTarget(ColorEnum colorEnum, bool autoFind, bool considerTaunts,
                            bool considerShields) const;
    // The player's press on an enemy (clearOnReselect true: pressing the target again clears it); with
    // none and false it clears the target. A dying enemy cannot be chosen.
    void SetCurrentTarget(Enemy* enemy, bool clearOnReselect);
    Enemy* currentTarget() const { return _currentTarget.Get(); }
    // Among the eligible enemies of the colour with health left, the one with least; on a tie the first.
    // Without such an enemy, the same over every colour; none when no eligible enemy has health left.
    static Enemy* FindWeakestEnemy(ColorEnum color, const std::vector<engine::Handle<Enemy>>& eligible);
    // Whether a live enemy silences the heroes; the first such enemy floats "Silence!".
    bool AreHeroesSilenced() const;
    // The start-of-turn reset of the live enemies.
    void Reset();
    // Refreshes the danger warning of every live enemy.
    void RefreshDangerText();

    // ---- the enemies' turn and their deaths
    // Appends one step per live enemy; each enemy still alive when its step runs takes its turn.
    void DoEnemyTurn(const PendingActionPtr& invoker);
    // First half of a death: the enemy leaves the live list and its reward crate falls.
    void StartDestroyingEnemy(Enemy* enemy);
    // Second half, after the death abilities: the kill is tallied and the enemy leaves the level.
    void FinishDestroyingEnemy(Enemy* enemy);

    // ---- the kill tally and the reward drops
    static void AddKilledEnemy(EnemiesKilled& enemiesKilled, const std::string& characterID,
                               CharacterRarity rarity);
    // The reward record for one bot of the level.
    static std::shared_ptr<UserLootData> EnemyKilledToDroppedLoot(const UserData* userData,
                                                                  const std::string& characterID,
                                                                  const LevelData* levelData,
                                                                  CharacterRarity rarity);
    // The level's reward bots: the tutorial's when it sets them; otherwise up to three drawn from the
    // tally, rarest first, bots the player lacks first.
    static std::vector<std::shared_ptr<UserLootData>> EnemiesKilledToDroppedLoot(
        const UserData* userData, const LevelData* levelData, const EnemiesKilled& enemiesKilled);

    // ---- development aids
    void CheatFinishWave();
    void CheatSkipToLastWave();
    void DoCheatFinishWave(int wave);

private:
    engine::Handle<Enemy> _currentTarget;

    // The enemy's health bar: (H - 210) wide at the level's highest health, down to a quarter of that,
    // and its colour badge at the bar's left end.
    void LayOutHealthBar(Enemy& enemy, float H);
};
