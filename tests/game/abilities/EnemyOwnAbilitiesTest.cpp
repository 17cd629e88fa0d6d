// The enemies' own abilities on a loaded wave: summoning into a free place or into the dying bot's own,
// lending damage, step shields, hits on the wall for a share of its health, repair, and the statuses
// they switch on.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/abilities/AbilityData.h"
#include "game/abilities/AbilityUser.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/combat/EnemyShieldData.h"
#include "game/battle/combat/Health.h"
#include "game/battle/combat/LevelData.h"
#include "game/battle/combat/LevelManager.h"
#include "game/battle/combat/StatusEffect.h"
#include "tests/game/battle/combat/CombatFixture.h"

// Gives a bot in the character data one enemy ability, spawns a wave with it, raises the ability's
// trigger and checks the enemies, their places or the wall. The order is fixed: the record goes
// into the data first, then the wave is spawned, then the trigger is raised and time runs until
// the effects have landed. The character data, the level and the wall are shared within a test, so
// the looping tests remove the old wave and let a frame pass before spawning again.
class EnemyOwnAbilitiesTest : public CombatFixture {
protected:
    EnemyOwnAbilitiesTest() {
        // The template and the icon prefab are set before any test spawns a wave, since enemies
        // and their status icons are built from them.
        levels->enemyTemplate = EnemyTemplate();
        flying->statusEffectPrefab = StatusEffect::Prefab();
        StartLevel(campaign[6]);
        // Every bot a summon may draw is the plain Sentinel but one EPIC, which is never drawn.
        AddBot("9_EP_epic", CharacterRarity::EPIC);
    }
    static AbilityData Record(const std::string& className, std::vector<AbilityDataField> fields = {},
                              AbilityTrigger trigger = AbilityTrigger::BEFORE_TURN) {
        AbilityData record;
        record.className = className;
        record.trigger = trigger;
        record.fields = std::move(fields);
        return record;
    }
    // The bot "<base>_red" now carries this enemy ability.
    void Carry(const std::string& id, const AbilityData& record) {
        // This replaces the whole list, so the bot carries one ability at a time. The id must
        // belong to a bot already in the data, because the result is used without a check.
        data().GetCharacterDataById(id)->enemyAbilityDatas = {record};
    }
    void Raise(AbilityTrigger trigger, engine::Object* triggerer = nullptr) {
        battle->TriggerAbilities(AnimationManager::GetNewRootAction(), trigger, triggerer);
        Seconds(4);
    }
    std::vector<int> Places() const {
        std::vector<int> places;
        for (const auto& live : levels->liveEnemies) places.push_back(live->enemyPositionIndex);
        // Sorting makes the comparison independent of the order in which enemies joined the live
        // list, as a summoned one may join last yet stand in the middle.
        std::sort(places.begin(), places.end());
        return places;
    }
    void Kill(Enemy* enemy) {
        // Both halves of the destruction run back to back, with no damage dealt, and the wait lets
        // whatever follows the death finish.
        levels->StartDestroyingEnemy(enemy);
        levels->FinishDestroyingEnemy(enemy);
        Seconds(2);
    }
};

TEST_F(EnemyOwnAbilitiesTest, ASummonFillsTheFreePlaceBetweenTwoLiveEnemiesAndNothingWhenAllAreTaken) {
    Carry("1_CC_sentinel_red", Record("SummonEnemyAbility"));
    std::vector<Enemy*> wave = Spawn({"1_CC_sentinel_red", "1_CC_sentinel_green", "1_CC_sentinel_purple"});
    ASSERT_EQ(levels->numEnemiesInCurrentWave, 3);
    const std::vector<int> full = Places();
    // All three places are taken, so the trigger must leave the count at 3.
    Raise(AbilityTrigger::BEFORE_TURN);
    EXPECT_EQ(levels->liveEnemies.size(), 3u);

    // Read before the kill, as the enemy may be deleted while time runs.
    const int middle = wave[1]->enemyPositionIndex;
    Kill(wave[1]);
    Raise(AbilityTrigger::BEFORE_TURN);
    // Equal to the full set, so the newcomer stands in the gap and not in some new place at the
    // end.
    EXPECT_EQ(Places(), full);
    const Enemy* summoned = nullptr;
    for (const auto& live : levels->liveEnemies)
        if (live->enemyPositionIndex == middle) summoned = live.Get();
    ASSERT_NE(summoned, nullptr);
    EXPECT_NE(summoned->gameCharacter->characterData->rarity, CharacterRarity::EPIC);
    EXPECT_EQ(wave[0]->GetComponent<AbilityUser>()->enemyAbilities.front()->description, "Summons friends");
}

TEST_F(EnemyOwnAbilitiesTest, ASummonAtItsOwnersDeathTakesTheOwnersPlace) {
    Carry("1_CC_sentinel_red", Record("SummonEnemyAbility", {}, AbilityTrigger::AFTER_THIS_ENEMY_DIES));
    std::vector<Enemy*> wave = Spawn({"1_CC_sentinel_green", "1_CC_sentinel_red", "1_CC_sentinel_purple"});
    const std::vector<int> full = Places();
    // The damage is far above the bot's health. Death comes the ordinary way, so the game raises
    // the owner's death trigger and the test does not.
    wave[1]->GetComponent<Health>()->Damage(AnimationManager::GetNewRootAction(), 100000);
    Seconds(5);
    // The owner stood in the middle. The same three places being taken again means that its summon
    // went into the place it left.
    EXPECT_EQ(Places(), full);
    EXPECT_EQ(levels->liveEnemies.size(), 3u);
}

TEST_F(EnemyOwnAbilitiesTest, ASummonWithOnlyEpicBotsToDrawSummonsNothing) {
    Carry("1_CC_sentinel_red", Record("SummonEnemyAbility"));
    std::vector<Enemy*> wave = Spawn({"1_CC_sentinel_red", "1_CC_sentinel_green"});
    // The rarity changes after the wave has spawned, and it changes for all bots, so the draw has
    // no candidate left.
    for (CharacterData* bot : data().characterDatas) bot->rarity = CharacterRarity::EPIC;
    // Frees a place, so that a full wave can't be the reason why nothing is summoned.
    Kill(wave[1]);
    Raise(AbilityTrigger::BEFORE_TURN);
    EXPECT_EQ(levels->liveEnemies.size(), 1u);
}

TEST_F(EnemyOwnAbilitiesTest, LentDamageGoesToTheOtherEnemyClosestToAttackingTheLaterOnATie) {
    Carry("1_CC_sentinel_red", Record("GiveDamageToOtherEnemyAbility"));
    struct Case {
        // The owner stands at countdown 1 in each case, closest or tied for closest, and still
        // must not lend to itself. Of the others, 3 against 2 picks the second, 2 against 2 picks
        // the second as the later one, and 1 against 3 picks the first.
        int ownerTurns, aTurns, bTurns;
        bool bGains;
    } cases[] = {{1, 3, 2, true}, {1, 2, 2, true}, {1, 1, 3, false}};
    for (const Case& c : cases) {
        levels->ManuallyRemoveCurrentEnemies();
        Frames(1);
        std::vector<Enemy*> wave =
            Spawn({"1_CC_sentinel_red", "1_CC_sentinel_green", "1_CC_sentinel_purple"});
        // Set after spawning, so the countdowns come from the table and not from the bots' own
        // data.
        wave[0]->UpdateTurnsLeft(nullptr, c.ownerTurns);
        wave[1]->UpdateTurnsLeft(nullptr, c.aTurns);
        wave[2]->UpdateTurnsLeft(nullptr, c.bTurns);
        const int lent = wave[0]->gameCharacter->eDamage();
        // With nothing to lend, the enemy that gains and the one that doesn't would both show 0
        // and the checks would prove nothing.
        ASSERT_GT(lent, 0);
        Raise(AbilityTrigger::BEFORE_TURN);
        EXPECT_EQ(wave[2]->extraDamage, c.bGains ? lent : 0) << c.aTurns << c.bTurns;
        EXPECT_EQ(wave[1]->extraDamage, c.bGains ? 0 : lent) << c.aTurns << c.bTurns;
        EXPECT_EQ(wave[0]->extraDamage, 0);
    }
}

TEST_F(EnemyOwnAbilitiesTest, ShieldForTheOtherLeavesAnExistingShieldAndRenewsTheOwnersOwn) {
    Carry("1_CC_sentinel_red",
          Record("ShieldAbility", {{.name = "type", .type = "string", .stringValue = "any"},
                                   {.name = "steps", .type = "int", .intValue = 3},
                                   {.name = "recipient", .type = "string", .stringValue = "other"}}));
    std::vector<Enemy*> wave = Spawn({"1_CC_sentinel_red", "1_CC_sentinel_green"});
    // A shield of one step made by hand, which can't be mistaken for the ability's three steps.
    auto standing = std::make_shared<EnemyShieldData>();
    standing->steps.emplace_back(EnemyShieldStepType::ANY, ColorEnum::None, 0);
    wave[1]->GainShield(nullptr, standing, nullptr);
    Raise(AbilityTrigger::BEFORE_TURN);
    // This compares pointers, so even an equal shield put in its place would fail. The owner gets
    // none, as the recipient is "other".
    EXPECT_EQ(wave[1]->shield, standing);
    EXPECT_EQ(wave[0]->shield, nullptr);
    EXPECT_TRUE(wave[0]->GetComponent<AbilityUser>()->enemyAbilities.front()->description.empty());

    // The steps field is left out here, and the shield then has a single step.
    Carry("1_CC_sentinel_red",
          Record("ShieldAbility", {{.name = "type", .type = "string", .stringValue = "any"},
                                   {.name = "recipient", .type = "string", .stringValue = "all"}}));
    levels->ManuallyRemoveCurrentEnemies();
    Frames(1);
    wave = Spawn({"1_CC_sentinel_red", "1_CC_sentinel_green"});
    Raise(AbilityTrigger::BEFORE_TURN);
    ASSERT_NE(wave[0]->shield, nullptr);
    EXPECT_EQ(wave[0]->shield->steps.size(), 1u);
    // Holding the first shield keeps it alive, so a new one can't be allocated at the same address
    // and the pointers must differ if it was renewed.
    const auto first = wave[0]->shield;
    Raise(AbilityTrigger::BEFORE_TURN);
    EXPECT_NE(wave[0]->shield, first);
}

TEST_F(EnemyOwnAbilitiesTest, WallHitsTakeAShareOfTheCurrentWallOrDrainItToAHealth) {
    struct Case {
        const char* className;
        std::vector<AbilityDataField> fields;
        // The wall starts at maxHealth - damage + bonus, and lost is what the ability takes from
        // that. In the first case 100 - 30 + 5 is 75, and 20% of it is 15. The others start at 60:
        // down to 10 loses 50, a goal of 70 is already above it and loses nothing, and half of it
        // is 30.
        int maxHealth, damage, bonus, lost;
        const char* description;
    } cases[] = {
        {"RemoveTeamHealthAbility",
         {{.name = "percent", .type = "float", .floatValue = 0.2f}},
         100,
         30,
         5,
         15,
         ""},
        {"SetTeamHealthAbility",
         {{.name = "health", .type = "int", .intValue = 10}},
         100,
         40,
         0,
         50,
         "Reduce wall .ih. to 10"},
        {"SetTeamHealthAbility",
         {{.name = "health", .type = "int", .intValue = 70}},
         100,
         40,
         0,
         0,
         "Reduce wall .ih. to 70"},
        {"SetTeamHealthAbility",
         {{.name = "percent", .type = "float", .floatValue = 0.5f}},
         100,
         40,
         0,
         30,
         "Lose 50% of current wall .ih."},
    };
    for (const Case& c : cases) {
        levels->ManuallyRemoveCurrentEnemies();
        Frames(1);
        Carry("1_CC_sentinel_red", Record(c.className, c.fields));
        std::vector<Enemy*> wave = Spawn({"1_CC_sentinel_red"});
        StandWall(c.maxHealth, c.damage, c.bonus);
        // Current and bonus health are measured together, so the loss is the same whichever of the
        // two the hit takes from.
        const int before = wall->currentHealthPlusBonusHealth();
        Raise(AbilityTrigger::BEFORE_TURN);
        EXPECT_EQ(before - wall->currentHealthPlusBonusHealth(), c.lost) << c.className;
        EXPECT_EQ(wave[0]->GetComponent<AbilityUser>()->enemyAbilities.front()->description, c.description);
    }
}

TEST_F(EnemyOwnAbilitiesTest, RepairOfItselfOnlyWhenDamaged) {
    Carry("1_CC_sentinel_red",
          Record("HealEnemyAbility", {{.name = "target", .type = "string", .stringValue = "self"},
                                      {.name = "percent", .type = "float", .floatValue = 0.25f}}));
    std::vector<Enemy*> wave = Spawn({"1_CC_sentinel_red"});
    // The spawn hook gives the "Repair" icon and the orbs.
    auto* user = wave[0]->GetComponent<AbilityUser>();
    PendingActionPtr spawn = AnimationManager::GetNewRootAction();
    user->OnEnemySpawned(spawn);
    Seconds(1);
    EXPECT_NE(wave[0]->FindStatusEffect("Repair"), nullptr);
    Health* health = wave[0]->GetComponent<Health>();
    // A quarter of 40 repairs 10, so damage of 15 falls to 5. The share is of full health, not of
    // the damage. At no damage the value must stay 0 and not drop below it.
    health->maxHealth = 40;
    health->damage = 0;
    Raise(AbilityTrigger::BEFORE_TURN);
    EXPECT_EQ(health->damage, 0);
    health->damage = 15;
    Raise(AbilityTrigger::BEFORE_TURN);
    EXPECT_EQ(health->damage, 5);
    EXPECT_EQ(user->enemyAbilities.front()->description, "Repairs enemies");
}

TEST_F(EnemyOwnAbilitiesTest, StatusAbilitiesSwitchOnTheirBotsStatus) {
    struct Case {
        const char* className;
        // A pointer to a member lets each row name the Enemy field that its ability should set,
        // and the loop reads that field through it.
        bool Enemy::*flag;
        const char* description;
    } cases[] = {
        {"SilenceHeroesAbility", &Enemy::silenceHeroes, "You can't use abilities."},
        {"TauntAbility", &Enemy::taunting, "Can only target this nanobot"},
        {"DarknessAbility", &Enemy::darkness, "Makes orbs invisible until starting a link."},
    };
    for (const Case& c : cases) {
        levels->ManuallyRemoveCurrentEnemies();
        Frames(1);
        Carry("1_CC_sentinel_red", Record(c.className));
        std::vector<Enemy*> wave = Spawn({"1_CC_sentinel_red"});
        Raise(AbilityTrigger::BEFORE_TURN);
        EXPECT_TRUE(wave[0]->*c.flag) << c.className;
        EXPECT_EQ(wave[0]->GetComponent<AbilityUser>()->enemyAbilities.front()->description, c.description);
    }
}

TEST_F(EnemyOwnAbilitiesTest, ExtraAttackHitsTheWallAgainAndKillSelfDestroysItsBot) {
    // The ability follows its owner's attack. The test raises that trigger without an attack, so
    // the wall should show the damage of exactly one hit, the extra one.
    Carry("1_CC_sentinel_red", Record("ExtraAttackAbility", {}, AbilityTrigger::AFTER_THIS_ENEMY_ATTACK));
    std::vector<Enemy*> wave = Spawn({"1_CC_sentinel_red"});
    StandWall(1000);
    Raise(AbilityTrigger::AFTER_THIS_ENEMY_ATTACK, wave[0]->gameObject());
    EXPECT_EQ(wall->damage, wave[0]->damage());
    EXPECT_EQ(wave[0]->GetComponent<AbilityUser>()->enemyAbilities.front()->description,
              "Attacks twice with no warning");

    levels->ManuallyRemoveCurrentEnemies();
    Frames(1);
    Carry("1_CC_sentinel_red", Record("KillSelfAbility"));
    wave = Spawn({"1_CC_sentinel_red", "1_CC_sentinel_green"});
    // The bot may be deleted while time runs, so it is watched through a handle. Either an empty
    // handle or a set destroyed flag counts as gone.
    engine::Handle<Enemy> self = wave[0];
    Raise(AbilityTrigger::BEFORE_TURN);
    EXPECT_TRUE(!self || self->destroyed);
    // The plain green bot must survive, which shows that the ability destroys its carrier alone.
    EXPECT_EQ(levels->liveEnemies.size(), 1u);
}
