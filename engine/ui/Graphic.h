// Something drawn on a surface: a colour, a material and whether the pointer can hit it.
#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Material.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class Surface;

class Graphic : public UiBehaviour {
public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }

    // Whether pointer events may hit this graphic at all.
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    // None: the default shading (the colour multiplies the picture).
    const MaterialPtr& material() const { return material_; }
    void SetMaterial(MaterialPtr material) { material_ = std::move(material); }

    // The nearest enabled surface at or above this graphic.
    Surface* surface() const;

    // Whether a pointer at the screen point may hit this graphic, given that it lies inside its rectangle:
    // every hit filter on the object and its ancestors (shape masks, groups, rectangular masks) must
    // agree, up to the first surface that overrides sorting.
    bool Raycast(Vec2 screenPoint) const;

protected:
    explicit Graphic(unsigned kinds = 0) : UiBehaviour(kGraphic | kinds) {}

private:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
    MaterialPtr material_;
};

}  // namespace engine
