// The one path of every hit on the wall: the shields in the order gained, the floor of the rest off the
// wall, and the damage from no enemy that drops cubes before the number falls.
#include <gtest/gtest.h>

#include "engine/tween/Tween.h"
#include "tests/game/battle/combat/CombatFixture.h"

namespace {

class WallDamageTest : public CombatFixture {};

bool Popping(const HeroShieldDataPtr& shield) {
    return engine::Tweens::IsTweening(shield->statusEffect->gameObject()->transform);
}

TEST_F(WallDamageTest, ShieldsActInTheOrderGainedAndTheFloorIsTakenAtTheEnd) {
    StandWall(100);
    GainShield(ColorEnum::None, 0.5f, -1, 0);
    GainShield(ColorEnum::None, 0.25f, -1, 0);
    EXPECT_FLOAT_EQ(team->ModifyDamage(40, ColorEnum::Green, true), 15);
    // 41 -> 20.5 -> 15.375: only the end result is floored.
    EXPECT_EQ(team->DoEnemyDamage(nullptr, 41, ColorEnum::Green, true), 15);
    EXPECT_EQ(wall->damage, 0);

    EXPECT_EQ(team->DoEnemyDamage(nullptr, 40, ColorEnum::Green, false), 15);
    EXPECT_EQ(wall->damage, 15);
    EXPECT_EQ(wall->label->text(), "85");
}

TEST_F(WallDamageTest, ShieldColourAndWallThreshold) {
    struct Case {
        const char* what;
        ColorEnum shieldColor;
        float threshold;
        int wallDamage;
        ColorEnum hitColor;
        int expected;
    };
    const Case cases[] = {
        {"a red shield on a green enemy's hit", ColorEnum::Red, 0, 0, ColorEnum::Green, 40},
        {"a red shield on a hit from no enemy", ColorEnum::Red, 0, 0, ColorEnum::None, 40},
        {"a red shield on a red enemy's hit", ColorEnum::Red, 0, 0, ColorEnum::Red, 20},
        {"a shield of every colour on a green hit", ColorEnum::None, 0, 0, ColorEnum::Green, 20},
        {"a shield of every colour on a hit from no enemy", ColorEnum::None, 0, 0, ColorEnum::None, 20},
        {"threshold 0.5, wall at 49 of 100", ColorEnum::None, 0.5f, 51, ColorEnum::None, 40},
        {"threshold 0.5, wall at 50 of 100", ColorEnum::None, 0.5f, 50, ColorEnum::None, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        team->shields.clear();
        StandWall(100, c.wallDamage);
        HeroShieldDataPtr shield = GainShield(c.shieldColor, 0.5f, -1, c.threshold);
        EXPECT_EQ(team->DoEnemyDamage(nullptr, 40, c.hitColor, false), c.expected);
        EXPECT_EQ(wall->damage, c.wallDamage + c.expected);
        // Only a shield that acted pops.
        EXPECT_EQ(Popping(shield), c.expected != 40);
    }
}

TEST_F(WallDamageTest, CalculateOnlyShowsAndChangesNothing) {
    StandWall(100, 60, 5);
    HeroShieldDataPtr block = GainShield(ColorEnum::None, 0.5f, -1, 0);
    HeroShieldDataPtr survive = GainShield(ColorEnum::None, 0, -1, 0.3f, true);
    EXPECT_EQ(block->statusEffect->gameObject()->GetComponentInChildren<engine::Text>()->text(), "Shield");
    EXPECT_EQ(survive->statusEffect->gameObject()->GetComponentInChildren<engine::Text>()->text(), "Survive");

    EXPECT_EQ(team->DoEnemyDamage(nullptr, 200, ColorEnum::None, true), 44);
    EXPECT_EQ(wall->damage, 60);
    EXPECT_EQ(wall->bonusHealth, 5);
    EXPECT_FALSE(Popping(block));
    EXPECT_FALSE(Popping(survive));
    EXPECT_TRUE(FloatingWords().empty());
}

TEST_F(WallDamageTest, SurvivalShieldLeavesTheWallAtOne) {
    // Wall at 40 of 100 with 5 bonus health: 45 left.
    StandWall(100, 60, 5);
    HeroShieldDataPtr shield = GainShield(ColorEnum::None, 0, -1, 0.3f, true);
    EXPECT_EQ(team->DoEnemyDamage(nullptr, 60, ColorEnum::Red, false), 44);
    EXPECT_EQ(wall->currentHealthPlusBonusHealth(), 1);
    EXPECT_EQ(wall->bonusHealth, 0);
    EXPECT_TRUE(Popping(shield));
    EXPECT_EQ(FloatingWords(), std::vector<std::string>{"Survival!"});
    EXPECT_FALSE(battle->gameOver);

    // A hit of exactly what is left also leaves 1.
    StandWall(100, 60);
    EXPECT_EQ(team->DoEnemyDamage(nullptr, 40, ColorEnum::None, false), 39);
    EXPECT_EQ(wall->currentHealth(), 1);
    EXPECT_FALSE(battle->gameOver);
}

TEST_F(WallDamageTest, SurvivalShieldBelowItsThresholdLetsTheWallFall) {
    StandWall(100, 75);
    HeroShieldDataPtr shield = GainShield(ColorEnum::None, 0, -1, 0.3f, true);
    EXPECT_EQ(team->DoEnemyDamage(nullptr, 60, ColorEnum::None, false), 60);
    EXPECT_LE(wall->currentHealth(), 0);
    // Its icon pops on every real hit, saved or not.
    EXPECT_TRUE(Popping(shield));
    EXPECT_TRUE(FloatingWords().empty());
    EXPECT_TRUE(battle->gameOver);
}

TEST_F(WallDamageTest, ShieldsCountDownAtTheStartOfEachTurn) {
    StandWall(100);
    HeroShieldDataPtr twoTurns = GainShield(ColorEnum::None, 0.5f, 2, 0);
    HeroShieldDataPtr level = GainShield(ColorEnum::None, 0.5f, -1, 0);
    engine::Handle<engine::Object> twoTurnsIcon = twoTurns->statusEffect->gameObject();

    // It protects in the turn it is gained and in the next one.
    team->Reset();
    ASSERT_EQ(team->shields.size(), 2u);
    EXPECT_EQ(twoTurns->turnsLeft, 1);
    // Gone at the start of the turn after that, with its icon; the level-long one stays.
    team->Reset();
    ASSERT_EQ(team->shields.size(), 1u);
    EXPECT_EQ(team->shields[0], level);
    Frames(1);
    EXPECT_FALSE(twoTurnsIcon);
    EXPECT_EQ(team->DoEnemyDamage(nullptr, 40, ColorEnum::None, false), 20);

    // Destroying an icon that is gone already does nothing.
    twoTurns->DestroyStatusEffect();
    team->RemoveShield(twoTurns.get());
    EXPECT_EQ(team->shields.size(), 1u);
}

TEST_F(WallDamageTest, DamageFromNoEnemyDropsCubesFirstAndHitsLater) {
    StandWall(100);
    GainShield(ColorEnum::None, 0.5f, -1, 0);
    // 40 through the shield is 20: the wall keeps 80%, 41 of its 51 cubes.
    HeroManager::NonEnemyDamage(AnimationManager::GetNewRootAction(), 40);
    Frames(1);
    EXPECT_EQ(AliveIndices().size(), 41u);
    EXPECT_EQ(wall->damage, 0);
    Seconds(0.7);
    EXPECT_EQ(wall->damage, 0);
    // The real hit passes the shields again.
    Seconds(0.1);
    EXPECT_EQ(wall->damage, 20);
}

TEST_F(WallDamageTest, AHitFromNoEnemyDueAfterTheLevelEndedIsDropped) {
    StandWall(100);
    HeroManager::NonEnemyDamage(AnimationManager::GetNewRootAction(), 40);
    Frames(1);
    battle->gameOver = true;
    Seconds(1);
    EXPECT_EQ(wall->damage, 0);
}

TEST_F(WallDamageTest, DamageFromNoEnemyWhileFrozenOrWithoutCubesDoesNothing) {
    StandWall(100);
    wall->SetFrozenTurns(1);
    HeroManager::NonEnemyDamage(AnimationManager::GetNewRootAction(), 40);
    Seconds(1);
    EXPECT_EQ(AliveIndices().size(), 51u);
    EXPECT_EQ(wall->damage, 0);

    wall->SetFrozenTurns(0);
    for (auto& cube : ice->cubes) cube->alive = false;
    PendingActionPtr root = AnimationManager::GetNewRootAction();
    HeroManager::NonEnemyDamage(root, 40);
    EXPECT_TRUE(root->childActions.empty());
    Seconds(1);
    EXPECT_EQ(wall->damage, 0);
}

TEST_F(WallDamageTest, DamageFromNoEnemyOnAWallWithoutMaximumReadsItsShareAsZero) {
    // An empty team builds a wall of 0: its share is 0, not a division by zero, so the cubes all go but
    // the one that stands for any health left.
    StandWall(0);
    EXPECT_FLOAT_EQ(wall->healthLeftFactor(), 0);
    EXPECT_FLOAT_EQ(wall->GetHealthLeftFactorAfterDamage(5), 0);
    HeroManager::NonEnemyDamage(AnimationManager::GetNewRootAction(), 5);
    Frames(1);
    EXPECT_EQ(AliveIndices().size(), 1u);
}

TEST_F(WallDamageTest, CubeGoneBeforeItsDropIsSkipped) {
    StandWall(100);
    HeroManager::NonEnemyDamage(AnimationManager::GetNewRootAction(), 40);
    // The level ends before the step runs: the cubes are destroyed.
    ice->PreStartGame();
    Seconds(1);
    EXPECT_EQ(wall->damage, 40);
}

}  // namespace
