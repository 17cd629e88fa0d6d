// The ability base: the charge and its bar, the triggered path with its owner filter, gate, match and
// enemy pauses, reactivation, the order in which a raised trigger reaches abilities, and hero targets.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/game/abilities/AbilityFixture.h"

// Raises triggers in the battle scene and compares the log shared by the probes, so that one list
// shows both what ran and in which order. Give() puts probes into a holder's list, then Raise()
// starts a root action and runs three seconds, long enough for the enemy pauses. Together the
// expected logs fix the order of the checks: the owner filter comes before the gate, and the gate
// before the trigger match. A lone "gate" entry therefore means that an ability was asked but did
// not run.
class AbilityTest : public AbilityFixture {
protected:
    // Counts whole entries only, so the text must be the probe's name, a space and the full event.
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(log.begin(), log.end(), entry));
    }
    // Reads the engine's captured log, not the probes' log. Each comparison adds 0 or 1.
    static int DebugLines(const std::string& text) {
        int found = 0;
        for (const engine::LogLine& line : engine::Log::Captured()) found += line.text == text;
        return found;
    }
};

TEST_F(AbilityTest, OnlyTheFirstActiveAbilityIsChargedAndChargeStopsAtZero) {
    AbilityUser* hero = AddHero();
    AbilityData& record = Record("first");
    record.chargeNeededEnum = AbilityChargeEnum::C_10;
    auto first = Give(hero, hero->activeAbilities, record);
    auto second = Give(hero, hero->activeAbilities, Record("second"));
    hero->abilityBar->ability = first;
    engine::Slider* slider = hero->abilityBar->slider.Get();

    struct Step {
        int charge;
        int remaining;
    };
    // The steps build on each other, and the slider shows the charge gathered, not the charge
    // missing. From 180, a charge of 30 leaves 150 and the slider at 30; the next 200 is more than
    // is left and stops at 0 with the slider at 180.
    for (Step step : {Step{0, 180}, Step{30, 150}, Step{200, 0}, Step{30, 0}}) {
        hero->ChargeAbility(step.charge);
        EXPECT_EQ(first->chargeNeeded(), step.remaining) << step.charge;
        EXPECT_FLOAT_EQ(slider->maxValue(), 180);
        EXPECT_FLOAT_EQ(slider->value(), 180.0f - step.remaining);
    }
    EXPECT_EQ(second->chargeNeeded(), 180);

    first->SetChargeNeeded(-5);
    EXPECT_EQ(first->chargeNeeded(), 0);
    EXPECT_FLOAT_EQ(slider->value(), 180);
    // No upper bound: more than a full bar is kept as it is.
    first->SetChargeNeeded(400);
    EXPECT_EQ(first->chargeNeeded(), 400);

    // A hero without active abilities has nothing to charge, and the call must cope with that.
    AbilityUser* plain = AddHero();
    plain->ChargeAbility(30);
    EXPECT_EQ(plain->firstActiveAbility(), nullptr);
}

TEST_F(AbilityTest, AnEnemyAbilityAnswersItsOwnEnemyWhileTheLeadersAnswersEveryEnemy) {
    AbilityUser* leader = AddHero();
    // AddHero() only puts a hero in the team; this assignment is what makes one the leader, whose
    // passive abilities are heard.
    team->teamBonusHero = leader->GetComponent<Hero>();
    Give(leader, leader->passiveAbilities, Record("leader", AbilityTrigger::AFTER_THIS_ENEMY_ATTACK));
    AbilityUser* first = AddEnemy();
    AbilityUser* second = AddEnemy();
    Give(first, first->enemyAbilities, Record("enemy", AbilityTrigger::AFTER_THIS_ENEMY_ATTACK));

    struct Case {
        const char* what;
        AbilityUser* attacker;
        std::vector<std::string> expected;
    };
    // When the second enemy attacks, the first enemy's ability is missing from the log altogether,
    // gate included, because the triggerer is not its owner. Only the enemy's ability has a
    // "before" entry; the leader's goes straight from gate to effect.
    const Case cases[] = {
        {"another enemy attacks", second, {"leader gate", "leader execute AFTER_THIS_ENEMY_ATTACK"}},
        {"its owner attacks",
         first,
         {"leader gate", "leader execute AFTER_THIS_ENEMY_ATTACK", "enemy gate", "enemy before",
          "enemy execute AFTER_THIS_ENEMY_ATTACK"}},
    };
    for (const Case& c : cases) {
        log.clear();
        Raise(AbilityTrigger::AFTER_THIS_ENEMY_ATTACK, c.attacker->gameObject());
        EXPECT_EQ(log, c.expected) << c.what;
    }
}

TEST_F(AbilityTest, ARaiseReachesTheLeaderThenEachHeroThenEachEnemyInTurn) {
    AbilityUser* leader = AddHero();
    AbilityUser* second = AddHero();
    team->teamBonusHero = leader->GetComponent<Hero>();
    const AbilityTrigger turn = AbilityTrigger::BEFORE_TURN;
    Give(leader, leader->passiveAbilities, Record("leader passive", turn));
    Give(leader, leader->activeAbilities, Record("leader active", turn));
    // This probe and "enemy active" below have the right trigger but sit in lists that a raise
    // does not read: passives count for the leader only, and an enemy answers with its enemy list.
    // Neither may appear in the log.
    Give(second, second->passiveAbilities, Record("other passive", turn));
    Give(second, second->activeAbilities, Record("second active", turn));
    AbilityUser* enemy = AddEnemy();
    Give(enemy, enemy->enemyAbilities, Record("enemy", turn));
    Give(enemy, enemy->activeAbilities, Record("enemy active", turn));
    AbilityUser* gone = AddEnemy();
    Give(gone, gone->enemyAbilities, Record("gone", turn));
    engine::Object::Destroy(gone->gameObject());
    Frames(1);

    Raise(turn);
    const std::vector<std::string> expected = {"leader passive gate",
                                               "leader passive execute BEFORE_TURN",
                                               "leader active gate",
                                               "leader active execute BEFORE_TURN",
                                               "second active gate",
                                               "second active execute BEFORE_TURN",
                                               "enemy gate",
                                               "enemy before",
                                               "enemy execute BEFORE_TURN"};
    EXPECT_EQ(log, expected);
}

TEST_F(AbilityTest, SwitchesThatSilenceAbilities) {
    AbilityUser* leader = AddHero();
    team->teamBonusHero = leader->GetComponent<Hero>();
    Give(leader, leader->passiveAbilities, Record("leader", AbilityTrigger::BEFORE_TURN));
    AbilityUser* enemy = AddEnemy();
    Give(enemy, enemy->enemyAbilities, Record("enemy", AbilityTrigger::BEFORE_TURN));

    // The switch works ahead of the gate, so the enemy's probe leaves no entry at all.
    battle->noEnemyAbilities = true;
    Raise(AbilityTrigger::BEFORE_TURN);
    EXPECT_EQ(log, (std::vector<std::string>{"leader gate", "leader execute BEFORE_TURN"}));

    log.clear();
    // Switched back so that the empty log below can only come from the end of the game.
    battle->noEnemyAbilities = false;
    battle->gameOver = true;
    Raise(AbilityTrigger::BEFORE_TURN);
    EXPECT_TRUE(log.empty());
}

TEST_F(AbilityTest, AnEnemyAbilityPausesAroundItsEffectUnlessItAnswersAHit) {
    AbilityUser* enemy = AddEnemy();
    Give(enemy, enemy->enemyAbilities, Record("hit", AbilityTrigger::AFTER_THIS_ENEMY_IS_ATTACKED));
    Give(enemy, enemy->enemyAbilities, Record("attack", AbilityTrigger::AFTER_THIS_ENEMY_ATTACK));

    // The root is made here instead of by Raise(), which would run past the pauses and keep its
    // root to itself.
    PendingActionPtr root = AnimationManager::GetNewRootAction();
    battle->TriggerAbilities(root, AbilityTrigger::AFTER_THIS_ENEMY_IS_ATTACKED, enemy->gameObject());
    Frames(2);
    EXPECT_EQ(Count("hit execute AFTER_THIS_ENEMY_IS_ATTACKED"), 1);
    EXPECT_TRUE(root->childActions.empty());

    root = AnimationManager::GetNewRootAction();
    battle->TriggerAbilities(root, AbilityTrigger::AFTER_THIS_ENEMY_ATTACK, enemy->gameObject());
    // The effect waits between 0.4 and 0.6 seconds after the raise. The root then still has a
    // child action for the pause after the effect, which is gone by 1.1 seconds.
    Seconds(0.4);
    EXPECT_EQ(Count("attack execute AFTER_THIS_ENEMY_ATTACK"), 0);
    Seconds(0.2);
    EXPECT_EQ(Count("attack execute AFTER_THIS_ENEMY_ATTACK"), 1);
    EXPECT_FALSE(root->childActions.empty());
    Seconds(0.5);
    EXPECT_TRUE(root->childActions.empty());
    EXPECT_EQ(SoundsOf("clipEnemyActivateAbility"), 2);
}

TEST_F(AbilityTest, AClosedGateNotesTheTriggererAndSpendsNoReactivation) {
    AbilityUser* hero = AddHero();
    AbilityData& record = Record("shut", AbilityTrigger::BEFORE_ATTACK);
    record.fields.push_back({.name = "closedGate", .type = "int", .intValue = 1});
    auto probe = Give(hero, hero->activeAbilities, record);
    // Arms two reactivations by hand, since a probe whose gate is closed never reaches the effect
    // that would arm them.
    probe->CheckAndStartReactivation(AbilityTrigger::BEFORE_TURN, 2);
    AbilityUser* enemy = AddEnemy();

    Raise(AbilityTrigger::BEFORE_TURN, enemy->gameObject());
    EXPECT_EQ(log, (std::vector<std::string>{"shut gate"}));
    // The triggerer is stored even though the gate refuses, while the count stays at 2 because
    // only a raise that passes the gate spends one.
    EXPECT_EQ(probe->currentTriggerer.Get(), enemy->gameObject());
    EXPECT_EQ(probe->reactivateCount, 2);
}

TEST_F(AbilityTest, AReactivationOfThreeFiresOnTheNextThreeRaisesThenEndsOnce) {
    AbilityUser* hero = AddHero();
    auto probe = Give(hero, hero->activeAbilities, Record("probe", AbilityTrigger::BEFORE_ATTACK));
    // Zero turns arm nothing. The probe's own arming is set only after this check, so that its
    // effect does the arming from here on.
    probe->CheckAndStartReactivation(AbilityTrigger::BEFORE_TURN, 0);
    EXPECT_FALSE(probe->reactivating);
    probe->armOn = AbilityTrigger::BEFORE_TURN;
    probe->armTurns = 3;

    Raise(AbilityTrigger::BEFORE_ATTACK);
    EXPECT_EQ(probe->reactivateCount, 3);
    // Each of these effects calls for three turns again, but a call while armed is ignored.
    // Otherwise the count would never run out and the fourth raise would fire too.
    for (int raise = 0; raise < 4; ++raise) Raise(AbilityTrigger::BEFORE_TURN);

    EXPECT_EQ(Count("probe execute BEFORE_TURN"), 3);
    EXPECT_EQ(Count("probe complete"), 1);
    // The end comes after the third effect, and the fourth raise only meets the gate.
    EXPECT_EQ(log.back(), "probe gate");
    EXPECT_EQ(log[log.size() - 2], "probe complete");
    EXPECT_EQ(log[log.size() - 3], "probe execute BEFORE_TURN");
    EXPECT_FALSE(probe->reactivating);
    EXPECT_EQ(DebugLines("will reactiveating BEFORE_TURN"), 1);
    EXPECT_EQ(DebugLines("reactiveating BEFORE_TURN"), 3);

    // Its own trigger still fires it without arming anything new while armed.
    log.clear();
    // The earlier reactivation has ended, so this raise arms a new one. The next raise runs the
    // effect again but spends no turn, since only the armed trigger counts down.
    Raise(AbilityTrigger::BEFORE_ATTACK);
    EXPECT_EQ(probe->reactivateCount, 3);
    Raise(AbilityTrigger::BEFORE_ATTACK);
    EXPECT_EQ(Count("probe execute BEFORE_ATTACK"), 2);
    EXPECT_EQ(probe->reactivateCount, 3);
}

TEST_F(AbilityTest, HeroTargetsKeepTheGivenOrderAndTheCount) {
    std::vector<Hero*> heroes;
    for (ColorEnum color :
         {ColorEnum::Red, ColorEnum::Green, ColorEnum::Red, ColorEnum::Red, ColorEnum::Dkblue})
        heroes.push_back(AddHero(color)->GetComponent<Hero>());
    AbilityUser* owner = heroes[2]->GetComponent<AbilityUser>();
    auto probe = Give(owner, owner->activeAbilities, Record("probe"));

    // The last argument leaves out the owner, heroes[2], so the two red targets are the first and
    // the fourth hero.
    EXPECT_EQ(probe->GetHeroTargets(heroes, 2, ColorEnum::Red, true),
              (std::vector<Hero*>{heroes[0], heroes[3]}));
    // A count of 0 sets no limit, and the owner is now included.
    EXPECT_EQ(probe->GetHeroTargets(heroes, 0, ColorEnum::Red, false),
              (std::vector<Hero*>{heroes[0], heroes[2], heroes[3]}));
    // The colour None matches every hero, which leaves four of the five without the owner.
    EXPECT_EQ(probe->GetHeroTargets(heroes, 0, ColorEnum::None, true).size(), 4u);
    // The override counts instead of the green of the hero's record. heroes[1] now comes second in
    // the given order, and the limit of two cuts off heroes[3].
    heroes[1]->colorOverride = ColorEnum::Red;
    EXPECT_EQ(probe->GetHeroTargets(heroes, 2, ColorEnum::Red, true),
              (std::vector<Hero*>{heroes[0], heroes[1]}));
}

TEST_F(AbilityTest, ADyingEnemysOwnDeathAbilityRunsInFullButNotForAnotherEnemysDeath) {
    AbilityUser* leader = AddHero();
    team->teamBonusHero = leader->GetComponent<Hero>();
    Give(leader, leader->passiveAbilities, Record("leader", AbilityTrigger::AFTER_THIS_ENEMY_DIES));
    AbilityUser* enemy = AddEnemy();
    Give(enemy, enemy->enemyAbilities, Record("last words", AbilityTrigger::AFTER_THIS_ENEMY_DIES));
    AbilityUser* other = AddEnemy();
    Give(other, other->enemyAbilities, Record("bystander", AbilityTrigger::AFTER_THIS_ENEMY_DIES));
    // Both enemies are marked destroyed before the raise, so only the triggerer decides which
    // death ability runs; the bystander is not even asked at its gate.
    enemy->GetComponent<Enemy>()->destroyed = true;
    other->GetComponent<Enemy>()->destroyed = true;

    Raise(AbilityTrigger::AFTER_THIS_ENEMY_DIES, enemy->gameObject());
    EXPECT_EQ(log, (std::vector<std::string>{"leader gate", "leader execute AFTER_THIS_ENEMY_DIES",
                                             "last words gate", "last words before",
                                             "last words execute AFTER_THIS_ENEMY_DIES"}));
    // A destroyed enemy's abilities answer nothing else.
    log.clear();
    // This probe's trigger matches the coming raise, yet it stops after its gate because its owner
    // is destroyed. The raise has no triggerer and is not tied to one enemy, so the other enemy
    // probes are asked too, but their trigger differs.
    Give(other, other->enemyAbilities, Record("later", AbilityTrigger::BEFORE_TURN));
    Raise(AbilityTrigger::BEFORE_TURN);
    EXPECT_EQ(log,
              (std::vector<std::string>{"leader gate", "last words gate", "bystander gate", "later gate"}));
}
