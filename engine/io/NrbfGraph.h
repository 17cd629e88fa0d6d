// A whole object graph as a binary object stream holds it: its objects and the root value.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/io/NrbfObject.h"

namespace engine {

class NrbfGraph {
public:
    NrbfGraph() = default;
    NrbfGraph(NrbfGraph&&) = default;
    NrbfGraph& operator=(NrbfGraph&&) = default;
    NrbfGraph(const NrbfGraph&) = delete;
    NrbfGraph& operator=(const NrbfGraph&) = delete;

    // The root of the graph: the object the stream's header names.
    NrbfValue root;

    // New objects live as long as the graph; their addresses never change.
    NrbfObject* NewClass(std::shared_ptr<const NrbfClassInfo> info) {
        NrbfObject& o = objects_.emplace_back();
        o.kind = NrbfObject::Kind::Class;
        o.values.resize(info->memberNames.size());
        o.classInfo = std::move(info);
        return &o;
    }
    NrbfObject* NewString(std::string text) {
        NrbfObject& o = objects_.emplace_back();
        o.kind = NrbfObject::Kind::String;
        o.text = std::move(text);
        return &o;
    }
    // A one-dimensional array of `length` elements, all null (or zero).
    NrbfObject* NewArray(NrbfType elementType, int32_t length) {
        NrbfObject& o = objects_.emplace_back();
        o.kind = NrbfObject::Kind::Array;
        o.elementType = std::move(elementType);
        o.lengths = {length};
        o.values.resize(static_cast<size_t>(length));
        return &o;
    }
    size_t objectCount() const { return objects_.size(); }
    const std::deque<NrbfObject>& objects() const { return objects_; }
    std::deque<NrbfObject>& objects() { return objects_; }

private:
    std::deque<NrbfObject> objects_;
};

}  // namespace engine
