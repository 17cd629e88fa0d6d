// The hero abilities against enemies: who they choose, what they change, and the wave check after an
// attack from the popup.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Random.h"
#include "game/abilities/AbilityTargets.h"
#include "game/abilities/NextAttackAOEAbility.h"
#include "game/battle/combat/Health.h"
#include "tests/game/abilities/HeroAbilityFixture.h"

// Builds heroes from ability records, stands enemies at chosen countdowns, uses the abilities and
// reads the result from the enemies, the heroes and the level. An active ability runs when its
// hero is used, while a team bonus runs when its trigger is raised. Enemies and heroes live in
// shared lists on the level and the team, so a test that loops over cases must empty those lists
// before it builds the next board. Effects arrive with animations, so time has to run before they
// are checked.
class EnemyAbilitiesTest : public HeroAbilityFixture {};

TEST_F(EnemyAbilitiesTest, TheChosenTargetComesFirstThenTheEnemiesClosestToAttacking) {
    struct Case {
        const char* name;
        bool targetFrozen;
        bool passOverFrozen;
        // Zero means no limit, and a number above the count of enemies gives them all.
        int targets;
        // Indices of the enemies at countdowns 3, 1 and (the selected target) 2.
        std::vector<int> chosen;
    } cases[] = {
        {"freeze passes over a frozen target", true, true, 1, {1}},
        {"poison takes the target even when frozen", true, false, 1, {2}},
        {"no limit: the target, then by countdown", false, false, 0, {2, 1, 0}},
        {"a limit above the enemies: all of them", false, true, 5, {2, 1, 0}},
    };
    for (const Case& c : cases) {
        // Enemies left from the case before would still be candidates, and the indices below would
        // no longer fit.
        levels->enemies.clear();
        levels->liveEnemies.clear();
        // Countdown alone would give the order 1, 2, 0. With enemy 2 selected it moves to the
        // front, giving 2, 1, 0, and when it is frozen and passed over, a limit of one gives enemy
        // 1.
        std::vector<Enemy*> enemies = {AddEnemyAt(3, 0), AddEnemyAt(1, 1), AddEnemyAt(2, 2)};
        levels->SetCurrentTarget(enemies[2], false);
        enemies[2]->frozen = c.targetFrozen;
        std::vector<int> chosen;
        // Pointers become indices so that they can be compared with the table. An enemy from
        // outside this board would come out as 3 and fail the comparison.
        for (Enemy* enemy : AbilityTargets::CurrentTargetThenByCountdown(c.targets, c.passOverFrozen))
            chosen.push_back(
                static_cast<int>(std::find(enemies.begin(), enemies.end(), enemy) - enemies.begin()));
        EXPECT_EQ(chosen, c.chosen) << c.name;
    }
}

TEST_F(EnemyAbilitiesTest, DelayPushesBothCountdownsBackAfterBothMarkersLand) {
    LoadTeam({HeroBot(ColorEnum::Red, {Record("DelayAbility", {Int("turns", 1), Int("targets", 2)})})});
    Enemy* near = AddEnemyAt(2, 1);
    Enemy* far = AddEnemyAt(4, 3);
    Hero* hero = Heroes().front();
    PendingActionPtr root = AnimationManager::GetNewRootAction();
    // With no charge needed, the ability can run without the hero being charged first.
    Active(hero)->SetChargeNeeded(0);
    // The step is queued and the test keeps control of the clock, so it can look while the markers
    // are still flying.
    root->AddAction([hero](PendingActionPtr step) { Active(hero)->TryExecuteActive(step); });
    // The hero rises, then both markers leave together.
    Seconds(1.1);
    int markers = 0;
    for (int i = 0; i < flying->flyingIconsParent->childCount(); ++i)
        if (flying->flyingIconsParent->GetChild(i)->GetComponent<engine::Image>()) ++markers;
    EXPECT_EQ(markers, 2);
    // The countdown is unchanged in flight, because the delay counts when the markers land.
    // Afterwards 2 becomes 3 and 4 becomes 5.
    EXPECT_EQ(near->turnsLeft(), 2);
    Seconds(4);
    EXPECT_EQ(near->turnsLeft(), 3);
    EXPECT_EQ(far->turnsLeft(), 5);
    EXPECT_EQ(Active(hero)->description, "Delay 2 enemies by 1 turn");
}

TEST_F(EnemyAbilitiesTest, DelayAsATeamBonusPushesBackTheEnemyThatTriggeredIt) {
    LoadTeam({HeroBot(ColorEnum::Red, {},
                      {Record("DelayAbility", {Int("turns", 1)}, AbilityTrigger::AFTER_THIS_ENEMY_SPAWN)})});
    // The record sits in the bot's second list, the one for team bonuses, so the hero must be made
    // the team's bonus hero for it to apply.
    team->teamBonusHero = Heroes().front();
    Enemy* spawned = AddEnemyAt(3, 1);
    Enemy* other = AddEnemyAt(3, 3);
    // Both enemies stand at countdown 3, so the one that moves to 4 must have been picked as the
    // triggerer and not by its countdown.
    Raise(AbilityTrigger::AFTER_THIS_ENEMY_SPAWN, spawned->gameObject());
    EXPECT_EQ(spawned->turnsLeft(), 4);
    EXPECT_EQ(other->turnsLeft(), 3);
}

TEST_F(EnemyAbilitiesTest, AnAttackThatKillsTheLastEnemyLoadsTheNextWaveAndItsBeforeTurnAbilities) {
    LoadTeam({HeroBot(ColorEnum::Red, {Record("AttackAbility", {Float("multiplier", 1)})})});
    Hero* hero = Heroes().front();
    StartLevel(campaign[6]);
    std::vector<Enemy*> wave = LoadWave(1);
    ASSERT_FALSE(wave.empty());
    for (Enemy* enemy : wave) {
        Health* health = enemy->GetComponent<Health>();
        // One point of health is left to each enemy, so that a single use of the attack clears the
        // wave whatever the bots' full health is.
        health->damage = health->maxHealth - 1;
    }
    // The enemies may be deleted while time runs. A handle then reads as null, where a raw pointer
    // would dangle.
    std::vector<engine::Handle<Enemy>> handles(wave.begin(), wave.end());
    // Listening begins after the wave is loaded and just before the attack, so the single
    // BEFORE_TURN counted below belongs to the wave that follows.
    ListenTo({AbilityTrigger::BEFORE_TURN});
    Use(hero);
    Seconds(4);
    for (const engine::Handle<Enemy>& enemy : handles) EXPECT_TRUE(!enemy.Get() || enemy->destroyed);
    EXPECT_EQ(levels->currentWave, 2);
    EXPECT_FALSE(levels->liveEnemies.empty());
    const std::vector<std::string> raises = TakeRaised();
    EXPECT_EQ(std::count(raises.begin(), raises.end(), "BEFORE_TURN -"), 1);
}

TEST_F(EnemyAbilitiesTest, MultiAttackGoesToDifferentRandomHeroesButNotToAStunnedOne) {
    struct Case {
        const char* name;
        int teamSize;
        // Index of the hero to stun, or -1 for none.
        int stunned;
        int expected;
    } cases[] = {
        {"two of five", 5, -1, 2},
        {"two of two, one stunned", 2, 1, 1},
    };
    for (const Case& c : cases) {
        // The old team is destroyed and its list emptied, then one frame passes so that the
        // destruction is done before new heroes load.
        for (Hero* hero : Heroes()) engine::Object::Destroy(hero->gameObject());
        team->heroes.clear();
        Frames(1);
        std::vector<std::string> ids;
        ids.push_back(
            HeroBot(ColorEnum::Red, {Record("NextAttackAOEAbility", {Int("turns", 1), Int("count", 2)})}));
        for (int i = 1; i < c.teamSize; ++i) ids.push_back(HeroBot(ColorEnum::Green));
        std::vector<Hero*> heroes = LoadTeam(ids);
        if (c.stunned >= 0) heroes[c.stunned]->gameCharacter->SetStunnedTurns(2);
        // A fixed seed makes the random choice the same on each run. The check counts heroes and
        // does not depend on which ones are drawn.
        engine::Random::Seed(7);
        Use(heroes[0]);
        // Heroes are counted by their flag, so drawing one hero twice would show as 1 and fail the
        // first case. In the second case a count of 2 still gives 1, since the stunned hero is
        // left out.
        EXPECT_EQ(std::count_if(heroes.begin(), heroes.end(), [](Hero* h) { return h->aoeBonus; }),
                  c.expected)
            << c.name;
    }
}

TEST_F(EnemyAbilitiesTest, MultiAttackFromThePopupLastsItsTurnsWithItsIconUntilTheTurnAfter) {
    std::vector<Hero*> heroes =
        LoadTeam({HeroBot(ColorEnum::Red, {Record("NextAttackAOEAbility", {Int("turns", 3)})}),
                  HeroBot(ColorEnum::Green)});
    // The unchecked cast holds because the first hero's active record names this very class.
    auto* ability = static_cast<NextAttackAOEAbility*>(Active(heroes[0]));
    Use(heroes[0]);
    EXPECT_TRUE(heroes[1]->aoeBonus);
    ASSERT_TRUE(ability->activeStatusEffect.Get());
    // The use itself covers turn 1 of the 3, so the bonus must survive two more turn starts and
    // end on the third.
    for (int turn = 2; turn <= 3; ++turn) {
        PrepareTurn();
        EXPECT_TRUE(heroes[0]->aoeBonus && heroes[1]->aoeBonus) << "turn " << turn;
        EXPECT_TRUE(ability->activeStatusEffect.Get()) << "turn " << turn;
    }
    PrepareTurn();
    EXPECT_FALSE(heroes[0]->aoeBonus || heroes[1]->aoeBonus);
    // The flags are cleared at once, but the icon's handle is checked after a frame, when its
    // object is gone.
    Frames(1);
    EXPECT_FALSE(ability->activeStatusEffect.Get());
    EXPECT_EQ(ability->description, "All bots multi-attack for 3 turns");
}

TEST_F(EnemyAbilitiesTest, StatusAbilitiesLandOnTheEnemiesTheyChoose) {
    // The first two cases share a board with a frozen target: freezing moves on to the enemy at
    // countdown 1, while poison stays on the target. The third has no target, so reprogramming
    // also falls to countdown 1.
    struct Case {
        AbilityData record;
        // Whether the selected target (countdown 2) is frozen already; whether a target is selected.
        bool targetFrozen, selected;
        // What each enemy (countdowns 3, 1, 2) shows afterwards: frozen, poison per turn, reprogrammed.
        std::vector<bool> frozen;
        std::vector<int> poison, reprogrammed;
    } cases[] = {
        {Record("FreezeEnemyAbility", {Int("targets", 1)}),
         true,
         true,
         {false, true, true},
         {0, 0, 0},
         {0, 0, 0}},
        {Record("PoisonEnemyAbility", {Int("targets", 1), Float("multiplier", 0.5f)}),
         true,
         true,
         {false, false, true},
         {0, 0, 20},
         {0, 0, 0}},
        {Record("ReprogramEnemyAbility", {Int("turns", 2)}),
         false,
         false,
         {false, false, false},
         {0, 0, 0},
         {0, 2, 0}},
    };
    for (const Case& c : cases) {
        for (Hero* hero : Heroes()) engine::Object::Destroy(hero->gameObject());
        team->heroes.clear();
        levels->enemies.clear();
        levels->liveEnemies.clear();
        Frames(1);
        Hero* hero = LoadTeam({HeroBot(ColorEnum::Red, {c.record})}).front();
        std::vector<Enemy*> enemies = {AddEnemyAt(3, 0), AddEnemyAt(1, 1), AddEnemyAt(2, 2)};
        // A null target clears the selection, which leaves the countdown alone to decide.
        levels->SetCurrentTarget(c.selected ? enemies[2] : nullptr, false);
        enemies[2]->frozen = c.targetFrozen;
        Use(hero);
        // All three statuses are compared on all three enemies, so an effect that reaches a wrong
        // enemy or sets a second status also fails.
        for (size_t i = 0; i < enemies.size(); ++i) {
            EXPECT_EQ(enemies[i]->frozen, c.frozen[i]) << c.record.className << " " << i;
            EXPECT_EQ(enemies[i]->poisonedDamage, c.poison[i]) << c.record.className << " " << i;
            EXPECT_EQ(enemies[i]->reprogrammedTurns, c.reprogrammed[i]) << c.record.className << " " << i;
        }
    }
}
