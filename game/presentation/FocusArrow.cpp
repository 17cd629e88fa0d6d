#include "game/presentation/FocusArrow.h"

#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using engine::Tweens;
using engine::Vec3;

namespace {

std::string Written(Vec3 v) {
    std::ostringstream out;
    out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return out.str();
}

}  // namespace

void FocusArrow::PointAtWithDelay(engine::Object* target, float delay, float xOffset, float yOffset,
                                  bool pointDown, bool noAnimate) {
    engine::Handle<engine::Object> aim(target);
    if (delay <= 0) {
        PointAt(aim, xOffset, yOffset, pointDown, noAnimate);
        return;
    }
    engine::Handle<FocusArrow> self(this);
    _seq = Tweens::NewSequence()->AppendInterval(delay)->AppendCallback(
        [self, aim, xOffset, yOffset, pointDown, noAnimate] {
            if (FocusArrow* arrow = self.Get()) arrow->PointAt(aim, xOffset, yOffset, pointDown, noAnimate);
        });
}

void FocusArrow::PointAt(const engine::Handle<engine::Object>& target, float xOffset, float yOffset,
                         bool pointDown, bool noAnimate) {
    // A target gone during the delay leaves the arrow hidden until it is destroyed with the others.
    engine::Object* aim = target.Get();
    if (!aim) return;
    Vec3 relative = aim->transform.localPosition() + Vec3(xOffset, yOffset, 0);
    engine::Transform* frame = aim->transform.parent();
    Vec3 world = frame ? frame->TransformPoint(relative) : relative;
    engine::Log::Debug("relative point: " + Written(relative) + " world point: " + Written(world));

    if (image) image->SetEnabled(true);
    if (text) text->SetEnabled(true);
    transform().SetPosition(world);
    if (image) image->transform().SetLocalEulerAngles(pointDown ? Vec3(180, 0, 0) : Vec3(0, 0, 0));
    if (noAnimate) return;

    Tweens::LocalMove(transform(), {0, pointDown ? BOB_DISTANCE : -BOB_DISTANCE, 0}, BOB_DURATION)
        ->SetRelative(true)
        ->SetLoops(-1, engine::LoopType::Yoyo);
    // Started a little after the bob, so that the two run out of step.
    if (image)
        Tweens::Scale(image->transform(), {1.15f, 0.85f, 1}, BOB_DURATION)
            ->SetDelay(pointDown ? 0.3f : 0.25f)
            ->SetLoops(-1, engine::LoopType::Yoyo);
}

void FocusArrow::Remove() {
    Tweens::Kill(transform());
    if (_seq) _seq->Kill();
    engine::Object::Destroy(gameObject());
}

void FocusArrow::Hide() {
    if (_seq) _seq->Pause();
    Tweens::Pause(&transform());
    gameObject()->SetActive(false);
}

void FocusArrow::Unhide() {
    gameObject()->SetActive(true);
    Tweens::Restart(&transform());
    Tweens::Play(&transform());
    if (_seq) {
        _seq->Restart(true);
        _seq->Play();
    }
}

void FocusArrow::OnDestroy() {
    // Destroying the arrow during its delay cancels the point step.
    if (_seq) _seq->Kill();
    Tweens::Kill(transform());
}
