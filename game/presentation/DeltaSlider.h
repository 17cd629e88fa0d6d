// The gain or loss mark on a bar (health, ability charge): recording starts from the bar's value, the
// mark shows the change since, and after a delay it shrinks away as a step of an action tree. A bar
// carries one gain mark and one loss mark.
//
// Owners use the pair so: when the bar rises, RefreshUI(true, delay) on the gain mark and a restart of the
// loss mark (StopRecordingDelta(none), then StartRecordingDelta); when it falls, the reverse.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/sequencing/PendingAction.h"

namespace engine {
class Image;
class Object;
class Slider;
}  // namespace engine

class DeltaSlider : public engine::Component {
public:
    static constexpr float SHRINK_DURATION = 0.25f;
    // The marks' colours on the game's bars: a pale flash for what was lost, mint for what was gained.
    static constexpr engine::Color LOSS_COLOR = engine::Color::FromBytes(255, 244, 200);
    static constexpr engine::Color GAIN_COLOR = engine::Color::FromBytes(120, 255, 160);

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

    // A mark of `color` on the bar: a loss mark stands behind the fill from the bar's left end, a gain
    // mark over the fill's right end, so each shows only the part of the bar that changed.
    static DeltaSlider* AddMark(engine::Slider& bar, bool losses, engine::Color color);
    // A bar on `object` that fills from the left (the slider moves the fill's right edge) over a track of
    // colour `back`, with its two marks.
    struct MarkedBar {
        engine::Slider* slider;
        DeltaSlider* gain;
        DeltaSlider* loss;
    };
    static MarkedBar BuildBar(engine::Object* object, const char* fillKey, engine::Color back);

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
