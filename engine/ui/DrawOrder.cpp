/*
 * Turns sorting layer names into indices and decides which of two things is drawn first.
 * DrawsBefore compares the layer, then the order within it, and walks the hierarchy through
 * CompareHierarchy only on a tie. The layer list is shared by the whole process and replaced by
 * Declare, so an index taken before a new Declare may afterwards mean another layer.
 */
#include "engine/ui/DrawOrder.h"

#include <algorithm>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

namespace {
const char* const kDefaultLayer = "Default";

// The default layer must stay in this list: NameOf falls back to its front, and IndexOf looks the
// default up by calling itself, which would not end if it were absent.
std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{kDefaultLayer};
    return layers;
}

// The chain from the scene root down to the object.
void PathOf(const Object* o, std::vector<const Object*>& path) {
    path.clear();
    for (; o; o = o->parent()) path.push_back(o);
    std::reverse(path.begin(), path.end());
}

int SceneIndex(const Object* root) {
    if (!Engine::HasCurrent()) return 0;
    const auto& scenes = Engine::Current().scenes();
    for (size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i].get() == root->scene()) return static_cast<int>(i);
    // A root whose scene is not in the engine's list sorts after the listed scenes.
    return static_cast<int>(scenes.size());
}

int RootIndex(const Object* root) {
    const Scene* scene = root->scene();
    if (!scene) return 0;
    for (int i = 0; i < scene->rootCount(); ++i)
        if (scene->GetRoot(i) == root) return i;
    return 0;
}
}  // namespace

void SortingLayers::Declare(const std::vector<std::string>& backToFront) {
    auto& layers = Layers();
    layers.clear();
    if (std::find(backToFront.begin(), backToFront.end(), kDefaultLayer) == backToFront.end())
        layers.push_back(kDefaultLayer);
    // Repeated names keep their first place. {"Back", "Front", "Back"} becomes Default 0, Back 1,
    // Front 2.
    for (const auto& name : backToFront)
        if (std::find(layers.begin(), layers.end(), name) == layers.end()) layers.push_back(name);
}

int SortingLayers::IndexOf(const std::string& name) {
    const auto& layers = Layers();
    auto it = std::find(layers.begin(), layers.end(), name);
    if (it != layers.end()) return static_cast<int>(it - layers.begin());
    // Particle renderers name their layer every frame: say it once per name.
    static std::set<std::string> reported;
    if (reported.insert(name).second)
        Log::Warning("Sorting layer '" + name + "' is not declared; drawing on " + kDefaultLayer);
    return IndexOf(kDefaultLayer);
}

bool SortingLayers::Has(const std::string& name) {
    const auto& layers = Layers();
    return std::find(layers.begin(), layers.end(), name) != layers.end();
}

const std::string& SortingLayers::NameOf(int index) {
    const auto& layers = Layers();
    if (index < 0 || index >= static_cast<int>(layers.size())) return layers.front();
    return layers[index];
}

const std::vector<std::string>& SortingLayers::names() {
    return Layers();
}

int CompareHierarchy(const Object* a, const Object* b) {
    if (a == b) return 0;
    if (!a) return -1;
    if (!b) return 1;
    // Kept between calls, so comparisons made during a sort stop allocating once the buffers have
    // grown.
    static thread_local std::vector<const Object*> pa, pb;
    PathOf(a, pa);
    PathOf(b, pb);
    if (pa.front() != pb.front()) {
        int sa = SceneIndex(pa.front()), sb = SceneIndex(pb.front());
        if (sa != sb) return sa < sb ? -1 : 1;
        return RootIndex(pa.front()) < RootIndex(pb.front()) ? -1 : 1;
    }
    // Entry 0 is the shared root. For R/A/B and R/A/C the walk stops at depth 2, and the sibling
    // indices of B and C decide.
    size_t depth = 1;
    while (depth < pa.size() && depth < pb.size() && pa[depth] == pb[depth]) ++depth;
    // One is an ancestor of the other: the ancestor draws first.
    if (depth == pa.size()) return -1;
    if (depth == pb.size()) return 1;
    return pa[depth]->GetSiblingIndex() < pb[depth]->GetSiblingIndex() ? -1 : 1;
}

bool DrawsBefore(const DrawOrderKey& a, const DrawOrderKey& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return CompareHierarchy(a.object, b.object) < 0;
}

}  // namespace engine
