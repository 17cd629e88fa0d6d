/*
 * Runs the enemy side of a level by appending steps to action trees: a wave check queues the load
 * of the next wave, the enemies' turn queues one step per enemy, and a death is split into a start
 * and a finish. The list of all enemies is the base; the live list is rebuilt from it and from
 * each enemy's destroyed flag, so both must change before the rebuild. Wave progress hangs on one
 * index that starts at -1 and is raised by the load itself. Work that runs later holds enemies by
 * handle and looks them up again, because an enemy may be gone by then. When a level ends, the
 * kills gathered by rarity feed the static reward draw.
 */
#include "game/battle/combat/LevelManager.h"

#include <algorithm>
#include <string>

#include "engine/animator/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/board/LessonRules.h"
#include "game/battle/combat/CharacterAbilities.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/battle/combat/Health.h"
#include "game/battle/combat/LevelData.h"
#include "game/content/CharacterData.h"
#include "game/player/UserData.h"
#include "game/player/UserLootData.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/EffectsManager.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/sequencing/AnimationManager.h"
#include "game/sequencing/LessonEvents.h"
#include "game/sequencing/OptionalManager.h"

namespace {

// A null triggerer marks a trigger that belongs to no single enemy, such as a wave clear or the
// turn start. Without a battle engine nothing is raised.
void RaiseTrigger(const PendingActionPtr& node, AbilityTrigger trigger, engine::Object* triggerer) {
    if (GameEngine* battle = OptionalManager<GameEngine>())
        battle->TriggerAbilities(node, trigger, triggerer);
}

void TriggerTutorial(TutorialTrigger trigger) {
    NotifyLesson(trigger);
}

// A floating word over an enemy ("Taunt!", "Silence!").
void FloatOver(const Enemy& enemy, const std::string& message) {
    FlyingIconManager* flying = OptionalManager<FlyingIconManager>();
    if (!flying) return;
    if (engine::Object* text = FlyingIconManager::CreateText(enemy.transform().position(), message))
        flying->Float(text, 0, 0.2f);
}

// With no battle engine this answers false, so the wave check keeps its pause and the enemy turn
// still appends its steps.
bool NoEnemies() {
    GameEngine* battle = OptionalManager<GameEngine>();
    return battle && battle->noEnemies;
}

// The enemies of the list that are still there, in order.
template <class Visit>
void ForEachEnemy(const std::vector<engine::Handle<Enemy>>& list, Visit visit) {
    // The list is walked by reference, so a visit that can kill or remove enemies needs a copy.
    // That is why callers pass GetLiveEnemies() rather than liveEnemies itself; the temporary
    // lives until the walk ends.
    for (const engine::Handle<Enemy>& handle : list)
        if (Enemy* enemy = handle.Get()) visit(*enemy);
}

}  // namespace

void LevelManager::StartGame(LevelData* level) {
    // The factor builds up from wave to wave, so it has to go back to 1 here or a new level would
    // inherit the last one's difficulty.
    dynamicEnemyHealthMultiplier = 1;
    // Wave loads use up the copy, so each level start fills it again from the full list.
    cheatForceEnemyIDsCopy = cheatForceEnemyIDs;
    // The previous level's enemies stay on the field until now.
    for (auto it = enemies.rbegin(); it != enemies.rend(); ++it)
        if (Enemy* enemy = it->Get()) engine::Object::Destroy(enemy->gameObject());
    enemies = {};
    liveEnemies = {};
    levelData = level;
    // LoadNextWave raises the index before it loads, so -1 makes the first wave number 0.
    currentWave = -1;
    SetCurrentTarget(nullptr, false);
    highestEHealth = level ? level->GetHighestEnemyEHealth() : 0;
    enemiesKilled = {};
}

void LevelManager::CheckForNewWave(const PendingActionPtr& invoker, bool triggerWaveClearAbilities,
                                   bool reloadSame, bool triggerBeforeTurnAbilities) {
    // While an enemy lives nothing at all is appended, so the check may be called after every kill
    // and takes effect on the last one.
    if (!liveEnemies.empty() || !invoker) return;
    invoker->AddPause(0.5f);
    // The index is read while the steps are being built, before the load step raises it: -1 still
    // means that no wave has been fought.
    if (currentWave != -1 && triggerWaveClearAbilities)
        invoker->AddAction(
            [](PendingActionPtr node) { RaiseTrigger(node, AbilityTrigger::AFTER_WAVE_CLEAR, nullptr); });
    invoker->AddAction([](PendingActionPtr node) {
        if (GameEngine* battle = OptionalManager<GameEngine>()) battle->AnimateWaveText(node);
    });
    // The flag is set in the same step as the load, so it holds this check's wish at the moment
    // the wave is created.
    invoker->AddAction([this, reloadSame](PendingActionPtr) {
        reloadSameEnemies = reloadSame;
        LoadNextWave();
    });
    // Decided when the check is built, unlike the per-enemy steps below, which look at the field
    // when they run.
    if (!NoEnemies()) invoker->AddPause(1);
    invoker->AddAction([](PendingActionPtr) { TriggerTutorial(TutorialTrigger::AFTER_SPAWN); });
    invoker->AddAction([this](PendingActionPtr) { RefreshDangerText(); });
    // The per-enemy steps are built when their step runs, so they cover the enemies just loaded.
    invoker->AddAction([this](PendingActionPtr node) {
        ForEachEnemy(GetLiveEnemies(), [&node](Enemy& enemy) {
            // The inner step runs later than this walk, so it keeps a handle and not the
            // reference: an earlier enemy's spawn abilities may have removed this one.
            engine::Handle<Enemy> spawned(&enemy);
            node->AddAction([spawned](PendingActionPtr step) {
                Enemy* e = spawned.Get();
                if (!e) return;
                if (auto* user = e->GetComponent<CharacterAbilities>()) user->OnEnemySpawned(step);
                RaiseTrigger(step, AbilityTrigger::AFTER_THIS_ENEMY_SPAWN, e->gameObject());
            });
        });
    });
    invoker->AddAction([this](PendingActionPtr node) {
        ForEachEnemy(GetLiveEnemies(), [&node](Enemy& enemy) {
            RaiseTrigger(node, AbilityTrigger::AFTER_THIS_ENEMY_BEGINS_APPROACH, enemy.gameObject());
        });
    });
    if (triggerBeforeTurnAbilities)
        invoker->AddAction([](PendingActionPtr node) {
            RaiseTrigger(node, AbilityTrigger::BEFORE_TURN, nullptr);
            // Appended to the node after the abilities have been raised on it, rather than called
            // here directly, so the notice takes its place behind them.
            node->AddAction([](PendingActionPtr) { TriggerTutorial(TutorialTrigger::AFTER_TURN_EFFECTS); });
        });
    invoker->AddAction([](PendingActionPtr) { TriggerTutorial(TutorialTrigger::AFTER_SPAWN_EFFECTS); });
}

void LevelManager::LoadNextWave() {
    SetCurrentTarget(nullptr, false);
    // Raised even when no wave is left: after the last of 3 waves the index becomes 3, which fails
    // the test against realNumWaves() below and leads to the win.
    ++currentWave;
    GameEngine* battle = OptionalManager<GameEngine>();
    // After the raise, currentWave equals the number of waves cleared, so the test above 0 also
    // keeps the division valid. The average covers the whole level: 3 turns over 2 waves give 1.5
    // and double the factor, 6 turns give 3 and halve it, 4 turns give exactly 2 and leave it
    // alone.
    if (battle && battle->dynamicEnemyHealth && currentWave > 0) {
        const float turnsPerWave = static_cast<float>(battle->turnsTaken) / static_cast<float>(currentWave);
        engine::Log::Debug("turnsPerWave: " + std::to_string(turnsPerWave));
        if (turnsPerWave < 2)
            dynamicEnemyHealthMultiplier *= 2;
        else if (turnsPerWave > 2)
            dynamicEnemyHealthMultiplier /= 2;
    }
    if (!levelData) {
        engine::Log::Warning("a wave was loaded with no level in play");
        return;
    }
    if (currentWave < levelData->realNumWaves()) {
        levelData->LoadWave(currentWave, false);
        // The layout needs the new wave's size and each enemy's slot, so it can only follow the
        // load.
        RefreshEnemyPositions();
        return;
    }
    // The last wave is cleared. The win runs on a tree of its own: the wave check goes on over the empty
    // field meanwhile.
    PendingActionPtr win = AnimationManager::GetNewRootAction();
    win->AddPause(1);
    win->AddAction([](PendingActionPtr) {
        if (GameEngine* battle = OptionalManager<GameEngine>()) battle->OnWin();
    });
}

bool LevelManager::NoMoreEnemies() const {
    // True only between the last kill and the next load. With 3 waves it needs index 2 and an
    // empty field; once LoadNextWave has raised the index to 3 it is false again.
    return liveEnemies.empty() && levelData && currentWave + 1 == levelData->realNumWaves();
}

void LevelManager::RestartCurrentWave(const PendingActionPtr& invoker) {
    // Steps back by one because the load steps forward: wave 2 goes to 1 and is loaded as 2 again.
    --currentWave;
    // Has to come before the check, which returns at once while the live list holds anyone.
    ManuallyRemoveCurrentEnemies();
    CheckForNewWave(invoker, false, true, true);
}

void LevelManager::ManuallyRemoveCurrentEnemies() {
    for (auto it = enemies.rbegin(); it != enemies.rend(); ++it) {
        Enemy* enemy = it->Get();
        if (!enemy) continue;
        // Steps already queued for this enemy, such as its turn, test this flag and then do
        // nothing.
        enemy->destroyed = true;
        enemy->readyToDestroy = true;
        enemy->OnEnemyDestroy();
        engine::Object::Destroy(enemy->gameObject());
    }
    enemies = {};
    // Rebuilds from the list just emptied, so the live list ends up empty too. In the other order
    // the removed enemies would have to be filtered out by their flags.
    RefreshLiveEnemies();
    SetCurrentTarget(nullptr, false);
}

int LevelManager::EnemyIndexToPositionIndex(int enemyIndex) const {
    switch (numEnemiesInCurrentWave) {
        case 1:
            return 2;
        case 2:
            return 2 * enemyIndex + 1;
        case 3:
            return 2 * enemyIndex;
        default:
            return -1;
    }
}

// Inverse of the map above for the slots a wave fills: in a wave of 3, slot 4 gives 4 / 2 = 2.
// Integer division sends a slot in between to the enemy on its left, so slot 3 gives index 1, as
// slot 2 does.
int LevelManager::PositionIndexToEnemyIndex(int positionIndex) const {
    switch (numEnemiesInCurrentWave) {
        case 1:
            return 0;
        case 2:
            return (positionIndex - 1) / 2;
        case 3:
            return positionIndex / 2;
        default:
            return -1;
    }
}

// Layout: cells H wide (H the holder's height), overlapping and centred in the holder; each enemy stands in
// the cell of its slot at its countdown's distance, with its health bar, its colour badge at the bar's left
// end and its status row above it. Neighbouring cells overlap by a third of a cell, by no more than 210:
// a neighbour's portrait, drawn over an enemy's, stops a sixth of a cell short of its middle, which takes
// the taps meant for it. A row wider than the holder overlaps as far as it needs to fit.
void LevelManager::RefreshEnemyPositions() {
    engine::Object* holder = enemiesParent.Get();
    const float H = holder ? holder->transform.rect().height : 0;
    const float W = holder ? holder->transform.rect().width : 0;
    const float n = static_cast<float>(numEnemiesInCurrentWave);
    float overlap = std::min(ENEMY_OVERLAP, H / 3);
    // The second term is the overlap at which the row exactly fills the holder. With H 600, W 1200
    // and 3 enemies the start value is min(210, 200) = 200, but (1800 - 1200) / 2 = 300 is needed
    // and wins. When the row has room to spare the term is small or negative and changes nothing.
    // A single enemy has no neighbour, and n - 1 would be 0.
    if (n > 1) overlap = std::max(overlap, (n * H - W) / (n - 1));
    ForEachEnemy(GetLiveEnemies(), [&](Enemy& enemy) {
        engine::Transform& place = enemy.transform();
        place.SetSize({H, H});
        GameCharacter* character = enemy.gameCharacter.Get();
        if (character && character->image) character->image->transform().SetSize({H, H});
        LayOutHealthBar(enemy, H);
        const float k = static_cast<float>(PositionIndexToEnemyIndex(enemy.enemyPositionIndex));
        // The first three terms give the middle of the leftmost cell, measured from the holder's
        // centre, and each further cell adds H - overlap. In the example above: 300 - 1200 / 2 =
        // -300, then 0 and 300.
        place.SetLocalPosition({H / 2 - (n * H - overlap * (n - 1)) / 2 + (H - overlap) * k, 0, 0});
        if (engine::Object* status = enemy.statusEffectsParent.Get()) {
            const CharacterData* record = character ? character->characterData : nullptr;
            const float lift = record ? CharacterData::RarityToStatusEffectHeightOffset(record->rarity) : 0;
            status->transform.SetAnchoredPosition({0, H + lift});
        }
        // Placing the enemy in its slot has set its height to 0. That height is stored as the
        // start of its approach, and the unchanged countdown is then applied again to bring back
        // its distance.
        enemy.startStepPos = place.localPosition().y;
        enemy.UpdateTurnsLeft(nullptr, enemy.turnsLeft(), false);
    });
}

// Builds the list from scratch, in the order of enemies, leaving out dead handles and destroyed
// enemies. Call it after changing enemies or a destroyed flag, not before.
void LevelManager::RefreshLiveEnemies() {
    std::vector<engine::Handle<Enemy>> live;
    ForEachEnemy(enemies, [&live](Enemy& enemy) {
        if (!enemy.destroyed) live.emplace_back(&enemy);
    });
    liveEnemies = std::move(live);
}

Enemy* LevelManager::GetCurrentTarget(ColorEnum colorEnum, bool autoFind, bool considerTaunts,
                                      bool considerShields) const {
    std::vector<engine::Handle<Enemy>> eligible;
    if (considerTaunts)
        ForEachEnemy(liveEnemies, [&eligible](Enemy& enemy) {
            if (enemy.taunting) eligible.emplace_back(&enemy);
        });
    // With no taunting enemy, or when taunts are not considered, every live enemy is open to
    // attack.
    if (eligible.empty()) eligible = liveEnemies;

    Enemy* target = _currentTarget.Get();
    // The player's choice counts only if it is among the eligible, so a taunting enemy overrides a
    // target that does not taunt. This comes before the shield filter: a shielded enemy the player
    // picked is still returned.
    if (target && std::find(eligible.begin(), eligible.end(), target) != eligible.end()) return target;

    if (considerShields) {
        std::vector<engine::Handle<Enemy>> unshielded;
        ForEachEnemy(eligible, [&unshielded](Enemy& enemy) {
            if (!enemy.IsCurrentlyShielded()) unshielded.emplace_back(&enemy);
        });
        // If all are shielded the list stays as it was, so the search still finds someone to hit.
        if (!unshielded.empty()) eligible = std::move(unshielded);
    }
    return autoFind ? FindWeakestEnemy(colorEnum, eligible) : nullptr;
}

void LevelManager::SetCurrentTarget(Enemy* enemy, bool clearOnReselect) {
    // A dying enemy stays in sight for a moment; a press on it must not make a dead enemy the target.
    if (enemy && enemy->destroyed) return;
    if (clearOnReselect && enemy && enemy == _currentTarget.Get()) enemy = nullptr;
    _currentTarget = enemy;
    // A taunting enemy blocks the choice of any other. The target is then cleared, not put back to
    // the earlier one, and only the first taunting enemy floats its word.
    if (enemy && !enemy->taunting)
        for (const engine::Handle<Enemy>& handle : liveEnemies) {
            Enemy* other = handle.Get();
            if (!other || !other->taunting) continue;
            FloatOver(*other, "Taunt!");
            _currentTarget = nullptr;
            break;
        }

    engine::Image* marker = targetImages.empty() ? nullptr : targetImages.front().Get();
    Enemy* target = _currentTarget.Get();
    if (marker) marker->gameObject()->SetActive(target != nullptr);
    if (!target) return;
    if (marker)
        marker->transform().SetPosition(target->transform().position() -
                                        engine::Vec3{0, 0.5f * Enemy::WORLD_UNIT, 0});
    TriggerTutorial(TutorialTrigger::TARGET_ANIMAL);
}

// More than a question: each call that finds a silencing enemy also shows the floating word, so
// call it when a hero is actually about to act, not to poll.
bool LevelManager::AreHeroesSilenced() const {
    for (const engine::Handle<Enemy>& handle : liveEnemies) {
        Enemy* enemy = handle.Get();
        if (!enemy || !enemy->silenceHeroes) continue;
        FloatOver(*enemy, "Silence!");
        return true;
    }
    return false;
}

void LevelManager::Reset() {
    ForEachEnemy(GetLiveEnemies(), [](Enemy& enemy) { enemy.Reset(); });
}

void LevelManager::RefreshDangerText() {
    ForEachEnemy(GetLiveEnemies(), [](Enemy& enemy) { enemy.RefreshDangerText(); });
}

// The steps cover the enemies alive at the moment of the call; one that joins during the turn gets
// no step in it.
void LevelManager::DoEnemyTurn(const PendingActionPtr& invoker) {
    if (NoEnemies() || !invoker) return;
    // An enemy killed earlier in the same enemy turn (by a shot or an ability) skips its own.
    ForEachEnemy(GetLiveEnemies(), [&invoker](Enemy& enemy) {
        engine::Handle<Enemy> next(&enemy);
        invoker->AddAction([next](PendingActionPtr node) {
            Enemy* e = next.Get();
            if (e && !e->destroyed) e->TakeTurn(node);
        });
    });
}

// The start of a death: the enemy leaves the live list at once and gets its trigger "death"; a reward
// crate falls onto it from 800 units above (0.15 s wait, 0.25 s fall, two small bounces), and 0.6 s after
// the start the enemy is hidden, or destroyed when its death is already finished; then the crate fades.
void LevelManager::StartDestroyingEnemy(Enemy* enemy) {
    // The flag makes a second call for the same enemy do nothing, so one death drops one crate.
    if (!enemy || enemy->destroyed) return;
    enemy->destroyed = true;
    RefreshLiveEnemies();
    if (engine::Animator* animator = enemy->animator.Get()) animator->SetTrigger("death");

    GameCharacter* character = enemy->gameCharacter.Get();
    engine::Image* portrait = character ? character->image.Get() : nullptr;
    engine::Transform& place = portrait ? portrait->transform() : enemy->transform();
    // Worked out now and captured by value, because the dust plays later, when the enemy may have
    // moved or gone.
    const engine::Vec3 landing = place.position() - engine::Vec3{0, 0.5f * Enemy::WORLD_UNIT, 0};

    engine::Handle<engine::Object> crate;
    if (engine::Object* picture =
            FlyingIconManager::CreateImage(place.position(), "crate", SpriteSize::UI_DEFAULT)) {
        picture->SetParent(enemy->gameObject(), false);
        picture->transform.SetPivot(place.pivot());
        picture->transform.SetSize(place.size());
        picture->transform.SetPosition(landing);
        // The crate is first put on its landing point and then lifted by 800 in local units. The
        // moves below add up to -800, as each bounce goes up and down by the same amount, so it
        // ends exactly where it was placed.
        picture->transform.SetLocalPosition(picture->transform.localPosition() + engine::Vec3{0, 800, 0});
        crate = picture;
    }

    engine::Handle<Enemy> dying(enemy);
    engine::SequencePtr fall = engine::Tweens::NewSequence();
    fall->AppendInterval(0.15f);
    // Without a crate picture each move becomes a wait of the same length, so the dust and the
    // later steps keep their times.
    auto moveCrate = [&fall, crate](float by, float seconds, engine::Ease ease) {
        if (engine::Object* picture = crate.Get())
            fall->Append(
                engine::Tweens::BlendableLocalMoveBy(picture->transform, {0, by, 0}, seconds)->SetEase(ease));
        else
            fall->AppendInterval(seconds);
    };
    moveCrate(-800, 0.25f, engine::Ease::InCubic);
    fall->AppendCallback([landing] {
        if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayEffect(audio->clipCrateFall);
        GameEngine* battle = OptionalManager<GameEngine>();
        EffectsManager* effects = OptionalManager<EffectsManager>();
        if (battle && effects && !battle->landingDustSmallPrefab.empty())
            effects->PlayAtLocation(battle->landingDustSmallPrefab, landing);
    });
    moveCrate(56, 0.07f, engine::Ease::OutCubic);
    moveCrate(-56, 0.07f, engine::Ease::InCubic);
    moveCrate(32, 0.03f, engine::Ease::OutCubic);
    moveCrate(-32, 0.03f, engine::Ease::InCubic);
    // Placed at an absolute time that matches the end of the bounces: 0.15 + 0.25 + 0.07 + 0.07 +
    // 0.03 + 0.03 = 0.6. Being still in enemies means FinishDestroyingEnemy has not run yet; the
    // enemy is then only hidden and marked, and that method destroys it. Otherwise this callback
    // does. Whichever comes second destroys the object.
    fall->InsertCallback(0.6f, [this, dying] {
        Enemy* e = dying.Get();
        if (!e) return;
        if (std::find(enemies.begin(), enemies.end(), e) != enemies.end()) {
            e->gameObject()->SetActive(false);
            e->readyToDestroy = true;
        } else {
            engine::Object::Destroy(e->gameObject());
        }
    });
    if (engine::Object* picture = crate.Get()) {
        engine::Group* group = picture->GetComponent<engine::Group>();
        if (!group) group = picture->AddComponent<engine::Group>();
        fall->Append(engine::UiTweens::GroupFade(*group, 0, 0.15f)->SetEase(engine::Ease::InExpo));
    }
    fall->AppendCallback([crate] {
        if (engine::Object* picture = crate.Get()) engine::Object::Destroy(picture);
    });
}

void LevelManager::FinishDestroyingEnemy(Enemy* enemy) {
    if (!enemy) return;
    // The tally is taken while the enemy's record can still be reached; an enemy without a record
    // is not counted.
    if (GameCharacter* character = enemy->gameCharacter.Get())
        if (const CharacterData* record = character->characterData)
            AddKilledEnemy(enemiesKilled, record->name, record->rarity);
    // Leaving this list is also the sign by which the crate callback knows that the death is
    // finished.
    enemies.erase(std::remove(enemies.begin(), enemies.end(), enemy), enemies.end());
    RefreshLiveEnemies();
    enemy->OnEnemyDestroy();
    if (_currentTarget.Get() == enemy) SetCurrentTarget(nullptr, false);
    // Otherwise the crate animation destroys it once it is hidden.
    if (enemy->readyToDestroy) engine::Object::Destroy(enemy->gameObject());
}

void LevelManager::AddKilledEnemy(EnemiesKilled& tally, const std::string& characterID,
                                  CharacterRarity rarity) {
    tally[rarity].push_back(characterID);
}

std::shared_ptr<UserLootData> LevelManager::EnemyKilledToDroppedLoot(const UserData*,
                                                                     const std::string& characterID,
                                                                     const LevelData* level,
                                                                     CharacterRarity rarity) {
    auto loot = std::make_shared<UserLootData>();
    loot->type = LootType::ANIMAL;
    loot->characterID = characterID;
    loot->quantity = 1;
    loot->level = level ? level->GetDropLevel(rarity) : 1;
    return loot;
}

// The drop walk: two passes while fewer than three are chosen, each over the rarities rarest first and
// over each rarity's kills in shuffled order, every kill rolling its rarity's chance times the battle's
// drop factor; the first pass skips bots the player owns. Any place still open takes a kill of the
// commonest rarity killed.
std::vector<std::shared_ptr<UserLootData>> LevelManager::EnemiesKilledToDroppedLoot(
    const UserData* userData, const LevelData* level, const EnemiesKilled& tally) {
    std::vector<std::shared_ptr<UserLootData>> drops;
    // A tutorial's list is returned as it stands, without rolls and without the limit of
    // REWARD_COUNT. Its bots take the drop level of COMMON.
    if (level)
        if (const LessonRules* tutorial = level->GetTutorial(); tutorial && tutorial->setRewardAnimals) {
            for (const std::string& id : *tutorial->setRewardAnimals)
                drops.push_back(EnemyKilledToDroppedLoot(userData, id, level, CharacterRarity::COMMON));
            return drops;
        }

    GameEngine* battle = OptionalManager<GameEngine>();
    const float dropRateMultiplier = battle ? battle->dropRateMultiplier : 1;
    auto full = [&drops] { return static_cast<int>(drops.size()) >= REWARD_COUNT; };
    for (int pass = 0; pass < 2 && !full(); ++pass)
        for (CharacterRarity rarity : DROP_ORDER) {
            if (full()) break;
            auto kills = tally.find(rarity);
            if (kills == tally.end()) continue;
            // Shuffled as a copy, since the tally is const and must keep its order of kills.
            std::vector<std::string> shuffled = kills->second;
            GameEngine::Shuffle(shuffled);
            for (const std::string& id : shuffled) {
                if (full()) break;
                // Only the first pass skips owned bots. The second goes over every kill again with
                // new rolls, so owned ones get their chance only if places are left.
                if (pass == 0 && userData && userData->HasHero(id)) continue;
                if (engine::Random::Value() <= CharacterData::RarityToDropRate(rarity) * dropRateMultiplier)
                    drops.push_back(EnemyKilledToDroppedLoot(userData, id, level, rarity));
            }
        }

    // A level can end with no COMMON kill at all: the fill then takes the commonest rarity there is, and
    // with no kill left there is nothing to fill with.
    const std::vector<std::string>* fill = nullptr;
    CharacterRarity fillRarity = CharacterRarity::COMMON;
    // Walks DROP_ORDER backwards, from COMMON to EPIC, and stops at the first rarity that has a
    // kill.
    for (auto rarity = std::rbegin(DROP_ORDER); rarity != std::rend(DROP_ORDER) && !fill; ++rarity)
        if (auto kills = tally.find(*rarity); kills != tally.end() && !kills->second.empty()) {
            fill = &kills->second;
            fillRarity = *rarity;
        }
    // The fill asks neither for a roll nor for ownership, and may pick the same kill repeatedly:
    // if the level's single kill fails its rolls, it is offered three times.
    while (fill && !full())
        drops.push_back(EnemyKilledToDroppedLoot(
            userData, (*fill)[engine::Random::Range(0, static_cast<int>(fill->size()))], level, fillRarity));
    return drops;
}

void LevelManager::CheatFinishWave() {
    DoCheatFinishWave(currentWave);
}

void LevelManager::CheatSkipToLastWave() {
    // Two below the count because finishing this wave raises the index by one: with numWaves 5 the
    // index becomes 3, and the next load brings wave 4, the last counting from 0.
    if (levelData) currentWave = levelData->numWaves - 2;
    DoCheatFinishWave(currentWave);
}

Enemy* LevelManager::FindWeakestEnemy(ColorEnum color, const std::vector<engine::Handle<Enemy>>& eligible) {
    auto weakest = [&eligible, color](bool ofColor) {
        Enemy* found = nullptr;
        int least = 0;
        ForEachEnemy(eligible, [&](Enemy& enemy) {
            if (ofColor && enemy.color() != color) return;
            Health* health = enemy.GetComponent<Health>();
            const int left = health ? health->maxHealth - health->damage : 0;
            // An enemy without a Health counts as 0 and is passed over. The strict comparison
            // keeps the earlier one on a tie: with 30, 12 and 12 left, the second is chosen.
            if (left > 0 && (!found || left < least)) {
                found = &enemy;
                least = left;
            }
        });
        return found;
    };
    Enemy* found = weakest(true);
    return found ? found : weakest(false);
}

void LevelManager::DoCheatFinishWave(int wave) {
    // The wave test stops the loop as soon as a check has loaded the next wave, so the aid does
    // not go on to kill that one as well.
    while (!liveEnemies.empty() && wave == currentWave) {
        Enemy* first = liveEnemies.front().Get();
        Health* health = first ? first->GetComponent<Health>() : nullptr;
        PendingActionPtr root = AnimationManager::GetNewRootAction();
        // Bonus health is included so that one hit is enough to kill.
        if (health) health->Damage(root, health->currentHealthPlusBonusHealth());
        // An enemy that cannot be hurt now (a frozen health) ends the aid rather than looping.
        if (first && !first->destroyed) {
            engine::Log::Warning("the finish-wave aid could not destroy " + first->gameObject()->name);
            return;
        }
        CheckForNewWave(root, true, false, true);
    }
    TriggerTutorial(TutorialTrigger::READY_TURN);
}

void LevelManager::LayOutHealthBar(Enemy& enemy, float H) {
    Health* health = enemy.GetComponent<Health>();
    engine::Slider* slider = health ? health->slider.Get() : nullptr;
    if (!slider) return;
    GameCharacter* character = enemy.gameCharacter.Get();
    // Without a character the health counts as 0, which gives the shortest bar, a quarter of the
    // full width.
    const float eHealth = character ? static_cast<float>(character->eHealth()) : 0;
    // A level whose enemies all have no health would divide by 0: every bar is then full width.
    const float share =
        highestEHealth > 0 ? std::min(1.0f, eHealth * 0.75f / static_cast<float>(highestEHealth) + 0.25f) : 1;
    // With H 610 the full width is 400. An enemy with 50 health in a level whose highest is 100
    // gets 0.5 * 0.75 + 0.25 = 0.625 of it, so 250, and its badge goes to -125 - 13 = -138. The
    // cap at 1 holds for an enemy with more health than the level's recorded highest.
    const float width = (H - 210) * share;
    engine::Transform& bar = slider->transform();
    bar.SetSize({width, bar.size().y});
    health->InitDeltaSlider();
    engine::Image* badge = character ? character->colorImage.Get() : nullptr;
    // The badge's parent is moved, not the badge image, and it takes the bar's own height so the
    // two stay level.
    if (engine::Object* badgeHolder = badge ? badge->gameObject()->parent() : nullptr)
        badgeHolder->transform.SetLocalPosition({-0.5f * width - 13, bar.localPosition().y, 0});
}
