// Placement of an object: local position, rotation and scale, and for user-interface objects the
// rectangle fields (anchors, pivot, anchored position, size) that place it inside its parent's rectangle.
#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class Object;

class Transform {
public:
    explicit Transform(Object* owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object* gameObject() const { return owner_; }
    // The owner's life, so that a Handle<Transform> reads as none once its object is destroyed.
    const std::shared_ptr<LifeToken>& life() const;
    Transform* parent() const;

    // Local placement, relative to the parent. For a rectangle, localPosition is its pivot's place in
    // the parent's space and is derived from the anchored position.
    Vec3 localPosition() const;
    void SetLocalPosition(Vec3 p);
    Vec3 localEulerAngles() const { return euler_; }
    void SetLocalEulerAngles(Vec3 e) { euler_ = e; }
    Vec3 localScale() const { return scale_; }
    void SetLocalScale(Vec3 s) { scale_ = s; }

    // World placement.
    Vec3 position() const;
    void SetPosition(Vec3 world);
    Vec3 lossyScale() const;

    Affine LocalMatrix() const;
    Affine LocalToWorld() const;
    Affine WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().Apply(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return WorldToLocal().Apply(world); }

    // Rectangle placement. A plain transform has none until MakeRect is called.
    bool isRect() const { return isRect_; }
    void MakeRect();
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vec2 v) {
        MakeRect();
        anchorMin_ = v;
    }
    void SetAnchorMax(Vec2 v) {
        MakeRect();
        anchorMax_ = v;
    }
    void SetAnchors(Vec2 min, Vec2 max) {
        SetAnchorMin(min);
        SetAnchorMax(max);
    }
    void SetPivot(Vec2 v) {
        MakeRect();
        pivot_ = v;
    }
    void SetAnchoredPosition(Vec2 v) {
        MakeRect();
        anchoredPosition_ = v;
    }
    void SetSizeDelta(Vec2 v) {
        MakeRect();
        sizeDelta_ = v;
    }
    // The rectangle in its own local space (the pivot at the origin).
    Rect rect() const;
    // Width and height of that rectangle; SetSize keeps the anchors and changes sizeDelta.
    Vec2 size() const { return rect().size(); }
    void SetSize(Vec2 size);
    // rect() and localPosition() for a given parent rectangle (empty when the parent is no rectangle), so
    // that a walk down the tree need not work out every parent's rectangle again.
    Rect RectWithin(const Rect& parentRect) const;
    Vec3 LocalPositionWithin(const Rect& parentRect) const;
    // The four corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vec3 corners[4]) const;
    // Takes every local placement field of another transform (for copies of objects).
    void CopyPlacementFrom(const Transform& other);

private:
    // The point inside the parent's rectangle that anchoredPosition is measured from.
    Vec2 AnchorReference() const;
    Vec2 AnchorReferenceWithin(const Rect& parentRect) const;
    Rect ParentRect() const;

    Object* owner_;
    Vec3 position_{};  // plain transforms: local position; rectangles: only z is used
    Vec3 euler_{};
    Vec3 scale_{1, 1, 1};
    bool isRect_ = false;
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100, 100};
};

}  // namespace engine
