/*
 * Keeps a row of images ordered from left to right and rotates it as the screen corner reaches
 * either end. Start collects the children and the step between them, and OnMove then shifts an end
 * image and rotates the list to match. RememberEnds must follow every change of the list, because
 * OnMove picks its images through the two end handles.
 */
#include "game/presentation/LoopingBackground.h"

#include "engine/core/Object.h"
#include "engine/ui/RectUtility.h"

namespace {
// The screen point whose image decides the recycling.
constexpr engine::Vec2 SCREEN_CORNER{0, 0};
}  // namespace

void LoopingBackground::Start() {
    images.clear();
    for (int i = 0; i < gameObject()->childCount(); ++i) images.emplace_back(gameObject()->GetChild(i));
    RememberEnds();
    if (engine::Object* first = rectTransformMin.Get()) imageWidth = first->transform.size().x - 1;
}

void LoopingBackground::RememberEnds() {
    rectTransformMin = images.empty() ? nullptr : images.front().Get();
    rectTransformMax = images.empty() ? nullptr : images.back().Get();
}

void LoopingBackground::OnMove() {
    // A single image would be both first and last, and would be moved relative to itself.
    if (images.size() < 2) return;
    engine::Object* last = rectTransformMax.Get();
    engine::Object* first = rectTransformMin.Get();
    if (!first || !last) return;
    if (engine::RectUtility::ContainsScreenPoint(last->transform, SCREEN_CORNER)) {
        engine::Vec3 at = last->transform.localPosition();
        // With a step of 1080 and images at x 0, 1080 and 2160, the first goes to 3240 and the
        // list order becomes second, third, first.
        first->transform.SetLocalPosition({at.x + imageWidth, at.y, at.z});
        images.push_back(images.front());
        images.erase(images.begin());
        RememberEnds();
    }
    // The block above may have rotated the list, so the ends are read again; the old first would
    // now be the last image.
    first = rectTransformMin.Get();
    last = rectTransformMax.Get();
    if (engine::RectUtility::ContainsScreenPoint(first->transform, SCREEN_CORNER)) {
        engine::Vec3 at = first->transform.localPosition();
        last->transform.SetLocalPosition({at.x - imageWidth, at.y, at.z});
        images.insert(images.begin(), images.back());
        images.pop_back();
        RememberEnds();
    }
}
