#include "game/presentation/FocusArrow.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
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

// The box of the caption's characters in world units (the screen's pixels); empty for no characters.
engine::Rect InkOf(engine::Text& caption) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const engine::Rect& quad : caption.characterQuads()) {
        if (quad.width <= 0 || quad.height <= 0) continue;
        for (Vec3 corner : {Vec3(quad.x, quad.y, 0), Vec3(quad.x + quad.width, quad.y + quad.height, 0)}) {
            const Vec3 world = caption.transform().TransformPoint(corner);
            x0 = std::min(x0, world.x), y0 = std::min(y0, world.y);
            x1 = std::max(x1, world.x), y1 = std::max(y1, world.y);
        }
    }
    return x1 < x0 ? engine::Rect{} : engine::Rect{x0, y0, x1 - x0, y1 - y0};
}

// The plate's margin around the caption's words.
engine::Vec2 PlatePadding(const engine::Rect& ink) {
    return {ink.height * 0.3f, ink.height * 0.15f};
}

}  // namespace

void FocusArrow::FitCaptionPlate() {
    engine::Image* plate = captionPlate.Get();
    if (!plate) return;
    engine::Text* caption = text.Get();
    const engine::Rect ink =
        caption && caption->enabled() && !caption->text().empty() ? InkOf(*caption) : engine::Rect{};
    plate->SetEnabled(ink.width > 0);
    if (ink.width <= 0) return;
    engine::Transform& place = plate->transform();
    // World units to the plate's own: its parent's scale.
    const engine::Transform* parent = place.parent();
    const float scale =
        parent ? std::max(1e-3f, (parent->TransformPoint({1, 0, 0}) - parent->TransformPoint({0, 0, 0})).x)
               : 1;
    const engine::Vec2 pad = PlatePadding(ink);
    place.SetSizeDelta({(ink.width + 2 * pad.x) / scale, (ink.height + 2 * pad.y) / scale});
    place.SetPosition({ink.x + ink.width / 2, ink.y + ink.height / 2, place.position().z});
}

float FocusArrow::BobReach() const {
    const engine::Transform& root = transform();
    return (root.TransformPoint({0, BOB_DISTANCE, 0}) - root.TransformPoint({0, 0, 0})).y;
}

bool FocusArrow::PastTheScreen(bool pointDown, bool bobs) const {
    engine::Vec3 corners[4];
    image->transform().GetWorldCorners(corners);
    const float bob = bobs ? BobReach() : 0;
    const float low = std::min(corners[0].y, corners[2].y), high = std::max(corners[0].y, corners[2].y);
    return pointDown ? high + bob > engine::Screen::Current().size().y + 1 : low - bob < -1;
}

void FocusArrow::KeepPictureOnScreen() {
    if (!image) return;
    engine::Vec3 corners[4];
    image->transform().GetWorldCorners(corners);
    // Squashed, the picture grows sideways about its middle.
    const float grow = (std::fabs(corners[2].x - corners[0].x) * (SQUASH.x - 1)) / 2;
    const float left = std::min(corners[0].x, corners[2].x) - grow,
                right = std::max(corners[0].x, corners[2].x) + grow;
    const float width = engine::Screen::Current().size().x;
    float shift = 0;
    if (left < 0) shift = -left;
    if (right > width) shift = width - right;
    if (shift == 0) return;
    engine::Transform& root = transform();
    root.SetPosition(root.position() + Vec3(shift, 0, 0));
}

void FocusArrow::KeepCaptionOnScreen(bool pointDown, bool bobs) {
    engine::Text* caption = text.Get();
    if (!caption || caption->text().empty()) return;
    engine::Rect ink = InkOf(*caption);
    if (ink.width <= 0) return;
    // With the plate's margin around the words.
    const engine::Vec2 pad = PlatePadding(ink);
    ink = {ink.x - pad.x, ink.y - pad.y, ink.width + 2 * pad.x, ink.height + 2 * pad.y};
    const engine::Vec2 screen = engine::Screen::Current().size();
    engine::Transform& root = transform();
    // The bob carries the caption up (an arrow pointing down) or down by its distance, in world units.
    const float bob = bobs ? BobReach() : 0;
    const float low = ink.y - (pointDown ? 0 : bob), high = ink.y + ink.height + (pointDown ? bob : 0);
    Vec3 shift{0, 0, 0};
    if (high > screen.y || low < 0) {
        // No room above (or below) the arrow: the caption goes beside its picture, on the side with more
        // room, level with the picture's middle.
        engine::Vec3 corners[4];
        const engine::Transform& picture = image ? image->transform() : root;
        picture.GetWorldCorners(corners);
        const float middleY = (corners[0].y + corners[2].y) / 2;
        const float left = std::min(corners[0].x, corners[2].x), right = std::max(corners[0].x, corners[2].x);
        const float gap = ink.height * 0.25f;
        const bool toTheLeft = left > screen.x - right;
        const float x = toTheLeft ? left - gap - ink.width : right + gap;
        shift = {x - ink.x, middleY - (ink.y + ink.height / 2), 0};
    }
    // Then the whole caption on the screen, bob and all.
    const float x0 = ink.x + shift.x, x1 = x0 + ink.width;
    if (x0 < 0) shift.x -= x0;
    if (x1 > screen.x) shift.x -= x1 - screen.x;
    const float y0 = ink.y + shift.y - (pointDown ? 0 : bob),
                y1 = ink.y + ink.height + shift.y + (pointDown ? bob : 0);
    if (y1 > screen.y) shift.y -= y1 - screen.y;
    if (y0 < 0) shift.y -= y0;
    if (shift.x == 0 && shift.y == 0) return;
    engine::Transform& place = caption->transform();
    const Vec3 world = place.position() + shift;
    place.SetPosition(world);
}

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
    pointedAt = target;
    Vec3 relative = aim->transform.localPosition() + Vec3(xOffset, yOffset, 0);
    engine::Transform* frame = aim->transform.parent();
    Vec3 world = frame ? frame->TransformPoint(relative) : relative;
    engine::Log::Debug("relative point: " + Written(relative) + " world point: " + Written(world));

    if (image) image->SetEnabled(true);
    if (text) text->SetEnabled(true);
    transform().SetPosition(world);
    auto turn = [this](bool down) {
        if (image) image->transform().SetLocalEulerAngles(down ? Vec3(180, 0, 0) : Vec3(0, 0, 0));
    };
    turn(pointDown);
    // With no room on its side of the target (an arrow pointing down at the screen's top row), the arrow
    // points at it from the other side.
    if (image && PastTheScreen(pointDown, !noAnimate)) {
        relative = aim->transform.localPosition() + Vec3(xOffset, -yOffset, 0);
        world = frame ? frame->TransformPoint(relative) : relative;
        transform().SetPosition(world);
        pointDown = !pointDown;
        turn(pointDown);
        if (text) {
            const Vec3 caption = text->transform().localPosition();
            text->transform().SetLocalPosition({caption.x, -caption.y, caption.z});
        }
    }
    KeepPictureOnScreen();
    KeepCaptionOnScreen(pointDown, !noAnimate);
    FitCaptionPlate();
    if (noAnimate) return;

    Tweens::LocalMove(transform(), {0, pointDown ? BOB_DISTANCE : -BOB_DISTANCE, 0}, BOB_DURATION)
        ->SetRelative(true)
        ->SetLoops(-1, engine::LoopType::Yoyo);
    // Started a little after the bob, so that the two run out of step.
    if (image)
        Tweens::Scale(image->transform(), SQUASH, BOB_DURATION)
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
