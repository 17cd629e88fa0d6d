/*
 * Boils the answers of an element's several providers down to one number. The Object overloads
 * look up the element's parts and hand them to the Parts overloads, which spare callers that
 * already hold the list a second lookup. Inactive parts have no say in sizes or in whether the
 * element is ignored.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/LayoutProvider.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
// The answer of the highest-priority providers that have one (the largest among equals), else `fallback`.
template <class F>
float Property(const LayoutUtility::Parts& parts, F&& read, float fallback) {
    float value = fallback;
    int priority = -1000000;
    for (UiBehaviour* part : parts) {
        const LayoutProvider* p = part->layoutProvider();
        if (!p || !part->isActiveAndEnabled()) continue;
        float v = read(*p);
        // Skipped before priorities are compared, so a high-priority provider without an opinion
        // does not silence the others. Zero does count as an answer.
        if (v < 0) continue;
        int pr = p->layoutPriority();
        // A higher priority wins even with a smaller value: 40 at priority 1 beats 64 at priority
        // 0, in whichever order they come.
        if (pr > priority) {
            priority = pr;
            value = v;
        } else if (pr == priority && v > value) {
            value = v;
        }
    }
    return value;
}

const LayoutUtility::Parts& PartsOf(const Object& element) {
    return UiSystem::Current().PartsOf(&element);
}
}  // namespace

float LayoutUtility::GetMinSize(const Parts& parts, int axis) {
    return Property(
        parts, [axis](const LayoutProvider& p) { return p.minSize(axis); }, 0);
}

float LayoutUtility::GetPreferredSize(const Parts& parts, int axis) {
    float preferred = Property(
        parts, [axis](const LayoutProvider& p) { return p.preferredSize(axis); }, 0);
    // The two sizes may come from different providers, so a minimum of 80 lifts a preferred 50 to
    // 80.
    return std::max(GetMinSize(parts, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const Parts& parts, int axis) {
    return Property(
        parts, [axis](const LayoutProvider& p) { return p.flexibleSize(axis); }, 0);
}

bool LayoutUtility::IgnoresLayout(const Parts& parts) {
    // One active provider is enough here; priority plays no part.
    for (UiBehaviour* part : parts)
        if (const LayoutProvider* p = part->layoutProvider();
            p && part->isActiveAndEnabled() && p->ignoreLayout())
            return true;
    return false;
}

float LayoutUtility::GetMinSize(const Object& element, int axis) {
    return GetMinSize(PartsOf(element), axis);
}
float LayoutUtility::GetPreferredSize(const Object& element, int axis) {
    return GetPreferredSize(PartsOf(element), axis);
}
float LayoutUtility::GetFlexibleSize(const Object& element, int axis) {
    return GetFlexibleSize(PartsOf(element), axis);
}
bool LayoutUtility::IgnoresLayout(const Object& element) {
    return IgnoresLayout(PartsOf(element));
}

}  // namespace engine
