// The experience ring on real frames: a gain inside one level, one that ends exactly at the next level,
// and one across two levels, each level-up waiting for its view to close; the state before a gain, and
// a level that spans no experience.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/LevelUpView.h"
#include "game/menus/PlayerXPCircleBar.h"
#include "game/sequencing/AnimationManager.h"
#include "tests/game/menus/RewardFixture.h"

class XPRingTest : public RewardTest {
protected:
    XPRingTest() {
        ring = engine::Instantiate(RewardTemplates::XPRing(), canvas)->GetComponent<PlayerXPCircleBar>();
        Frames(1);
    }
    float fill() const { return ring->fillImage->fillAmount(); }
    std::string level() const { return ring->levelText->text(); }

    PlayerXPCircleBar* ring = nullptr;
};

TEST_F(XPRingTest, TheRingFillsFromBeforeTheGainStoppingForEachLevelReached) {
    // Levels start at 0, 105, 150 and 225 experience.
    struct Pass {
        // After the fill, before the level-up view is closed (or the end).
        float fill;
        const char* level;
    };
    struct Case {
        int from, to;
        float startFill;
        const char* startLevel;
        std::vector<Pass> passes;
        std::vector<int> levelUps;
    };
    const Case cases[] = {
        {60, 80, 60 / 105.0f, "1", {{80 / 105.0f, "1"}}, {}},
        {90, 105, 90 / 105.0f, "1", {{1, "1"}, {0, "2"}}, {2}},
        {100, 160, 100 / 105.0f, "1", {{1, "1"}, {1, "2"}, {10 / 75.0f, "3"}}, {2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        engine::Log::ClearCaptured();
        users->userData->xp = c.to;
        const int gain = c.to - c.from;
        ring->PreAnimateRefresh(gain);
        EXPECT_FLOAT_EQ(fill(), c.startFill);
        EXPECT_EQ(level(), c.startLevel);
        EXPECT_EQ(users->userData->xp, c.to) << "the record is left as it was";

        // The levels the level-up view showed.
        std::vector<int> levelUps;
        PendingActionPtr root = AnimationManager::GetNewRootAction();
        ring->AnimateFrom(root, gain, 1.5f);
        Seconds(0.25);
        EXPECT_GT(fill(), c.startFill);
        for (size_t i = 0; i < c.passes.size(); ++i) {
            Seconds(0.3);
            EXPECT_NEAR(fill(), c.passes[i].fill, 1e-4f) << i;
            EXPECT_EQ(level(), c.passes[i].level) << i;
            if (i + 1 == c.passes.size()) break;
            // The level-up view holds the chain until it is closed.
            ASSERT_TRUE(menu->levelUpView && menu->levelUpView->blockingAction) << i;
            levelUps.push_back(std::stoi(menu->levelUpView->levelText->text()));
            Seconds(1);
            EXPECT_NEAR(fill(), c.passes[i].fill, 1e-4f);
            Tap(menu->levelUpView->gameObject()->GetComponentInChildren<engine::Button>()->gameObject());
            EXPECT_NEAR(fill(), 0, 0.04f) << "the next pass starts from an empty ring";
            EXPECT_EQ(level(), c.passes[i + 1].level);
            Seconds(0.2);
        }
        EXPECT_EQ(levelUps, c.levelUps);
        EXPECT_TRUE(root->childActions.empty()) << "the chain has ended";
    }
}

TEST_F(XPRingTest, ALevelThatSpansNoExperienceShowsAnEmptyRing) {
    struct Case {
        int forNext, toward;
        float fill;
    };
    for (const Case c : {Case{0, 10, 0}, Case{-5, 10, 0}, Case{40, 10, 0.25f}}) {
        ring->DoRefresh(7, c.forNext, c.toward);
        EXPECT_FLOAT_EQ(fill(), c.fill) << c.forNext;
        EXPECT_EQ(level(), "7");
    }
    // A record at the experience limit fills nothing and ends its animation at once.
    users->userData->xp = INT32_MAX;
    PendingActionPtr root = AnimationManager::GetNewRootAction();
    ring->AnimateFrom(root, 1000, 1.5f);
    Seconds(1);
    EXPECT_FALSE(menu->levelUpView);
    EXPECT_GE(fill(), 0);
    EXPECT_LE(fill(), 1);
}
