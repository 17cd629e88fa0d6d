// The leader's team bonuses: more power by colour or species and for multi-attacks, multi-attacks by
// chance or for good, the line bonus for links and for the wall's health, repair, the heroes' shares of
// the wall, the survival shield, and their descriptions.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/abilities/AbilityUser.h"
#include "game/abilities/BonusAttackAbility.h"
#include "game/battle/board/Grid.h"
#include "game/battle/board/Line.h"
#include "game/battle/combat/Health.h"
#include "game/battle/combat/HeroManager.h"
#include "tests/game/abilities/HeroAbilityFixture.h"

// These tests fire one team bonus at a time and read what it leaves on the heroes, team, grid,
// wall or battle. Most go through Led, which puts the ability record on the first hero, adds the
// others and makes that first hero the team's leader. Raise then fires the record's trigger by
// hand, so no real turn has to be played. A test that needs a second team destroys the old heroes,
// clears the team's list and runs a frame before it loads again. The description is read from the
// leader's passive ability, which is why the leader has to stay first.
class TeamBonusAbilitiesTest : public HeroAbilityFixture {
protected:
    // A team led by a bot carrying this team bonus, then these heroes; the leader is the first hero.
    std::vector<Hero*> Led(const AbilityData& bonus, const std::vector<std::string>& others,
                           ColorEnum leaderColor = ColorEnum::Ltblue) {
        // The bonus goes in the third argument of HeroBot, the passive records; the second, for
        // active abilities, stays empty. Putting this id first is what makes heroes.front() the
        // leader.
        std::vector<std::string> ids = {HeroBot(leaderColor, {}, {bonus})};
        ids.insert(ids.end(), others.begin(), others.end());
        std::vector<Hero*> heroes = LoadTeam(ids);
        // The leader is named explicitly here, and a test that calls LoadTeam directly has to do
        // the same for its team bonus.
        team->teamBonusHero = heroes.front();
        return heroes;
    }
    // Writes the species into the shared character record under the new bot's id. The calls sit in
    // the argument list of Led, so every species is set before the team is loaded.
    std::string Species(ColorEnum color, CharacterSpecies species) {
        const std::string id = HeroBot(color);
        content->gameData.GetCharacterDataById(id)->species = species;
        return id;
    }
    // The words of the texts in flight a few frames into a raise.
    std::vector<std::string> WordsInFlight(AbilityTrigger trigger) {
        // Three frames let the texts appear, and their words are copied at once because the text
        // objects need not outlive their flight. The four seconds afterwards let the raise run
        // out, so a caller can check its results straight away.
        battle->TriggerAbilities(AnimationManager::GetNewRootAction(), trigger, nullptr);
        Frames(3);
        std::vector<std::string> words;
        for (engine::Text* text : FloatingTexts()) words.push_back(text->text());
        Seconds(4);
        return words;
    }
    // Holds only for teams whose leader was loaded first, as Led does.
    static Ability* Leader(const std::vector<Hero*>& heroes) { return Passive(heroes.front()); }
};

TEST_F(TeamBonusAbilitiesTest, BonusAttackReachesNamedColoursAndSpeciesWithPowerThatAreNotStunned) {
    // Colour and species are alternatives here: a red Retrobot qualifies by colour and a green
    // Sentinel by species, while the light-blue leader has neither.
    AbilityData bonus =
        Record("BonusAttackAbility",
               {Float("bonus", 0.25f), Colour("color", ColorEnum::Red), Text("family2", "Sentinel")},
               AbilityTrigger::BEFORE_ATTACK);
    std::vector<Hero*> heroes = Led(bonus, {
                                               Species(ColorEnum::Red, CharacterSpecies::RETROBOT),
                                               Species(ColorEnum::Green, CharacterSpecies::SENTINEL),
                                               Species(ColorEnum::Green, CharacterSpecies::SENTINEL),
                                               Species(ColorEnum::Red, CharacterSpecies::RETROBOT),
                                           });
    ASSERT_EQ(heroes.size(), 5u);
    const float power[] = {1, 3, 2, 0, 4};
    for (size_t i = 0; i < heroes.size(); ++i) heroes[i]->turnMultiplier = power[i];
    // The last hero is red and has power, so only the stun keeps it at 4 instead of 4 x 1.25 = 5.
    heroes[4]->gameCharacter->SetStunnedTurns(1);

    Raise(AbilityTrigger::BEFORE_ATTACK);
    // The light-blue Sentinel-less leader is not named; the red one and the powered Sentinel are.
    const float expected[] = {1, 3.75f, 2.5f, 0, 4};
    // The two heroes that qualify get 3 x 1.25 = 3.75 and 2 x 1.25 = 2.5.
    for (size_t i = 0; i < heroes.size(); ++i) EXPECT_FLOAT_EQ(heroes[i]->turnMultiplier, expected[i]) << i;
    // The text is built from the colour alone; the species given under family2 does not appear in
    // it.
    EXPECT_EQ(Leader(heroes)->description, "25% bonus .id. for all .cr.");

    // Without a colour or family no hero matches, even one without a species.
    AbilityData unnamed =
        Record("BonusAttackAbility", {Float("bonus", 0.25f)}, AbilityTrigger::BEFORE_ATTACK);
    // The old team leaves both the scene and the team's list, so the next raise reaches only the
    // heroes loaded below.
    for (Hero* hero : heroes) engine::Object::Destroy(hero->gameObject());
    team->heroes.clear();
    Frames(1);
    std::vector<Hero*> plain = Led(unnamed, {HeroBot(ColorEnum::Red)});
    // With a power of 2 a wrong match would show as 2.5.
    for (Hero* hero : plain) hero->turnMultiplier = 2;
    Raise(AbilityTrigger::BEFORE_ATTACK);
    for (Hero* hero : plain) EXPECT_FLOAT_EQ(hero->turnMultiplier, 2);
}

TEST_F(TeamBonusAbilitiesTest, AnArmedBonusAttackLastsItsTurnsOfAppliedBonusUnderItsIcon) {
    Hero* hero =
        LoadTeam({HeroBot(ColorEnum::Red, {Record("BonusAttackAbility",
                                                  {Float("bonus", 0.5f), Colour("color", ColorEnum::Red),
                                                   Int("turns", 2)})})})
            .front();
    // The checked cast also proves that the record's name builds this type, and the assertion
    // stops the test before a null pointer is used.
    auto* bonus = dynamic_cast<BonusAttackAbility*>(Active(hero));
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(bonus->description, "50% bonus .id. for all .cr. for 2 turns");
    Use(hero);
    // Using the ability only arms it: the icon is up, but the hero's power is still 0 until a
    // later raise finds some to multiply.
    ASSERT_NE(bonus->activeStatusEffect.Get(), nullptr);
    EXPECT_FLOAT_EQ(hero->turnMultiplier, 0);

    // No power: neither applied nor used up.
    Raise(AbilityTrigger::BEFORE_ATTACK);
    // The count goes down with a bonus that was applied, not with a raise, so a raise that meets
    // only powerless heroes leaves both turns.
    EXPECT_EQ(bonus->reactivateCount, 2);
    // Power is put back to 2 before each raise, so each gives 2 x 1.5 = 3 on its own. The second
    // one spends the last turn and takes the icon away.
    for (float expected : {3.0f, 3.0f}) {
        hero->turnMultiplier = 2;
        Raise(AbilityTrigger::BEFORE_ATTACK);
        EXPECT_FLOAT_EQ(hero->turnMultiplier, expected);
    }
    EXPECT_EQ(bonus->activeStatusEffect.Get(), nullptr);
    hero->turnMultiplier = 2;
    Raise(AbilityTrigger::BEFORE_ATTACK);
    EXPECT_FLOAT_EQ(hero->turnMultiplier, 2);
}

TEST_F(TeamBonusAbilitiesTest, BonusForMultiAttacksReachesOnlyTheMultiAttackers) {
    std::vector<Hero*> heroes =
        Led(Record("BonusAttackForAOEAbility", {Float("bonus", 0.5f)}, AbilityTrigger::BEFORE_ATTACK),
            {HeroBot(ColorEnum::Red)});
    for (Hero* hero : heroes) hero->turnMultiplier = 2;
    Raise(AbilityTrigger::BEFORE_ATTACK);
    for (Hero* hero : heroes) EXPECT_FLOAT_EQ(hero->turnMultiplier, 2);
    // Only this flag tells the two heroes apart in the second raise: the flagged one goes from 2
    // to 2 x 1.5 = 3 and the leader keeps 2.
    heroes[1]->aoeBonus = true;
    Raise(AbilityTrigger::BEFORE_ATTACK);
    EXPECT_FLOAT_EQ(heroes[0]->turnMultiplier, 2);
    EXPECT_FLOAT_EQ(heroes[1]->turnMultiplier, 3);
    EXPECT_EQ(Leader(heroes)->description, "50% bonus for multi-attacks");
}

TEST_F(TeamBonusAbilitiesTest, AutoMultiAttackByChancePassesADrawUpToItsChance) {
    // The first value after this seed is read in advance, so a chance can be set exactly at the
    // draw and another just below it. The equal one must pass, which makes the limit inclusive.
    engine::Random::Seed(29);
    const float draw = engine::Random::Value();
    struct Case {
        float chance;
        bool multiAttacks;
    } cases[] = {{draw, true}, {draw * 0.999f, false}};
    for (const Case& c : cases) {
        for (Hero* hero : Heroes()) engine::Object::Destroy(hero->gameObject());
        team->heroes.clear();
        Frames(1);
        std::vector<Hero*> heroes =
            Led(Record("AutoAOEAbility", {Float("chance", c.chance)}, AbilityTrigger::BEFORE_ATTACK),
                {HeroBot(ColorEnum::Red)});
        // Seeding again just before the raise makes the ability's first draw the value read above,
        // whatever was drawn while the team was loaded.
        engine::Random::Seed(29);
        Raise(AbilityTrigger::BEFORE_ATTACK);
        // The outcome is expected on both heroes alike, leader included. It is never the permanent
        // kind, which belongs to the variant by colour.
        for (Hero* hero : heroes) {
            EXPECT_EQ(hero->aoeBonus, c.multiAttacks) << c.chance;
            EXPECT_FALSE(hero->permanentAOEBonus);
        }
    }
}

TEST_F(TeamBonusAbilitiesTest, AutoMultiAttackByColourFollowsTheTeamsColourChange) {
    std::vector<Hero*> heroes =
        Led(Record("AutoAOEAbility", {Colour("color", ColorEnum::Green)}, AbilityTrigger::BEFORE_FIRST_TURN),
            {HeroBot(ColorEnum::Green), HeroBot(ColorEnum::Red)});
    Raise(AbilityTrigger::BEFORE_FIRST_TURN);
    // The green hero gets both flags, while the red one and the light-blue leader get none.
    EXPECT_TRUE(heroes[1]->aoeBonus && heroes[1]->permanentAOEBonus);
    EXPECT_FALSE(heroes[2]->aoeBonus || heroes[0]->aoeBonus);
    // The ability asks for a second trigger besides the one in its record, so that the flags are
    // worked out again when colours change in mid-level.
    EXPECT_EQ(Leader(heroes)->extraTrigger, AbilityTrigger::HERO_COLOR_CHANGE);

    // The override makes the green hero count as red. The raise must then take both flags away,
    // not merely refrain from setting them.
    heroes[1]->SetColorOverride(ColorEnum::Red, 2);
    Raise(AbilityTrigger::HERO_COLOR_CHANGE);
    EXPECT_FALSE(heroes[1]->aoeBonus || heroes[1]->permanentAOEBonus);
    EXPECT_EQ(Leader(heroes)->description, ".cg. bots always multi-attack");
}

TEST_F(TeamBonusAbilitiesTest, SplashAndEasierMultiAttackSetTheTeamsFigures) {
    std::vector<Hero*> heroes =
        Led(Record("SplashKillingAttackAbility", {Float("bonus", 0.5f)}, AbilityTrigger::BEFORE_TURN), {});
    // Three firings must still give 1 + 0.5 = 1.5: the figure is set anew each time and does not
    // build up to 2.5.
    for (int turn = 0; turn < 3; ++turn) Raise(AbilityTrigger::BEFORE_TURN);
    EXPECT_FLOAT_EQ(team->splashKillingAttack, 1.5f);
    EXPECT_EQ(Leader(heroes)->description, "Killing attacks splash 50% damage onto next enemy");

    for (Hero* hero : heroes) engine::Object::Destroy(hero->gameObject());
    team->heroes.clear();
    Frames(1);
    heroes = Led(Record("EasierAOEAbility", {Int("requirement", 3)}, AbilityTrigger::BEFORE_FIRST_TURN), {});
    Raise(AbilityTrigger::BEFORE_FIRST_TURN);
    EXPECT_EQ(team->aoeLinksNeeded, 3);
    EXPECT_EQ(Leader(heroes)->description, "Only need 3 links to trigger multi-attack");
}

TEST_F(TeamBonusAbilitiesTest, AttackBackHitsTheAttackerForAShareOfItsDamageAtLeastOne) {
    // A tenth of 4 is 0.4, which is lifted to the minimum of 1; half of 9 is 4.5, which is cut to
    // 4.
    struct Case {
        float percent;
        int damage, dealt;
    } cases[] = {{0.1f, 4, 1}, {0.5f, 9, 4}};
    for (const Case& c : cases) {
        for (Hero* hero : Heroes()) engine::Object::Destroy(hero->gameObject());
        team->heroes.clear();
        Frames(1);
        Led(Record("AttackBackAbility", {Float("percent", c.percent)},
                   AbilityTrigger::AFTER_THIS_ENEMY_ATTACK),
            {});
        Enemy* attacker = AddEnemyAt(2, 2);
        enemyRecords.back().eTemplateData = enemyStats;
        // Tops up the enemy's own damage to the figure the case needs, whatever its stats give;
        // the assertion below confirms the sum.
        attacker->extraDamage = c.damage - attacker->damage();
        ASSERT_EQ(attacker->damage(), c.damage);
        const int before = HealthOf(attacker);
        // The attacker is passed as the triggerer, which is how the ability learns whom to hit.
        Raise(AbilityTrigger::AFTER_THIS_ENEMY_ATTACK, attacker->gameObject());
        EXPECT_EQ(before - HealthOf(attacker), c.dealt) << c.percent;
        // Without an enemy triggerer it does nothing.
        Raise(AbilityTrigger::AFTER_THIS_ENEMY_ATTACK);
        // Health is still compared with the value from before the first hit, so any damage from
        // the second raise would make the difference too large.
        EXPECT_EQ(before - HealthOf(attacker), c.dealt) << c.percent;
    }
}

TEST_F(TeamBonusAbilitiesTest, LinkBonusCountsQualifyingLinksOfTheTurn) {
    Build();
    // The links below copy the states of these squares, so the board must be painted before they
    // are made.
    Paint({"pprrgg", "pprrgg", "ggddrr", "ggddrr", "llllrg", "rgrgrg"});
    std::vector<Hero*> heroes = Led(
        Record("LinkBasedBonusAbility", {Float("bonus", 0.1f), Int("forEach", 1), Text("linkType", "square")},
               AbilityTrigger::BEFORE_BONUS),
        {});
    // Three square links among five.
    grid->lines = {Link({{0, 5}, {1, 5}, {1, 4}, {0, 4}}), Link({{2, 5}, {3, 5}, {3, 4}, {2, 4}}),
                   Link({{0, 1}, {1, 1}, {2, 1}, {3, 1}}), Link({{2, 3}, {3, 3}, {3, 2}, {2, 2}}),
                   Link({{0, 0}, {1, 0}, {2, 0}, {3, 0}})};
    // Three squares at 10% each make 30%, shown as a single text. The two straight four-square
    // links do not count towards it.
    EXPECT_EQ(WordsInFlight(AbilityTrigger::BEFORE_BONUS), std::vector<std::string>{"30%"});
    // The share is added to the starting figure: 1 + 3 x 0.1 = 1.3.
    EXPECT_FLOAT_EQ(grid->baseLineBonus, 1.3f);
    EXPECT_EQ(Leader(heroes)->description, "+10% team bonus for each Square 4-of-a-Kind");

    // Once two red or green four-of-a-kinds are drawn; blue ones never count.
    struct Case {
        // Both cases begin with the green square at the top right. The first adds the red one
        // below it and reaches the count of 2; the second adds a dark-blue one and stays at 1.
        std::vector<LinePtr> lines;
        bool fires;
    } cases[] = {
        {{Link({{4, 5}, {5, 5}, {5, 4}, {4, 4}}), Link({{4, 3}, {5, 3}, {5, 2}, {4, 2}})}, true},
        {{Link({{4, 5}, {5, 5}, {5, 4}, {4, 4}}), Link({{2, 3}, {3, 3}, {3, 2}, {2, 2}})}, false},
    };
    // With a count in place of forEach the bonus is a flat 10% once the count is met. Square links
    // satisfy "4link" as well, and either of the two colours will do.
    AbilityData counted = Record("LinkBasedBonusAbility",
                                 {Float("bonus", 0.1f), Int("count", 2), Text("linkType", "4link"),
                                  Colour("color", ColorEnum::Green), Colour("color2", ColorEnum::Red)},
                                 AbilityTrigger::BEFORE_BONUS);
    for (Hero* hero : heroes) engine::Object::Destroy(hero->gameObject());
    team->heroes.clear();
    Frames(1);
    heroes = Led(counted, {});
    for (const Case& c : cases) {
        // The cases share one grid and the bonus adds to what is there, so the figure goes back to
        // 1 first.
        grid->baseLineBonus = 1;
        grid->lines = c.lines;
        Raise(AbilityTrigger::BEFORE_BONUS);
        EXPECT_FLOAT_EQ(grid->baseLineBonus, c.fires ? 1.1f : 1.0f);
    }
    EXPECT_EQ(Leader(heroes)->description, "+10% team bonus when making 2 .cg. or .cr. 4-of-a-Kinds");
}

TEST_F(TeamBonusAbilitiesTest, WallBonusFiresWithinItsBand) {
    // Going by the results, lowThreshold is the upper end of the band and highThreshold the lower
    // end, and both ends belong to it.
    std::vector<Hero*> heroes =
        Led(Record("WallBasedBonusAbility",
                   {Float("bonus", 0.2f), Float("lowThreshold", 0.5f), Float("highThreshold", 0.2f)},
                   AbilityTrigger::BEFORE_BONUS),
            {});
    struct Case {
        int health;
        bool fires;
    } cases[] = {{51, false}, {50, true}, {20, true}, {19, false}};
    for (const Case& c : cases) {
        // The second argument is the damage, so 51 health means 49 damage on a wall of 100.
        StandWall(100, 100 - c.health);
        grid->baseLineBonus = 1;
        Raise(AbilityTrigger::BEFORE_BONUS);
        EXPECT_FLOAT_EQ(grid->baseLineBonus, c.fires ? 1.2f : 1.0f) << c.health;
    }
    EXPECT_EQ(Leader(heroes)->description, "20% bonus team .id. when wall is less than 50%");
}

TEST_F(TeamBonusAbilitiesTest, BonusHealAddsEachMatchingHerosShareOfThePendingRepair) {
    std::vector<Hero*> heroes =
        Led(Record("BonusHealAbility", {Float("bonus", 0.5f), Colour("color", ColorEnum::Red)},
                   AbilityTrigger::BEFORE_BONUS),
            {HeroBot(ColorEnum::Red, {}, {}, 40, 3)});
    StandWall(100, 50);
    wall->recovery = 10;
    wall->heal = 8;
    // The red hero repairs 3 of the team's 10, which is 2.4 of the pending 8. Half of that is 1.2,
    // and the amount added is rounded up to 2.
    EXPECT_EQ(WordsInFlight(AbilityTrigger::BEFORE_BONUS), std::vector<std::string>{"+2"});
    EXPECT_FLOAT_EQ(wall->heal, 10);
    EXPECT_EQ(Leader(heroes)->description, "50% bonus repair for all .cr.");

    // A team whose repair values sum to 0 has no share to add.
    wall->recovery = 0;
    // The pending repair must stay at the 10 left by the first raise.
    Raise(AbilityTrigger::BEFORE_BONUS);
    EXPECT_FLOAT_EQ(wall->heal, 10);
}

TEST_F(TeamBonusAbilitiesTest, BonusHealthRaisesTheMatchingSharesOfTheWall) {
    std::vector<Hero*> heroes =
        Led(Record("BonusHealthAbility", {Float("bonus", 0.25f), Text("family", "Sentinel")},
                   AbilityTrigger::BEFORE_BUILD_WALL),
            {Species(ColorEnum::Red, CharacterSpecies::SENTINEL)});
    // Both shares are set by hand to the same number, so only the species can make them differ: 7
    // x 1.25 = 8.75 is cut to 8 for the Sentinel.
    heroes[0]->wallHealthContribution = 7;
    heroes[1]->wallHealthContribution = 7;
    Raise(AbilityTrigger::BEFORE_BUILD_WALL);
    EXPECT_EQ(heroes[0]->wallHealthContribution, 7);
    EXPECT_EQ(heroes[1]->wallHealthContribution, 8);
    // The label may be absent; where there is one, it must show the new share.
    if (engine::Text* label = heroes[1]->wallHealthContributionText.Get()) {
        EXPECT_EQ(label->text(), "8");
    }
    EXPECT_EQ(Leader(heroes)->description, "25% bonus wall .ih. for all Sentinel");
}

TEST_F(TeamBonusAbilitiesTest, AutoHealRepairsADamagedWallByAMultipleOfTheLeadersRepair) {
    // The team is loaded directly instead of through Led because the leader needs a repair value
    // of its own: 1.5 x 5 = 7.5, cut to 7.
    std::vector<Hero*> heroes = LoadTeam({HeroBot(
        ColorEnum::Red, {},
        {Record("AutoHealAbility", {Float("multiplier", 1.5f)}, AbilityTrigger::BEFORE_TURN)}, 40, 5)});
    team->teamBonusHero = heroes.front();
    EXPECT_EQ(Leader(heroes)->description, "1.5x repair (7) of the wall each turn");
    StandWall(100);
    Raise(AbilityTrigger::BEFORE_TURN);
    // An undamaged wall stays at 0 damage and is not repaired below it.
    EXPECT_EQ(wall->damage, 0);
    StandWall(100, 20);
    Raise(AbilityTrigger::BEFORE_TURN);
    // 20 damage less the repair of 7.
    EXPECT_EQ(wall->damage, 13);
}

TEST_F(TeamBonusAbilitiesTest, EachSurvivalFiringAddsAShieldThatLeavesTheWallAtOne) {
    std::vector<Hero*> heroes =
        Led(Record("SurviveAbility", {Float("threshold", 0.5f)}, AbilityTrigger::BEFORE_FIRST_TURN), {});
    EXPECT_FALSE(Leader(heroes)->AddPassiveStatusIcon());
    Raise(AbilityTrigger::BEFORE_FIRST_TURN);
    Raise(AbilityTrigger::BEFORE_FIRST_TURN);
    // The second firing adds its own shield instead of renewing the first.
    ASSERT_EQ(team->shields.size(), 2u);
    for (const HeroShieldDataPtr& shield : team->shields) {
        EXPECT_TRUE(shield->survivalShield);
        EXPECT_FLOAT_EQ(shield->wallThreshold, 0.5f);
    }
    // 80 of 100 health is above the threshold of a half, so the shield may act; the hit of 500
    // would otherwise destroy the wall.
    StandWall(100, 20);
    team->DoEnemyDamage(AnimationManager::GetNewRootAction(), 500, ColorEnum::Red, false);
    Seconds(3);
    EXPECT_EQ(wall->currentHealthPlusBonusHealth(), 1);
    EXPECT_EQ(Leader(heroes)->description, "Survive any single attack if you have at least 50% of your wall");
}

TEST_F(TeamBonusAbilitiesTest, ChargeRateAndDropRateGrowWithEachFiring) {
    std::vector<Hero*> heroes =
        Led(Record("BonusAbilityChargeRateAbility", {Float("bonus", 0.5f), Colour("color", ColorEnum::Red)},
                   AbilityTrigger::BEFORE_TURN),
            {HeroBot(ColorEnum::Red)});
    Raise(AbilityTrigger::BEFORE_TURN);
    Raise(AbilityTrigger::BEFORE_TURN);
    // The bonus adds up over firings, 1 + 0.5 + 0.5 = 2, where multiplying would give 2.25. The
    // leader is not red and keeps 1.
    EXPECT_FLOAT_EQ(heroes[1]->abilityChargeMultiplier, 2);
    EXPECT_FLOAT_EQ(heroes[0]->abilityChargeMultiplier, 1);
    EXPECT_EQ(Leader(heroes)->description, ".cr. bots' abilities charge 50% faster");

    for (Hero* hero : heroes) engine::Object::Destroy(hero->gameObject());
    team->heroes.clear();
    Frames(1);
    // Starts the rate from a known 1, so that one firing gives 1 + 0.25.
    battle->dropRateMultiplier = 1;
    heroes =
        Led(Record("BonusDropRateAbility", {Float("bonus", 0.25f)}, AbilityTrigger::BEFORE_FIRST_TURN), {});
    Raise(AbilityTrigger::BEFORE_FIRST_TURN);
    EXPECT_FLOAT_EQ(battle->dropRateMultiplier, 1.25f);
    EXPECT_EQ(Leader(heroes)->description, "25% bonus chance of getting rare and epic nanobots");
}
