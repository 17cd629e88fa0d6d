// Object templates: named builders of object trees, instantiated at run time.
#pragma once

#include <functional>
#include <string>

namespace engine {

class Object;

class Template {
public:
    using Builder = std::function<void(Object& root)>;

    Template() = default;
    Template(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}

    const std::string& name() const { return name_; }
    bool empty() const { return !build_; }
    void Build(Object& root) const {
        if (build_) build_(root);
    }

private:
    std::string name_;
    Builder build_;
};

// A new tree built by the template and named after it. Its components wake only once the whole
// tree is built. With keepWorld the tree keeps its built world placement under the new parent.
Object* Instantiate(const Template& source, Object* parent = nullptr, bool keepWorld = false);

// A copy of a live object with its children: names, placements, active switches and every component
// that offers a copy (Component::Copy), with references inside the tree pointed at the copy's parts.
// The copy wakes once it is whole. With keepWorld it keeps the original's world placement under the
// new parent; otherwise it keeps the original's local placement.
Object* Instantiate(const Object& original, Object* parent = nullptr, bool keepWorld = false);

}  // namespace engine
