/*
 * Keeps the scene tree and the active state of its nodes. Each linked object is owned by exactly
 * one list, its parent's children_ or its scene's roots_, and a move takes the unique_ptr out of
 * one list and pushes it into another while parent_ and scene_ are updated to match. Activation
 * runs in two steps: the flags are recomputed down the subtree, then the engine syncs the
 * components, a step put off while buildDepth_ is non-zero. Destruction is only queued here.
 */
#include "engine/core/Object.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

Object* Object::Create(const std::string& name, Object* parent) {
    Engine& engine = Engine::Current();
    // The constructor is private, so make_unique could not call it.
    std::unique_ptr<Object> owned(new Object());
    Object* object = owned.get();
    object->name = name;
    if (parent) {
        object->parent_ = parent;
        object->scene_ = parent->scene_;
        parent->children_.push_back(std::move(owned));
    } else {
        Scene& scene = engine.activeScene();
        object->scene_ = &scene;
        scene.roots_.push_back(std::move(owned));
    }
    // Under an inactive parent the new object becomes inactive in the hierarchy, though its own
    // flag stays true.
    object->UpdateActiveInHierarchy();
    return object;
}

// Ends the life before the members are torn down, so handles already read as none while children
// and components are being destroyed.
Object::~Object() { EndLife(); }

void Object::Destroy(Object* object) {
    if (!object || !object->IsAlive() || object->pendingDestroy_) return;
    // Set before queueing, so a repeated Destroy returns early and the object is queued once.
    object->pendingDestroy_ = true;
    Engine::Current().QueueDestroy(object);
}

void Object::Destroy(Component* component) {
    if (!component || !component->IsAlive() || component->pendingDestroy_) return;
    component->pendingDestroy_ = true;
    Engine::Current().QueueDestroy(component);
}

void Object::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // The owner is set before the engine sees the component, since activation depends on the
    // object's state.
    c->object_ = this;
    components_.push_back(std::move(component));
    Engine& engine = Engine::Current();
    engine.Register(c);
    if (engine.buildDepth_ == 0) engine.SyncActivation(c);
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    UpdateActiveInHierarchy();
    if (Engine::Current().buildDepth_ == 0) RefreshActivation();
}

// Parent before children: each child reads the flag its parent has just been given. Switching on
// an object under an inactive parent therefore leaves the whole subtree inactive.
void Object::UpdateActiveInHierarchy() {
    activeInHierarchy_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    for (auto& child : children_) child->UpdateActiveInHierarchy();
}

void Object::RefreshActivation() {
    Engine& engine = Engine::Current();
    // Hooks may add components or children; walk by index and re-read the sizes.
    for (size_t i = 0; i < components_.size(); ++i) engine.SyncActivation(components_[i].get());
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActivation();
}

// Unlinks the object from its owning list and hands over ownership, leaving parent_ and scene_ for
// the caller to update. Null means the list did not hold it; dropping the result destroys the
// object.
std::unique_ptr<Object> Object::TakeFromOwner() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
    if (it == list.end()) return nullptr;
    std::unique_ptr<Object> owned = std::move(*it);
    list.erase(it);
    return owned;
}

void Object::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) child->SetSceneRecursive(scene);
}

bool Object::IsChildOf(const Object* ancestor) const {
    for (const Object* o = parent_; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

void Object::SetParent(Object* newParent, bool keepWorld) {
    // Null is let through even for a root, which then moves to the end of the root list.
    if (newParent == parent_ && newParent) return;
    if (newParent == this || (newParent && newParent->IsChildOf(this))) {
        Log::Error("SetParent: " + name + " cannot be put under its own descendant " + newParent->name);
        return;
    }
    // World values must be read before the move, while the parent chain is still the old one.
    Vec3 worldPos = transform.position();
    Vec3 worldScale = transform.lossyScale();
    Vec3 worldEuler = transform.localEulerAngles();
    for (Transform* p = transform.parent(); p; p = p->parent()) worldEuler += p->localEulerAngles();

    std::unique_ptr<Object> owned = TakeFromOwner();
    if (!owned) return;
    if (newParent) {
        parent_ = newParent;
        SetSceneRecursive(newParent->scene_);
        newParent->children_.push_back(std::move(owned));
    } else {
        parent_ = nullptr;
        scene_->roots_.push_back(std::move(owned));
    }

    if (keepWorld) {
        Vec3 parentScale{1, 1, 1};
        Vec3 parentEuler{};
        // Scales multiply and angles add up the new chain, and the local values undo that: world
        // scale 6 under parents of 2 and 1.5 becomes 6 / 3 = 2, and world angle 90 under a parent
        // at 30 becomes 60. A zero parent scale keeps the world figure instead of dividing.
        for (Transform* p = transform.parent(); p; p = p->parent()) {
            parentScale = parentScale.Scaled(p->localScale());
            parentEuler += p->localEulerAngles();
        }
        auto divide = [](float a, float b) { return b == 0 ? a : a / b; };
        transform.SetLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                                 divide(worldScale.z, parentScale.z)});
        transform.SetLocalEulerAngles(worldEuler - parentEuler);
        transform.SetPosition(worldPos);
    }
    UpdateActiveInHierarchy();
    if (Engine::Current().buildDepth_ == 0) RefreshActivation();
}

Object* Object::FindChild(const std::string& path) const {
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (auto& child : children_) {
        if (child->name != head) continue;
        if (slash == std::string::npos) return child.get();
        // A failed search goes on to the next sibling of the same name, so "a/b" is found even
        // when only the second "a" has a "b".
        if (Object* found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

int Object::GetSiblingIndex() const {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Object::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    int from = GetSiblingIndex();
    if (from < 0) return;
    // The index is the final position, counted after removal: moving A to 2 in A B C D gives B C A
    // D. Clamping to size - 1 keeps the insert within the shortened list.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    std::unique_ptr<Object> owned = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, std::move(owned));
}

void Object::SetAsLastSibling() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    SetSiblingIndex(static_cast<int>(list.size()) - 1);
}

void Object::DontDestroyOnLoad() {
    // Climbs to the topmost ancestor, so calling this on a child keeps its entire tree.
    Object* root = this;
    while (root->parent_) root = root->parent_;
    Engine& engine = Engine::Current();
    Scene& persistent = engine.persistentScene();
    if (root->scene_ == &persistent) return;
    std::unique_ptr<Object> owned = root->TakeFromOwner();
    if (!owned) return;
    root->SetSceneRecursive(&persistent);
    persistent.roots_.push_back(std::move(owned));
}

Transform& Component::transform() const { return object_->transform; }

bool Component::isActiveAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Engine& engine = Engine::Current();
    // Before attachment only the flag is stored; Attach does the syncing later.
    if (object_ && engine.buildDepth_ == 0) engine.SyncActivation(this);
}

RoutineId Component::StartRoutine(Routine routine) { return Engine::Current().StartRoutine(this, std::move(routine)); }
void Component::StopRoutine(RoutineId id) { Engine::Current().StopRoutine(id); }
void Component::StopAllRoutines() { Engine::Current().StopRoutines(this); }

Scene::~Scene() = default;

}  // namespace engine
