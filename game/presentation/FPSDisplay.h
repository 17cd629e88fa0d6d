// Measures the frame rate while a battle is on screen and reports it as usage metrics: once a second a
// sample of the smoothed rate, and every 180 seconds (at most ten times a run) how many samples fell
// below 15 frames per second and their average. It draws nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class FPSDisplay : public engine::Component {
public:
    static constexpr float SMOOTHING = 0.1f;
    static constexpr float SAMPLE_INTERVAL = 1;
    static constexpr float REPORT_INTERVAL = 180;
    static constexpr float SPIKE_RATE = 15;
    static constexpr int MAX_REPORTS = 10;

    // Smoothed frame time in seconds.
    float deltaTime = 0;
    // Since the last report: samples below SPIKE_RATE, the sum of the rates sampled and their count.
    int spikes15 = 0;
    float fpsTotal = 0;
    int fpsCount = 0;
    int _totalMetricsToLog = MAX_REPORTS;
    // The font size a drawn rate would take: 2% of the screen height.
    int styleFontSize = 0;

protected:
    void Start() override;
    void Update() override;

private:
    static bool BattleOnScreen();
    engine::Routine Sample();
    engine::Routine Report();
};
