/*
 * Builds a bar's gain and loss marks and drives their widths. StartRecordingDelta notes the bar's
 * value, RefreshUI turns the change since then into a width through SetDelta, and
 * StopRecordingDelta either clears the mark or appends a shrinking tween to an action node. The
 * fields startValue, recording and _delta carry the state between these calls.
 */
#include "game/presentation/DeltaSlider.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/presentation/TemplateParts.h"
#include "game/sequencing/AnimationManager.h"

// A loss mark ends 2 units short of where it stands, so the bar's rim shows past it.
namespace {
constexpr float LOSS_MARK_INSET = 2;
}

DeltaSlider* DeltaSlider::AddMark(engine::Slider& bar, bool losses, engine::Color color) {
    engine::Transform* fill = bar.fillRect.Get();
    // As a child of the fill, a gain mark moves with the fill's right end. A bar without a fill
    // carries the mark itself.
    engine::Object* parent = losses || !fill ? bar.gameObject() : fill->gameObject();
    engine::Object* mark = engine::Object::Create(losses ? "LossMark" : "GainMark", parent);
    // Behind the fill and the bar's other parts; the bar's own picture is under its children.
    if (losses) mark->SetAsFirstSibling();
    const float side = losses ? 0.0f : 1.0f;
    // Both anchors share one x, so the width does not depend on the parent's, while the height
    // stretches with it. The pivot on the same side makes a loss mark grow rightwards and a gain
    // mark leftwards.
    mark->transform.SetAnchors({side, 0}, {side, 1});
    mark->transform.SetPivot({side, 0.5f});
    mark->transform.SetSizeDelta({0, losses ? -6.0f : 0.0f});
    engine::Image* image = TemplateParts::Decoration(mark, "white", color);
    auto* strip = mark->AddComponent<DeltaSlider>();
    strip->deltaImage = image;
    strip->slider = &bar;
    strip->negativeDeltas = losses;
    return strip;
}

DeltaSlider::MarkedBar DeltaSlider::BuildBar(engine::Object* object, const char* fillKey,
                                             engine::Color back) {
    TemplateParts::Decoration(object, "white", back);
    auto* slider = object->AddComponent<engine::Slider>();
    slider->SetInteractable(false);
    engine::Object* area = TemplateParts::Inset(object, "FillArea", 3, 3, 3, 3);
    engine::Object* fill = TemplateParts::Fill(area, "Fill");
    TemplateParts::Decoration(fill, fillKey);
    // Has to be set before the marks are added, because AddMark hangs the gain mark on it.
    slider->fillRect = &fill->transform;
    return {slider, AddMark(*slider, false, GAIN_COLOR), AddMark(*slider, true, LOSS_COLOR)};
}

float DeltaSlider::MarkWidth() const {
    engine::Image* image = deltaImage.Get();
    return image ? image->transform().size().x : 0;
}

void DeltaSlider::SetMarkWidth(float width) {
    engine::Image* image = deltaImage.Get();
    if (!image) return;
    engine::Transform& mark = image->transform();
    // A drained bar would give a loss mark less than nothing.
    mark.SetSize({std::max(width, 0.0f), mark.size().y});
}

float DeltaSlider::BarWidth() const {
    engine::Slider* bar = slider.Get();
    return bar ? bar->transform().size().x : 0;
}

float DeltaSlider::FillWidth() const {
    engine::Slider* bar = slider.Get();
    engine::Transform* fill = bar ? bar->fillRect.Get() : nullptr;
    return fill ? fill->size().x : 0;
}

void DeltaSlider::SetDelta(float v) {
    // A shrink still running would overwrite the new width at its next step.
    if (engine::Image* image = deltaImage.Get())
        engine::Tweens::Complete(static_cast<const engine::Component*>(image));
    engine::Slider* bar = slider.Get();
    float width = 0;
    if (bar) {
        if (negativeDeltas) {
            // Where the fill stood when recording started; the shorter fill uncovers the lost part. A bar
            // without a range shows no mark.
            const float maximum = bar->maxValue();
            // The loss width comes from startValue, not from v: a start of 80 out of 100 on a bar
            // 200 wide gives 160 - 2 = 158.
            width = maximum != 0 ? startValue / maximum * BarWidth() - LOSS_MARK_INSET : 0;
        } else {
            // The new part of the fill.
            const float value = bar->value();
            // A gain of 10 that brings the value to 50, with a fill 100 wide, gives a mark 20
            // wide.
            width = value != 0 ? v / value * FillWidth() : 0;
        }
    }
    SetMarkWidth(width);
    _delta = v;
}

void DeltaSlider::StartRecordingDelta() {
    if (engine::Slider* bar = slider.Get()) startValue = bar->value();
    recording = true;
}

void DeltaSlider::RefreshUI(bool thenApply, float delay) {
    engine::Slider* bar = slider.Get();
    if (!recording || dead || !bar) return;
    // Positive when the bar moved in this mark's direction. A move the other way is negative, and
    // StopRecordingDelta then has nothing to shrink.
    const float change = negativeDeltas ? startValue - bar->value() : bar->value() - startValue;
    SetDelta(change);
    if (!thenApply) return;
    // The handle lets the callback find out that the mark was destroyed during the delay.
    engine::Handle<DeltaSlider> self(this);
    engine::SequencePtr wait = engine::Tweens::NewSequence();
    wait->AppendInterval(delay);
    wait->AppendCallback([self] {
        DeltaSlider* mark = self.Get();
        if (!mark) return;
        mark->StopRecordingDelta(AnimationManager::GetNewRootAction());
        // StopRecordingDelta with a node ends recording and leaves startValue alone, so both are
        // renewed here for the next change.
        if (engine::Slider* watched = mark->slider.Get()) mark->startValue = watched->value();
        mark->recording = true;
    });
    // Tied to this component and not to the image, whose tweens SetDelta completes.
    wait->SetTarget(engine::TweenTarget::Of(static_cast<const engine::Component&>(*this)));
}

void DeltaSlider::StopRecordingDelta(const PendingActionPtr& invoker) {
    recording = false;
    if (!invoker) {
        // Comes before SetDelta, which sizes a loss mark from startValue; otherwise the old length
        // would stay.
        if (engine::Slider* bar = slider.Get()) startValue = bar->value();
        SetDelta(0);
        return;
    }
    if (_delta <= 0 || dead) return;
    engine::Image* image = deltaImage.Get();
    if (!image) return;
    // A loss mark shrinks back to the shorter fill's end, a gain mark to nothing.
    const float end = negativeDeltas ? FillWidth() - LOSS_MARK_INSET : 0;
    engine::Handle<DeltaSlider> self(this);
    engine::TweenPtr shrink = engine::Tweens::To([self] { return self ? self->MarkWidth() : 0.0f; },
                                                 [self](float width) {
                                                     if (DeltaSlider* mark = self.Get())
                                                         mark->SetMarkWidth(width);
                                                 },
                                                 end, SHRINK_DURATION);
    // The image as target is what lets SetDelta find and complete this shrink.
    shrink->SetTarget(engine::TweenTarget::Of(static_cast<const engine::Component&>(*image)));
    invoker->AddTween(shrink);
    // Cleared while the shrink is still to run, so a second call does not append another.
    _delta = 0;
}
