#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/LayoutProvider.h"

namespace engine {

namespace {
// The answer of the highest-priority providers that have one (the largest among equals), else `fallback`.
template <class F>
float Property(const Object& element, F&& read, float fallback) {
    float value = fallback;
    int priority = -1000000;
    for (auto& c : element.components()) {
        auto* p = dynamic_cast<LayoutProvider*>(c.get());
        if (!p || !c->isActiveAndEnabled()) continue;
        float v = read(*p);
        if (v < 0) continue;
        int pr = p->layoutPriority();
        if (pr > priority) {
            priority = pr;
            value = v;
        } else if (pr == priority && v > value) {
            value = v;
        }
    }
    return value;
}
}  // namespace

float LayoutUtility::GetMinSize(const Object& element, int axis) {
    return Property(
        element, [axis](const LayoutProvider& p) { return p.minSize(axis); }, 0);
}

float LayoutUtility::GetPreferredSize(const Object& element, int axis) {
    float pref = Property(
        element, [axis](const LayoutProvider& p) { return p.preferredSize(axis); }, 0);
    return std::max(GetMinSize(element, axis), pref);
}

float LayoutUtility::GetFlexibleSize(const Object& element, int axis) {
    return Property(
        element, [axis](const LayoutProvider& p) { return p.flexibleSize(axis); }, 0);
}

bool LayoutUtility::IgnoresLayout(const Object& element) {
    for (auto& c : element.components())
        if (auto* p = dynamic_cast<LayoutProvider*>(c.get());
            p && c->isActiveAndEnabled() && p->ignoreLayout())
            return true;
    return false;
}

}  // namespace engine
