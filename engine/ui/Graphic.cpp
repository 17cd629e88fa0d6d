/*
 * Climbs from the graphic's object through its parents and lets the active hit filters on each one
 * veto the pointer; the first refusal ends the walk.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Object.h"
#include "engine/ui/Group.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/Surface.h"

namespace engine {

Surface* Graphic::surface() const {
    return Surface::Of(gameObject());
}

bool Graphic::Raycast(Vec2 screenPoint) const {
    bool ignoreParentGroups = false;
    for (const Object* o = gameObject(); o; o = o->parent()) {
        // Acted on only after the component loop, so filters on the overriding surface's own
        // object are still asked, whatever the component order.
        bool stop = false;
        for (auto& c : o->components()) {
            Component* component = c.get();
            if (auto* s = dynamic_cast<Surface*>(component); s && s->enabled() && s->overrideSorting())
                stop = true;
            auto* filter = dynamic_cast<RaycastFilter*>(component);
            if (!filter || !component->isActiveAndEnabled()) continue;
            if (auto* group = dynamic_cast<Group*>(component)) {
                // A group that ignores its parents' groups ends the groups' say from there up.
                if (ignoreParentGroups) continue;
                // This group is still asked below; groups met later are skipped, while other
                // filters keep their say.
                if (group->ignoreParentGroups()) ignoreParentGroups = true;
            }
            if (!filter->IsRaycastLocationValid(screenPoint)) return false;
        }
        if (stop) break;
    }
    return true;
}

}  // namespace engine
