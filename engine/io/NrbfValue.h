// One member value or array element: null, a primitive, or a reference to an object of the graph.
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/io/NrbfType.h"

namespace engine {

struct NrbfObject;

// The kind decides which fields mean something: primitive_ and bits_ for a primitive, object_ for
// a reference, none of them for null. The object is held by plain pointer and never deleted here,
// so it must outlive the value.
class NrbfValue {
public:
    enum class Kind : uint8_t { Null, Primitive, Object };

    NrbfValue() = default;
    static NrbfValue Null() { return {}; }
    static NrbfValue Ref(NrbfObject* object) {
        NrbfValue v;
        // A null pointer becomes Kind::Null, so isObject() implies that object() is not null.
        v.kind_ = object ? Kind::Object : Kind::Null;
        v.object_ = object;
        return v;
    }
    static NrbfValue Boolean(bool b) { return Raw(NrbfPrimitive::Boolean, b ? 1 : 0); }
    // Widening through int64_t sign-extends: -1 is stored as 64 set bits, so int64() reads -1 as
    // well as int32().
    static NrbfValue Int32(int32_t i) { return Raw(NrbfPrimitive::Int32, static_cast<uint64_t>(int64_t{i})); }
    static NrbfValue Int64(int64_t i) { return Raw(NrbfPrimitive::Int64, static_cast<uint64_t>(i)); }
    static NrbfValue Single(float f) {
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        // The pattern fills the low 32 bits and the upper half stays zero; 1.0f is stored as
        // 0x3F800000.
        return Raw(NrbfPrimitive::Single, bits);
    }
    static NrbfValue Double(double d) {
        uint64_t bits;
        std::memcpy(&bits, &d, sizeof bits);
        return Raw(NrbfPrimitive::Double, bits);
    }
    // A primitive from its stream bits: integers sign- or zero-extended, floats as their bit patterns.
    static NrbfValue Raw(NrbfPrimitive type, uint64_t bits) {
        NrbfValue v;
        v.kind_ = Kind::Primitive;
        v.primitive_ = type;
        v.bits_ = bits;
        return v;
    }

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }
    bool isPrimitive() const { return kind_ == Kind::Primitive; }
    bool isObject() const { return kind_ == Kind::Object; }
    NrbfPrimitive primitive() const { return primitive_; }
    uint64_t bits() const { return bits_; }
    NrbfObject* object() const { return object_; }

    // The typed readers reinterpret bits_ without checking the kind or the primitive type, so
    // callers test those first. A null or a reference reads as false or zero.
    bool boolean() const { return bits_ != 0; }
    int32_t int32() const { return static_cast<int32_t>(bits_); }
    int64_t int64() const { return static_cast<int64_t>(bits_); }
    float single() const {
        uint32_t b = static_cast<uint32_t>(bits_);
        float f;
        std::memcpy(&f, &b, sizeof f);
        return f;
    }
    double float64() const {
        double d;
        std::memcpy(&d, &bits_, sizeof d);
        return d;
    }

private:
    Kind kind_ = Kind::Null;
    NrbfPrimitive primitive_ = NrbfPrimitive::None;
    uint64_t bits_ = 0;
    NrbfObject* object_ = nullptr;
};

}  // namespace engine
