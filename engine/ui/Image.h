// An image: a sprite (or a plain colour without one) stretched over its rectangle, optionally filled
// only partly, horizontally, vertically or around its centre.
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutProvider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class Image : public Graphic, public LayoutProvider {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    Image() = default;
    std::unique_ptr<Component> Copy() const override { return CopyOf(*this); }

    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
    Type type() const { return type_; }
    void SetType(Type t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    // 0 or 1 for the straight fills (left/bottom, right/top); 0..3 for the radial fill (bottom, right, top,
    // left).
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool on) { fillClockwise_ = on; }
    // The filled part, 0..1; only a Filled image shows it.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

    // Sizes the rectangle to the sprite's native size.
    void SetNativeSize();

    // The triangles to draw, in local space.
    void BuildMesh(UiMesh& mesh) const;

    float preferredSize(int axis) const override;
    const LayoutProvider* layoutProvider() const override { return this; }

private:
    SpritePtr sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1;
};

}  // namespace engine
