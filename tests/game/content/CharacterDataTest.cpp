// Characters: the stat formulas and their single-precision edges, ids and colour variants, the vocabulary
// tables and the keep rate.
#include <gtest/gtest.h>

#include <limits>

#include "game/battle/board/ColorEnumHelper.h"
#include "tests/game/content/ContentFixture.h"

namespace {

// Pins CharacterData's stat formulas, id and name helpers and rarity tables to worked figures. The
// stat tests fill a template with this helper, point a bot at it and call the formulas directly;
// the bot holds a pointer, so the template has to stay alive through those calls. The variant
// tests run on ContentFixture instead: they add bots or bodies to the game data, call
// InitDictionary() and then look bots up by id or ask for a rate.
CharacterTemplateData Template(float health, float damage, float recovery, int cooldown = 0) {
    CharacterTemplateData stats;
    stats.healthFactor = health;
    stats.damageFactor = damage;
    stats.recoveryFactor = recovery;
    stats.cooldown = cooldown;
    return stats;
}

}  // namespace

TEST(CharacterStats, HeroFormulasAtTheirEdges) {
    struct Case {
        float minPower, maxPower, healthFactor, level;
        int health;
    };
    // Power runs in a line from minPower at level 1 to maxPower at level 50, and health is ten
    // times power times factor, cut to a whole number. {5, 15, 0.7f, 15} gives 5 + 10 * 14 / 49 =
    // 7.857, and times 0.7 times 10 that is 55. {5, 29, 1.3f, 50} would be 377 exactly, but single
    // precision stays just under it and the cut leaves 376.
    const Case cases[] = {
        {10, 59, 1, 1, 100},
        {10, 59, 1, 50, 590},
        {10, 59, 1, 2, 110},   // (2 - 1) / 49 * 49 rounds to exactly 1 in single precision
        {10, 59, 1, 51, 600},  // the line goes on past level 50
        // Single precision lands on the integer where double precision falls just below it ...
        {5, 15, 0.7f, 15, 55},
        // ... and just below it where double precision reaches it.
        {5, 29, 1.3f, 50, 376},
    };
    for (const Case& c : cases) {
        CharacterTemplateData stats = Template(c.healthFactor, 1, 1);
        CharacterData bot;
        bot.templateData = &stats;
        bot.minPower = c.minPower;
        bot.maxPower = c.maxPower;
        EXPECT_EQ(bot.GetHealth(c.level), c.health) << c.minPower << "-" << c.maxPower << " L" << c.level;
    }

    CharacterTemplateData stats = Template(1, 1, 1);
    CharacterData bot;
    bot.templateData = &stats;
    bot.minPower = 10;
    bot.maxPower = 59;
    bot.damageFactorBonus = 0.5f;
    EXPECT_EQ(bot.GetDamage(1), 60);
    EXPECT_EQ(bot.GetRecovery(1), 20);
    // The score is health plus ten times the sum of damage and recovery, here 900.
    EXPECT_EQ(bot.GetPScore(1), 100 + 10 * (60 + 20));
}

TEST(CharacterStats, EnemyFormulas) {
    CharacterTemplateData stats = Template(1, 1, 0, 3);
    CharacterData bot;
    bot.eTemplateData = &stats;
    bot.ePower = 1000;
    EXPECT_EQ(bot.GetEHealth(1, 1), 1100);
    EXPECT_EQ(bot.GetEDamage(1), 270);
    EXPECT_EQ(bot.GetEScore(1, 1), 1100 + 450);
    // Health grows in proportion to both arguments: the 1100 of (1, 1) times 1000 times 2.
    EXPECT_EQ(bot.GetEHealth(1000, 2), 2200000);
}

// Figures the load refuses may still reach the formulas from code: their conversions to whole numbers
// saturate at the int's ends (a health factor of 3e38 once gave a wall of -2147481608), and NaN gives 0.
TEST(CharacterStats, StatsPastAnIntSaturate) {
    constexpr int MOST = std::numeric_limits<int>::max();
    constexpr int LEAST = std::numeric_limits<int>::min();
    struct Case {
        float factor;
        int stat;
    };
    const Case cases[] = {{3e38f, MOST}, {-3e38f, LEAST}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const Case& c : cases) {
        CharacterTemplateData stats = Template(c.factor, c.factor, c.factor, 3);
        CharacterData bot;
        bot.templateData = &stats;
        // One template serves both sides, so each factor reaches the hero and the enemy formulas
        // alike.
        bot.eTemplateData = &stats;
        // Equal ends keep the hero's power at 100 on every level, so levels 1 and 50 meet the same
        // overflow.
        bot.minPower = bot.maxPower = bot.ePower = 100;
        EXPECT_EQ(bot.GetHealth(1), c.stat) << c.factor;
        EXPECT_EQ(bot.GetDamage(50), c.stat) << c.factor;
        EXPECT_EQ(bot.GetEHealth(10, 1), c.stat) << c.factor;
        EXPECT_EQ(bot.GetEDamage(10), c.stat) << c.factor;
        // The scores add saturated stats without overflowing.
        EXPECT_EQ(bot.GetPScore(1), c.stat) << c.factor;
        EXPECT_EQ(bot.GetEScore(10, 1), c.stat) << c.factor;
    }
    // The factors are plain here and only the health argument is 3e38, so saturation is also
    // checked for a figure that does not come from the template.
    CharacterTemplateData stats = Template(1, 1, 1, 3);
    CharacterData bot;
    bot.eTemplateData = &stats;
    bot.ePower = 100;
    EXPECT_EQ(bot.GetEHealth(10, 3e38f), MOST);
}

TEST(CharacterNames, IdsSpeciesAndRarities) {
    // The cut falls at the last underscore: the base id keeps its own underscores.
    EXPECT_EQ(CharacterData::IDToBaseID("3_UC1_gremillion_green"), "3_UC1_gremillion");
    EXPECT_EQ(CharacterData::IDToColorKey("3_UC1_gremillion_green"), "green");
    EXPECT_EQ(CharacterData::FillerBaseID(CharacterSpecies::SENTINEL), "1_CC_sentinel");

    struct Case {
        CharacterSpecies species;
        const char *name, *letter;
    };
    const Case cases[] = {{CharacterSpecies::RETROBOT, "Retrobot", "r"},
                          {CharacterSpecies::WINGSPANNER, "Wingspanner", "w"},
                          {CharacterSpecies::BLOODNAUGHT, "Bloodnaught", "b"},
                          {CharacterSpecies::VERDANT, "Verdant", "v"},
                          {CharacterSpecies::NONE, "", ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(CharacterData::SpeciesToString(c.species), c.name);
        EXPECT_EQ(CharacterData::SpeciesToChar(c.species), c.letter);
        // The way back from name and letter is checked for the real species only.
        if (c.species != CharacterSpecies::NONE) {
            EXPECT_EQ(CharacterData::StringToSpecies(c.name), c.species);
            EXPECT_EQ(CharacterData::CharToSpecies(c.letter), c.species);
        }
    }
    // Both lookups are case-sensitive, letters being lower case and names capitalised; a miss
    // gives NONE, not an error.
    EXPECT_EQ(CharacterData::CharToSpecies("R"), CharacterSpecies::NONE);
    EXPECT_EQ(CharacterData::StringToSpecies("retrobot"), CharacterSpecies::NONE);
    EXPECT_EQ(CharacterData::ORDERED_SPECIES.front(), CharacterSpecies::BLOODNAUGHT);
    EXPECT_EQ(CharacterData::ORDERED_SPECIES_LIST.back(), CharacterSpecies::WINGSPANNER);

    EXPECT_FLOAT_EQ(CharacterData::RarityToDropRate(CharacterRarity::UNCOMMON), 0.35f);
    EXPECT_EQ(CharacterData::RarityToStatusEffectHeightOffset(CharacterRarity::EPIC), 10);
    EXPECT_EQ(CharacterData::RarityToInfoPagePosition(CharacterRarity::COMMON), 362);
    EXPECT_EQ(CharacterData::RarityToLevelPreviewOffset(CharacterRarity::RARE), 178);
    // A rarity outside the table gets a rate of 0 and does not stop the game.
    EXPECT_EQ(CharacterData::RarityToDropRate(static_cast<CharacterRarity>(9)), 0);
    CharacterData epic;
    epic.rarity = CharacterRarity::EPIC;
    EXPECT_EQ(epic.GetRarity(), "Epic");
}

class CharacterVariantTest : public ContentFixture {};

TEST_F(CharacterVariantTest, ColourVariantsSwapTheSuffixAndEpicBotsStayThemselves) {
    for (ColorEnum color : ColorEnumHelper::ALL_COLORS)
        AddBot("1_CC_retrobot_" + ColorEnumHelper::ColorEnumToString(color), color);
    // The epic bot exists in green alone, so there is no other variant to swap to.
    CharacterData* epic = AddBot("7_EL_decimator_green", ColorEnum::Green, CharacterRarity::EPIC);
    // The dictionary is built from the bots added so far, so this has to follow the last AddBot.
    data().InitDictionary();
    const CharacterData* purple = data().GetCharacterDataById("1_CC_retrobot_purple");
    const CharacterData* green = data().GetCharacterDataById("1_CC_retrobot_green");

    // Purple is the last colour, so the next one wraps round to the first.
    EXPECT_EQ(purple->GetNextColorVersion()->name, "1_CC_retrobot_ltblue");
    EXPECT_EQ(green->GetOtherColorVersion(ColorEnum::Dkblue)->name, "1_CC_retrobot_dkblue");
    // Green ends this list, so the search wraps to its start.
    EXPECT_EQ(green->GetNextColorVersionInList({ColorEnum::Red, ColorEnum::Green})->name,
              "1_CC_retrobot_red");
    // Green is not in this list at all, and the answer is again its first entry.
    EXPECT_EQ(green->GetNextColorVersionInList({ColorEnum::Red, ColorEnum::Purple})->name,
              "1_CC_retrobot_red");
    // These compare pointers: the bot itself comes back, neither null nor a copy.
    EXPECT_EQ(epic->GetNextColorVersion(), epic);
    EXPECT_EQ(epic->GetOtherColorVersion(ColorEnum::Red), epic);
}

TEST_F(CharacterVariantTest, MissingCharacterIsAFatalError) {
    EXPECT_THROW(data().GetCharacterDataById("1_CC_nobody_red"), LogError::Fatal);
    // The number after # matches the error count, which the fixture sets back to 0 before each
    // test.
    EXPECT_TRUE(engine::Log::Contains("<color=red>Couldn't find 1_CC_nobody_red in dictionary! #0</color>"));
}

TEST_F(CharacterVariantTest, KeepRateJumpsFromTheCampaignsLastLevel) {
    // Two bodies of three organs with five levels make 30 levels, which puts the jump at level 30.
    AddBodies(2);
    data().InitDictionary();
    for (int levelNum : {1, 29})
        EXPECT_FLOAT_EQ(CharacterData::RarityToKeepRate(CharacterRarity::COMMON, levelNum), 0.30f)
            << levelNum;
    // The rate gains 3 for each full 30 levels: 0.30 + 3 at level 30, 0.35 + 3 still at 59, and
    // 0.45 + 6 at 60.
    EXPECT_FLOAT_EQ(CharacterData::RarityToKeepRate(CharacterRarity::COMMON, 30), 3.30f);
    EXPECT_FLOAT_EQ(CharacterData::RarityToKeepRate(CharacterRarity::UNCOMMON, 59), 3.35f);
    EXPECT_FLOAT_EQ(CharacterData::RarityToKeepRate(CharacterRarity::RARE, 60), 6.45f);
    // Epic bots get no jump at level 30, where the common rate already has it.
    EXPECT_FLOAT_EQ(CharacterData::RarityToKeepRate(CharacterRarity::EPIC, 30), 0.95f);
    EXPECT_EQ(CharacterData::RarityToKeepRate(static_cast<CharacterRarity>(0), 30), 0);
}
