// The one draw order shared by the user-interface and particle renderers: sorting layer, order
// within the layer, then place in the object hierarchy.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace engine {

class Object;

// The game's sorting layers, declared once, back to front. Layer 0 is always "Default".
class SortingLayers {
public:
    // Replaces the list; "Default" is put first when the list does not name it.
    static void Declare(const std::vector<std::string>& backToFront);
    // The index of a layer; an unknown name logs a warning (once per name) and answers 0 ("Default").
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

// Sorts back to front by each item's key, keeping the order of equal keys. Runs every frame over the
// surfaces and particle systems, which are mostly in order already: an item out of place is moved to
// where a binary search puts it, so comparisons (which may walk the hierarchy) stay few and nothing is
// allocated (std::stable_sort takes a buffer on each call).
template <class T, class KeyOf>
void SortBackToFront(std::vector<T>& items, KeyOf keyOf) {
    auto before = [&](const T& a, const T& b) { return DrawsBefore(keyOf(a), keyOf(b)); };
    for (auto it = items.begin(); it != items.end(); ++it) {
        if (it == items.begin() || !before(*it, *(it - 1))) continue;
        // After every item it does not draw before: equal keys keep their order.
        auto place = std::upper_bound(items.begin(), it, *it, before);
        std::rotate(place, it, it + 1);
    }
}

}  // namespace engine
