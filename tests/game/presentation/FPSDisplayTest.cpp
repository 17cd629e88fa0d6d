// The frame-rate monitor over minutes of real frames: the samples below 15 frames per second and the
// average, samples only while the battle view is up, reports that wait for samples, and at most ten.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/player/MetricsManager.h"
#include "game/presentation/FPSDisplay.h"
#include "game/menus/MainMenu.h"
#include "tests/support/EngineTest.h"

using engine::Object;

class FPSDisplayTest : public testing_support::EngineTest {
protected:
    FPSDisplayTest() {
        auto* metrics = Object::Create("MetricsManager")->AddComponent<MetricsManager>();
        metrics->onHandOver = [this](const MetricsEvents& queue) {
            for (const MetricsEvent& event : queue.events)
                if (event.category == "FPS") reports.push_back(event.sc + " " + std::to_string(event.value));
        };
        auto* menu = Object::Create("MainMenu")->AddComponent<MainMenu>();
        menu->startUpOnStart = false;
        gameView = Object::Create("GameView");
        menu->gameView = gameView->AddComponent<GameView>();
        monitor = Object::Create("FPSDisplay")->AddComponent<FPSDisplay>();
    }

    void Run(double seconds, double frame) { engine().RunSeconds(seconds, frame); }

    Object* gameView = nullptr;
    FPSDisplay* monitor = nullptr;
    std::vector<std::string> reports;
};

TEST_F(FPSDisplayTest, ABattleAtAStepRateReportsItsSpikesAndAverage) {
    struct Case {
        double frame;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {1.0 / 60, {"spikes15 0", "AVG 60"}},
        // Ten frames a second: every sample is a spike but the first, taken before the smoothing settles.
        {1.0 / 10, {"spikes15 178", "AVG 10"}},
    };
    for (const Case& c : cases) {
        reports.clear();
        monitor->_totalMetricsToLog = FPSDisplay::MAX_REPORTS;
        Run(FPSDisplay::REPORT_INTERVAL + 0.5, c.frame);
        EXPECT_EQ(reports, c.expected) << c.frame;
    }
}

TEST_F(FPSDisplayTest, SamplesAreTakenOnlyInBattleAndAReportWaitsForThem) {
    gameView->SetActive(false);
    Run(FPSDisplay::REPORT_INTERVAL + 0.5, 0.25);
    EXPECT_TRUE(reports.empty()) << "no report in the menus";
    EXPECT_EQ(monitor->fpsCount, 0);

    // The battle starts just before the second report: no sample yet, so nothing to send.
    Run(FPSDisplay::REPORT_INTERVAL - 1, 0.25);
    gameView->SetActive(true);
    Run(0.7, 0.25);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(monitor->_totalMetricsToLog, FPSDisplay::MAX_REPORTS);

    // The next report covers every sample since.
    Run(FPSDisplay::REPORT_INTERVAL, 0.25);
    EXPECT_EQ(reports, (std::vector<std::string>{"spikes15 180", "AVG 4"}));
}

TEST_F(FPSDisplayTest, NoMoreThanTenReportsInARun) {
    Run(12 * FPSDisplay::REPORT_INTERVAL, 0.25);
    EXPECT_EQ(reports.size(), 20u);
    EXPECT_EQ(monitor->_totalMetricsToLog, 0);
}
