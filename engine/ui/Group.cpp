#include "engine/ui/Group.h"

#include "engine/core/Object.h"

namespace engine {

namespace {
// Calls f on every enabled group at and above the object, nearest first, until one ignores its parents.
template <class F>
void ForEachGroup(const Object* object, F&& f) {
    for (const Object* o = object; o; o = o->parent()) {
        bool last = false;
        for (auto& c : o->components())
            if (auto* g = dynamic_cast<Group*>(c.get()); g && g->isActiveAndEnabled()) {
                f(*g);
                last = last || g->ignoreParentGroups();
            }
        if (last) return;
    }
}
}  // namespace

bool Group::AllowsInteraction(const Object* object) {
    bool allowed = true;
    ForEachGroup(object, [&](const Group& g) { allowed = allowed && g.interactable(); });
    return allowed;
}

float Group::EffectiveAlpha(const Object* object) {
    float alpha = 1;
    ForEachGroup(object, [&](const Group& g) { alpha *= g.alpha(); });
    return alpha;
}

}  // namespace engine
