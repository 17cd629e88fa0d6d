// Hit points: damage through bonus health, test mode, freezing, repair and its label, and the deaths of
// the wall and of an enemy.
#include <gtest/gtest.h>

#include "engine/ui/Slider.h"
#include "game/battle/combat/Enemy.h"
#include "tests/game/battle/combat/CombatFixture.h"

namespace {

// The wall and its scene come from the base fixture; this adds enemies, whose health shows on a
// slider.
class HealthTest : public CombatFixture {
protected:
    // An enemy of the level with its own hit points.
    Health* AddEnemy(int maxHealth, bool darkness = false) {
        engine::Object* object = MakeRect(grid->gameObject()->parent(), "Enemy", {100, 100});
        Enemy* enemy = object->AddComponent<Enemy>();
        enemy->darkness = darkness;
        levels->enemies.push_back(enemy);
        // The live list is separate from `enemies`, so it has to be refreshed after the new entry
        // is added.
        levels->RefreshLiveEnemies();
        Health* health = object->AddComponent<Health>();
        health->slider = MakeRect(object, "Bar", {100, 10})->AddComponent<engine::Slider>();
        // Comes after the slider is attached, so the starting health can be shown on it.
        health->StartGame(nullptr, maxHealth);
        return health;
    }
};

// The wall starts at 100 with a bonus of 10. A hit of 30 uses up the bonus and the other 20 become
// damage, so the label reads 80. A hit of 5 leaves a bonus of 5 and the label reads 105, still in
// the bonus colour.
TEST_F(HealthTest, DamageIsTakenFromBonusHealthFirst) {
    struct Case {
        const char* what;
        int amount;
        bool testOnly;
        int frozenTurns;
        int damage;
        int bonusHealth;
        std::string label;
        engine::Color labelColor;
    };
    const engine::Color bonus = engine::Color::FromBytes(0, 244, 255, 255);
    const engine::Color damaged = engine::Color::FromBytes(255, 133, 133, 255);
    const Case cases[] = {
        {"30 on bonus 10", 30, false, 0, 20, 0, "80", damaged},
        {"5 on bonus 10", 5, false, 0, 0, 5, "105", bonus},
        // Test mode moves damage alone and shows nothing.
        {"30 on bonus 10 in test mode", 30, true, 0, 20, 10, "110", bonus},
        {"0", 0, false, 0, 0, 10, "110", bonus},
        {"30 while frozen", 30, false, 1, 0, 10, "110", bonus},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StandWall(100, 0, 10);
        wall->SetFrozenTurns(c.frozenTurns);
        wall->Damage(nullptr, c.amount, c.testOnly);
        EXPECT_EQ(wall->damage, c.damage);
        EXPECT_EQ(wall->bonusHealth, c.bonusHealth);
        EXPECT_EQ(wall->label->text(), c.label);
        EXPECT_EQ(wall->label->color(), c.labelColor);
    }
}

TEST_F(HealthTest, TheStartOfATurnThawsTheWall) {
    StandWall(100);
    wall->SetFrozenTurns(1);
    wall->Damage(nullptr, 10);
    EXPECT_EQ(wall->damage, 0);
    // Resetting the team uses up the single frozen turn, so the same hit of 10 that was ignored
    // before now counts.
    team->Reset();
    EXPECT_EQ(wall->frozenTurns(), 0);
    wall->Damage(nullptr, 10);
    EXPECT_EQ(wall->damage, 10);
    // Never below 0.
    wall->SetFrozenTurns(-3);
    EXPECT_EQ(wall->frozenTurns(), 0);
}

// The pending repair is a fraction, but the label drops the part after the point: 7.9 shows as +7.
// Anything below 1, such as 0.5 or -2, shows nothing.
TEST_F(HealthTest, RepairLabelShowsTheWholePendingRepair) {
    StandWall(100, 20);
    for (auto [heal, text] :
         std::vector<std::pair<float, std::string>>{{7.9f, "+7"}, {0.5f, ""}, {0, ""}, {-2, ""}}) {
        wall->heal = heal;
        wall->RefreshUI();
        EXPECT_EQ(wall->repairLabel->text(), text) << heal;
    }
}

TEST_F(HealthTest, RepairCannotExceedTheDamage) {
    StandWall(100, 5);
    wall->heal = 7.9f;
    wall->RefreshUI();
    wall->Heal(AnimationManager::GetNewRootAction());
    // Only 5 points were missing, so the repair stops at 0 damage and the remainder is discarded
    // instead of becoming bonus health.
    EXPECT_EQ(wall->damage, 0);
    EXPECT_EQ(wall->heal, 0);
    EXPECT_EQ(wall->repairLabel->text(), "");
    EXPECT_EQ(wall->label->text(), "100");
    // The figure flies to the number.
    EXPECT_EQ(FloatingWords(), std::vector<std::string>{"+7"});
}

// A frozen wall uses up its pending repair without gaining from it, so the 12 points don't wait
// for the thaw.
TEST_F(HealthTest, RepairWhileFrozenIsLostWithNoHeal) {
    StandWall(100, 30);
    wall->SetFrozenTurns(2);
    wall->heal = 12;
    wall->Heal(nullptr);
    EXPECT_EQ(wall->damage, 30);
    EXPECT_EQ(wall->heal, 0);
    EXPECT_EQ(FloatingWords(), std::vector<std::string>{"No Heal!"});

    // A repair with nothing to repair is dropped without a word.
    StandWall(100, 0);
    wall->heal = 12;
    wall->Heal(nullptr);
    EXPECT_EQ(wall->heal, 0);
    // The one entry is the "No Heal!" from the first half, so the second call added nothing.
    EXPECT_EQ(FloatingWords().size(), 1u);
}

TEST_F(HealthTest, RepairOfAnAmountIsAppliedAsALaterStep) {
    StandWall(100, 30);
    KnockOut({27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42});
    PendingActionPtr root = AnimationManager::GetNewRootAction();
    wall->Heal(root, 20);
    EXPECT_EQ(wall->repairLabel->text(), "+20");
    // The label announces the repair at once, while the damage stays at 30 until the action tree
    // runs during the next second.
    EXPECT_EQ(wall->damage, 30);
    Seconds(1);
    EXPECT_EQ(wall->damage, 10);
    // The cubes grow back to 90% of the wall: 46 cubes.
    EXPECT_EQ(AliveIndices().size(), 46u);
}

TEST_F(HealthTest, TheWallsFallLosesTheBattle) {
    StandWall(100, 90);
    // 90 + 9 = 99 leaves one point, so the battle goes on; the next single point brings the damage
    // to the maximum and ends it.
    wall->Damage(nullptr, 9);
    EXPECT_FALSE(battle->gameOver);
    wall->Damage(nullptr, 1);
    EXPECT_TRUE(battle->gameOver);
    EXPECT_EQ(engine::Log::Count("OnQuitGame false false"), 1)
        << "without a dialog manager the loss goes back to the menus";
}

// Starts with damage, bonus health and frozen turns all above 0, so that each reset can be seen.
TEST_F(HealthTest, LevelStartOfTheWall) {
    StandWall(100, 30, 4);
    wall->SetFrozenTurns(2);
    wall->PreStartGame();
    EXPECT_EQ(wall->label->text(), "");
    EXPECT_EQ(wall->label->color(), engine::Color::White());
    wall->StartGame(nullptr, 0);
    EXPECT_EQ(wall->maxHealth, 0);
    EXPECT_EQ(wall->damage, 0);
    EXPECT_EQ(wall->bonusHealth, 0);
    EXPECT_EQ(wall->frozenTurns(), 0);
    // The ice cube is back in its original colour, so the start clears the look of the freeze as
    // well as its count.
    EXPECT_EQ(ice->cubes[0]->fillImage->color(), ice->cubes[0]->originalColor);

    battle->noWall = true;
    wall->StartGame(nullptr, 0);
    // With `noWall` set, the same call with 0 gives the wall 10000 points instead of 0.
    EXPECT_EQ(wall->maxHealth, 10000);
}

TEST_F(HealthTest, EnemyDiesOnceAndLeavesTheField) {
    Health* enemyHealth = AddEnemy(3, true);
    // The handle turns false once the object is destroyed, which a raw pointer couldn't show.
    engine::Handle<engine::Object> enemyObject = enemyHealth->gameObject();
    Enemy* enemy = enemyHealth->GetComponent<Enemy>();
    // Darkness is cached, so it has to be computed after the dark enemy joins the level.
    grid->CacheDarkness();
    ASSERT_TRUE(grid->darkness());
    EXPECT_EQ(enemyHealth->slider->value(), 3);

    // A hit outside any action tree still runs the death, on a tree of its own.
    enemyHealth->Damage(nullptr, 10);
    // Damage isn't capped at the maximum of 3, though the slider stops at 0.
    EXPECT_EQ(enemyHealth->damage, 10);
    EXPECT_TRUE(enemy->destroyed);
    // The enemy leaves the live list during the hit itself, but leaves `enemies` only in the
    // frames that follow.
    EXPECT_TRUE(levels->liveEnemies.empty());
    EXPECT_EQ(enemyHealth->slider->value(), 0);
    // A later hit while it is being destroyed changes nothing else.
    enemyHealth->Damage(nullptr, 5);
    EXPECT_FALSE(battle->gameOver);

    Frames(2);
    EXPECT_TRUE(levels->enemies.empty());
    EXPECT_FALSE(grid->darkness());
    // Its crate falls for 0.6 s before it goes.
    Seconds(0.6);
    EXPECT_FALSE(enemyObject);
}

// Unlike the wall, an enemy started with 0 gets a maximum of 1. Asking for the factor after a hit
// of 1 gives (1 - 1) / 1 = 0 and leaves the real damage untouched.
TEST_F(HealthTest, EnemyStartedWithoutMaximumGetsOne) {
    Health* enemyHealth = AddEnemy(0);
    EXPECT_EQ(enemyHealth->maxHealth, 1);
    EXPECT_FLOAT_EQ(enemyHealth->healthLeftFactor(), 1);
    EXPECT_FLOAT_EQ(enemyHealth->GetHealthLeftFactorAfterDamage(1), 0);
    EXPECT_EQ(enemyHealth->damage, 0);
}

}  // namespace
