// The user-interface service of an engine: knows the surfaces, runs the layout pass in the engine's
// layout phase, and keeps the draw list that renderers walk and the pointer hit-tests.
//
// Draw list: batches back to front, one per surface that sorts on its own (root surfaces and nested
// surfaces that override sorting); inside a batch, its graphics in hierarchy order (parents first).
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Graphic;
class Surface;
class UiBehaviour;

// One graphic to draw.
struct DrawItem {
    Graphic* graphic = nullptr;
    // From the graphic's local space to screen pixels.
    Affine toScreen;
    // The graphic's rectangle in its local space.
    Rect rect;
    // The product of the groups' opacities above it; multiply it into the graphic's colour.
    float groupAlpha = 1;
    // When set, draw only inside `clip` (screen pixels), the overlap of the rectangular masks above it.
    bool clipped = false;
    Rect clip;
    // Its surface has a raycaster and the graphic is a raycast target.
    bool raycastable = false;
};

struct DrawBatch {
    Surface* surface = nullptr;
    DrawOrderKey key;
    std::vector<DrawItem> items;
};

class UiSystem : public Service {
public:
    explicit UiSystem(Engine& engine);
    ~UiSystem() override;

    // The current engine's service (made on first use), or null when it has none yet.
    static UiSystem& Current();
    static UiSystem* Find();

    // Screen size in pixels; root surfaces cover it unless given their own pixel rectangle.
    Vec2 screenSize() const { return screenSize_; }
    void SetScreenSize(Vec2 pixels) { screenSize_ = pixels; }

    // Lays out every surface and rebuilds the draw list. Runs in the layout phase, and before pointer
    // events are hit-tested.
    void Refresh();

    // Back to front, as of the last Refresh.
    const std::vector<DrawBatch>& batches() const { return batches_; }

    // The topmost raycastable graphic at the screen point, as of the last Refresh.
    RaycastResult Raycast(Vec2 screenPoint) const;
    // Every raycastable graphic at the point, topmost first.
    void RaycastAll(Vec2 screenPoint, std::vector<RaycastResult>& results) const;

    void Register(Surface* surface);
    void Unregister(Surface* surface);

    // The user-interface parts of an object that have woken, in the order they woke; enabled or not.
    const std::vector<UiBehaviour*>& PartsOf(const Object* object) const;
    void AddPart(UiBehaviour* part);
    void RemovePart(UiBehaviour* part);

private:
    // What a walk down the tree carries from a parent to its children.
    struct WalkState {
        size_t batch = 0;
        float alpha = 1;
        bool clipped = false;
        Rect clip;
        bool raycaster = false;
    };
    // One active object under a root surface, parents before children.
    struct Node {
        Object* object = nullptr;
        int parent = -1;
        const std::vector<UiBehaviour*>* parts = nullptr;
        Rect rect;
        Affine toScreen;
        WalkState state;
    };
    void Collect(Object* object, int parent);
    void RunLayout();
    void Place(Node& node);
    size_t NewBatch(Surface* surface);
    bool Hits(const DrawItem& item, Vec2 screenPoint) const;

    Engine& engine_;
    Vec2 screenSize_{1152, 2048};
    std::vector<Surface*> surfaces_;
    std::vector<DrawBatch> batches_;
    size_t batchCount_ = 0;
    std::vector<Node> nodes_;
    // Objects with a layout group or a size fitter, parents first.
    std::vector<Object*> layoutNodes_;
    std::vector<Surface*> roots_;
    std::unordered_map<const Object*, std::vector<UiBehaviour*>> parts_;
    static UiSystem* current_;
};

}  // namespace engine
