// The one draw order shared by the user-interface and particle renderers: sorting layer, order
// within the layer, then place in the object hierarchy.
#pragma once

#include <string>
#include <vector>

namespace engine {

class Object;

// The game's sorting layers, declared once, back to front. Layer 0 is always "Default".
class SortingLayers {
public:
    // Replaces the list; "Default" is put first when the list does not name it.
    static void Declare(const std::vector<std::string>& backToFront);
    // The index of a layer; an unknown name logs a warning and answers 0 ("Default").
    static int IndexOf(const std::string& name);
    static bool Has(const std::string& name);
    static const std::string& NameOf(int index);
    static const std::vector<std::string>& names();
};

// Where something draws. Drawn back to front: lower keys first.
struct DrawOrderKey {
    // Index of the sorting layer (SortingLayers).
    int layer = 0;
    // Order within the layer.
    int order = 0;
    // Ties are broken by this object's place in the hierarchy (depth first, parents before children).
    const Object* object = nullptr;
};

// Negative when a comes before b in a depth-first walk of the loaded scenes, 0 when they are one object.
int CompareHierarchy(const Object* a, const Object* b);

// Whether a draws before (below) b.
bool DrawsBefore(const DrawOrderKey& a, const DrawOrderKey& b);

}  // namespace engine
