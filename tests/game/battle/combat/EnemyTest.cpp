/*
 * Plays enemies through countdown, attacks, hits and death, and compares the wall, its cubes, the
 * raised triggers and the enemy lists with worked values. Spawn and StandWall set up the two
 * sides; a turn, attack or hit then starts on a root action and runs on as Seconds or Frames let
 * time pass. A check made early sees projectiles still in the air and damage not yet dealt. Where
 * setup may have raised triggers, TakeRaised empties the record first. Loops that spawn for each
 * case remove the enemies and run a frame before the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/core/Random.h"
#include "game/abilities/MakeBombAbility.h"
#include "game/battle/board/GridSquareAttachment.h"
#include "game/battle/combat/LevelData.h"
#include "game/battle/combat/LevelManager.h"
#include "tests/game/battle/combat/CombatFixture.h"

namespace {

// Level 7 puts sentinels at 1100 health and 270 damage, the boss at 3300 and 810; their template
// cooldown is 3.
class EnemyTest : public CombatFixture {
protected:
    EnemyTest() {
        // Several tests compare the whole list of raised triggers, so one more trigger listened to
        // here can lengthen the lists they expect.
        ListenTo({AbilityTrigger::AFTER_THIS_ENEMY_ATTACK, AbilityTrigger::INSTEAD_OF_ENEMY_ATTACK,
                  AbilityTrigger::AFTER_THIS_ENEMY_BEGINS_APPROACH,
                  AbilityTrigger::AFTER_THIS_ENEMY_BEGINS_LATER_APPROACHES,
                  AbilityTrigger::AFTER_THIS_ENEMY_IS_ATTACKED});
    }

    void Turn(Enemy* enemy) {
        // Two seconds are enough for an attack to land. With much less, the wall's damage could
        // still read 0.
        enemy->TakeTurn(AnimationManager::GetNewRootAction());
        Seconds(2);
    }

    static Health* HealthOf(Enemy* enemy) { return enemy->GetComponent<Health>(); }
    int AliveCubes() const { return static_cast<int>(AliveIndices().size()); }
    int Flying(const std::string& name) const {
        int count = 0;
        engine::Object* layer = flying->flyingIconsParent.Get();
        // Projectiles are told apart by the name of their object, and one that has left the layer
        // is no longer counted.
        for (int i = 0; i < layer->childCount(); ++i) count += layer->GetChild(i)->name == name;
        return count;
    }
};

TEST_F(EnemyTest, FirstCountdownVariesOnlyForEnemiesOfRandomWaves) {
    std::vector<Enemy*> enemies = Spawn({"1_CC_sentinel_red"});
    Enemy* enemy = enemies[0];
    std::map<int, int> counts;
    constexpr int draws = 2000;
    for (int i = 0; i < draws; ++i) {
        enemy->isStatic = false;
        enemy->StartGame();
        ++counts[enemy->turnsLeft()];
    }
    // Checked before the loop below, because counts[turns] would add an entry for a missing key.
    EXPECT_EQ(counts.size(), 4u);
    // With a cooldown of 3 the first countdown is one turn later, one or two sooner, or 3 itself.
    // Over 2000 draws the standard deviation for a chance of 0.35 is about 0.011, so 0.03 leaves
    // room for nearly three of them.
    const std::map<int, double> chances = {{4, 0.15}, {2, 0.3}, {1, 0.2}, {3, 0.35}};
    for (const auto& [turns, chance] : chances)
        EXPECT_NEAR(counts[turns] / double(draws), chance, 0.03) << turns;

    // The same draws, walked by hand from the same seed.
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        engine::Random::Seed(seed);
        float r = engine::Random::Value();
        // One value is walked through the chances, less each chance it passes. r = 0.4 is not
        // below 0.15; the 0.25 left is below 0.3 and gives 2. r = 0.9 leaves 0.75, then 0.45, and
        // gives 3. StartGame has to take its countdown from the first value after the seed and
        // keep the order 4, 2, 1, 3 to agree.
        int expected = r < 0.15f ? 4 : (r -= 0.15f) < 0.3f ? 2 : (r -= 0.3f) < 0.2f ? 1 : 3;
        engine::Random::Seed(seed);
        enemy->StartGame();
        EXPECT_EQ(enemy->turnsLeft(), expected) << seed;
    }

    // A template cooldown of 1 never goes below 1; a static enemy keeps the cooldown.
    enemyStats->cooldown = 1;
    // From a cooldown of 1 the four draws would be 2, 0, -1 and 1. The two below 1 are raised to
    // 1, so 1 and 2 are left.
    for (int i = 0; i < 200; ++i) {
        enemy->StartGame();
        EXPECT_GE(enemy->turnsLeft(), 1);
        EXPECT_LE(enemy->turnsLeft(), 2);
    }
    enemy->isStatic = true;
    enemy->StartGame();
    EXPECT_EQ(enemy->turnsLeft(), 1);
}

// At level 5 the countdown starts at 1 and returns to 1 after the attack, in spite of the template
// cooldown of 3.
TEST_F(EnemyTest, LevelsBelowSixKeepEnemiesAtTheWall) {
    Enemy* enemy = Spawn({"1_CC_sentinel_red"}, 5)[0];
    EXPECT_EQ(enemy->turnsLeft(), 1);
    StandWall(100000);
    Turn(enemy);
    EXPECT_EQ(HealthOf(enemy)->damage, 0);
    EXPECT_EQ(wall->damage, 270);
    EXPECT_EQ(enemy->turnsLeft(), 1);
}

TEST_F(EnemyTest, DistanceAndScaleByTurnsLeft) {
    struct Case {
        int turnsLeft;
        float y;
        float scale;
    } cases[] = {{1, 18, 1},     {2, 36, 0.92f},  {3, 54, 0.84f},
                 {5, 90, 0.68f}, {11, 198, 0.2f}, {40, 720, 0.2f}};
    // The distance is 18 for each turn left. The scale loses 0.08 for each turn beyond the first
    // and stops at 0.2: 3 turns give 1 - 2 * 0.08 = 0.84, 11 give exactly 0.2, and 40 give 0.2 as
    // well.
    Enemy* enemy = Spawn({"1_CC_sentinel_red"})[0];
    for (const Case& c : cases) {
        enemy->UpdateTurnsLeft(nullptr, c.turnsLeft, false);
        EXPECT_FLOAT_EQ(enemy->transform().localPosition().y, c.y) << c.turnsLeft;
        EXPECT_NEAR(enemy->transform().localScale().x, c.scale, 1e-5) << c.turnsLeft;
        Frames(1);
        EXPECT_EQ(enemy->animator->GetBool("ready"), c.turnsLeft < 2) << c.turnsLeft;
    }

    // A step animates over half a second on the node.
    enemy->UpdateTurnsLeft(nullptr, 3, false);
    PendingActionPtr root = AnimationManager::GetNewRootAction();
    // With an action and `true` the move takes time: the enemy is still at 54 right after the call
    // and at 36 once half a second is over. The calls with null and false place it at once.
    enemy->UpdateTurnsLeft(root, 2, true);
    EXPECT_FLOAT_EQ(enemy->transform().localPosition().y, 54);
    Seconds(0.25);
    EXPECT_GT(enemy->transform().localPosition().y, 36);
    EXPECT_LT(enemy->transform().localPosition().y, 54);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(enemy->transform().localPosition().y, 36);
    EXPECT_NEAR(enemy->transform().localScale().x, 0.92f, 1e-5);
}

TEST_F(EnemyTest, TurnBranches) {
    struct Case {
        const char* what;
        int turnsLeft;
        bool frozen;
        int reprogrammedTurns;
        int poisonedDamage;
        int extraDamage;
        // After the turn:
        int turnsLeftAfter;
        int ownDamage;
        int wallDamage;
        int extraDamageAfter;
        std::vector<std::string> raised;
    } cases[] = {
        {"frozen: nothing, not even poison", 1, true, 0, 50, 0, 1, 0, 0, 0, {}},
        {"reprogrammed and alone: shoots itself", 1, false, 2, 0, 30, 1, 300, 0, 30, {}},
        {"stepping closer, then poison", 3, false, 0, 50, 0, 2, 50, 0, 0, {}},
        {"attacking, then poison",
         1,
         false,
         0,
         50,
         30,
         3,
         50,
         300,
         0,
         {"AFTER_THIS_ENEMY_ATTACK Enemy", "INSTEAD_OF_ENEMY_ATTACK Enemy",
          "AFTER_THIS_ENEMY_BEGINS_APPROACH Enemy", "AFTER_THIS_ENEMY_BEGINS_LATER_APPROACHES Enemy"}},
    };
    // The rows show which check wins within a turn. Freezing stops the turn before the poison. A
    // reprogrammed shot replaces the attack that a countdown of 1 would bring, and keeps the extra
    // damage: 270 + 30 on itself. Otherwise a countdown of 3 drops to 2 and raises none of the
    // triggers listened to, while at 1 the enemy attacks, spends its bonus and starts again at 3.
    // Poison follows in both of these.
    for (const Case& c : cases) {
        Enemy* enemy = Spawn({"1_CC_sentinel_red"})[0];
        StandWall(100000);
        enemy->UpdateTurnsLeft(nullptr, c.turnsLeft, false);
        enemy->frozen = c.frozen;
        enemy->reprogrammedTurns = c.reprogrammedTurns;
        enemy->poisonedDamage = c.poisonedDamage;
        enemy->extraDamage = c.extraDamage;
        TakeRaised();
        Turn(enemy);
        EXPECT_EQ(enemy->turnsLeft(), c.turnsLeftAfter) << c.what;
        EXPECT_EQ(HealthOf(enemy)->damage, c.ownDamage) << c.what;
        EXPECT_EQ(wall->damage, c.wallDamage) << c.what;
        EXPECT_EQ(enemy->extraDamage, c.extraDamageAfter) << c.what;
        // A count of 0 must stay 0 and not go negative.
        EXPECT_EQ(enemy->reprogrammedTurns, std::max(0, c.reprogrammedTurns - 1)) << c.what;
        EXPECT_EQ(TakeRaised(), c.raised) << c.what;
        // An enemy left over would give the reprogrammed one somebody else to shoot than itself.
        levels->ManuallyRemoveCurrentEnemies();
        Frames(1);
    }
}

TEST_F(EnemyTest, AReprogrammedEnemyShootsAnotherAndAnEnemyItKillsSkipsItsTurn) {
    std::vector<Enemy*> enemies = Spawn({"5_RB_boss_red", "1_CC_sentinel_red"});
    StandWall(100000);
    enemies[0]->reprogrammedTurns = 1;
    enemies[1]->UpdateTurnsLeft(nullptr, 1, false);
    // The boss shoots before the sentinel's turn comes. 810 leaves the sentinel 290 of its 1100,
    // so it lives to attack the wall for 270.
    levels->DoEnemyTurn(AnimationManager::GetNewRootAction());
    Seconds(3);
    // 810 is not enough for 1100: shot twice it would have been; once, and it still attacks.
    EXPECT_EQ(HealthOf(enemies[1])->damage, 810);
    EXPECT_EQ(wall->damage, 270);

    // Now 100 health is left and the same shot kills. The handle tells that the enemy is gone; the
    // raw pointer in enemies[1] must not be read after this turn.
    HealthOf(enemies[1])->damage = 1000;
    enemies[0]->reprogrammedTurns = 1;
    engine::Handle<Enemy> shot(enemies[1]);
    levels->DoEnemyTurn(AnimationManager::GetNewRootAction());
    Seconds(3);
    EXPECT_FALSE(shot);
    EXPECT_EQ(wall->damage, 270);
    EXPECT_EQ(levels->enemiesKilled[CharacterRarity::COMMON], std::vector<std::string>{"1_CC_sentinel_red"});
}

TEST_F(EnemyTest, AnAbilityThatAttacksInsteadKeepsTheExtraDamage) {
    CharacterData* boss = data().GetCharacterDataById("5_RB_boss_red");
    // The ability goes into the character's data before Spawn, so that the enemy is made with it.
    // Nothing but its trigger is set here: having an ability for that trigger is enough to replace
    // the attack.
    AbilityData& instead = boss->enemyAbilityDatas.emplace_back();
    instead.trigger = AbilityTrigger::INSTEAD_OF_ENEMY_ATTACK;
    Enemy* enemy = Spawn({"5_RB_boss_red"})[0];
    StandWall(100000);
    enemy->UpdateTurnsLeft(nullptr, 1, false);
    enemy->extraDamage = 40;
    TakeRaised();
    Turn(enemy);
    EXPECT_EQ(wall->damage, 0);
    // The bonus is kept because no attack used it up. AFTER_THIS_ENEMY_ATTACK is raised all the
    // same, and first.
    EXPECT_EQ(enemy->extraDamage, 40);
    std::vector<std::string> raised = TakeRaised();
    ASSERT_GE(raised.size(), 2u);
    EXPECT_EQ(raised[0], "AFTER_THIS_ENEMY_ATTACK Enemy");
    EXPECT_EQ(raised[1], "INSTEAD_OF_ENEMY_ATTACK Enemy");
}

TEST_F(EnemyTest, AnAttackKnocksOutCubesFromTheCentreAndTheFirstToLandDealsTheDamage) {
    Enemy* enemy = Spawn({"1_CC_sentinel_red"})[0];
    StandWall(1000);
    PendingActionPtr root = AnimationManager::GetNewRootAction();
    enemy->DoAttack(root);
    // 270 of 1000 leaves 73%: 38 of 51 cubes stay.
    Seconds(0.15 + 0.4);
    // The number of cubes that stay is rounded up: 0.73 * 51 = 37.23 gives 38, so 13 go, with one
    // projectile for each.
    EXPECT_EQ(Flying("EnemyHit"), 13);
    EXPECT_EQ(wall->damage, 0);
    EXPECT_EQ(AliveCubes(), 51);
    Seconds(0.15);
    // The first projectile to land deals the whole 270. The others take out their cubes and add
    // nothing, so the damage is the same a second later.
    EXPECT_EQ(wall->damage, 270);
    // The hole opens at the central cube.
    EXPECT_FALSE(ice->cubes[IceWall::CENTRAL_CUBE_INDEX]->alive);
    Seconds(1);
    EXPECT_EQ(AliveCubes(), 38);
    EXPECT_EQ(wall->damage, 270);
    // An empty list means that the attack's actions have finished and left nothing behind on the
    // root.
    EXPECT_TRUE(root->childActions.empty());
}

TEST_F(EnemyTest, AWeakAttackStillFliesOneProjectileAndDealsItsDamage) {
    Enemy* enemy = Spawn({"1_CC_sentinel_red"})[0];
    StandWall(100000);
    enemy->DoAttack(AnimationManager::GetNewRootAction());
    Seconds(0.3);
    // 0.9973 * 51 = 50.86 rounds up to 51, so no cube is due to go. One projectile has to fly
    // regardless, as the damage is dealt when a projectile lands.
    EXPECT_EQ(Flying("EnemyHit"), 1);
    Seconds(1);
    EXPECT_EQ(wall->damage, 270);
    EXPECT_EQ(AliveCubes(), 51);
}

TEST_F(EnemyTest, AFrozenOrFullyShieldedWallBouncesTheProjectilesOff) {
    struct Case {
        const char* what;
        int frozenTurns;
        float block;
    } cases[] = {{"frozen wall", 1, 0}, {"a shield takes it all", 0, 1}};
    for (const Case& c : cases) {
        Enemy* enemy = Spawn({"1_CC_sentinel_red"})[0];
        StandWall(1000);
        wall->SetFrozenTurns(c.frozenTurns);
        if (c.block > 0) GainShield(ColorEnum::None, c.block, -1, 0);
        enemy->DoAttack(AnimationManager::GetNewRootAction());
        Seconds(0.15 + 0.52);
        // Projectiles of the shielded attack aim at no cube; they bounce off all the same.
        EXPECT_GE(Flying("EnemyHit"), 1) << c.what;
        Seconds(1);
        EXPECT_EQ(wall->damage, 0) << c.what;
        EXPECT_EQ(AliveCubes(), 51) << c.what;
        // Both defences are taken down here, or the next case could be protected by the one before
        // and not by its own.
        team->shields.clear();
        wall->SetFrozenTurns(0);
        levels->ManuallyRemoveCurrentEnemies();
        Frames(1);
    }
}

TEST_F(EnemyTest, WithoutAWallAttacksDoNothing) {
    Enemy* enemy = Spawn({"1_CC_sentinel_red"})[0];
    // The wall is given health but StandWall is not called. The list of actions is then checked
    // with no time passed, which tells an attack that never started from one that has finished.
    wall->maxHealth = 1000;
    PendingActionPtr root = AnimationManager::GetNewRootAction();
    enemy->DoAttack(root);
    EXPECT_TRUE(root->childActions.empty());
    EXPECT_EQ(enemy->animator->GetBool("ready"), enemy->turnsLeft() < 2);
    Seconds(1);
    EXPECT_EQ(wall->damage, 0);
}

TEST_F(EnemyTest, HitsFlashThawAndRaiseTheirTriggerOnlyWhenAsked) {
    Enemy* enemy = Spawn({"1_CC_sentinel_red"})[0];
    enemy->frozen = true;
    engine::Image* portrait = enemy->gameCharacter->image.Get();
    PendingActionPtr root = AnimationManager::GetNewRootAction();
    // A hit of 0 does nothing at all, even with `true` as the last argument: no thaw, no damage
    // and no action on the root.
    enemy->ApplyHeroDamage(root, 0, true);
    EXPECT_TRUE(enemy->frozen);
    EXPECT_EQ(HealthOf(enemy)->damage, 0);
    EXPECT_TRUE(root->childActions.empty());

    TakeRaised();
    enemy->ApplyHeroDamage(AnimationManager::GetNewRootAction(), 100, false);
    EXPECT_FALSE(enemy->frozen);
    EXPECT_EQ(HealthOf(enemy)->damage, 100);
    // The flash raises the alpha of the portrait's colour and ends at white with alpha 0. A tenth
    // of a second is inside the flash, 0.6 seconds is past it.
    Seconds(0.1);
    EXPECT_GT(portrait->color().a, 0);
    Seconds(0.5);
    EXPECT_EQ(portrait->color(), (engine::Color{1, 1, 1, 0}));
    EXPECT_TRUE(TakeRaised().empty());
    enemy->ApplyHeroDamage(AnimationManager::GetNewRootAction(), 100, true);
    Seconds(0.5);
    EXPECT_EQ(TakeRaised(), std::vector<std::string>{"AFTER_THIS_ENEMY_IS_ATTACKED Enemy"});
}

TEST_F(EnemyTest, AKilledEnemyLeavesTheLiveListBeforeItsDeathAbilitiesRun) {
    ListenTo({AbilityTrigger::AFTER_THIS_ENEMY_DIES});
    std::vector<Enemy*> enemies = Spawn({"1_CC_sentinel_red", "1_CC_sentinel_green"});
    // 5000 against 1100 kills, but the enemy leaves in two steps. `destroyed` and the live list
    // change within this call, while levels->enemies keeps the enemy until its death has played
    // out, so in between the two lists differ.
    enemies[0]->ApplyHeroDamage(AnimationManager::GetNewRootAction(), 5000, true);
    EXPECT_TRUE(enemies[0]->destroyed);
    EXPECT_EQ(levels->GetLiveEnemies().size(), 1u);
    EXPECT_EQ(levels->enemies.size(), 2u);
    EXPECT_TRUE(TakeRaised().empty());
    Seconds(0.3);
    EXPECT_EQ(TakeRaised(), std::vector<std::string>{"AFTER_THIS_ENEMY_DIES Enemy"});
    EXPECT_EQ(levels->enemies.size(), 1u);
    EXPECT_EQ(levels->enemiesKilled[CharacterRarity::COMMON], std::vector<std::string>{"1_CC_sentinel_red"});
}

TEST_F(EnemyTest, ABombFliesToTheWallAsAnAttackOfNoColour) {
    battle->colorSquarePrefab =
        engine::Template("Symbol", [](engine::Object& root) { root.AddComponent<ColorSquare>(); });
    Build();
    StandWall(100);
    // A red-only shield does not act on a bomb.
    GainShield(ColorEnum::Red, 1, -1, 0);
    GridSquare* bomb = At(2, 2);
    bomb->ChangeColor(ColorEnum::Bomb);
    auto* badge =
        engine::Instantiate(battle->gridSquareAttachmentPrefab)->GetComponent<GridSquareAttachment>();
    badge->damage = 10;
    bomb->RegisterAttachment(badge);
    MakeBombAbility::Explode(AnimationManager::GetNewRootAction(), bomb, badge);
    Seconds(0.55);
    EXPECT_EQ(bomb->state.color, ColorEnum::None);
    EXPECT_TRUE(bomb->replaceMe);
    // 10 of 100: 5 cubes, each hit by its own bomb.
    int bombs = 0;
    engine::Object* layer = flying->flyingIconsParent.Get();
    for (int i = 0; i < layer->childCount(); ++i)
        if (auto* visual = layer->GetChild(i)->GetComponent<ColorSquare>())
            bombs += visual->color() == ColorEnum::Bomb;
    EXPECT_EQ(bombs, 5);
    EXPECT_EQ(wall->damage, 0);
    Seconds(1);
    // 10 and not 50: the damage is dealt once, however many bombs land.
    EXPECT_EQ(wall->damage, 10);
    EXPECT_EQ(AliveCubes(), 46);
}

TEST_F(EnemyTest, DangerTextWhenTheAttackEqualsWhatIsLeftOfTheWall) {
    Enemy* enemy = Spawn({"1_CC_sentinel_red"})[0];
    struct Case {
        int maxHealth, damage, bonus;
        bool shown;
    } cases[] = {{1000, 730, 0, true}, {1000, 729, 0, false}, {1000, 740, 10, true}, {1000, 739, 10, false}};
    // The mark shows when the attack reaches maxHealth + bonus - damage. 1000 - 730 leaves 270 and
    // shows it; 1000 + 10 - 739 leaves 271 and does not.
    for (const Case& c : cases) {
        StandWall(c.maxHealth, c.damage, c.bonus);
        EXPECT_EQ(enemy->dangerText->gameObject()->activeSelf(), c.shown) << c.damage;
    }
    // Set before StandWall, so that the comparison made for the new wall sees 271 against the 271
    // that are left.
    enemy->extraDamage = 1;
    StandWall(1000, 729);
    EXPECT_TRUE(enemy->dangerText->gameObject()->activeSelf());
}

TEST_F(EnemyTest, TheWeakestEnemyOfAColourFirstOnATie) {
    std::vector<Enemy*> enemies = Spawn({"1_CC_sentinel_green", "1_CC_sentinel_red", "1_CC_sentinel_red"});
    auto weakest = [&](ColorEnum color) {
        return LevelManager::FindWeakestEnemy(color, levels->liveEnemies);
    };
    // All three have 1100 left, so the tie goes to the red one that comes first in the list.
    EXPECT_EQ(weakest(ColorEnum::Red), enemies[1]);
    HealthOf(enemies[2])->damage = 1;
    EXPECT_EQ(weakest(ColorEnum::Red), enemies[2]);
    // Bonus health does not count.
    HealthOf(enemies[1])->damage = 1;
    HealthOf(enemies[1])->bonusHealth = 50;
    // Without the bonus both reds have 1099 and the first wins. Were the 50 counted, this one
    // would have 1149 and enemies[2] would be the answer.
    EXPECT_EQ(weakest(ColorEnum::Red), enemies[1]);
    // No enemy of the colour: the weakest of all.
    HealthOf(enemies[0])->damage = 500;
    EXPECT_EQ(weakest(ColorEnum::Purple), enemies[0]);
    // An enemy of another colour only when none of the colour has health left.
    HealthOf(enemies[1])->damage = HealthOf(enemies[2])->damage = 1100;
    EXPECT_EQ(weakest(ColorEnum::Red), enemies[0]);
    HealthOf(enemies[0])->damage = 1100;
    // With no health left anywhere the search gives null, so a caller must allow for having no
    // target.
    EXPECT_EQ(weakest(ColorEnum::Red), nullptr);
    // The attack's target: the player's choice first, then the weakest.
    HealthOf(enemies[0])->damage = 0;
    levels->SetCurrentTarget(enemies[0], true);
    EXPECT_EQ(levels->GetCurrentTarget(ColorEnum::Red, true, true, true), enemies[0]);
}

TEST_F(EnemyTest, HealthBarsScaleWithTheLevelsHighestEnemy) {
    struct Case {
        int highestEHealth;
        std::vector<float> widths;
    } cases[] = {{3300, {190, 95}}, {0, {190, 190}}};
    // The sentinel's 1100 is a third of 3300, yet its bar is half of 190 and not a third. A
    // highest value of 0 gives both bars the full width instead of dividing by it.
    for (const Case& c : cases) {
        std::vector<Enemy*> enemies = Spawn({"5_RB_boss_red", "1_CC_sentinel_red"});
        levels->highestEHealth = c.highestEHealth;
        // The widths are worked out here, so highestEHealth has to be set before this call.
        levels->RefreshEnemyPositions();
        for (size_t i = 0; i < enemies.size(); ++i) {
            engine::Transform& bar = HealthOf(enemies[i])->slider->transform();
            EXPECT_FLOAT_EQ(bar.size().x, c.widths[i]) << c.highestEHealth;
            engine::Object* badge = enemies[i]->gameCharacter->colorImage->gameObject()->parent();
            // The badge stands 13 beyond the left end of its bar, so it moves with the width: x is
            // -108 for 190 and -60.5 for 95.
            EXPECT_FLOAT_EQ(badge->transform.localPosition().x, -0.5f * c.widths[i] - 13);
            EXPECT_FLOAT_EQ(badge->transform.localPosition().y, bar.localPosition().y);
        }
        levels->ManuallyRemoveCurrentEnemies();
        Frames(1);
    }
}

}  // namespace
