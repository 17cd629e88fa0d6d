#include "game/presentation/FPSDisplay.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "game/player/MetricsManager.h"
#include "game/presentation/AppShell.h"
#include "game/sequencing/Hook.h"

void FPSDisplay::Start() {
    styleFontSize = engine::Screen::Current().height() * 2 / 100;
    // Started first, a report due at a whole second comes before that second's sample.
    StartRoutine(Report());
    StartRoutine(Sample());
}

void FPSDisplay::Update() {
    const auto frame = static_cast<float>(engine::Engine::Current().unscaledDeltaTime());
    deltaTime += (frame - deltaTime) * SMOOTHING;
}

bool FPSDisplay::BattleOnScreen() {
    const AppShell* menu = Hook<AppShell>();
    return menu && menu->BattleViewShown();
}

engine::Routine FPSDisplay::Sample() {
    for (;;) {
        co_await engine::WaitForSeconds(SAMPLE_INTERVAL);
        if (!BattleOnScreen() || deltaTime <= 0) continue;
        const float rate = 1 / deltaTime;
        fpsTotal += rate;
        ++fpsCount;
        if (rate < SPIKE_RATE) ++spikes15;
    }
}

engine::Routine FPSDisplay::Report() {
    while (_totalMetricsToLog > 0) {
        co_await engine::WaitForSeconds(REPORT_INTERVAL);
        // With no sample since the last report there is nothing to average: the report waits for the next.
        if (!BattleOnScreen() || fpsCount == 0) continue;
        if (MetricsManager* metrics = MetricsManager::instance()) {
            metrics->LogUserMetric("FPS", spikes15, "spikes15");
            metrics->LogUserMetric(
                "FPS", static_cast<int>(std::floor(fpsTotal / static_cast<float>(fpsCount))), "AVG");
        }
        spikes15 = 0;
        fpsTotal = 0;
        fpsCount = 0;
        --_totalMetricsToLog;
    }
}
