// A drawing surface: the root of a user-interface tree drawn onto the screen, or a nested surface inside
// one. A root surface covers its pixel rectangle (the whole screen unless set) and scales its tree by its
// scale factor. A nested surface may override its parents' sorting and then draws, and is hit, on its
// own sorting layer and order.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class Surface : public UiBehaviour {
public:
    Surface() : UiBehaviour(kSurface) {}

    // The root surface's scale factor: local units to screen pixels.
    float scaleFactor() const;
    // Meaningful on a root surface; a nested one draws at its root's scale.
    void SetScaleFactor(float factor);
    // Screen pixels covered by the root surface: the whole screen unless set.
    Rect pixelRect() const;
    void SetPixelRect(Rect pixels);
    void UseWholeScreen() { hasPixelRect_ = false; }

    // Whether a nested surface draws with its own sorting instead of its parents'.
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on) { overrideSorting_ = on; }
    const std::string& sortingLayerName() const { return SortingLayers::NameOf(sortingLayer_); }
    // An undeclared layer logs a warning and means "Default".
    void SetSortingLayerName(const std::string& name) { sortingLayer_ = SortingLayers::IndexOf(name); }
    int sortingLayerID() const { return sortingLayer_; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // No enabled surface above it.
    bool isRootSurface() const { return parentSurface() == nullptr; }
    Surface* rootSurface() const;
    // The nearest enabled surface among the ancestors, or null.
    Surface* parentSurface() const;
    // The surface whose sorting this one draws with: itself when it is a root or overrides.
    const Surface* sortingSurface() const;
    // Where everything on this surface draws.
    DrawOrderKey drawOrderKey() const;

    // The nearest enabled surface at or above the object, or null.
    static Surface* Of(const Object* object);

    // A root surface places itself over its pixel rectangle; called by the layout pass.
    void PlaceOnScreen(Vec2 screenSize);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float scaleFactor_ = 1;
    bool hasPixelRect_ = false;
    Rect pixelRect_{};
    bool overrideSorting_ = false;
    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
};

}  // namespace engine
