// The declared type of a member or of an array's elements in a binary object stream.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

// The stream's codes for primitive types. Char and Decimal exist in the format but are not read.
enum class NrbfPrimitive : uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

// The stream's codes for the kinds of member type.
enum class NrbfBinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

struct NrbfType {
    NrbfBinaryType binary = NrbfBinaryType::Object;
    // For Primitive and PrimitiveArray.
    NrbfPrimitive primitive = NrbfPrimitive::None;
    // For SystemClass and Class: the type's full name ("UserHeroData", "UserHeroData[]",
    // "System.Collections.Generic.List`1[[...]]").
    std::string className;
    // For Class: the full name of the code library that holds it.
    std::string library;

    static NrbfType Primitive(NrbfPrimitive p) { return {NrbfBinaryType::Primitive, p, {}, {}}; }
    static NrbfType String() { return {NrbfBinaryType::String, NrbfPrimitive::None, {}, {}}; }
    static NrbfType Object() { return {NrbfBinaryType::Object, NrbfPrimitive::None, {}, {}}; }
    static NrbfType SystemClass(std::string name) {
        return {NrbfBinaryType::SystemClass, NrbfPrimitive::None, std::move(name), {}};
    }
    static NrbfType Class(std::string name, std::string library) {
        return {NrbfBinaryType::Class, NrbfPrimitive::None, std::move(name), std::move(library)};
    }
    static NrbfType PrimitiveArray(NrbfPrimitive p) { return {NrbfBinaryType::PrimitiveArray, p, {}, {}}; }
    static NrbfType StringArray() { return {NrbfBinaryType::StringArray, NrbfPrimitive::None, {}, {}}; }

    bool operator==(const NrbfType&) const = default;

    // Bytes one value of the primitive takes in the stream; 0 for the types the reader does not take.
    static size_t PrimitiveSize(NrbfPrimitive p) {
        switch (p) {
            case NrbfPrimitive::Boolean:
            case NrbfPrimitive::Byte:
            case NrbfPrimitive::SByte:
                return 1;
            case NrbfPrimitive::Int16:
            case NrbfPrimitive::UInt16:
                return 2;
            case NrbfPrimitive::Int32:
            case NrbfPrimitive::UInt32:
            case NrbfPrimitive::Single:
                return 4;
            case NrbfPrimitive::Int64:
            case NrbfPrimitive::UInt64:
            case NrbfPrimitive::Double:
            case NrbfPrimitive::TimeSpan:
            case NrbfPrimitive::DateTime:
                return 8;
            default:
                return 0;
        }
    }
};

}  // namespace engine
