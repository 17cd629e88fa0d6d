// Achievements: progress per kind from the save record, the current step and the step names.
#include <gtest/gtest.h>

#include "game/content/AchievementData.h"
#include "tests/game/content/ContentFixture.h"

// Fills the player's save record by hand and checks what AchievementData works out from it. Ladder
// builds achievements whose steps differ only in their threshold, and user() reaches the record
// through the UserDataManager singleton. The achievement reads that record when asked, so one that
// is already built sees later changes.
class AchievementDataTest : public ContentFixture {
protected:
    static AchievementData Ladder(AchievementType type, std::vector<int> thresholds) {
        AchievementData achievement;
        achievement.id = "ladder";
        achievement.type = type;
        for (int threshold : thresholds) {
            AchievementStep step;
            // The placeholder stands twice so that a replacement stopping at the first one fails.
            step.name = "Reach <threshold> (<threshold>)";
            step.threshold = threshold;
            achievement.steps.push_back(step);
        }
        return achievement;
    }
    UserData& user() { return *UserDataManager::instance()->userData; }
};

TEST_F(AchievementDataTest, ProgressCountsFromTheSaveRecord) {
    UserData& record = user();
    for (int level : {1, 4, 10}) {
        auto hero = std::make_shared<UserHeroData>("bot" + std::to_string(level));
        hero->level = level;
        record.heroes.push_back(hero);
    }
    record.AddCompletedLevel("L1", {0, 1});
    record.AddCompletedLevel("L2", {2});
    record.AddCompletedEventLevel("E1", 0);
    struct Case {
        AchievementType type;
        int progress;
    };
    // Upgrades count levels above the first: 0 + 3 + 9 = 12 for levels 1, 4 and 10. The event
    // level adds nothing to the 2 campaign levels, and the lists {0, 1} and {2} make 3 stars.
    const Case cases[] = {
        {AchievementType::UPGRADE_NANOBOTS, 12}, {AchievementType::COMPLETE_LEVEL, 2},
        {AchievementType::COLLECT_NANOBOTS, 3},  {AchievementType::WIN_EVENTS, 1},
        {AchievementType::COLLECT_STARS, 3},     {static_cast<AchievementType>(9), 0},
    };
    // Progress is not capped by the threshold: 12 is expected with a single step of 5.
    for (const Case& c : cases) EXPECT_EQ(Ladder(c.type, {5}).progress(), c.progress) << int(c.type);
}

TEST_F(AchievementDataTest, StepNamesCountFromThePreviousStepOnlyForLevels) {
    AchievementData levels = Ladder(AchievementType::COMPLETE_LEVEL, {5, 10, 20});
    AchievementData stars = Ladder(AchievementType::COLLECT_STARS, {5, 10, 20});
    // Each name shows the distance from the step before: 5 - 0, 10 - 5 and 20 - 10.
    const char* levelNames[] = {"Reach 5 (5)", "Reach 5 (5)", "Reach 10 (10)"};
    const char* starNames[] = {"Reach 5 (5)", "Reach 10 (10)", "Reach 20 (20)"};
    const int levelPriors[] = {0, 5, 10};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(levels.GetName(i), levelNames[i]);
        EXPECT_EQ(levels.GetPriorProgress(i), levelPriors[i]);
        EXPECT_EQ(stars.GetName(i), starNames[i]);
        EXPECT_EQ(stars.GetPriorProgress(i), 0);
    }
}

TEST_F(AchievementDataTest, ActiveWhileAStepIsLeftToCollect) {
    AchievementData ladder = Ladder(AchievementType::COLLECT_STARS, {5, 10});
    EXPECT_TRUE(ladder.IsActive());
    // The id must match the one Ladder sets. The number is the index of the step collected, so 0
    // leaves the second step open and 1 closes the ladder.
    user().UpdateUserAchievementData("ladder", 0);
    EXPECT_TRUE(ladder.IsActive());
    user().UpdateUserAchievementData("ladder", 1);
    EXPECT_FALSE(ladder.IsActive());
}
