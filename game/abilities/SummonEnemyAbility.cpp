/*
 * Brings a new bot into the current wave. CanExecuteNow decides whether there is room; Execute
 * then queues a step that finds a place, draws a bot, creates it and puts the level's lists in
 * order. After a pause, two further steps run the new bot's spawn abilities and then the approach
 * triggers. A summoner that fires at its own death gives up its place to the new bot.
 */
#include "game/abilities/SummonEnemyAbility.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "game/abilities/AbilityData.h"
#include "game/abilities/AbilityTargets.h"
#include "game/abilities/AbilityUser.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/LevelData.h"
#include "game/battle/combat/LevelManager.h"
#include "game/battle/combat/StatusEffect.h"
#include "game/content/CharacterData.h"
#include "game/content/GameDataManager.h"
#include "game/presentation/AudioManager.h"
#include "game/sequencing/OptionalManager.h"

namespace {

// The summoned bot waits this long before its spawn abilities run.
constexpr float ARRIVAL_PAUSE = 1.5f;

// A bot of the content that is not EPIC, drawn uniformly; none when every bot is EPIC.
const CharacterData* DrawTemplate() {
    std::vector<const CharacterData*> candidates;
    if (GameDataManager* content = OptionalManager<GameDataManager>())
        for (const CharacterData* bot : content->gameData.characterDatas)
            if (bot && bot->rarity != CharacterRarity::EPIC) candidates.push_back(bot);
    if (candidates.empty()) return nullptr;
    // The upper bound is the number of candidates, one past the last index; the empty list has to
    // be ruled out first.
    return candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];
}

// The smallest enemy index of the wave that no live enemy holds; -1 when all are taken.
int FirstFreePlace(const LevelManager& levels) {
    // With three places and live enemies on 0 and 2, this returns 1.
    for (int place = 0; place < levels.numEnemiesInCurrentWave; ++place) {
        const bool taken =
            std::any_of(levels.liveEnemies.begin(), levels.liveEnemies.end(), [&](const auto& live) {
                const Enemy* enemy = live.Get();
                // Enemies store a position index, which has to be converted before it can be
                // compared with a place. Emptied handles hold no place.
                return enemy && levels.PositionIndexToEnemyIndex(enemy->enemyPositionIndex) == place;
            });
        if (!taken) return place;
    }
    return -1;
}

}  // namespace

void SummonEnemyAbility::OnEnemySpawned(const PendingActionPtr&) {
    Enemy* enemy = AbilityTargets::OwnerEnemy(*this, "SummonEnemyAbility");
    if (!enemy) return;
    StatusEffect::CreateStatusEffect(this, "", "Help!", enemy);
    if (AudioManager* audio = AudioManager::instance.Get())
        audio->PlayEffect(audio->clipEnemyActivateAbility);
}

// True when the record fires on a death and the one that set it off is the owner itself, so the
// death of another enemy does not count.
bool SummonEnemyAbility::AtOwnDeath() const {
    AbilityUser* user = owner.Get();
    return data && data->trigger == AbilityTrigger::AFTER_THIS_ENEMY_DIES && user &&
           currentTriggerer.Get() == user->gameObject();
}

// At its own death the bot frees the place it needs, so the count is not asked. Otherwise a wave
// of 3 with 3 live enemies refuses.
bool SummonEnemyAbility::CanExecuteNow() {
    if (AtOwnDeath()) return true;
    LevelManager* levels = OptionalManager<LevelManager>();
    return levels && static_cast<int>(levels->liveEnemies.size()) < levels->numEnemiesInCurrentWave;
}

void SummonEnemyAbility::Execute(const PendingActionPtr& invoker) {
    auto self = std::static_pointer_cast<SummonEnemyAbility>(shared_from_this());
    invoker->AddAction([self](PendingActionPtr node) {
        LevelManager* level = OptionalManager<LevelManager>();
        if (!level || !level->levelData) return;
        // At its own death the bot's place goes to the summoned one; otherwise the first free place.
        int place = -1;
        // Both tests matter: AtOwnDeath looks at the record's trigger, currentTrigger at the one
        // firing now.
        if (self->currentTrigger == AbilityTrigger::AFTER_THIS_ENEMY_DIES && self->AtOwnDeath()) {
            if (Enemy* dying = AbilityTargets::OwnerEnemy(*self, "SummonEnemyAbility"))
                place = level->PositionIndexToEnemyIndex(dying->enemyPositionIndex);
        } else {
            place = FirstFreePlace(*level);
        }
        // Places are looked up when the step runs, so a wave that has filled up since
        // CanExecuteNow, or a dying owner that cannot be found, ends the summoning here.
        if (place < 0) return;
        const CharacterData* bot = DrawTemplate();
        if (!bot) {
            engine::Log::Warning("No bot to summon: every bot is EPIC");
            return;
        }
        Enemy* summoned = level->levelData->CreateGameEnemy(bot->name, 1.0f, 1.0f, place, false);
        if (!summoned) return;
        // Keeps the enemies in order of position. Emptied handles count as -1 and go to the front,
        // and enemies with equal positions keep their order.
        std::stable_sort(level->enemies.begin(), level->enemies.end(), [](const auto& a, const auto& b) {
            const Enemy* left = a.Get();
            const Enemy* right = b.Get();
            return (left ? left->enemyPositionIndex : -1) < (right ? right->enemyPositionIndex : -1);
        });
        // The refreshes follow the sort, so they work on the ordered list.
        level->RefreshLiveEnemies();
        level->RefreshEnemyPositions();
        node->AddPause(ARRIVAL_PAUSE);
        // The bot may be gone when the pause ends, so the later steps hold a handle and test it.
        engine::Handle<Enemy> arrived = summoned;
        node->AddAction([arrived](PendingActionPtr step) {
            Enemy* enemy = arrived.Get();
            GameEngine* battle = OptionalManager<GameEngine>();
            if (!enemy) return;
            // The bot's own arrival effects are started before the battle's spawn trigger.
            if (auto* user = enemy->GetComponent<AbilityUser>()) user->OnEnemySpawned(step);
            if (battle)
                battle->TriggerAbilities(step, AbilityTrigger::AFTER_THIS_ENEMY_SPAWN, enemy->gameObject());
        });
        // A separate step, queued after the spawn step, so the approach triggers follow the spawn
        // ones.
        node->AddAction([arrived](PendingActionPtr step) {
            Enemy* enemy = arrived.Get();
            GameEngine* battle = OptionalManager<GameEngine>();
            if (enemy && battle)
                battle->TriggerAbilities(step, AbilityTrigger::AFTER_THIS_ENEMY_BEGINS_APPROACH,
                                         enemy->gameObject());
        });
    });
}

void SummonEnemyAbility::SetDescription() {
    description = "Summons friends";
}
