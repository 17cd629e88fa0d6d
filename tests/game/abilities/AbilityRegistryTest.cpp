// The closed registry of ability classes, creation from records, and the charge a record gives.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/abilities/AbilityRegistry.h"
#include "tests/game/abilities/AbilityFixture.h"

// Checks the registry's table without any scene, then creation from records on the battle fixture.
// One creation test hands class names to CreateAbility, which has to look them up. The others go
// through Give(), which makes the probe itself and passes it to SetUpAbility, so their records can
// carry a class name of their own.
TEST(AbilityRegistry, HoldsEveryClassOnceWithTheListsItIsWrittenFor) {
    std::set<std::string> names;
    for (const AbilityRegistry::Entry& entry : AbilityRegistry::Entries()) {
        // The second member of insert's result is false for a name already in the set, so a
        // duplicate entry is reported by its name.
        EXPECT_TRUE(names.insert(entry.className).second) << entry.className;
        EXPECT_NE(entry.lists, 0) << entry.className;
    }
    EXPECT_EQ(names.size(), 52u);

    struct Case {
        const char* name;
        bool active, passive, enemy;
    };
    const Case cases[] = {
        {"ChangeColorsAbility", true, true, true}, {"AttackAbility", true, true, false},
        {"AddBonusAbility", true, false, false},   {"BonusDropRateAbility", false, true, false},
        {"TauntAbility", false, false, true},      {"TimeStealAbility", false, false, true},
        {"MakeBombAbility", false, false, true},   {"ChangeHeroColorAbility", true, true, false},
    };
    for (const Case& c : cases) {
        const AbilityRegistry::Entry* entry = AbilityRegistry::Find(c.name);
        ASSERT_NE(entry, nullptr) << c.name;
        EXPECT_EQ(entry->Allows(AbilityList::ACTIVE), c.active) << c.name;
        EXPECT_EQ(entry->Allows(AbilityList::PASSIVE), c.passive) << c.name;
        EXPECT_EQ(entry->Allows(AbilityList::ENEMY), c.enemy) << c.name;
    }
    // Lookup is case-sensitive: "AttackAbility" is found above, the same name with a small first
    // letter is not.
    EXPECT_EQ(AbilityRegistry::Find("attackAbility"), nullptr);
}

class AbilityCreationTest : public AbilityFixture {};

TEST_F(AbilityCreationTest, NamesThatCreateNothingLeaveTheListAlone) {
    AbilityUser* hero = AddHero();
    std::vector<AbilityPtr> list;
    // The unknown class comes twice so that the count below can tell one message per name from one
    // message per record.
    for (const char* name : {"None", "", "WarpAbility", "WarpAbility"}) {
        AbilityData record;
        record.className = name;
        record.CreateAbility(hero, list);
    }
    EXPECT_TRUE(list.empty());

    int unknown = 0;
    for (const engine::LogLine& line : engine::Log::Captured())
        if (line.text == "Unknown ability class WarpAbility") ++unknown;
    // Once per name in a run, however many records name it (another test may have met the class first).
    EXPECT_EQ(unknown, 1);
    engine::Log::ClearCaptured();
}

TEST_F(AbilityCreationTest, ChargeUnitsFullChargeAndSpeedTextFollowTheStoredValue) {
    struct Case {
        int stored;
        int units;
        const char* text;
    };
    // Units do not grow in proportion to the stored value: 5 gives 5, but 30 gives 18. The last
    // row is a value without a speed text; it still gives 8 units, between the 7 of 10 and the 9
    // of 15.
    const Case cases[] = {
        {5, 5, "Very Fast"},   {10, 7, "Fast"},        {15, 9, "Normal"}, {20, 11, "Slow"},
        {25, 14, "Very Slow"}, {30, 18, "Super Slow"}, {12, 8, ""},
    };
    AbilityUser* hero = AddHero();
    for (const Case& c : cases) {
        AbilityData& record = Record("probe");
        // The charge must be in the record before Give(), because creation fills the ability's
        // needed charge from it.
        record.chargeNeededEnum = static_cast<AbilityChargeEnum>(c.stored);
        auto probe = Give(hero, hero->activeAbilities, record);
        EXPECT_EQ(record.chargeNeeded(), c.units) << c.stored;
        // Creation starts the ability with a full bar to fill.
        EXPECT_EQ(probe->chargeNeeded(), c.units * Ability::CHARGE_SCALE_FACTOR) << c.stored;
        EXPECT_EQ(probe->FullCharge(), c.units * Ability::CHARGE_SCALE_FACTOR) << c.stored;
        EXPECT_EQ(AbilityData::ChargeEnumToString(record.chargeNeededEnum), c.text) << c.stored;
    }
}

TEST_F(AbilityCreationTest, ANewAbilityIsListedWithItsRecordOwnerAndDescription) {
    AbilityUser* hero = AddHero();
    AbilityData& record = Record("probe", AbilityTrigger::BEFORE_TURN, "Zap all");
    auto probe = Give(hero, hero->passiveAbilities, record);
    ASSERT_EQ(hero->passiveAbilities.size(), 1u);
    EXPECT_EQ(hero->passiveAbilities[0], probe);
    // The ability points at the record itself and not at a copy, so a record has to outlive its
    // abilities and stay at its address; the fixture's deque allows that while it grows.
    EXPECT_EQ(probe->data, &record);
    EXPECT_EQ(probe->owner.Get(), hero);
    EXPECT_EQ(probe->description, "Zap all");
    EXPECT_TRUE(probe->IsPassive());
    EXPECT_FALSE(probe->IsActive());
    EXPECT_FALSE(probe->IsEnemy());
}
