// The gain or loss mark on a bar (health, ability charge): recording starts from the bar's value, the
// mark shows the change since, and after a delay it shrinks away as a step of an action tree. A bar
// carries one gain mark and one loss mark.
//
// Owners use the pair so: when the bar rises, RefreshUI(true, delay) on the gain mark and a restart of the
// loss mark (StopRecordingDelta(none), then StartRecordingDelta); when it falls, the reverse.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/sequencing/PendingAction.h"

namespace engine {
class Image;
class Slider;
}  // namespace engine

class DeltaSlider : public engine::Component {
public:
    static constexpr float SHRINK_DURATION = 0.25f;

    // The mark; only its width changes.
    engine::Handle<engine::Image> deltaImage;
    // The bar whose value is watched.
    engine::Handle<engine::Slider> slider;
    // The bar's value when recording started.
    float startValue = 0;
    bool recording = false;
    // The bar's owner is gone: no refreshes, no shrinking. Final.
    bool dead = false;
    // This mark shows losses.
    bool negativeDeltas = false;

    float delta() const { return _delta; }
    // Finishes a running shrink, then sizes the mark for the change v.
    void SetDelta(float v);

    void StartRecordingDelta();
    // Shows the change recorded so far; with thenApply, shrinks it away after `delay` seconds and records
    // on from the new value.
    void RefreshUI(bool thenApply, float delay);
    // Ends recording: with no node the mark is cleared at once, with one its shrink is appended to it.
    void StopRecordingDelta(const PendingActionPtr& invoker);

private:
    float MarkWidth() const;
    void SetMarkWidth(float width);
    float BarWidth() const;
    float FillWidth() const;

    float _delta = 0;
};
