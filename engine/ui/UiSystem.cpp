/*
 * Turns the active object trees under the root surfaces into sorted batches of draw items, then
 * answers point queries from those batches. Refresh drives the steps in a fixed order: place the
 * roots, flatten their trees parents first, run layout, place the nodes, sort. Each step leans on
 * the earlier ones, since Place needs sizes that layout has settled and the matrix and walk state
 * its parent has already stored in nodes_. The raycast methods walk the finished batches from the
 * end, so they answer for the last Refresh and not for later moves.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Group.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/Surface.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
// The local placement as a matrix within the parent's rectangle; most user-interface objects are not
// rotated, which spares the trigonometry.
Affine LocalAffine(const Transform& t, const Rect& parentRect) {
    Vec3 e = t.localEulerAngles();
    if (e.x != 0 || e.y != 0 || e.z != 0) return t.LocalMatrix();
    Vec3 p = t.LocalPositionWithin(parentRect), s = t.localScale();
    Affine m;
    m.a = s.x;
    m.d = s.y;
    m.tx = p.x;
    m.ty = p.y;
    m.tz = p.z;
    return m;
}
}  // namespace

UiSystem* UiSystem::current_ = nullptr;

UiSystem::UiSystem(Engine& engine) : engine_(engine) {
    // The newest system takes over the shortcut; the destructor clears it only if it still points
    // to itself, so destroying an older system leaves a newer one reachable.
    current_ = this;
    engine.AddHook(FramePhase::Layout, [this] { Refresh(); });
}

UiSystem::~UiSystem() {
    if (current_ == this) current_ = nullptr;
}

UiSystem& UiSystem::Current() {
    // The cached pointer counts only while its own engine is the current one; otherwise the lookup
    // goes through the engine's services.
    if (current_ && Engine::HasCurrent() && &Engine::Current() == &current_->engine_) return *current_;
    return Engine::Current().GetService<UiSystem>();
}

UiSystem* UiSystem::Find() {
    return Engine::HasCurrent() ? Engine::Current().FindService<UiSystem>() : nullptr;
}

const std::vector<UiBehaviour*>& UiSystem::PartsOf(const Object* object) const {
    // One shared empty list lets the method return a reference for objects without parts, which
    // Collect then stores as a pointer.
    static const std::vector<UiBehaviour*> none;
    auto it = parts_.find(object);
    return it == parts_.end() ? none : it->second;
}

void UiSystem::AddPart(UiBehaviour* part) {
    parts_[part->gameObject()].push_back(part);
}

void UiSystem::RemovePart(UiBehaviour* part) {
    auto it = parts_.find(part->gameObject());
    if (it == parts_.end()) return;
    std::erase(it->second, part);
    if (it->second.empty()) parts_.erase(it);
}

void UiSystem::Register(Surface* surface) {
    if (std::find(surfaces_.begin(), surfaces_.end(), surface) == surfaces_.end())
        surfaces_.push_back(surface);
}

void UiSystem::Unregister(Surface* surface) {
    surfaces_.erase(std::remove(surfaces_.begin(), surfaces_.end(), surface), surfaces_.end());
}

void UiSystem::Refresh() {
    // The work lists are members that are cleared and refilled, so their storage is reused from
    // one pass to the next.
    roots_.clear();
    for (Surface* s : surfaces_)
        if (s->isActiveAndEnabled() && s->isRootSurface()) roots_.push_back(s);
    for (Surface* root : roots_) root->PlaceOnScreen(screenSize_);
    nodes_.clear();
    layoutNodes_.clear();
    for (Surface* root : roots_) Collect(root->gameObject(), -1);
    RunLayout();
    batchCount_ = 0;
    for (Node& node : nodes_) Place(node);
    // Slots beyond batchCount_ are left from an earlier, larger pass and must go before sorting.
    // With three batches last time and two now, the third is dropped here.
    batches_.resize(batchCount_);
    // Sorting moves the batches, so the batch indexes held in the nodes' walk states are valid
    // only up to this point.
    SortBackToFront(batches_, [](const DrawBatch& b) -> const DrawOrderKey& { return b.key; });
}

void UiSystem::Collect(Object* object, int parent) {
    // An inactive object ends the descent, which leaves its whole subtree out of both layout and
    // drawing.
    if (!object->activeInHierarchy()) return;
    Node node;
    node.object = object;
    node.parent = parent;
    node.parts = &PartsOf(object);
    // The break enters an object once even if it has both a group and a fitter; RunLayout looks up
    // both kinds itself.
    for (UiBehaviour* ui : *node.parts)
        if (ui->enabled() && (ui->uiKinds() & (UiBehaviour::kLayoutGroup | UiBehaviour::kSizeFitter))) {
            layoutNodes_.push_back(object);
            break;
        }
    // Children refer to their parent by index because nodes_ may reallocate as the recursion adds
    // to it. The index is taken before the push, so it is this node's own.
    int self = static_cast<int>(nodes_.size());
    nodes_.push_back(node);
    for (int i = 0; i < object->childCount(); ++i) Collect(object->GetChild(i), self);
}

void UiSystem::RunLayout() {
    if (layoutNodes_.empty()) return;
    auto each = [this](Object* o, unsigned kind, auto&& f) {
        // By index, reading the list afresh: a layout step may wake new parts (nothing is destroyed in
        // the layout phase).
        const std::vector<UiBehaviour*>& parts = PartsOf(o);
        for (size_t i = 0; i < parts.size(); ++i) {
            UiBehaviour* ui = parts[i];
            if (ui->enabled() && (ui->uiKinds() & kind)) f(ui);
        }
    };
    // Widths first: a text's height depends on the width it is given.
    for (int axis = 0; axis < 2; ++axis) {
        // Reversed, the parents-first list gives children first, so a group can build on inputs
        // its nested groups have already computed. For a panel holding a row, the row calculates
        // before the panel, and below the panel is set before the row.
        for (auto it = layoutNodes_.rbegin(); it != layoutNodes_.rend(); ++it)
            each(*it, UiBehaviour::kLayoutGroup,
                 [axis](UiBehaviour* ui) { static_cast<LayoutGroup*>(ui)->CalculateLayoutInput(axis); });
        for (Object* o : layoutNodes_) {
            // On one object the fitter goes before the group, so the group arranges its children
            // after the fitter has acted.
            each(o, UiBehaviour::kSizeFitter,
                 [axis](UiBehaviour* ui) { static_cast<ContentSizeFitter*>(ui)->SetLayout(axis); });
            each(o, UiBehaviour::kLayoutGroup,
                 [axis](UiBehaviour* ui) { static_cast<LayoutGroup*>(ui)->SetLayout(axis); });
        }
    }
}

// Returns an index and not a reference, since a later emplace_back may move the batches. A reused
// slot has its surface, key and items reset here.
size_t UiSystem::NewBatch(Surface* surface) {
    if (batchCount_ == batches_.size()) batches_.emplace_back();
    DrawBatch& batch = batches_[batchCount_];
    batch.surface = surface;
    batch.key = surface->drawOrderKey();
    batch.items.clear();
    return batchCount_++;
}

void UiSystem::Place(Node& node) {
    Object* object = node.object;
    const Transform& t = object->transform;
    Rect parentRect;
    Affine parentToScreen;
    WalkState state;
    bool isRoot = node.parent < 0;
    // A root's transform parent is outside the walk, so its rectangle and matrix are read directly
    // from the transform; without a parent the defaults stand.
    if (isRoot) {
        const Transform* p = t.parent();
        if (p && p->isRect()) parentRect = p->rect();
        if (p) parentToScreen = p->LocalToWorld();
    } else {
        const Node& up = nodes_[node.parent];
        if (up.object->transform.isRect()) parentRect = up.rect;
        parentToScreen = up.toScreen;
        // The state is copied, so what this object changes reaches its descendants but not its
        // siblings.
        state = up.state;
    }
    node.rect = t.RectWithin(parentRect);
    node.toScreen = parentToScreen * LocalAffine(t, parentRect);
    Graphic* graphic = nullptr;
    Text* text = nullptr;
    const std::vector<UiBehaviour*>& parts = *node.parts;
    for (UiBehaviour* ui : parts) {
        if (!ui->enabled()) continue;
        unsigned kinds = ui->uiKinds();
        if (kinds & UiBehaviour::kSurface) {
            auto* surface = static_cast<Surface*>(ui);
            // Each enabled surface decides raycasting anew for its subtree: a nested one without
            // an enabled raycaster switches off what it inherited.
            state.raycaster = false;
            for (UiBehaviour* other : parts)
                if ((other->uiKinds() & UiBehaviour::kRaycaster) && other->enabled()) state.raycaster = true;
            // A nested surface that does not override sorting keeps adding to the batch of the
            // surface above it.
            if (isRoot || surface->overrideSorting()) state.batch = NewBatch(surface);
        } else if (kinds & UiBehaviour::kGroup) {
            auto* group = static_cast<Group*>(ui);
            // Opacities multiply down the tree: a group at 0.5 inside another at 0.5 gives 0.25,
            // or 0.5 if it ignores its parents.
            state.alpha = group->ignoreParentGroups() ? group->alpha() : state.alpha * group->alpha();
        } else if (kinds & UiBehaviour::kRectMask) {
            Rect box = RectUtility::ScreenBounds(node.toScreen, node.rect);
            state.clip = state.clipped ? RectUtility::Intersect(state.clip, box) : box;
            state.clipped = true;
        } else if (kinds & UiBehaviour::kGraphic) {
            graphic = static_cast<Graphic*>(ui);
            if (kinds & UiBehaviour::kText) text = static_cast<Text*>(ui);
        }
    }
    // The state is stored and the item built only after all parts are seen, so a mask, group or
    // surface affects the object's own graphic whatever order the parts woke in.
    node.state = state;
    if (!graphic) return;
    if (text) text->EnsureLayout();
    DrawItem item;
    item.graphic = graphic;
    item.toScreen = node.toScreen;
    item.rect = node.rect;
    item.groupAlpha = state.alpha;
    item.clipped = state.clipped;
    item.clip = state.clip;
    // The graphic's own raycastTarget flag is read in Hits, so a change to it counts without
    // another Refresh.
    item.raycastable = state.raycaster;
    batches_[state.batch].items.push_back(item);
}

bool UiSystem::Hits(const DrawItem& item, Vec2 p) const {
    if (!item.raycastable || !item.graphic->raycastTarget()) return false;
    if (item.clipped && !item.clip.Contains(p)) return false;
    // A graphic scaled to zero on an axis has no inverse matrix, so it cannot be hit.
    if (item.toScreen.Determinant() == 0) return false;
    Vec2 local = item.toScreen.Inverse().Apply(Vec3(p)).xy();
    return item.rect.Contains(local) && item.graphic->Raycast(p);
}

RaycastResult UiSystem::Raycast(Vec2 screenPoint) const {
    // What is drawn last lies on top, so both batches and items are walked backwards and the first
    // hit is the topmost.
    for (auto b = batches_.rbegin(); b != batches_.rend(); ++b)
        for (auto it = b->items.rbegin(); it != b->items.rend(); ++it)
            if (Hits(*it, screenPoint)) return {it->graphic->gameObject(), it->graphic, screenPoint};
    return {};
}

void UiSystem::RaycastAll(Vec2 screenPoint, std::vector<RaycastResult>& results) const {
    results.clear();
    for (auto b = batches_.rbegin(); b != batches_.rend(); ++b)
        for (auto it = b->items.rbegin(); it != b->items.rend(); ++it)
            if (Hits(*it, screenPoint))
                results.push_back({it->graphic->gameObject(), it->graphic, screenPoint});
}

}  // namespace engine
