// The content the game ships with: it passes every content rule, and its first levels fit their lessons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "game/abilities/AbilityData.h"
#include "game/abilities/AbilityRegistry.h"
#include "game/battle/combat/LevelData.h"
#include "game/battle/combat/StaticWaveData.h"
#include "game/content/AchievementData.h"
#include "game/content/CharacterData.h"
#include "game/content/ContentLoader.h"
#include "tests/game/content/ContentFixture.h"

namespace {

// The enemy level of the first fifteen levels is ten times the level's difficulty.
int EarlyEnemyHealth(const LevelData& level, const CharacterInstanceData& enemy) {
    return enemy.cData->GetEHealth(10 * level.difficulty * enemy.GetDifficulty(),
                                   enemy.GetHealthDifficulty() * level.healthDifficulty);
}

bool Carries(const CharacterInstanceData& enemy, const std::string& abilityClass) {
    for (const AbilityData& ability : enemy.cData->enemyAbilityDatas)
        if (ability.className == abilityClass) return true;
    return false;
}

}  // namespace

class ShippedContentTest : public ContentFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(content->LoadContent(ContentFolder())) << engine::Log::Captured().back().text;
    }
    LevelData* Level(int number) { return data().GetLevelDataForLevelIndex(number - 1); }
};

TEST_F(ShippedContentTest, HoldsTheWholeCampaignAndPlayableLevels) {
    ASSERT_EQ(data().allBodies.size(), 7u);
    EXPECT_EQ(data().CountCampaignLevels(), 105);
    for (const BodyData* body : data().allBodies) {
        ASSERT_EQ(body->organs.size(), 3u);
        for (const OrganData* organ : body->organs) EXPECT_EQ(organ->levels.size(), 5u);
    }
    EXPECT_GE(data().eventLevels.size(), 3u);
    for (int number = 1; number <= 105; ++number) EXPECT_TRUE(Level(number)->IsConfigured()) << number;
    for (const LevelData* event : data().eventLevels) EXPECT_TRUE(event->IsConfigured()) << event->name;
    EXPECT_FALSE(data().achievements.empty());
    EXPECT_EQ(content->soundClips.size(), 36u);
}

TEST_F(ShippedContentTest, LevelsGetLongerBodyByBody) {
    int previous = 0;
    for (const BodyData* body : data().allBodies) {
        int waves = 0;
        for (const OrganData* organ : body->organs)
            for (const LevelData* level : organ->levels) waves += level->numWaves;
        EXPECT_GE(waves, previous);
        previous = waves;
    }
}

TEST_F(ShippedContentTest, FirstLevelFitsItsLesson) {
    // Two weak badbots, each felled by the starter bot's weakest link attack (a link of two matches),
    // then a boss wave.
    const LevelData* level = Level(1);
    const CharacterData* starter = data().GetCharacterDataById("1_CC_sentinel_ltblue");
    int weakestAttack = static_cast<int>(std::ceil(static_cast<float>(starter->GetDamage(1)) * 0.1f));
    ASSERT_EQ(level->numWaves, 2);
    ASSERT_EQ(level->staticWaves.size(), 2u);
    const StaticWaveData& first = level->staticWaves[0];
    EXPECT_EQ(first.wave, 0);
    ASSERT_GE(first.enemyInstances.size(), 2u);
    for (const CharacterInstanceData& enemy : first.enemyInstances)
        EXPECT_LE(EarlyEnemyHealth(*level, enemy), weakestAttack) << enemy.cData->name;
    EXPECT_EQ(level->staticWaves[1].wave, 1);
    EXPECT_FALSE(starter->HasPassiveAbility());  // no splash: the first attack leaves one badbot standing
}

TEST_F(ShippedContentTest, LessonLevelsHoldTheBadbotsTheirArrowsPointAt) {
    struct Case {
        int level, fromWave;
    };
    for (Case c : {Case{3, 1}, Case{6, 2}}) {
        const LevelData* level = Level(c.level);
        for (int wave = c.fromWave; wave < level->numWaves; ++wave) {
            const StaticWaveData* authored = nullptr;
            for (const StaticWaveData& w : level->staticWaves)
                if (w.wave == wave && !authored) authored = &w;
            ASSERT_NE(authored, nullptr) << c.level << " wave " << wave;
            EXPECT_GE(authored->enemyInstances.size(), 2u) << c.level << " wave " << wave;
        }
    }
    // The sixth level's third wave brings, second, a badbot whose ability puts a status icon on itself.
    EXPECT_TRUE(Carries(Level(6)->staticWaves[2].enemyInstances[1], "TauntAbility"));
    // Levels 1 to 6 are played on authored waves only.
    for (int number = 1; number <= 6; ++number)
        EXPECT_EQ(static_cast<int>(Level(number)->staticWaves.size()), Level(number)->numWaves) << number;
}

// Each tip waits for a wave of its level and explains what that wave brings: the bomb maker in the third
// wave of level 7, the symbol thief in the fifth of level 10, the shielded leader of the fifth of level 14.
TEST_F(ShippedContentTest, TipLevelsHoldTheWavesAndBadbotsTheirTipsExplain) {
    struct Case {
        int level, waves, wave;
        size_t place;
        const char* ability;
    };
    const Case cases[] = {
        {7, 3, 2, 0, "MakeBombAbility"}, {9, 4, 1, 0, nullptr},          {10, 5, 4, 2, "MakeEmptiesAbility"},
        {11, 3, 1, 0, nullptr},          {14, 5, 4, 0, "ShieldAbility"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        const LevelData* level = Level(c.level);
        EXPECT_EQ(level->numWaves, c.waves);
        if (!c.ability) continue;
        const StaticWaveData* authored = nullptr;
        for (const StaticWaveData& w : level->staticWaves)
            if (w.wave == c.wave) authored = &w;
        ASSERT_NE(authored, nullptr);
        ASSERT_GT(authored->enemyInstances.size(), c.place);
        EXPECT_TRUE(Carries(authored->enemyInstances[c.place], c.ability));
    }
}

TEST_F(ShippedContentTest, EveryBoardAbilityIsHeldByABotThatMeetsThePlayer) {
    // The bots of the campaign's authored waves: met as enemies, and won as rewards.
    std::set<const CharacterData*> met;
    for (const BodyData* body : data().allBodies)
        for (const OrganData* organ : body->organs)
            for (const LevelData* level : organ->levels)
                for (const StaticWaveData& wave : level->staticWaves)
                    for (const CharacterInstanceData& enemy : wave.enemyInstances) met.insert(enemy.cData);
    for (const char* className :
         {"ChangeColorsAbility", "LineOfColorAbility", "DuplicateColorsAbility", "MakeBombAbility",
          "MakeEmptiesAbility", "DropRestrictionAbility", "FreeMovementAbility"}) {
        bool held = false;
        for (const CharacterData* bot : met)
            for (const auto* list :
                 {&bot->activeAbilityDatas, &bot->passiveAbilityDatas, &bot->enemyAbilityDatas})
                for (const AbilityData& ability : *list) held = held || ability.className == className;
        EXPECT_TRUE(held) << className;
    }
}

TEST_F(ShippedContentTest, AbilityRecordsNameAllowedClassesThatFireAndReachHeroes) {
    struct List {
        std::vector<AbilityData> CharacterData::*records;
        AbilityList list;
    };
    const List lists[] = {{&CharacterData::activeAbilityDatas, AbilityList::ACTIVE},
                          {&CharacterData::passiveAbilityDatas, AbilityList::PASSIVE},
                          {&CharacterData::enemyAbilityDatas, AbilityList::ENEMY}};
    // Team bonuses that reach the heroes of a colour or species reach none without either.
    const std::set<std::string> filtering = {"BonusAttackAbility", "BonusHealAbility", "BonusHealthAbility"};
    for (const CharacterData* bot : data().characterDatas) {
        for (const List& l : lists) {
            for (const AbilityData& record : bot->*l.records) {
                if (!record.HasAbility()) continue;
                const std::string where =
                    bot->name + " " + AbilityRegistry::ListName(l.list) + " " + record.className;
                const AbilityRegistry::Entry* entry = AbilityRegistry::Find(record.className);
                ASSERT_NE(entry, nullptr) << where;
                EXPECT_TRUE(entry->Allows(l.list)) << where;
                // A passive or enemy record with no trigger would never fire.
                if (l.list != AbilityList::ACTIVE) {
                    EXPECT_NE(record.trigger, AbilityTrigger::NONE) << where;
                }
                if (filtering.count(record.className)) {
                    EXPECT_TRUE(record.ColorField("color") != ColorEnum::None ||
                                !record.StringField("family").empty())
                        << where;
                }
            }
        }
    }
}

TEST_F(ShippedContentTest, EveryAbilityClassIsCarriedByABot) {
    std::set<std::string> carried;
    for (const CharacterData* bot : data().characterDatas)
        for (const auto* records :
             {&bot->activeAbilityDatas, &bot->passiveAbilityDatas, &bot->enemyAbilityDatas})
            for (const AbilityData& record : *records) carried.insert(record.className);
    for (const AbilityRegistry::Entry& entry : AbilityRegistry::Entries())
        EXPECT_TRUE(carried.count(entry.className)) << entry.className;
}

// A record alone is not enough: each class rides on a bot the player meets, as a badbot of a campaign or
// event level (authored, filler or wanderer), as one a summoning badbot calls (any bot but an epic one),
// or as a reward (any bot not kept out of rewards, and the bots achievements give).
TEST_F(ShippedContentTest, EveryAbilityClassIsCarriedByABotThePlayerMeetsInPlay) {
    std::set<const CharacterData*> met;
    auto meetLevel = [this, &met](const LevelData& level) {
        for (const StaticWaveData& wave : level.staticWaves)
            for (const CharacterInstanceData& enemy : wave.enemyInstances) met.insert(enemy.cData);
        for (const CharacterData* bot : level.GetWanderers()) met.insert(bot);
        if (!level.HasRandomWaves()) return;
        // A random wave's filler comes in the level's colours, of the light-blue filler's species.
        for (const CharacterData* filler : level.GetFillersLtBlue())
            for (const CharacterData* bot : data().characterDatas)
                if (bot->species == filler->species && bot->rarity == filler->rarity) met.insert(bot);
    };
    for (int number = 1; number <= data().CountCampaignLevels(); ++number) meetLevel(*Level(number));
    for (const LevelData* event : data().eventLevels) meetLevel(*event);
    auto carries = [](const CharacterData* bot, const std::string& className) {
        for (const auto* records :
             {&bot->activeAbilityDatas, &bot->passiveAbilityDatas, &bot->enemyAbilityDatas})
            for (const AbilityData& record : *records)
                if (record.className == className) return true;
        return false;
    };
    const bool summons = std::any_of(met.begin(), met.end(), [&carries](const CharacterData* bot) {
        return carries(bot, "SummonEnemyAbility");
    });
    for (const CharacterData* bot : data().characterDatas)
        if ((summons && bot->rarity != CharacterRarity::EPIC) || !bot->exclude) met.insert(bot);
    for (const AchievementData& achievement : data().achievements)
        for (const AchievementStep& step : achievement.steps)
            if (step.reward.characterID) met.insert(data().GetCharacterDataById(*step.reward.characterID));
    met.erase(nullptr);
    for (const AbilityRegistry::Entry& entry : AbilityRegistry::Entries())
        EXPECT_TRUE(std::any_of(met.begin(), met.end(), [&](const CharacterData* bot) {
            return carries(bot, entry.className);
        })) << entry.className;

    // The wave restarter's carrier is the boss of an event level's last wave.
    const LevelData* brainFreeze = nullptr;
    for (const LevelData* event : data().eventLevels)
        if (event->name == "Event_Brain_Freeze") brainFreeze = event;
    ASSERT_NE(brainFreeze, nullptr);
    const CharacterData* boss = brainFreeze->GetBoss();
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(carries(boss, "RestartWaveAbility")) << boss->name;
}

// A boss fights to its end: none of the campaign's or the events' bosses destroys itself, and the tip of
// level 10 (the stolen symbols) is not read on a darkened board.
TEST_F(ShippedContentTest, BossesFightToTheirEndAndTheSymbolThiefLeavesTheBoardLit) {
    std::vector<const LevelData*> levels(data().eventLevels.begin(), data().eventLevels.end());
    for (int number = 1; number <= data().CountCampaignLevels(); ++number) levels.push_back(Level(number));
    for (const LevelData* level : levels) {
        const CharacterData* boss = level->GetBoss();
        ASSERT_NE(boss, nullptr) << level->name;
        for (const AbilityData& ability : boss->enemyAbilityDatas)
            EXPECT_NE(ability.className, "KillSelfAbility") << level->name << " " << boss->name;
    }
    const StaticWaveData& thieves = Level(10)->staticWaves.back();
    for (const CharacterInstanceData& enemy : thieves.enemyInstances)
        EXPECT_FALSE(Carries(enemy, "DarknessAbility")) << enemy.cData->name;
}

TEST_F(ShippedContentTest, CratesKeepBotsByRarityUntilTheLastLevelAndAlwaysFromIt) {
    struct Case {
        CharacterRarity rarity;
        float beforeLast, fromLast;
    };
    for (const Case& c :
         {Case{CharacterRarity::COMMON, 0.30f, 3.30f}, Case{CharacterRarity::UNCOMMON, 0.35f, 3.35f},
          Case{CharacterRarity::RARE, 0.45f, 3.45f}, Case{CharacterRarity::EPIC, 0.95f, 0.95f}}) {
        for (int levelNum : {1, 104})
            EXPECT_FLOAT_EQ(CharacterData::RarityToKeepRate(c.rarity, levelNum), c.beforeLast) << levelNum;
        EXPECT_FLOAT_EQ(CharacterData::RarityToKeepRate(c.rarity, 105), c.fromLast);
    }
}
