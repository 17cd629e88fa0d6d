/*
 * Builds object trees at run time, either by running a template's builder on a fresh root or by
 * copying a live tree. Both ways raise the engine's buildDepth_ while they work, and only the call
 * that brings it back to zero refreshes activation. Builder and OnCopied calls run inside Guarded,
 * labelled with the source's name.
 */
#include "engine/core/Template.h"

#include <vector>

#include "engine/core/CopyMap.h"
#include "engine/core/Engine.h"
#include "engine/core/Isolation.h"

namespace engine {

namespace {
Object* CopyTree(const Object& original, Object* parent, CopyMap& map, std::vector<Component*>& copied) {
    Object* copy = Object::Create(original.name, parent);
    copy->transform.CopyPlacementFrom(original.transform);
    copy->SetActive(original.activeSelf());
    map.Add(&original, copy);
    for (const auto& component : original.components()) {
        std::unique_ptr<Component> part = component->Copy();
        // A component that offers no copy is left out of the new tree and of the map.
        if (!part) continue;
        Component* raw = part.get();
        copy->AttachComponent(std::move(part));
        map.Add(component.get(), raw);
        copied.push_back(raw);
    }
    for (int i = 0; i < original.childCount(); ++i) CopyTree(*original.GetChild(i), copy, map, copied);
    return copy;
}
}  // namespace

Object* Instantiate(const Template& source, Object* parent, bool keepWorld) {
    Engine& engine = Engine::Current();
    ++engine.buildDepth_;
    Object* root = Object::Create(source.name());
    std::string where = "template " + source.name();
    Guarded(where.c_str(), [&] { source.Build(*root); });
    if (parent) root->SetParent(parent, keepWorld);
    --engine.buildDepth_;
    // A template instantiated inside another template's builder wakes with the outer tree.
    if (engine.buildDepth_ == 0) root->RefreshActivation();
    return root;
}

Object* Instantiate(const Object& original, Object* parent, bool keepWorld) {
    Engine& engine = Engine::Current();
    ++engine.buildDepth_;
    // Built beside the original, so that its local placement means the same world placement there.
    CopyMap map;
    std::vector<Component*> copied;
    Object* root = CopyTree(original, original.parent(), map, copied);
    // References are handled in a second pass, when the map holds the whole tree: a component on
    // the root may point at a grandchild that did not exist yet while the root was copied.
    for (Component* component : copied) {
        std::string where = "copy of " + original.name;
        Guarded(where.c_str(), [&] { component->OnCopied(map); });
    }
    if (parent != root->parent()) root->SetParent(parent, keepWorld);
    --engine.buildDepth_;
    if (engine.buildDepth_ == 0) root->RefreshActivation();
    return root;
}

}  // namespace engine
