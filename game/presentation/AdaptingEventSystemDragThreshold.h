// Makes the distance a finger travels before a press becomes a drag follow the screen's pixel density.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class EventSystem;
}

class AdaptingEventSystemDragThreshold : public engine::Component {
public:
    // The system whose drag threshold is set.
    engine::EventSystem* eventSystem = nullptr;
    // The pixel density at which the reference drag applies.
    int referenceDPI = 100;
    // Drag threshold in pixels at the reference density.
    float referencePixelDrag = 8;
    // Set the threshold when the object is created.
    bool runOnAwake = true;

    // Sets the drag threshold for a screen of `screenDpi` dots per inch.
    void UpdatePixelDrag(float screenDpi);
    // Takes the engine's event system when none is set.
    void Reset();

protected:
    void Awake() override;
};
