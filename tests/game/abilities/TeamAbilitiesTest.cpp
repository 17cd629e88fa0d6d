// The abilities that act on the team: charge given and drained, stuns and their release, extra turn time
// and the colour change.
#include <gtest/gtest.h>

#include "game/battle/board/GameEngine.h"
#include "tests/game/abilities/HeroAbilityFixture.h"

// A record without fields is enough for Charged, since these tests use the ability for its charge
// alone.
class TeamAbilitiesTest : public HeroAbilityFixture {
protected:
    // A hero whose first active ability, at normal speed, has a full charge of 180 points.
    std::string Charged() { return HeroBot(ColorEnum::Green, {Record("FreezeWallAbility", {})}); }
};

// chargeNeeded is what is still missing, so the highest number marks the least charged hero. Half
// of the full 180 is 90: the hero at 160 drops to 70, and the one at 40 is left alone.
TEST_F(TeamAbilitiesTest, ChargeForOneGoesToTheLeastChargedOtherHero) {
    std::vector<Hero*> heroes = LoadTeam(
        {HeroBot(ColorEnum::Red, {Record("ChargeAbilityAbility", {Float("percent", 0.5f), Int("count", 1)})}),
         Charged(), Charged()});
    Active(heroes[1])->SetChargeNeeded(40);
    Active(heroes[2])->SetChargeNeeded(160);
    Use(heroes[0]);
    EXPECT_EQ(Active(heroes[1])->chargeNeeded(), 40);
    EXPECT_EQ(Active(heroes[2])->chargeNeeded(), 70);
    EXPECT_EQ(Active(heroes[0])->description, "Charge 1 other nanobot's ability by 50%");
}

// A quarter of 180 is 45, so both heroes go from 180 to 135. The purple hero has no active ability
// and must be passed over without trouble.
TEST_F(TeamAbilitiesTest, ChargeWithNoLimitReachesEveryOtherHeroAndSaysAllOther) {
    std::vector<Hero*> heroes =
        LoadTeam({HeroBot(ColorEnum::Red, {Record("ChargeAbilityAbility", {Float("percent", 0.25f)})}),
                  Charged(), Charged(), HeroBot(ColorEnum::Purple)});
    for (int i : {1, 2}) Active(heroes[i])->SetChargeNeeded(180);
    Use(heroes[0]);
    for (int i : {1, 2}) EXPECT_EQ(Active(heroes[i])->chargeNeeded(), 135) << i;
    EXPECT_EQ(Active(heroes[0])->description, "Charge all other nanobots' abilities by 25%");
}

// The share is taken from what has been gathered, not from what is missing. With 40 remaining, 140
// is gathered and half of it, 70, is lost, giving 110. A ready ability goes from 0 to 90, and one
// with nothing gathered stays at 180.
TEST_F(TeamAbilitiesTest, DrainTakesAShareOfTheChargeGathered) {
    struct Case {
        int remaining;
        int after;
    } cases[] = {{40, 110}, {0, 90}, {180, 180}};
    for (const Case& c : cases) {
        for (Hero* hero : Heroes()) engine::Object::Destroy(hero->gameObject());
        team->heroes.clear();
        Frames(1);
        Hero* drained = LoadTeam({Charged()}).front();
        Active(drained)->SetChargeNeeded(c.remaining);
        Enemy* enemy = AddEnemyAt(2, 2);
        AbilityData& record =
            records.emplace_back(Record("DrainAbilityChargeAbility", {Float("drainPercent", 0.5f)},
                                        AbilityTrigger::AFTER_THIS_ENEMY_ATTACK));
        auto* user = enemy->gameObject()->AddComponent<AbilityUser>();
        record.CreateAbility(user, user->enemyAbilities);
        // The enemy itself is passed as the triggerer, because this trigger concerns the attack of
        // that one enemy.
        Raise(AbilityTrigger::AFTER_THIS_ENEMY_ATTACK, enemy->gameObject());
        EXPECT_EQ(Active(drained)->chargeNeeded(), c.after) << c.remaining;
        EXPECT_TRUE(user->enemyAbilities.front()->description.empty());
    }
}

// The count of 5 does not spread a stun used from the popup: the green hero stays free and can
// release the others afterwards.
TEST_F(TeamAbilitiesTest, StunFromThePopupStunsTheOwnerAloneAndFreedomReleasesEveryone) {
    std::vector<Hero*> heroes =
        LoadTeam({HeroBot(ColorEnum::Red, {Record("StunHeroAbility", {Int("turns", 2), Int("count", 5)})}),
                  HeroBot(ColorEnum::Green, {Record("UnstunHeroAbility", {})}), HeroBot(ColorEnum::Purple)});
    // A second stunned hero, with a different number of turns, shows that the release reaches more
    // than the one who stunned itself.
    heroes[2]->gameCharacter->SetStunnedTurns(1);
    Use(heroes[0]);
    EXPECT_EQ(heroes[0]->gameCharacter->stunnedTurns(), 2);
    EXPECT_EQ(heroes[1]->gameCharacter->stunnedTurns(), 0);
    EXPECT_EQ(Active(heroes[0])->description, "Become stunned for 2 turns");
    Use(heroes[1]);
    for (Hero* hero : heroes) EXPECT_EQ(hero->gameCharacter->stunnedTurns(), 0);
    EXPECT_EQ(Active(heroes[1])->description, "Free all stunned bots");
}

TEST_F(TeamAbilitiesTest, FiveExtraSecondsForTwoTurnsCountInTheTurnOfUseAndTheNextOne) {
    Hero* hero = LoadTeam({HeroBot(ColorEnum::Red,
                                   {Record("ExtraTimeAbility", {Int("seconds", 5), Int("turns", 2)})})})
                     .front();
    Use(hero);
    EXPECT_FLOAT_EQ(battle->bonusTime, 5);
    // The use covers the first of the two turns, so one prepared turn still brings 5 seconds and
    // the one after it brings none.
    for (float expected : {5.0f, 0.0f}) {
        // The bonus time goes when the turn stops.
        battle->bonusTime = 0;
        PrepareTurn();
        EXPECT_FLOAT_EQ(battle->bonusTime, expected);
    }
    EXPECT_EQ(Active(hero)->description, "5 extra seconds for 2 turns");
}

// The green, the dark blue and the overridden hero change, which makes three raises. The two
// heroes already shown in red raise nothing.
TEST_F(TeamAbilitiesTest, AColourChangeRecoloursThreeOfFiveHeroesAndRaisesItsTriggerThreeTimes) {
    std::vector<Hero*> heroes =
        LoadTeam({HeroBot(ColorEnum::Red, {Record("ChangeHeroColorAbility", {Int("turns", 2)})}),
                  HeroBot(ColorEnum::Red), HeroBot(ColorEnum::Red), HeroBot(ColorEnum::Green),
                  HeroBot(ColorEnum::Dkblue)});
    // A red hero shown in another colour is recoloured too.
    heroes[2]->SetColorOverride(ColorEnum::Purple, 3);
    // Listening starts after the override above, so that change cannot be counted among the three.
    ListenTo({AbilityTrigger::HERO_COLOR_CHANGE});
    Use(heroes[0]);
    for (Hero* hero : heroes) EXPECT_EQ(hero->color(), ColorEnum::Red);
    EXPECT_EQ(TakeRaised().size(), 3u);
    EXPECT_EQ(heroes[3]->colorOverrideTurns, 2);
    EXPECT_EQ(Active(heroes[0])->description, "Change all heroes to .cr. for 2 turns");
}
