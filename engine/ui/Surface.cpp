/*
 * Finds the surface that governs an object by walking up its parents, and answers scale, pixel
 * area and draw order from it. Scale and pixel area come from the root, sorting from the nearest
 * surface that overrides it. The walk is repeated on each call, so enabling, disabling or
 * reparenting a surface needs no update here.
 */
#include "engine/ui/Surface.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/UiSystem.h"

namespace engine {

Surface* Surface::Of(const Object* object) {
    for (const Object* o = object; o; o = o->parent())
        for (auto& c : o->components())
            if (auto* s = dynamic_cast<Surface*>(c.get()); s && s->enabled()) return s;
    return nullptr;
}

Surface* Surface::parentSurface() const {
    // Starts one level up, since a search from its own object could find this surface again.
    return gameObject() ? Of(gameObject()->parent()) : nullptr;
}

Surface* Surface::rootSurface() const {
    Surface* s = const_cast<Surface*>(this);
    while (Surface* up = s->parentSurface()) s = up;
    return s;
}

const Surface* Surface::sortingSurface() const {
    const Surface* s = this;
    while (!s->overrideSorting_) {
        const Surface* up = s->parentSurface();
        if (!up) break;
        s = up;
    }
    return s;
}

DrawOrderKey Surface::drawOrderKey() const {
    const Surface* s = sortingSurface();
    // The object is the sorting surface's, so nested surfaces without an override share one key
    // with it.
    return {s->sortingLayer_, s->sortingOrder_, s->gameObject()};
}

float Surface::scaleFactor() const {
    return rootSurface()->scaleFactor_;
}

void Surface::SetScaleFactor(float factor) {
    // Zero and negative factors are ignored and the old one stays, because PlaceOnScreen divides
    // by it.
    scaleFactor_ = factor > 0 ? factor : scaleFactor_;
}

Rect Surface::pixelRect() const {
    const Surface* root = rootSurface();
    if (root->hasPixelRect_) return root->pixelRect_;
    Vec2 screen = Engine::HasCurrent() ? Engine::Current().GetService<UiSystem>().screenSize() : Vec2{};
    return {0, 0, screen.x, screen.y};
}

void Surface::SetPixelRect(Rect pixels) {
    hasPixelRect_ = true;
    pixelRect_ = pixels;
}

void Surface::PlaceOnScreen(Vec2 screenSize) {
    Rect pixels = hasPixelRect_ ? pixelRect_ : Rect{0, 0, screenSize.x, screenSize.y};
    Transform& t = transform();
    t.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    t.SetPivot({0.5f, 0.5f});
    // The size is divided by the factor that the local scale multiplies back: 1920 pixels at
    // factor 2 become 960 local units.
    t.SetSizeDelta(pixels.size() / scaleFactor_);
    t.SetLocalScale({scaleFactor_, scaleFactor_, 1});
    t.SetLocalEulerAngles({});
    t.SetAnchoredPosition(pixels.center());
}

void Surface::OnEnable() {
    Engine::Current().GetService<UiSystem>().Register(this);
}

void Surface::OnDisable() {
    // The service may be absent by now, and then there is nothing to leave.
    if (auto* ui = Engine::Current().FindService<UiSystem>()) ui->Unregister(this);
}

}  // namespace engine
