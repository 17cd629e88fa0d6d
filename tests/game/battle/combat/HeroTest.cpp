// One hero: its damage label, charge, colour override, multi-attack, reset and attacks.
#include <gtest/gtest.h>

#include "game/battle/combat/HeroManager.h"
#include "tests/game/battle/combat/HeroFixture.h"

namespace {

// Checks one hero at a time, mostly by setting its turn fields directly and then calling the
// method under test. Attacks and charges are built on a fresh root action and take effect only as
// time advances, so the tests step to moments just before and after an expected change. Reset is
// the counterpart that ends a turn: it clears the power and matches and counts down whatever lasts
// several turns. Enemies are placed by slot, which also decides where a multi-attack projectile
// leaves from.
class HeroTest : public HeroFixture {};

TEST_F(HeroTest, DamageLabelIsTheCeilingOfDamageTimesPower) {
    struct Case {
        int damageStat;
        float power;
        const char* label;
    };
    // Fractions round up, so 7 x 2.5 = 17.5 reads 18 and 5 x 0.1 = 0.5 still reads 1, while whole
    // results such as 8 x 0.25 = 2 stay as they are. Zero power gives an empty label, not "0".
    const Case cases[] = {
        {.damageStat = 5, .power = 0, .label = ""},      {.damageStat = 5, .power = 0.1f, .label = "1"},
        {.damageStat = 7, .power = 2.5f, .label = "18"}, {.damageStat = 8, .power = 1, .label = "8"},
        {.damageStat = 8, .power = 0.25f, .label = "2"},
    };
    for (const Case& c : cases) {
        Hero* hero = OneHero(ColorEnum::Red, c.damageStat);
        hero->turnMultiplier = c.power;
        // Writing the power alone does not rewrite the label, so the refresh has to follow it.
        hero->RefreshUI();
        EXPECT_EQ(hero->damageText->text(), c.label) << c.damageStat << " x " << c.power;
    }
}

TEST_F(HeroTest, AbilityChargeComesFromPowerOrTheBonusShareOrTheOverride) {
    struct Case {
        float power, powerBeforeBonus;
        bool bonusCharge;
        int chargeOverride;
        float levelFactor, heroFactor;
        int gained;
    };
    // The charge is 20 per unit of power times the level's and the hero's factors: 3.2 x 20 = 64,
    // 1.5 x 20 x 2 = 60 and 1 x 20 x 1.5 = 30. A bonus charge takes a quarter of that from the
    // power before the bonus, 64 / 4 = 16. An override other than 0 replaces the power altogether.
    const Case cases[] = {
        {.power = 3.2f,
         .powerBeforeBonus = 0,
         .bonusCharge = false,
         .chargeOverride = 0,
         .levelFactor = 1,
         .heroFactor = 1,
         .gained = 64},
        {.power = 0,
         .powerBeforeBonus = 3.2f,
         .bonusCharge = true,
         .chargeOverride = 0,
         .levelFactor = 1,
         .heroFactor = 1,
         .gained = 16},
        {.power = 3.2f,
         .powerBeforeBonus = 3.2f,
         .bonusCharge = false,
         .chargeOverride = 30,
         .levelFactor = 1,
         .heroFactor = 1,
         .gained = 30},
        {.power = 1.5f,
         .powerBeforeBonus = 0,
         .bonusCharge = false,
         .chargeOverride = 0,
         .levelFactor = 2,
         .heroFactor = 1,
         .gained = 60},
        // The hero's own factor with a leader that has no icon yet: no pop, and no fault.
        {.power = 1,
         .powerBeforeBonus = 0,
         .bonusCharge = false,
         .chargeOverride = 0,
         .levelFactor = 1,
         .heroFactor = 1.5f,
         .gained = 30},
    };
    levels->levelData = campaign[0];
    for (const Case& c : cases) {
        Hero* hero = OneHero(ColorEnum::Red);
        Ability* active = GiveActive(hero);
        team->teamBonusHero = hero;
        GivePassive(hero);
        // Written for every case, because the level data is shared and would otherwise keep the
        // previous case's factor.
        levels->levelData->abilityChargeMultiplier = c.levelFactor;
        hero->abilityChargeMultiplier = c.heroFactor;
        hero->turnMultiplier = c.power;
        hero->turnMultiplierBeforeBonus = c.powerBeforeBonus;
        hero->ApplyAbilityCharge(AnimationManager::GetNewRootAction(), c.bonusCharge, c.chargeOverride);
        Seconds(0.4);
        EXPECT_EQ(ChargeGained(active), 0) << "the charge waits for the fireworks";
        Seconds(0.3);
        EXPECT_EQ(ChargeGained(active), c.gained) << c.power << " " << c.chargeOverride;
    }
}

TEST_F(HeroTest, ColourOverrideForTwoTurnsEndsAtTheSecondReset) {
    Hero* hero = OneHero(ColorEnum::Red);
    engine::Image* badge = hero->gameCharacter->colorImage.Get();
    // Kept from before the override, as the reference for the badge getting its own picture back.
    const engine::SpritePtr own = badge->sprite();
    hero->SetColorOverride(ColorEnum::Green, 2);
    EXPECT_EQ(hero->color(), ColorEnum::Green);
    EXPECT_NE(badge->sprite(), own);
    EXPECT_EQ(hero->aoeColorLeft->sprite(), badge->sprite());
    // Each reset uses up one turn. The first leaves one, so the hero is still green; the second
    // ends the override and restores the main badge and the multi-attack badges together.
    hero->Reset();
    EXPECT_EQ(hero->color(), ColorEnum::Green);
    hero->Reset();
    EXPECT_EQ(hero->color(), ColorEnum::Red);
    EXPECT_EQ(hero->colorOverrideTurns, 0);
    EXPECT_EQ(badge->sprite(), own);
    EXPECT_EQ(hero->aoeColorRight->sprite(), own);
}

TEST_F(HeroTest, ResetClearsTheTurnAndCountsDown) {
    Hero* hero = OneHero(ColorEnum::Red);
    // GiveActive returns the base type, so the cast is needed to reach the counter of resets. It
    // is unchecked and holds only while the fixture creates a QuietAbility.
    auto active = std::static_pointer_cast<QuietAbility>(GiveActive(hero)->shared_from_this());
    hero->gameCharacter->SetStunnedTurns(2);
    hero->slime = MakeRect(hero->gameObject(), "Slime", {40, 40});
    hero->turnMultiplier = 2;
    hero->numMatches = 3;
    hero->pendingMatches = 1;
    hero->EnableAOEAttack(true);
    hero->RefreshUI();
    hero->Reset();
    // The slime object is removed by the end of the frame, so its handle is tested only after one
    // has passed.
    Frames(1);
    EXPECT_EQ(active->resets, 1);
    EXPECT_EQ(hero->gameCharacter->stunnedTurns(), 1);
    EXPECT_FALSE(hero->slime);
    EXPECT_EQ(hero->turnMultiplier, 0);
    EXPECT_EQ(hero->numMatches + hero->pendingMatches, 0);
    EXPECT_FALSE(hero->aoeBonus);
    EXPECT_EQ(hero->damageText->text(), "");
}

TEST_F(HeroTest, MultiAttackSlidesTheBadgesOutAndAPermanentOneStays) {
    Hero* hero = OneHero(ColorEnum::Red);
    hero->EnableAOEAttack(true);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(hero->aoeColorLeft->transform().localPosition().x, Hero::AOE_LEFT_X);
    EXPECT_FLOAT_EQ(hero->aoeColorRight->transform().localPosition().x, Hero::AOE_RIGHT_X);
    // While this flag is set, neither switching the attack off nor a reset may take the bonus
    // away.
    hero->permanentAOEBonus = true;
    hero->EnableAOEAttack(false);
    hero->Reset();
    EXPECT_TRUE(hero->aoeBonus);
    // Clearing the flag does not end the bonus by itself; the call after it does, and the badges
    // then slide back behind the hero's colour badge.
    hero->permanentAOEBonus = false;
    hero->EnableAOEAttack(false);
    Seconds(0.3);
    EXPECT_FALSE(hero->aoeBonus);
    EXPECT_EQ(hero->aoeColorLeft->transform().localPosition(),
              hero->gameCharacter->colorImage->transform().localPosition());
}

TEST_F(HeroTest, AnEnemyOfTheHerosColourIsHitTwiceTheFirstOnItsOwnTree) {
    Hero* hero = OneHero(ColorEnum::Red);
    Enemy* same = AddEnemy(ColorEnum::Red, 100);
    PendingActionPtr attack = AnimationManager::GetNewRootAction();
    EXPECT_TRUE(hero->AttackEnemies(attack, {same}, 10, true, hero->transform().position(), false));
    // 0.07 s and 0.5 s for the first, 0.25 s and 0.5 s for the one in the sequence.
    Seconds(0.65);
    // The first hit lands at 0.07 + 0.5 = 0.57 s and the second at 0.25 + 0.5 = 0.75 s. Looking at
    // 0.65 s and 0.8 s catches the health between the two and after both.
    EXPECT_EQ(HealthOf(same), 90);
    Seconds(0.15);
    EXPECT_EQ(HealthOf(same), 80);

    // An enemy of another colour takes a single hit of 10, even with time enough for a second.
    Enemy* other = AddEnemy(ColorEnum::Green, 100, 3);
    hero->AttackEnemies(AnimationManager::GetNewRootAction(), {other}, 10, true, hero->transform().position(),
                        false);
    Seconds(1);
    EXPECT_EQ(HealthOf(other), 90);
}

TEST_F(HeroTest, MultiAttackProjectilesLeaveFromTheBadgeOfEachSlot) {
    Hero* hero = OneHero(ColorEnum::Red);
    hero->EnableAOEAttack(true);
    // The badges must have slid out first. Before that they share the place of the colour badge,
    // and the three starting points could not be told apart.
    Seconds(0.3);
    std::vector<engine::Handle<Enemy>> enemies;
    // The leftmost, middle and rightmost slots, one for each of the three badges.
    for (int slot : {0, 2, 4}) enemies.emplace_back(AddEnemy(ColorEnum::Green, 100, slot));
    // The source position passed here is not where the projectiles start, since a multi-attack
    // uses the badges instead.
    hero->AttackEnemies(AnimationManager::GetNewRootAction(), enemies, 6, true, {0, 0, 0}, true);
    Frames(1);
    const std::vector<ColorSquare*> squares = FlyingSquares();
    ASSERT_EQ(squares.size(), 3u);
    // Before the 0.07 s start delay they wait where they leave from.
    EXPECT_EQ(squares[0]->transform().position(), hero->aoeColorLeft->transform().position());
    EXPECT_EQ(squares[1]->transform().position(), hero->gameCharacter->colorImage->transform().position());
    EXPECT_EQ(squares[2]->transform().position(), hero->aoeColorRight->transform().position());
    EXPECT_EQ(squares[0]->text->text(), "6");
    Seconds(1);
    for (const auto& enemy : enemies) EXPECT_EQ(HealthOf(enemy.Get()), 94);
}

// A kill passes on the splash share of the hit's damage, and a splash that kills does the same
// again. This needs a single-target attack with the source text hidden; ability attacks and
// multi-attacks stop at their own target.
TEST_F(HeroTest, AKillingSingleTargetHitSplashesOntoTheNextTarget) {
    struct Case {
        const char* what;
        bool hideSourceText, aoe;
        int second, third;
    };
    // With a share of 0.5, the hit of 30 kills and passes on 15, which kills the second enemy.
    // Half of 15 is 7.5, rounded down to 7, so the third is left with 93.
    const Case cases[] = {
        {.what = "hero attack: 30 kills, 15 kills, 7",
         .hideSourceText = true,
         .aoe = false,
         .second = 0,
         .third = 93},
        {.what = "ability attack", .hideSourceText = false, .aoe = false, .second = 15, .third = 100},
        {.what = "multi-attack", .hideSourceText = true, .aoe = true, .second = 15, .third = 100},
    };
    for (const Case& c : cases) {
        Hero* hero = OneHero(ColorEnum::Red);
        levels->enemies.clear();
        levels->liveEnemies.clear();
        team->splashKillingAttack = 0.5f;
        Enemy* first = AddEnemy(ColorEnum::Green, 30, 1);
        // Handles, because these enemies may be destroyed during the case; a destroyed one counts
        // as 0 health below.
        engine::Handle<Enemy> second = AddEnemy(ColorEnum::Green, 15, 2);
        engine::Handle<Enemy> third = AddEnemy(ColorEnum::Green, 100, 3);
        hero->AttackEnemies(AnimationManager::GetNewRootAction(), {first}, 30, c.hideSourceText,
                            hero->transform().position(), c.aoe);
        Seconds(4);
        EXPECT_EQ(second ? HealthOf(second.Get()) : 0, c.second) << c.what;
        EXPECT_EQ(third ? HealthOf(third.Get()) : 0, c.third) << c.what;
    }
}

TEST_F(HeroTest, AnAttackWithNoExistingEnemyDoesNothing) {
    Hero* hero = OneHero(ColorEnum::Red);
    // Set so that the test also shows that an attack without a target starts no splash.
    team->splashKillingAttack = 0.5f;
    EXPECT_FALSE(hero->AttackEnemies(AnimationManager::GetNewRootAction(), {engine::Handle<Enemy>()}, 10,
                                     true, {0, 0, 0}, false));
    EXPECT_FALSE(hero->AttackEnemies(AnimationManager::GetNewRootAction(), {}, 10, true, {0, 0, 0}, false));
    Seconds(1);
    EXPECT_TRUE(FlyingSquares().empty());
}

TEST_F(HeroTest, AProjectileReachingADestroyedEnemyDoesNothing) {
    Hero* hero = OneHero(ColorEnum::Red);
    Enemy* enemy = AddEnemy(ColorEnum::Green, 100);
    hero->AttackEnemies(AnimationManager::GetNewRootAction(), {enemy}, 10, true, hero->transform().position(),
                        false);
    // The projectile is still in flight at 0.2 s, as it would land at about 0.57 s. Only the flag
    // is set, so the object still exists and its health can be read afterwards.
    Seconds(0.2);
    enemy->destroyed = true;
    Seconds(1);
    EXPECT_EQ(HealthOf(enemy), 100);
}

TEST_F(HeroTest, TheCelebrationClipsTheHero) {
    Hero* hero = OneHero(ColorEnum::Red);
    hero->PrepForCelebrationAnimation();
    // Preparing twice must not add a second mask.
    hero->PrepForCelebrationAnimation();
    EXPECT_EQ(hero->gameObject()->GetComponents<engine::RectMask>().size(), 1u);
}

}  // namespace
