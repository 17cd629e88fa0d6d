// One object of a graph: a class instance, an array or a string.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/NrbfClassInfo.h"
#include "engine/io/NrbfValue.h"

namespace engine {

// The stream's array shapes.
enum class NrbfArrayShape : uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

struct NrbfObject {
    enum class Kind : uint8_t { Class, Array, String };

    Kind kind = Kind::Class;
    // The object's place in its graph, from 0 in the order made; lets passes over a graph keep their
    // notes in flat tables.
    uint32_t index = 0;
    // The id the object had in the stream it was read from (negative for inline value types); 0 for an
    // object made in memory. The writer numbers objects afresh.
    int32_t streamId = 0;
    // A value type (an enumeration, say) is written inline wherever it is used, never by reference.
    bool isValueType = false;

    // Class: the shared description and one value per member, in the description's order.
    std::shared_ptr<const NrbfClassInfo> classInfo;
    // Array: shape, lengths per dimension (lower bounds only for the offset shapes), the element type and
    // the elements in row order. Class: the member values.
    NrbfArrayShape shape = NrbfArrayShape::Single;
    std::vector<int32_t> lengths;
    std::vector<int32_t> lowerBounds;
    NrbfType elementType;
    std::vector<NrbfValue> values;
    // String: its UTF-8 bytes.
    std::string text;

    bool isClass() const { return kind == Kind::Class; }
    bool isArray() const { return kind == Kind::Array; }
    bool isString() const { return kind == Kind::String; }
    const std::string& className() const {
        static const std::string none;
        return classInfo ? classInfo->name : none;
    }
    // The value of the member with that name, or nullptr when the class has no such member.
    const NrbfValue* Member(std::string_view name) const {
        if (!classInfo) return nullptr;
        int index = classInfo->MemberIndex(name);
        return index < 0 ? nullptr : &values[static_cast<size_t>(index)];
    }
};

}  // namespace engine
