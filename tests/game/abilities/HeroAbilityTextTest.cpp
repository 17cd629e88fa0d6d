// The descriptions of the hero ability classes, built at creation from the record and the owner's stats
// (damage 40, recovery 25), and what the classes that need a hero or an enemy owner do on another bot.
#include <gtest/gtest.h>

#include <deque>

#include "engine/core/Log.h"
#include "game/abilities/AbilityData.h"
#include "game/abilities/AbilityUser.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/content/CharacterData.h"
#include "game/content/CharacterTemplateData.h"
#include "tests/game/abilities/HeroAbilityFixture.h"
#include "tests/support/EngineTest.h"

namespace {

using Field = AbilityDataField;
// These builders fill in the name, the type string and the one value member that belongs to that
// type; the other members keep their defaults. Plain const char* parameters keep the table rows
// below short.
Field I(const char* name, int value) {
    return {.name = name, .type = "int", .intValue = value};
}
Field F(const char* name, float value) {
    return {.name = name, .type = "float", .floatValue = value};
}
Field C(const char* name, ColorEnum value) {
    return {.name = name, .type = "color", .colorValue = value};
}
Field S(const char* name, const char* value) {
    return {.name = name, .type = "string", .stringValue = value};
}

enum class List { ACTIVE, PASSIVE, ENEMY };

struct Case {
    const char* className;
    List list;
    // A field left out is part of the case: FreezeEnemyAbility with targets 1 speaks of "1 enemy",
    // and without that field of "all enemies".
    std::vector<Field> fields;
    AbilityTrigger trigger;
    // Compared as a whole, so spacing and plurals count, and marks such as .id. or .cr. must still
    // stand in the text unreplaced. An empty string means that the class has nothing to say for
    // that list and trigger, as with a passive AttackAbility on BEFORE_ATTACK.
    const char* description;
};

}  // namespace

// Descriptions need no battle, so the plain engine fixture is enough: the test builds its own
// cards with a GameCharacter and an AbilityUser.
class HeroAbilityTextTest : public testing_support::EngineTest {};

// The numbers in brackets are the owner's stat times the multiplier. Damage 40 gives 60 at 1.5, 80
// at 2 and 20 at 0.5; recovery 25 gives 50 at 2.
TEST_F(HeroAbilityTextTest, DescriptionsJoinTheirPartsAndCountTheirNouns) {
    using T = AbilityTrigger;
    // Some rows pin edge cases. The heal type is case-sensitive: "percent" with multiplier 1 reads
    // "Fully repair the wall", while "Percent" falls back to "1x .ir. (25 health)". A charge count
    // of 5 reads as "all other", as a missing count does, and an active ExtraTimeAbility without
    // turns reads as 1 turn.
    const Case cases[] = {
        {"AttackAbility",
         List::ACTIVE,
         {F("multiplier", 1.5f)},
         T::NONE,
         "Attack all enemies with 1.5x .id. (60 damage)"},
        {"AttackAbility",
         List::ACTIVE,
         {F("multiplier", 2), C("color", ColorEnum::Red), I("count", 1)},
         T::NONE,
         "Attack 1 .cr. enemy with 2x .id. (80 damage)"},
        {"AttackAbility",
         List::PASSIVE,
         {F("multiplier", 1.5f)},
         T::BEFORE_TURN,
         "1.5x auto-attack (60) vs all enemies every turn"},
        {"AttackAbility", List::PASSIVE, {F("multiplier", 1.5f)}, T::BEFORE_ATTACK, ""},
        {"NextAttackAOEAbility",
         List::ACTIVE,
         {I("count", 1)},
         T::NONE,
         "1 random bot multi-attacks for 1 turn"},
        {"NextAttackAOEAbility",
         List::ACTIVE,
         {I("count", 2), I("turns", 3)},
         T::NONE,
         "2 bots multi-attack for 3 turns"},
        {"NextAttackAOEAbility", List::PASSIVE, {}, T::BEFORE_ATTACK, "All bots multi-attack each turn"},
        {"FreezeEnemyAbility",
         List::ACTIVE,
         {I("targets", 1)},
         T::NONE,
         "Freeze 1 enemy until they are attacked"},
        {"FreezeEnemyAbility", List::ENEMY, {}, T::NONE, "Freeze all enemies until they are attacked"},
        {"PoisonEnemyAbility",
         List::ACTIVE,
         {I("targets", 2), F("multiplier", 0.5f)},
         T::NONE,
         "Poison 2 enemies for 0.5x .id. (20) every turn"},
        {"PoisonEnemyAbility", List::PASSIVE, {I("targets", 2)}, T::BEFORE_TURN, ""},
        {"ReprogramEnemyAbility",
         List::ACTIVE,
         {I("turns", 2)},
         T::NONE,
         "Reprogram an enemy to fight for you for 2 turns"},
        {"BreakEnemyShieldAbility",
         List::ACTIVE,
         {I("turns", 1)},
         T::NONE,
         "Break an enemy shield for 1 turn"},
        {"BreakEnemyShieldAbility",
         List::ACTIVE,
         {I("turns", 3)},
         T::NONE,
         "Break an enemy shield for 3 turns"},
        {"DelayAbility",
         List::ACTIVE,
         {I("turns", 1), I("targets", 2)},
         T::NONE,
         "Delay 2 enemies by 1 turn"},
        {"DelayAbility", List::ACTIVE, {I("turns", 2)}, T::NONE, "Delay all enemies by 2 turns"},
        {"DelayAbility",
         List::PASSIVE,
         {},
         T::AFTER_THIS_ENEMY_BEGINS_LATER_APPROACHES,
         "Any attacking enemy gets pushed back an extra step"},
        {"DelayAbility",
         List::PASSIVE,
         {},
         T::AFTER_THIS_ENEMY_SPAWN,
         "All enemies begin pushed back an extra step"},
        {"DelayAbility", List::PASSIVE, {}, T::BEFORE_TURN, ""},
        {"RestartWaveAbility", List::ACTIVE, {}, T::NONE, "Restart the current wave"},
        {"HealAbility",
         List::ACTIVE,
         {F("multiplier", 1), S("type", "percent")},
         T::NONE,
         "Fully repair the wall"},
        {"HealAbility",
         List::ACTIVE,
         {F("multiplier", 0.3f), S("type", "percent")},
         T::NONE,
         "Repair 30% of the wall"},
        {"HealAbility",
         List::PASSIVE,
         {F("multiplier", 2)},
         T::AFTER_WAVE_CLEAR,
         "Repair wall by 2x .ir. (50 health) after each wave"},
        {"HealAbility",
         List::ACTIVE,
         {F("multiplier", 1), S("type", "Percent")},
         T::NONE,
         "Repair wall by 1x .ir. (25 health)"},
        {"HeroShieldAbility",
         List::ACTIVE,
         {F("blockPercent", 0.5f), I("turns", 1), F("wallThreshold", 0.8f)},
         T::NONE,
         "Block 50% of damage from all enemies you have 80% of your wall for 1 turn"},
        {"HeroShieldAbility",
         List::ACTIVE,
         {F("blockPercent", 0.3f), I("turns", 2), C("color", ColorEnum::Green), F("wallThreshold", 1)},
         T::NONE,
         "Block 30% of damage from .cg. enemies when wall is full for 2 turns"},
        {"AddBonusHealthAbility", List::ACTIVE, {F("percent", 0.1f)}, T::NONE, "Gain 10% bonus wall .ih."},
        {"FreezeWallAbility", List::ACTIVE, {I("turns", 2)}, T::NONE, "No wall damage or repair for 2 turns"},
        {"AddBonusAbility",
         List::ACTIVE,
         {F("bonus", 0.25f), I("turns", 1)},
         T::NONE,
         "25% team bonus for one turn"},
        {"AddBonusAbility",
         List::ACTIVE,
         {F("bonus", 0.5f), I("turns", 3)},
         T::NONE,
         "50% team bonus for 3 turns"},
        {"ChargeAbilityAbility",
         List::ACTIVE,
         {F("percent", 0.5f), I("count", 1)},
         T::NONE,
         "Charge 1 other nanobot's ability by 50%"},
        {"ChargeAbilityAbility",
         List::ACTIVE,
         {F("percent", 0.25f), I("count", 5)},
         T::NONE,
         "Charge all other nanobots' abilities by 25%"},
        {"ChargeAbilityAbility",
         List::ACTIVE,
         {F("percent", 0.5f), C("color", ColorEnum::Green)},
         T::NONE,
         "Charge all other .cg. nanobots' abilities by 50%"},
        {"ChargeAbilityAbility",
         List::PASSIVE,
         {F("percent", 0.2f), I("count", 2)},
         T::BEFORE_TURN,
         "Charge 2 other nanobots' abilities by 20%"},
        {"DrainAbilityChargeAbility", List::ENEMY, {F("drainPercent", 0.5f)}, T::NONE, ""},
        {"StunHeroAbility", List::ACTIVE, {I("turns", 2)}, T::NONE, "Become stunned for 2 turns"},
        {"StunHeroAbility", List::ENEMY, {I("turns", 2)}, T::AFTER_THIS_ENEMY_ATTACK, ""},
        {"UnstunHeroAbility", List::ACTIVE, {}, T::NONE, "Free all stunned bots"},
        {"UnstunHeroAbility", List::PASSIVE, {I("count", 1)}, T::BEFORE_TURN, "Free 1 stunned bot"},
        {"UnstunHeroAbility", List::ACTIVE, {I("count", 3)}, T::NONE, "Free 3 stunned bots"},
        {"ExtraTimeAbility",
         List::ACTIVE,
         {I("seconds", 5), I("turns", 1)},
         T::NONE,
         "5 extra seconds for 1 turn"},
        {"ExtraTimeAbility", List::ACTIVE, {I("seconds", 3)}, T::NONE, "3 extra seconds for 1 turn"},
        {"ExtraTimeAbility", List::PASSIVE, {I("seconds", 2)}, T::BEFORE_TURN, "2 extra seconds every turn"},
        {"ExtraTimeAbility", List::ENEMY, {I("seconds", 2)}, T::AFTER_THIS_ENEMY_SPAWN, "2 extra seconds"},
        {"TimeStealAbility", List::ENEMY, {I("seconds", 2)}, T::AFTER_THIS_ENEMY_SPAWN, "Less time per turn"},
        {"ChangeHeroColorAbility",
         List::ACTIVE,
         {I("turns", 2)},
         T::NONE,
         "Change all heroes to .cr. for 2 turns"},
    };
    // Damage 40 and recovery 25 at level 1.
    CharacterTemplateData stats{
        .name = "hero", .healthFactor = 1, .damageFactor = 1, .recoveryFactor = 1.25f};
    // A deque keeps its elements in place when it grows at the end, so the characterData pointer
    // of a card stays valid while later rows add their bots. In a vector, growth could move them.
    // The bots also outlive the loop, which matters if a destroyed card lingers for a while.
    std::deque<CharacterData> bots;
    for (const Case& c : cases) {
        CharacterData& bot = bots.emplace_back();
        bot.name = "1_CC_text_red";
        bot.color = ColorEnum::Red;
        // Both template pointers lead to the same stats, so rows for the hero lists and rows for
        // the enemy list need no separate set-up. The stats object is declared outside the loop
        // and before the bots, so it outlives them.
        bot.templateData = bot.eTemplateData = &stats;
        bot.minPower = bot.maxPower = 10;
        AbilityData record;
        record.className = c.className;
        record.trigger = c.trigger;
        record.fields = c.fields;
        (c.list == List::ACTIVE    ? bot.activeAbilityDatas
         : c.list == List::PASSIVE ? bot.passiveAbilityDatas
                                   : bot.enemyAbilityDatas)
            .push_back(record);
        engine::Object* card = engine::Object::Create("Card");
        // The bot is attached before the AbilityUser is added and started, because its records and
        // stats are what the descriptions are built from. Its record list must be filled by then
        // too.
        card->AddComponent<GameCharacter>()->characterData = &bot;
        auto* user = card->AddComponent<AbilityUser>();
        user->StartGame();
        const std::string text = c.list == List::ACTIVE    ? user->GetActiveDescription()
                                 : c.list == List::PASSIVE ? user->GetPassiveDescription()
                                                           : user->GetEnemyDescription();
        // Many rows share a class name, so the two texts in the failure output tell which row it
        // was.
        EXPECT_EQ(text, c.description) << c.className;
        engine::Object::Destroy(card);
    }
}

// Unlike the text test, this one needs a loaded team, an enemy and a raised trigger, hence the
// full hero fixture.
class OwnerPartTest : public HeroAbilityFixture {};

// Puts a class on the wrong kind of bot and raises its trigger. The use must end in a logged
// error, with the enemy's health, the other hero's colour and the enemy's time theft all
// unchanged.
TEST_F(OwnerPartTest, AClassThatNeedsAHeroOrAnEnemyOwnerDoesNothingOnAnotherBotWithAnError) {
    struct Case {
        const char* className;
        bool onEnemy;
        const char* error;
    } cases[] = {
        {"AttackAbility", true, "AttackAbility needs a hero owner"},
        {"ChangeHeroColorAbility", true, "ChangeHeroColorAbility needs a hero owner"},
        {"TimeStealAbility", false, "TimeStealAbility needs an enemy owner"},
    };
    for (const Case& c : cases) {
        // The heroes are destroyed while the team still lists them; then the lists are emptied, so
        // that the new round starts with none of the old bots in them. The single frame lets
        // pending destruction go through.
        for (Hero* hero : Heroes()) engine::Object::Destroy(hero->gameObject());
        team->heroes.clear();
        levels->enemies.clear();
        levels->liveEnemies.clear();
        Frames(1);
        // One record serves all three classes, as fields are found by name: multiplier is for the
        // attack, turns for the colour change and seconds for the time theft.
        AbilityData record = Record(c.className, {F("multiplier", 1), I("turns", 2), I("seconds", 3)},
                                    AbilityTrigger::BEFORE_TURN);
        // When the enemy is to own the ability, the red hero gets no passive, so there is one
        // owner at most. The green hero has no abilities and serves as the witness: a colour
        // change that went through would show on it.
        std::vector<Hero*> heroes =
            LoadTeam({HeroBot(ColorEnum::Red, c.onEnemy ? std::vector<AbilityData>{} : std::vector{record}),
                      HeroBot(ColorEnum::Green)});
        Enemy* enemy = AddEnemyAt(2, 2);
        engine::Object* owner = c.onEnemy ? enemy->gameObject() : heroes[0]->gameObject();
        auto* user = owner->GetComponent<AbilityUser>();
        // GetComponent gives null when the component is absent, so one is added where the owner
        // has none yet.
        if (!user) user = owner->AddComponent<AbilityUser>();
        // The ability is created from the copy kept in the fixture's records, not from the loop's
        // local, which is gone at the end of the round. The comma keeps both calls under the one
        // condition.
        if (c.onEnemy) records.push_back(record), records.back().CreateAbility(user, user->enemyAbilities);
        const int health = HealthOf(enemy);
        // Clears what loading and earlier rounds logged, so a match below can come only from this
        // raise.
        engine::Log::ClearCaptured();
        // Raise also plays four seconds, which gives a delayed effect time to show before the
        // checks.
        Raise(AbilityTrigger::BEFORE_TURN);
        EXPECT_TRUE(engine::Log::Contains("<color=red>" + std::string(c.error))) << c.className;
        // Together these three checks cover the classes: health would betray an attack, the green
        // hero a colour change, and stealingTimeSeconds a time theft.
        EXPECT_EQ(HealthOf(enemy), health) << c.className;
        EXPECT_EQ(heroes[1]->color(), ColorEnum::Green) << c.className;
        EXPECT_FLOAT_EQ(enemy->stealingTimeSeconds, 0) << c.className;
    }
}
