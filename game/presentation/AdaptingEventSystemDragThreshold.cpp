/*
 * Scales the reference drag distance by the screen's density and hands the rounded result to the
 * event system, at Awake or whenever a caller passes a density.
 */
#include "game/presentation/AdaptingEventSystemDragThreshold.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/ui/EventSystem.h"

void AdaptingEventSystemDragThreshold::Awake() {
    if (runOnAwake) UpdatePixelDrag(engine::Screen::Current().dpi());
}

void AdaptingEventSystemDragThreshold::Reset() {
    // An event system assigned beforehand is kept.
    if (!eventSystem) eventSystem = &engine::Engine::Current().GetService<engine::EventSystem>();
}

void AdaptingEventSystemDragThreshold::UpdatePixelDrag(float screenDpi) {
    if (!eventSystem) {
        engine::Log::Warning(
            "Trying to set pixel drag for adapting to screen dpi, but there is no event system assigned to "
            "the "
            "script");
        return;
    }
    // Halves go to the even number.
    int threshold = static_cast<int>(std::nearbyint(referencePixelDrag * screenDpi / referenceDPI));
    // With the default fields, 160 dpi gives 8 * 160 / 100 = 12.8, so 13 pixels.
    eventSystem->SetDragThreshold(threshold);
    engine::Log::Debug("drag threshold: " + std::to_string(threshold));
}
