#include "engine/core/Template.h"

#include "engine/core/Engine.h"
#include "engine/core/Isolation.h"

namespace engine {

Object* Instantiate(const Template& source, Object* parent, bool keepWorld) {
    Engine& engine = Engine::Current();
    ++engine.buildDepth_;
    Object* root = Object::Create(source.name());
    std::string where = "template " + source.name();
    Guarded(where.c_str(), [&] { source.Build(*root); });
    if (parent) root->SetParent(parent, keepWorld);
    --engine.buildDepth_;
    // A template instantiated inside another template's builder wakes with the outer tree.
    if (engine.buildDepth_ == 0) root->RefreshActivation();
    return root;
}

}  // namespace engine
