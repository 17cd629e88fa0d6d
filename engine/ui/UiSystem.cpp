#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Group.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/Surface.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
// The local placement as a matrix; most user-interface objects are not rotated, which spares the
// trigonometry.
Affine LocalAffine(const Transform& t) {
    Vec3 e = t.localEulerAngles();
    if (e.x != 0 || e.y != 0 || e.z != 0) return t.LocalMatrix();
    Vec3 p = t.localPosition(), s = t.localScale();
    Affine m;
    m.a = s.x;
    m.d = s.y;
    m.tx = p.x;
    m.ty = p.y;
    m.tz = p.z;
    return m;
}

Affine ParentToScreen(const Object* object) {
    const Object* parent = object->parent();
    return parent ? parent->transform.LocalToWorld() : Affine{};
}
}  // namespace

struct UiSystem::WalkState {
    size_t batch = 0;
    float alpha = 1;
    bool clipped = false;
    Rect clip;
    bool raycaster = false;
};

UiSystem::UiSystem(Engine& engine) {
    engine.AddHook(FramePhase::Layout, [this] { Refresh(); });
}

void UiSystem::Register(Surface* surface) {
    if (std::find(surfaces_.begin(), surfaces_.end(), surface) == surfaces_.end())
        surfaces_.push_back(surface);
}

void UiSystem::Unregister(Surface* surface) {
    surfaces_.erase(std::remove(surfaces_.begin(), surfaces_.end(), surface), surfaces_.end());
}

void UiSystem::Refresh() {
    roots_.clear();
    for (Surface* s : surfaces_)
        if (s->isActiveAndEnabled() && s->isRootSurface()) roots_.push_back(s);
    for (Surface* root : roots_) root->PlaceOnScreen(screenSize_);
    RunLayout(roots_);

    batchCount_ = 0;
    for (Surface* root : roots_) {
        if (batchCount_ == batches_.size()) batches_.emplace_back();
        DrawBatch& batch = batches_[batchCount_];
        batch.surface = root;
        batch.key = root->drawOrderKey();
        batch.items.clear();
        WalkState state;
        state.batch = batchCount_++;
        Walk(root->gameObject(), ParentToScreen(root->gameObject()), state, true);
    }
    batches_.resize(batchCount_);
    std::stable_sort(batches_.begin(), batches_.end(),
                     [](const DrawBatch& a, const DrawBatch& b) { return DrawsBefore(a.key, b.key); });
}

void UiSystem::CollectLayout(Object* object) {
    if (!object->activeInHierarchy()) return;
    for (auto& c : object->components())
        if (auto* ui = dynamic_cast<UiBehaviour*>(c.get());
            ui && ui->enabled() && (ui->uiKinds() & (UiBehaviour::kLayoutGroup | UiBehaviour::kSizeFitter))) {
            layoutNodes_.push_back(object);
            break;
        }
    for (int i = 0; i < object->childCount(); ++i) CollectLayout(object->GetChild(i));
}

void UiSystem::RunLayout(const std::vector<Surface*>& roots) {
    layoutNodes_.clear();
    for (Surface* root : roots) CollectLayout(root->gameObject());
    if (layoutNodes_.empty()) return;
    auto each = [](Object* o, unsigned kind, auto&& f) {
        for (auto& c : o->components())
            if (auto* ui = dynamic_cast<UiBehaviour*>(c.get()); ui && ui->enabled() && (ui->uiKinds() & kind))
                f(ui);
    };
    // Widths first: a text's height depends on the width it is given.
    for (int axis = 0; axis < 2; ++axis) {
        for (auto it = layoutNodes_.rbegin(); it != layoutNodes_.rend(); ++it)
            each(*it, UiBehaviour::kLayoutGroup,
                 [axis](UiBehaviour* ui) { static_cast<LayoutGroup*>(ui)->CalculateLayoutInput(axis); });
        for (Object* o : layoutNodes_) {
            each(o, UiBehaviour::kSizeFitter,
                 [axis](UiBehaviour* ui) { static_cast<ContentSizeFitter*>(ui)->SetLayout(axis); });
            each(o, UiBehaviour::kLayoutGroup,
                 [axis](UiBehaviour* ui) { static_cast<LayoutGroup*>(ui)->SetLayout(axis); });
        }
    }
}

void UiSystem::Walk(Object* object, const Affine& parentToScreen, WalkState state, bool isRoot) {
    if (!object->activeInHierarchy()) return;
    const Transform& t = object->transform;
    Affine toScreen = parentToScreen * LocalAffine(t);
    Graphic* graphic = nullptr;
    Text* text = nullptr;
    for (auto& c : object->components()) {
        auto* ui = dynamic_cast<UiBehaviour*>(c.get());
        if (!ui || !ui->enabled()) continue;
        unsigned kinds = ui->uiKinds();
        if (kinds & UiBehaviour::kSurface) {
            auto* surface = static_cast<Surface*>(ui);
            state.raycaster = false;
            for (auto& other : object->components())
                if (auto* r = dynamic_cast<Raycaster*>(other.get()); r && r->enabled())
                    state.raycaster = true;
            if (!isRoot && surface->overrideSorting()) {
                if (batchCount_ == batches_.size()) batches_.emplace_back();
                DrawBatch& batch = batches_[batchCount_];
                batch.surface = surface;
                batch.key = surface->drawOrderKey();
                batch.items.clear();
                state.batch = batchCount_++;
            }
        } else if (kinds & UiBehaviour::kGroup) {
            auto* group = static_cast<Group*>(ui);
            state.alpha = group->ignoreParentGroups() ? group->alpha() : state.alpha * group->alpha();
        } else if (kinds & UiBehaviour::kRectMask) {
            Rect box = RectUtility::ScreenBounds(toScreen, t.rect());
            state.clip = state.clipped ? RectUtility::Intersect(state.clip, box) : box;
            state.clipped = true;
        } else if (kinds & UiBehaviour::kGraphic) {
            graphic = static_cast<Graphic*>(ui);
            if (kinds & UiBehaviour::kText) text = static_cast<Text*>(ui);
        }
    }
    if (graphic) {
        if (text) text->EnsureLayout();
        DrawItem item;
        item.graphic = graphic;
        item.toScreen = toScreen;
        item.rect = t.rect();
        item.groupAlpha = state.alpha;
        item.clipped = state.clipped;
        item.clip = state.clip;
        item.raycastable = state.raycaster;
        batches_[state.batch].items.push_back(item);
    }
    for (int i = 0; i < object->childCount(); ++i) Walk(object->GetChild(i), toScreen, state, false);
}

bool UiSystem::Hits(const DrawItem& item, Vec2 p) const {
    if (!item.raycastable || !item.graphic->raycastTarget()) return false;
    if (item.clipped && !item.clip.Contains(p)) return false;
    if (item.toScreen.Determinant() == 0) return false;
    Vec2 local = item.toScreen.Inverse().Apply(Vec3(p)).xy();
    return item.rect.Contains(local) && item.graphic->Raycast(p);
}

RaycastResult UiSystem::Raycast(Vec2 screenPoint) const {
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
