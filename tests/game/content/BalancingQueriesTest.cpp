// The content editor's and balancing tools' queries of the content database, on a small content set built
// in code and on the content the game ships with.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "game/content/CharacterTemplateData.h"
#include "game/player/UserLootData.h"
#include "tests/game/content/ContentFixture.h"

using Ids = std::vector<std::string>;

class BalancingQueriesTest : public ContentFixture {
protected:
    BalancingQueriesTest() {
        enemy = data().Add<CharacterTemplateData>();
        enemy->name = "enemy";
        enemy->healthFactor = enemy->damageFactor = 1;
        enemy->cooldown = 5;
        data().characterTemplateDatas.push_back(enemy);
        auto* hero = data().Add<CharacterTemplateData>();
        hero->name = "hero";
        data().characterTemplateDatas.push_back(hero);
    }

    // A bot whose enemy score at level 1 is `score` for the scores used here (ePower 10 gives 13, 20
    // gives 27).
    CharacterData* Bot(const std::string& id, ColorEnum color, CharacterRarity rarity, float ePower = 10) {
        CharacterData* bot = AddBot(id, color, rarity);
        bot->eTemplateData = enemy;
        bot->ePower = ePower;
        return bot;
    }

    // Five bots of three rarities, one excluded.
    void AddRoster() {
        Bot("3_UC1_sentinel_ltblue", ColorEnum::Ltblue, CharacterRarity::UNCOMMON);
        Bot("1_CC_retrobot_red", ColorEnum::Red, CharacterRarity::COMMON, 20);
        Bot("1_CC_retrobot_ltblue", ColorEnum::Ltblue, CharacterRarity::COMMON, 20);
        Bot("7_EL_decimator_green", ColorEnum::Green, CharacterRarity::EPIC);
        Bot("3_UC1_gremillion_ltblue", ColorEnum::Ltblue, CharacterRarity::UNCOMMON)->exclude = true;
        data().InitDictionary();
    }

    CharacterTemplateData* enemy = nullptr;
};

TEST_F(BalancingQueriesTest, IdListsTemplatesAndFieldListsByName) {
    AddRoster();
    EXPECT_EQ(data().GetAllCharacterIDs(),
              (Ids{"3_UC1_sentinel_ltblue", "1_CC_retrobot_red", "1_CC_retrobot_ltblue",
                   "7_EL_decimator_green", "3_UC1_gremillion_ltblue"}));
    EXPECT_EQ(data().GetAllBlueCharacterIDs(),
              (Ids{"3_UC1_sentinel_ltblue", "1_CC_retrobot_ltblue", "3_UC1_gremillion_ltblue"}));
    EXPECT_EQ(data().GetAllBlueCharacterIDs(CharacterRarity::UNCOMMON),
              (Ids{"3_UC1_sentinel_ltblue", "3_UC1_gremillion_ltblue"}));
    // Rewards never draw an excluded bot.
    EXPECT_EQ(data().GetAllCharacterIDsOfRarity(CharacterRarity::UNCOMMON), (Ids{"3_UC1_sentinel_ltblue"}));
    EXPECT_TRUE(data().GetAllCharacterIDsOfRarity(CharacterRarity::RARE).empty());

    EXPECT_EQ(data().GetAllCharacterTemplateIDs(), (Ids{"enemy", "hero"}));
    EXPECT_EQ(data().GetCharacterTemplateDataById("enemy"), enemy);
    EXPECT_EQ(data().GetCharacterTemplateDataById("tank"), nullptr);

    data().abilityDataFields2 = {{"HealAbility", {{"float", "multiplier", ""}}},
                                 {"HealAbility", {}},
                                 {"AttackAbility", {{"int", "count", "targets"}}}};
    AbilityDataFieldList2 heal = data().GetAbilityDataFieldList2("HealAbility");
    ASSERT_EQ(heal.fields.size(), 1u);
    EXPECT_EQ(heal.fields[0].fieldName, "multiplier");
    EXPECT_EQ(data().GetAbilityDataFieldList2("AttackAbility").fields[0].oldFieldName, "targets");
    AbilityDataFieldList2 none = data().GetAbilityDataFieldList2("WarpAbility");
    EXPECT_TRUE(none.className.empty() && none.fields.empty());
}

TEST_F(BalancingQueriesTest, StrengthListsGoByRarityThenScoreThenId) {
    AddRoster();
    EXPECT_EQ(data().GetAllCharacterIDsWithEPower(),
              (Ids{"1_CC_retrobot_ltblue-COMMON-27", "1_CC_retrobot_red-COMMON-27",
                   "3_UC1_gremillion_ltblue-UNCOMMON-13", "3_UC1_sentinel_ltblue-UNCOMMON-13",
                   "7_EL_decimator_green-EPIC-13"}));
    EXPECT_EQ(data().GetAllBlueCharacterIDsWithEPower(),
              (Ids{"1_CC_retrobot_ltblue-COMMON-27", "3_UC1_gremillion_ltblue-UNCOMMON-13",
                   "3_UC1_sentinel_ltblue-UNCOMMON-13"}));
    EXPECT_EQ(data().FindCharacterIDIndexInEPowerList("7_EL_decimator_green"), 4);
    EXPECT_EQ(data().FindBlueCharacterIDIndexInEPowerList("3_UC1_sentinel_ltblue"), 2);
    EXPECT_EQ(data().FindBlueCharacterIDIndexInEPowerList("1_CC_retrobot_red"), -1);
    EXPECT_EQ(data().FindCharacterIDIndexInEPowerList("9_ZZ_ghost_red"), -1);
    // The whole text is not an id.
    EXPECT_EQ(data().FindCharacterIDIndexInEPowerList("1_CC_retrobot_red-COMMON-27"), -1);
}

TEST_F(BalancingQueriesTest, CharactersMatchByBaseIdAndOptionallyColour) {
    struct Case {
        const char* full;
        const char* base;
        std::vector<ColorEnum> colors;
        bool considerColor;
        bool match;
    };
    const Case cases[] = {
        {"1_CC_retrobot_red", "1_CC_retrobot", {ColorEnum::Ltblue, ColorEnum::Red}, true, true},
        {"1_CC_retrobot_red", "1_CC_retrobot", {ColorEnum::Ltblue}, true, false},
        {"1_CC_retrobot_red", "1_CC_retrobot", {}, false, true},
        {"1_CC_retrobot_red", "1_CC_sentinel", {ColorEnum::Red}, false, false},
        {"1_CC_retrobot_red", "1_CC_retrobot", {}, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameData::CharactersMatch(c.full, c.base, c.colors, c.considerColor), c.match)
            << c.full << " " << c.base << " " << c.considerColor;
}

TEST_F(BalancingQueriesTest, WhereTheCampaignAndTheEventsMeetABot) {
    // One body: a kidney, a heart and a brain organ of five levels each.
    AddBodies(1);
    CharacterData* retroRed = Bot("1_CC_retrobot_red", ColorEnum::Red, CharacterRarity::COMMON);
    CharacterData* retroBlue = Bot("1_CC_retrobot_ltblue", ColorEnum::Ltblue, CharacterRarity::COMMON);
    CharacterData* sentinel = Bot("1_CC_sentinel_ltblue", ColorEnum::Ltblue, CharacterRarity::COMMON);
    CharacterData* wanderer = Bot("3_UC1_sentinel_green", ColorEnum::Green, CharacterRarity::UNCOMMON);
    CharacterData* stranger = Bot("5_RA_plasmodo_red", ColorEnum::Red, CharacterRarity::RARE);
    // Event fillers come in light blue.
    Bot("5_RA_plasmodo_ltblue", ColorEnum::Ltblue, CharacterRarity::RARE);
    for (OrganEnum kind : {OrganEnum::KIDNEY, OrganEnum::HEART, OrganEnum::BRAIN}) {
        auto* look = data().Add<OrganTypeData>();
        look->organ = kind;
        look->primaryColors = {ColorEnum::Red};
        look->secondaryColors = {ColorEnum::Ltblue};
        data().organTypeData.push_back(look);
    }
    data().InitDictionary();
    std::vector<OrganData*> organs = data().allBodies[0]->organs;
    LevelData* level2 = organs[0]->levels[1];
    level2->staticWaves.emplace_back(0);
    level2->staticWaves[0].enemyInstances.emplace_back(retroRed);
    // The brain organ's random waves bring sentinels, and from its third level the wanderer.
    organs[2]->families = {CharacterSpecies::NONE, CharacterSpecies::SENTINEL};
    organs[2]->wanderers = {nullptr, nullptr, nullptr, nullptr, nullptr, wanderer};

    LevelData* first = data().GetLevelDataForLevelIndex(0);
    for (const CharacterData* bot : {retroRed, retroBlue, sentinel, wanderer, stranger})
        EXPECT_FALSE(data().AppearsBeforeLevel(bot, first, true)) << bot->name;
    // Any colour of the bot counts; the stop level itself is not searched.
    EXPECT_FALSE(data().AppearsBeforeLevel(retroBlue, level2, false));
    EXPECT_TRUE(data().AppearsBeforeLevel(retroBlue, organs[0]->levels[2], false));
    // Random waves count only with includeRandom: a filler from the brain's first level, a wanderer from
    // its third.
    LevelData* brain1 = organs[2]->levels[0];
    LevelData* brain4 = organs[2]->levels[3];
    EXPECT_FALSE(data().AppearsBeforeLevel(sentinel, brain4, false));
    EXPECT_FALSE(data().AppearsBeforeLevel(sentinel, brain1, true));
    EXPECT_TRUE(data().AppearsBeforeLevel(sentinel, organs[2]->levels[1], true));
    EXPECT_FALSE(data().AppearsBeforeLevel(wanderer, organs[2]->levels[2], true));
    EXPECT_TRUE(data().AppearsBeforeLevel(wanderer, brain4, true));
    // A stop level outside the campaign lets the whole campaign be searched.
    LevelData outside;
    EXPECT_TRUE(data().AppearsBeforeLevel(retroBlue, &outside, false));
    EXPECT_FALSE(data().AppearsBeforeLevel(stranger, &outside, true));

    LevelData* event = data().Add<LevelData>();
    event->isEvent = true;
    event->eventFillers = {stranger};
    event->eventWanderers = {wanderer};
    data().eventLevels.push_back(event);
    EXPECT_FALSE(data().AppearsInEventLevel(stranger, false));
    EXPECT_TRUE(data().AppearsInEventLevel(stranger, true));
    EXPECT_TRUE(data().AppearsInEventLevel(wanderer, true));
    EXPECT_FALSE(data().AppearsInEventLevel(retroRed, true));

    // Met once in an authored wave and nowhere else: 1; with colour, only the very same id counts.
    EXPECT_EQ(data().GetNumAppearances(retroRed, true), 1);
    EXPECT_EQ(data().GetNumAppearances(retroBlue, false), 1);
    EXPECT_EQ(data().GetNumAppearances(retroBlue, true), 0);
    // A brain organ's filler, not secondary: 2.541 a brain, so two brains make 6.
    EXPECT_EQ(data().GetNumAppearances(sentinel, false), 3);
    organs[1]->organ = OrganEnum::BRAIN;
    organs[1]->families = {CharacterSpecies::SENTINEL};
    EXPECT_EQ(data().GetNumAppearances(sentinel, false), 6);
    // With colour, a light blue sentinel is secondary in these organs (red is their primary colour):
    // 1.90575 twice. The wanderer is green, in neither list.
    EXPECT_EQ(data().GetNumAppearances(sentinel, true), 4);
    EXPECT_EQ(data().GetNumAppearances(wanderer, false), 1);
    EXPECT_EQ(data().GetNumAppearances(wanderer, true), 0);
    // Another organ kind weighs a filler 8.8935.
    organs[1]->organ = OrganEnum::HEART;
    EXPECT_EQ(data().GetNumAppearances(sentinel, false), 12);
}

TEST_F(BalancingQueriesTest, RandomDropsDrawRaritiesAndAFirstBotIsAnUncommonRedOne) {
    AddBodies(1);
    for (const char* base : {"3_UC1_sentinel", "3_UC1_gremillion"})
        for (ColorEnum color : {ColorEnum::Ltblue, ColorEnum::Red})
            Bot(std::string(base) + "_" + (color == ColorEnum::Red ? "red" : "ltblue"), color,
                CharacterRarity::UNCOMMON);
    Bot("5_RA_plasmodo_green", ColorEnum::Green, CharacterRarity::RARE);
    Bot("7_EL_decimator_green", ColorEnum::Green, CharacterRarity::EPIC);
    Bot("1_CC_retrobot_red", ColorEnum::Red, CharacterRarity::COMMON);
    data().InitDictionary();
    UserData player;
    // Nothing completed and no level configured: drop level 1; after 7 levels, that of level 7, 3.
    std::map<std::string, int> drawn;
    for (int i = 0; i < 50; ++i) {
        std::shared_ptr<UserLootData> drop = data().GetRandomUncommonRareEpicDrop(player);
        ASSERT_NE(drop, nullptr);
        EXPECT_EQ(drop->type, LootType::ANIMAL);
        EXPECT_EQ(drop->quantity, 1);
        EXPECT_EQ(drop->level, 1);
        ++drawn[drop->characterID.value_or("")];
    }
    EXPECT_EQ(drawn.size(), 2u);
    for (const auto& [id, count] : drawn)
        EXPECT_TRUE(id == "3_UC1_gremillion_red" || id == "3_UC1_sentinel_red") << id;

    player.SetBuiltANanobotAlready();
    for (int i = 0; i < 7; ++i) player.AddCompletedLevel("L" + std::to_string(i + 1), {});
    std::map<CharacterRarity, int> rarities;
    for (int i = 0; i < 2000; ++i) {
        std::shared_ptr<UserLootData> drop = data().GetRandomUncommonRareEpicDrop(player);
        EXPECT_EQ(drop->level, 3);
        ++rarities[data().GetCharacterDataById(*drop->characterID)->rarity];
    }
    // Weights 0.35, 0.25 and 0.25 of 0.85.
    EXPECT_EQ(rarities.count(CharacterRarity::COMMON), 0u);
    EXPECT_NEAR(rarities[CharacterRarity::UNCOMMON] / 2000.0, 0.35 / 0.85, 0.04);
    EXPECT_NEAR(rarities[CharacterRarity::RARE] / 2000.0, 0.25 / 0.85, 0.04);
    EXPECT_NEAR(rarities[CharacterRarity::EPIC] / 2000.0, 0.25 / 0.85, 0.04);

    // Content without a bot of the rarity drawn gives nothing, with an error, rather than a bad pick.
    for (CharacterData* bot : data().characterDatas) bot->exclude = true;
    EXPECT_EQ(data().GetRandomUncommonRareEpicDrop(player), nullptr);
    EXPECT_TRUE(engine::Log::Contains("to drop"));
}

class ShippedBalancingTest : public ContentFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(content->LoadContent(ContentFolder())) << engine::Log::Captured().back().text;
    }
};

TEST_F(ShippedBalancingTest, TheShippedContentAnswersEveryQuery) {
    const GameData& game = data();
    Ids strengths = game.GetAllCharacterIDsWithEPower();
    ASSERT_EQ(strengths.size(), game.characterDatas.size());
    // Weakest first within a rarity, rarities in order, every character found at its place.
    std::vector<std::pair<int, int>> order;
    for (size_t i = 0; i < strengths.size(); ++i) {
        std::string id = strengths[i].substr(0, strengths[i].find('-'));
        const CharacterData* bot = game.GetCharacterDataById(id);
        order.emplace_back(static_cast<int>(bot->rarity), bot->GetEScore(1, 1));
        EXPECT_EQ(game.FindCharacterIDIndexInEPowerList(id), static_cast<int>(i));
    }
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
    EXPECT_EQ(game.GetAllBlueCharacterIDsWithEPower().size(), game.GetAllBlueCharacterIDs().size());
    for (const CharacterData* bot : game.characterDatas)
        EXPECT_NE(game.GetCharacterTemplateDataById(bot->eTemplateData->name), nullptr);

    // Every bot of an authored campaign wave is met before the level after it, and counted.
    LevelData* first = game.GetLevelDataForLevelIndex(0);
    LevelData* last = game.GetLastCampaignLevel();
    std::set<const CharacterData*> inWaves;
    for (int index = 0; index + 1 < game.CountCampaignLevels(); ++index)
        for (const StaticWaveData& wave : game.GetLevelDataForLevelIndex(index)->staticWaves)
            for (const CharacterInstanceData& enemy : wave.enemyInstances) inWaves.insert(enemy.cData);
    ASSERT_FALSE(inWaves.empty());
    for (const CharacterData* bot : inWaves) {
        EXPECT_FALSE(game.AppearsBeforeLevel(bot, first, true)) << bot->name;
        EXPECT_TRUE(game.AppearsBeforeLevel(bot, last, false)) << bot->name;
        EXPECT_GE(game.GetNumAppearances(bot, true), 1) << bot->name;
    }
    // The common fillers fill many random waves.
    EXPECT_GT(game.GetNumAppearances(game.GetCharacterDataById("1_CC_sentinel_ltblue"), false), 10);

    // Drops come from the non-excluded bots of rarity UNCOMMON and above.
    UserData player;
    player.SetBuiltANanobotAlready();
    std::set<CharacterRarity> rarities;
    for (int i = 0; i < 200; ++i) {
        std::shared_ptr<UserLootData> drop = game.GetRandomUncommonRareEpicDrop(player);
        ASSERT_NE(drop, nullptr);
        const CharacterData* bot = game.GetCharacterDataById(*drop->characterID);
        EXPECT_FALSE(bot->exclude);
        rarities.insert(bot->rarity);
    }
    EXPECT_EQ(rarities, (std::set<CharacterRarity>{CharacterRarity::UNCOMMON, CharacterRarity::RARE,
                                                   CharacterRarity::EPIC}));
}
