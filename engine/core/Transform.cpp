/*
 * Works out placement on demand from the fields held here and from the parents; no matrix or
 * rectangle is cached, so a change further up the tree shows in the next call. A plain transform
 * stores its local position directly, while a rectangle derives it from its anchors, pivot and
 * anchored position. World queries multiply local matrices up to the root.
 */
#include "engine/core/Transform.h"

#include "engine/core/Object.h"

namespace engine {

const std::shared_ptr<LifeToken>& Transform::life() const {
    return owner_->life();
}

void Transform::CopyPlacementFrom(const Transform& other) {
    position_ = other.position_;
    euler_ = other.euler_;
    scale_ = other.scale_;
    isRect_ = other.isRect_;
    anchorMin_ = other.anchorMin_;
    anchorMax_ = other.anchorMax_;
    pivot_ = other.pivot_;
    anchoredPosition_ = other.anchoredPosition_;
    sizeDelta_ = other.sizeDelta_;
}

Transform* Transform::parent() const {
    Object* p = owner_->parent();
    return p ? &p->transform : nullptr;
}

void Transform::MakeRect() {
    if (isRect_) return;
    isRect_ = true;
    // Keep the object where it was: its old local position becomes the anchored position.
    Vec3 old = position_;
    // With a parent rectangle from (0, 0) to (200, 100) and the default anchors, the reference is
    // (100, 50), so an old position of (30, 10) becomes (-70, -40).
    anchoredPosition_ = old.xy() - AnchorReference();
}

Rect Transform::ParentRect() const {
    Transform* p = parent();
    if (p && p->isRect_) return p->rect();
    return {};
}

Vec2 Transform::AnchorReference() const {
    return AnchorReferenceWithin(ParentRect());
}

Vec2 Transform::AnchorReferenceWithin(const Rect& pr) const {
    // The pivot picks the point between the two anchors: anchors 0 and 1 with pivot 0.25 give a
    // quarter of the parent's width.
    Vec2 anchor{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
    return pr.min() + pr.size().Scaled(anchor);
}

Rect Transform::rect() const {
    return RectWithin(ParentRect());
}

Rect Transform::RectWithin(const Rect& pr) const {
    if (!isRect_) return {};
    // The anchor span takes its share of the parent and sizeDelta is added: span 1 of 200 with
    // sizeDelta -20 gives 180, and pivot 0.5 then puts the left edge at -90.
    Vec2 size = pr.size().Scaled(anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void Transform::SetSize(Vec2 size) {
    MakeRect();
    Rect pr = ParentRect();
    sizeDelta_ = size - pr.size().Scaled(anchorMax_ - anchorMin_);
}

Vec3 Transform::localPosition() const {
    return isRect_ ? LocalPositionWithin(ParentRect()) : position_;
}

Vec3 Transform::LocalPositionWithin(const Rect& parentRect) const {
    if (!isRect_) return position_;
    return Vec3(AnchorReferenceWithin(parentRect) + anchoredPosition_, position_.z);
}

void Transform::SetLocalPosition(Vec3 p) {
    if (!isRect_) {
        position_ = p;
        return;
    }
    anchoredPosition_ = p.xy() - AnchorReference();
    position_.z = p.z;
}

Affine Transform::LocalMatrix() const {
    return Affine::Compose(localPosition(), euler_, scale_);
}

Affine Transform::LocalToWorld() const {
    Affine m = LocalMatrix();
    // The parent's matrix goes on the left, so the child's own placement is applied first.
    for (Transform* p = parent(); p; p = p->parent()) m = p->LocalMatrix() * m;
    return m;
}

Vec3 Transform::position() const {
    Transform* p = parent();
    Vec3 local = localPosition();
    return p ? p->LocalToWorld().Apply(local) : local;
}

void Transform::SetPosition(Vec3 world) {
    Transform* p = parent();
    SetLocalPosition(p ? p->WorldToLocal().Apply(world) : world);
}

Vec3 Transform::lossyScale() const {
    Vec3 s = scale_;
    // Scales multiply axis by axis and rotations are left out.
    for (Transform* p = parent(); p; p = p->parent()) s = s.Scaled(p->scale_);
    return s;
}

void Transform::GetWorldCorners(Vec3 corners[4]) const {
    Rect r = rect();
    Affine m = LocalToWorld();
    corners[0] = m.Apply({r.x, r.y, 0});
    corners[1] = m.Apply({r.x, r.y + r.height, 0});
    corners[2] = m.Apply({r.x + r.width, r.y + r.height, 0});
    corners[3] = m.Apply({r.x + r.width, r.y, 0});
}

}  // namespace engine
