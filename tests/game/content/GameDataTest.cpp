// The content database's lookups over a small campaign, and the level record's questions about it.
#include <gtest/gtest.h>

#include "tests/game/content/ContentFixture.h"

// Builds small campaigns through the fixture and checks that the content database and its level
// records agree on numbers, organs, wanderers, fillers and backgrounds. Each test adds its bodies,
// adjusts organs or adds looks and events, and then calls InitDictionary before most of its
// lookups. Levels are numbered by their place in the campaign, so changes to the number of levels
// must come before that call. Event levels stand outside this numbering and answer from their own
// fields.
class GameDataTest : public ContentFixture {};

TEST_F(GameDataTest, NumbersIndicesOrgansAndBodiesOfTwoBodies) {
    std::vector<BodyData*> bodies = AddBodies(2);
    data().InitDictionary();

    for (int index = 0; index < 30; ++index) {
        LevelData* level = data().GetLevelDataForLevelIndex(index);
        ASSERT_NE(level, nullptr) << index;
        EXPECT_EQ(level->name, "L" + std::to_string(index + 1));
        EXPECT_EQ(data().GetLevelNumForLevelData(level), index + 1);
        EXPECT_EQ(level->globalLevelIndex(), index);
        OrganData* organ = data().GetOrganDataForLevelData(level);
        // With 3 organs of 5 levels, a body spans 15 indices: index 22 is in bodies[1], and 22 %
        // 15 / 5 = 1 picks its second organ.
        EXPECT_EQ(organ, bodies[index / 15]->organs[index % 15 / 5]) << index;
    }
    EXPECT_EQ(data().GetLevelDataForLevelIndex(-1), nullptr);
    EXPECT_EQ(data().GetLevelDataForLevelIndex(30), nullptr);
    EXPECT_EQ(data().GetStartingLevelIndexForBody(bodies[0]), 0);
    EXPECT_EQ(data().GetStartingLevelIndexForBody(bodies[1]), 15);
    BodyData outsider;
    // A body outside the campaign gets the count of all levels, 30, which is one past the last
    // valid index rather than -1 or an error.
    EXPECT_EQ(data().GetStartingLevelIndexForBody(&outsider), 30);
    // Below the range this lookup falls back to the first body, while the level lookup returns
    // null for -1. Past the end both return null.
    EXPECT_EQ(data().GetBodyDataForLevelIndex(-1), bodies[0]);
    EXPECT_EQ(data().GetBodyDataForLevelIndex(14), bodies[0]);
    EXPECT_EQ(data().GetBodyDataForLevelIndex(15), bodies[1]);
    EXPECT_EQ(data().GetBodyDataForLevelIndex(30), nullptr);

    LevelData* last = data().GetLevelDataForLevelIndex(29);
    EXPECT_EQ(data().GetLastCampaignLevel(), last);
    // An offset that runs past the campaign stops at the last level: 29 + 2 gives index 29.
    EXPECT_EQ(data().GetLevelOffsetFrom(last, 2), last);
    EXPECT_EQ(data().GetLevelOffsetFrom(data().GetLevelDataForLevelIndex(3), 2)->name, "L6");
}

TEST_F(GameDataTest, LookupsCountTheLevelsThatAreThere) {
    std::vector<BodyData*> bodies = AddBodies(2);
    // Removing a level shifts everything behind it. The first body now holds 14 levels, so the
    // second starts at index 14 and number 15; a fixed stride of 15 per body would be off by one.
    bodies[0]->organs[1]->levels.pop_back();  // an organ of 4 levels
    LevelData* firstOfBodyTwo = bodies[1]->organs[0]->levels[0];

    // Before the maps are built, the lookups scan and give the same answers.
    EXPECT_EQ(data().GetLevelNumForLevelData(firstOfBodyTwo), 15);
    data().InitDictionary();
    EXPECT_EQ(data().GetLevelNumForLevelData(firstOfBodyTwo), 15);
    EXPECT_EQ(data().GetStartingLevelIndexForBody(bodies[1]), 14);
    EXPECT_EQ(data().CountCampaignLevels(), 29);
}

TEST_F(GameDataTest, LevelsOutsideTheCampaignAreFatal) {
    AddBodies(1);
    data().InitDictionary();
    // This level belongs to no organ, and while it isn't marked as an event, asking for its
    // campaign place is fatal.
    LevelData event;
    event.name = "Ev";
    EXPECT_THROW(data().GetLevelNumForLevelData(&event), LogError::Fatal);
    EXPECT_THROW(data().GetOrganDataForLevelData(&event), LogError::Fatal);
    EXPECT_TRUE(engine::Log::Contains("Could not find level data"));
    // An event level answers with its own numbers and never asks the campaign.
    event.isEvent = true;
    event.eventLevelNums = {12, 24, 36};
    EXPECT_EQ(event.GetLevelNum(1), 24);
    EXPECT_EQ(event.globalLevelIndex(), -1);
    // Three numbers are set, so the valid arguments are 0 to 2 and 3 is fatal.
    EXPECT_THROW(event.GetLevelNum(3), LogError::Fatal);
}

TEST_F(GameDataTest, WanderersUnlockByLevelSlot) {
    BodyData* body = AddBodies(1)[0];
    OrganData* organ = body->organs[0];
    std::vector<const CharacterData*> three = {
        AddBot("w0_red", ColorEnum::Red), AddBot("w1_red", ColorEnum::Red), AddBot("w2_red", ColorEnum::Red)};
    organ->wanderers = three;
    data().InitDictionary();

    using List = std::vector<const CharacterData*>;
    // Slots count within the organ: the first shows two wanderers, the second the remaining one,
    // the third none, and the last two all three.
    const List expected[] = {{three[0], three[1]}, {three[2]}, {}, three, three};
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_EQ(organ->GetWanderersForLevel(organ->levels[slot]), expected[slot]) << slot;
        EXPECT_EQ(organ->levels[slot]->GetWanderers(), expected[slot]) << slot;
    }
    // A level of another organ gets an empty list, not an error.
    EXPECT_TRUE(organ->GetWanderersForLevel(body->organs[1]->levels[0]).empty());
}

TEST_F(GameDataTest, LevelRecordFillersColoursAndConfiguration) {
    BodyData* body = AddBodies(1)[0];
    OrganData* organ = body->organs[0];
    // The NONE between the two species must be skipped: the fillers come out as two bots, in the
    // order of the families.
    organ->families = {CharacterSpecies::SENTINEL, CharacterSpecies::NONE, CharacterSpecies::RETROBOT};
    CharacterData* sentinel = AddBot("1_CC_sentinel_ltblue", ColorEnum::Ltblue);
    CharacterData* retro = AddBot("1_CC_retrobot_ltblue", ColorEnum::Ltblue);
    OrganTypeData* look = data().Add<OrganTypeData>();
    look->organ = organ->organ;
    look->primaryColors = {ColorEnum::Red};
    look->backgroundsPrefabs = {"A", "B", "C"};
    data().organTypeData.push_back(look);
    data().InitDictionary();

    LevelData* level = organ->levels[0];
    EXPECT_EQ(level->GetFillersLtBlue(), (std::vector<const CharacterData*>{sentinel, retro}));
    EXPECT_EQ(level->primaryColors(), std::vector<ColorEnum>{ColorEnum::Red});
    // The index wraps around the list: 7 % 3 = 1, hence "B".
    EXPECT_EQ(look->GetBackgroundPrefab(7), "B");

    EXPECT_FALSE(level->IsConfigured());  // no authored wave
    level->staticWaves.emplace_back(0);
    level->staticWaves[0].enemyInstances.emplace_back(sentinel);
    EXPECT_FALSE(level->IsConfigured());  // no wanderers for its slot
    // Both an authored wave and a wanderer for the level's slot are needed; one wanderer is enough
    // for the first slot.
    organ->wanderers = {retro};
    EXPECT_TRUE(level->IsConfigured());
}

TEST_F(GameDataTest, LevelRecordBackgroundAndNextEventDifficulty) {
    OrganData* kidney = AddBodies(1)[0]->organs[0];
    OrganTypeData* look = data().Add<OrganTypeData>();
    look->organ = OrganEnum::KIDNEY;
    look->backgroundsPrefabs = {"A", "B", "C"};
    data().organTypeData.push_back(look);
    LevelData* events[2];
    for (LevelData*& event : events) {
        event = data().Add<LevelData>();
        // The name is taken before the push, so the events are "E0" and "E1", matching their
        // places in the list.
        event->name = "E" + std::to_string(data().eventLevels.size());
        event->isEvent = true;
        event->eventOrgan = OrganEnum::KIDNEY;
        data().eventLevels.push_back(event);
    }
    data().InitDictionary();

    // Campaign levels pick by their campaign index, event levels by their place among the event levels.
    EXPECT_EQ(kidney->levels[2]->backgroundsPrefab(), "C");
    // Campaign index 4 wraps over three backgrounds to 4 % 3 = 1.
    EXPECT_EQ(kidney->levels[4]->backgroundsPrefab(), "B");
    EXPECT_EQ(events[1]->backgroundsPrefab(), "B");
    EXPECT_EQ(data().allBodies[0]->organs[1]->levels[0]->backgroundsPrefab(), "");  // a kind without a look

    UserData& user = *UserDataManager::instance()->userData;
    user.AddCompletedEventLevel("E1", 2);
    EXPECT_EQ(events[0]->nextEventLevelDifficulty(), 0);  // never played
    struct Case {
        int stored, offered;
    };
    // The stored difficulty is clamped to 0 through 2 when offered: 3 becomes 2 and -4 becomes 0.
    for (Case c : {Case{1, 1}, Case{3, 2}, Case{-4, 0}}) {
        user.GetCompletedEventLevel("E1")->difficultyToPlayNext = c.stored;
        EXPECT_EQ(events[1]->nextEventLevelDifficulty(), c.offered) << c.stored;
    }
    EXPECT_EQ(kidney->levels[0]->nextEventLevelDifficulty(), 0);
}
