// The hero abilities for the wall and the line bonus: repair, shields, bonus health, a frozen wall and
// the raised line bonus over the turns it lasts.
#include <gtest/gtest.h>

#include "game/abilities/AddBonusAbility.h"
#include "game/battle/board/Grid.h"
#include "game/battle/combat/Health.h"
#include "tests/game/abilities/HeroAbilityFixture.h"

// These tests run wall and line-bonus abilities through a hero and compare the wall, team or grid
// with figures worked out by hand. Most load one hero, stand up a wall of known health and damage,
// then call Use; the team-bonus shield is fired by Raise instead. The wall must stand before the
// ability runs, since the results are read from it or depend on it. Fractions of health are cut to
// whole numbers.
class WallAbilitiesTest : public HeroAbilityFixture {};

TEST_F(WallAbilitiesTest, APercentRepairOfThirtyPercentOf455Repairs136) {
    Hero* hero =
        LoadTeam({HeroBot(ColorEnum::Red,
                          {Record("HealAbility", {Float("multiplier", 0.3f), Text("type", "percent")})})})
            .front();
    // 0.3 x 455 = 136.5 is cut to 136, and 200 - 136 leaves 64 damage. The third argument, 40, has
    // no part in the result.
    StandWall(455, 200, 40);
    Use(hero);
    EXPECT_EQ(wall->damage, 64);
    EXPECT_EQ(Active(hero)->description, "Repair 30% of the wall");
}

TEST_F(WallAbilitiesTest, RepairByTheOwnersRecoveryTimesTheMultiplier) {
    Hero* hero =
        LoadTeam({HeroBot(ColorEnum::Red, {Record("HealAbility", {Float("multiplier", 2)})})}).front();
    StandWall(455, 200);
    Use(hero);
    // The repair is 50, twice the owner's recovery of 25.
    EXPECT_EQ(wall->damage, 150);
}

TEST_F(WallAbilitiesTest, AHalfShieldForOneTurnHalvesAHitOfTenUntilTheTurnEnds) {
    Hero* hero =
        LoadTeam({HeroBot(ColorEnum::Red,
                          {Record("HeroShieldAbility", {Float("blockPercent", 0.5f), Int("turns", 1)})})})
            .front();
    StandWall(500);
    Use(hero);
    ASSERT_EQ(team->shields.size(), 1u);
    EXPECT_EQ(team->shields[0]->turnsLeft, 1);
    // The return value is the damage left after the shields: half of 10 while this one stands.
    EXPECT_EQ(team->DoEnemyDamage(nullptr, 10, ColorEnum::Green, true), 5);
    // The reset ends the turn, which uses up the shield's single turn and removes it.
    team->Reset();
    EXPECT_TRUE(team->shields.empty());
    EXPECT_EQ(team->DoEnemyDamage(nullptr, 10, ColorEnum::Green, true), 10);
}

TEST_F(WallAbilitiesTest, ATeamBonusShieldLastsTheLevelAndBringsNoBonusIcon) {
    Hero* leader =
        LoadTeam({HeroBot(ColorEnum::Red, {},
                          {Record("HeroShieldAbility", {Float("blockPercent", 0.25f), Int("turns", 2)},
                                  AbilityTrigger::BEFORE_FIRST_TURN)})})
            .front();
    team->teamBonusHero = leader;
    StandWall(500);
    EXPECT_FALSE(Passive(leader)->AddPassiveStatusIcon());
    Raise(AbilityTrigger::BEFORE_FIRST_TURN);
    ASSERT_EQ(team->shields.size(), 1u);
    // -1 stands for no turn limit. It replaces the 2 turns of the record because the shield comes
    // from a team bonus, and the description names no turns either.
    EXPECT_EQ(team->shields[0]->turnsLeft, -1);
    EXPECT_EQ(Passive(leader)->description, "Block 25% of damage from all enemies");
}

TEST_F(WallAbilitiesTest, BonusHealthOfTenPercentOf505Is50) {
    Hero* hero =
        LoadTeam({HeroBot(ColorEnum::Red, {Record("AddBonusHealthAbility", {Float("percent", 0.1f)})})})
            .front();
    StandWall(505);
    Use(hero);
    // 505 x 0.1 = 50.5, cut to 50.
    EXPECT_EQ(wall->bonusHealth, 50);
}

TEST_F(WallAbilitiesTest, FreezingTheWallAddsTurnsAndANegativeCountNeverGoesBelowZero) {
    Hero* hero = LoadTeam({HeroBot(ColorEnum::Red, {Record("FreezeWallAbility", {Int("turns", 2)}),
                                                    Record("FreezeWallAbility", {Int("turns", -5)})})})
                     .front();
    StandWall(500);
    wall->SetFrozenTurns(1);
    PendingActionPtr root = AnimationManager::GetNewRootAction();
    // With no charge needed the first ability can run at once inside the root action, and the four
    // seconds let it finish. It adds its 2 turns to the 1 already there.
    Active(hero)->SetChargeNeeded(0);
    root->AddAction([hero](PendingActionPtr step) { Active(hero)->TryExecuteActive(step); });
    Seconds(4);
    EXPECT_EQ(wall->frozenTurns(), 3);
    // By now the hero's active ability is the second record: 3 - 5 would be -2, so the count stops
    // at 0.
    Use(hero);
    EXPECT_EQ(wall->frozenTurns(), 0);
}

TEST_F(WallAbilitiesTest, ABonusOfAHalfForTwoTurnsRaisesTheLineBonusAtTheEndOfBothTurns) {
    Hero* hero = LoadTeam({HeroBot(ColorEnum::Red,
                                   {Record("AddBonusAbility", {Float("bonus", 0.5f), Int("turns", 2)})})})
                     .front();
    auto* ability = static_cast<AddBonusAbility*>(Active(hero));
    // Turn 5: the use only arms the ability.
    Use(hero);
    EXPECT_FLOAT_EQ(grid->baseLineBonus, 1);
    EXPECT_TRUE(ability->activeStatusEffect.Get());
    struct Turn {
        int number;
        float bonusAtItsEnd;
        bool iconAtItsPreparation;
    } turns[] = {{5, 1.5f, true}, {6, 1.5f, true}, {7, 1, false}};
    // Each turn is expected to start again from 1, so turns 5 and 6 both give 1 + 0.5 and do not
    // build up to 2. The icon is gone once turn 7 is prepared.
    for (const Turn& turn : turns) {
        // Turn 5 is the one in which the ability was used, so it is already under way and must not
        // be prepared again.
        if (turn.number > 5) {
            PrepareTurn();
            Frames(1);
            EXPECT_EQ(ability->activeStatusEffect.Get() != nullptr, turn.iconAtItsPreparation) << turn.number;
        }
        Raise(AbilityTrigger::BEFORE_BONUS);
        EXPECT_FLOAT_EQ(grid->baseLineBonus, turn.bonusAtItsEnd) << turn.number;
        grid->OnEndTurn();
    }
    EXPECT_EQ(ability->description, "50% team bonus for 2 turns");
}
