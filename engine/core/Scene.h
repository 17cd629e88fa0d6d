// A loaded scene: a named list of root objects.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Object;

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();

    const std::string& name() const { return name_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    Object* GetRoot(int index) const { return roots_[index].get(); }

private:
    friend class Object;
    friend class Engine;

    std::string name_;
    std::vector<std::unique_ptr<Object>> roots_;
};

}  // namespace engine
