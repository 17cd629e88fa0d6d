// Turns bound game records into a graph for the writer and a graph from the reader back into records.
// Records are shaped as the reference serialiser shapes them: a list is the platform's generic list with
// `_items` (as long as the list's capacity, the slots past the count null or zero), `_size` and
// `_version`; an enumeration is an inline record whose one member is `value__`; equal strings and the
// empty arrays of lists of one element type are shared.
//
// Reading binds classes by name whatever library the stream names. Every declared member first becomes
// zero, false, empty or none, as the reference reader leaves a member the stream lacks (it runs no
// constructors); members the record does not declare are skipped. A stream whose shape does not fit the
// records throws NrbfError.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/io/NrbfError.h"
#include "engine/io/NrbfGraph.h"
#include "engine/io/NrbfReader.h"
#include "engine/io/NrbfRecord.h"
#include "engine/io/NrbfWriter.h"

namespace engine {

namespace nrbf_detail {

template <class T>
struct IsVector : std::false_type {};
template <class E>
struct IsVector<std::vector<E>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class E>
struct IsOptional<std::optional<E>> : std::true_type {};
template <class T>
struct IsShared : std::false_type {};
template <class E>
struct IsShared<std::shared_ptr<E>> : std::true_type {};

inline constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[";
inline constexpr std::string_view kCoreLibrary =
    ", mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

template <class T>
constexpr NrbfPrimitive PrimitiveOf() {
    if constexpr (std::is_same_v<T, bool>)
        return NrbfPrimitive::Boolean;
    else if constexpr (std::is_same_v<T, int32_t>)
        return NrbfPrimitive::Int32;
    else if constexpr (std::is_same_v<T, int64_t>)
        return NrbfPrimitive::Int64;
    else if constexpr (std::is_same_v<T, float>)
        return NrbfPrimitive::Single;
    else if constexpr (std::is_same_v<T, double>)
        return NrbfPrimitive::Double;
    else
        return NrbfPrimitive::None;
}
template <class T>
constexpr bool kIsPrimitive = PrimitiveOf<T>() != NrbfPrimitive::None;
template <class T>
constexpr bool kIsString = std::is_same_v<T, std::string> || std::is_same_v<T, std::optional<std::string>>;

// What a list element or a record-valued field points at, with std::shared_ptr taken off.
template <class T>
struct Pointee {
    using type = T;
};
template <class E>
struct Pointee<std::shared_ptr<E>> {
    using type = E;
};

template <class T>
std::string_view ClassNameOf() {
    return NrbfRecord<typename Pointee<T>::type>::className;
}

// The assembly-qualified name of a list's element type.
template <class E>
std::string QualifiedName(const std::string& library) {
    std::string_view base;
    if constexpr (std::is_same_v<E, bool>)
        base = "System.Boolean";
    else if constexpr (std::is_same_v<E, int32_t>)
        base = "System.Int32";
    else if constexpr (std::is_same_v<E, int64_t>)
        base = "System.Int64";
    else if constexpr (std::is_same_v<E, float>)
        base = "System.Single";
    else if constexpr (std::is_same_v<E, double>)
        base = "System.Double";
    else if constexpr (kIsString<E>)
        base = "System.String";
    else
        return std::string(ClassNameOf<E>()) + ", " + library;
    return std::string(base) + std::string(kCoreLibrary);
}

// A small number per C++ type, for the encoder's tables.
inline size_t NextTypeSlot() {
    static size_t next = 0;
    return next++;
}
template <class T>
size_t TypeSlot() {
    static const size_t slot = NextTypeSlot();
    return slot;
}

// The .NET list's growth rule: empty, then 4, doubling whenever it is full.
inline size_t ListCapacity(size_t count) {
    if (count == 0) return 0;
    size_t capacity = 4;
    while (capacity < count) capacity *= 2;
    return capacity;
}

class Encoder {
public:
    explicit Encoder(std::string library) : library_(std::move(library)) {}

    NrbfGraph graph;

    template <class M>
    NrbfType TypeOf() {
        if constexpr (kIsPrimitive<M>)
            return NrbfType::Primitive(PrimitiveOf<M>());
        else if constexpr (kIsString<M>)
            return NrbfType::String();
        else if constexpr (IsOptional<M>::value)
            return TypeOf<typename M::value_type>();
        else if constexpr (IsVector<M>::value)
            return NrbfType::SystemClass(ListName<typename M::value_type>());
        else
            return NrbfType::Class(std::string(ClassNameOf<M>()), library_);
    }

    template <class M>
    NrbfValue Value(const M& field) {
        if constexpr (kIsPrimitive<M>) {
            if constexpr (std::is_same_v<M, float>)
                return NrbfValue::Single(field);
            else if constexpr (std::is_same_v<M, double>)
                return NrbfValue::Double(field);
            else if constexpr (std::is_same_v<M, bool>)
                return NrbfValue::Boolean(field);
            else if constexpr (std::is_same_v<M, int64_t>)
                return NrbfValue::Int64(field);
            else
                return NrbfValue::Int32(field);
        } else if constexpr (std::is_same_v<M, std::string>) {
            return NrbfValue::Ref(String(field));
        } else if constexpr (IsOptional<M>::value) {
            return field ? Value(*field) : NrbfValue::Null();
        } else if constexpr (IsVector<M>::value) {
            return NrbfValue::Ref(List(field));
        } else if constexpr (IsShared<M>::value) {
            if (!field) return NrbfValue::Null();
            auto [it, fresh] = shared_.try_emplace(field.get(), nullptr);
            if (fresh) it->second = Record(*field);
            return NrbfValue::Ref(it->second);
        } else if constexpr (NrbfBoundEnum<M>) {
            static_assert(sizeof(std::underlying_type_t<M>) == 4,
                          "enumerations are saved as 32-bit integers");
            NrbfObject* object = graph.NewClass(EnumInfo<M>());
            object->isValueType = true;
            object->values[0] = NrbfValue::Int32(static_cast<int32_t>(field));
            return NrbfValue::Ref(object);
        } else {
            static_assert(NrbfBoundRecord<M>, "the field's type has no NrbfRecord binding");
            return NrbfValue::Ref(Record(field));
        }
    }

    template <NrbfBoundRecord T>
    NrbfObject* Record(const T& record) {
        NrbfObject* object = graph.NewClass(RecordInfo<T>());
        size_t i = 0;
        ForEachNrbfMember<T>([&](const auto& member) { object->values[i++] = Value(record.*member.field); });
        return object;
    }

private:
    template <class E>
    std::string ListName() {
        return std::string(kListPrefix) + QualifiedName<E>(library_) + "]]";
    }

    // The type of a list's `_items` member and of the array's elements.
    template <class E>
    NrbfType ItemsType() {
        if constexpr (kIsPrimitive<E>)
            return NrbfType::PrimitiveArray(PrimitiveOf<E>());
        else if constexpr (kIsString<E>)
            return NrbfType::StringArray();
        else
            return NrbfType::Class(std::string(ClassNameOf<E>()) + "[]", library_);
    }
    template <class E>
    NrbfType ElementType() {
        if constexpr (kIsPrimitive<E>)
            return NrbfType::Primitive(PrimitiveOf<E>());
        else if constexpr (kIsString<E>)
            return NrbfType::String();
        else
            return NrbfType::Class(std::string(ClassNameOf<E>()), library_);
    }

    template <class E>
    NrbfObject* List(const std::vector<E>& list) {
        static_assert(!NrbfBoundEnum<E> && !IsVector<E>::value,
                      "lists of enumerations or lists are not saved");
        auto& info = Info(TypeSlot<std::vector<E>>());
        if (!info) {
            auto made = std::make_shared<NrbfClassInfo>();
            made->name = ListName<E>();
            made->memberNames = {"_items", "_size", "_version"};
            made->memberTypes = {ItemsType<E>(), NrbfType::Primitive(NrbfPrimitive::Int32),
                                 NrbfType::Primitive(NrbfPrimitive::Int32)};
            info = std::move(made);
        }
        NrbfObject* object = graph.NewClass(info);
        size_t capacity = ListCapacity(list.size());
        NrbfObject* items = nullptr;
        if (capacity == 0) {
            NrbfObject*& empty = emptyArrays_[TypeSlot<E>()];
            if (!empty) empty = graph.NewArray(ElementType<E>(), 0);
            items = empty;
        } else {
            items = graph.NewArray(ElementType<E>(), static_cast<int32_t>(capacity));
            for (size_t i = 0; i < list.size(); ++i) items->values[i] = Value(list[i]);
            if constexpr (kIsPrimitive<E>)
                for (size_t i = list.size(); i < capacity; ++i) items->values[i] = Value(E{});
        }
        object->values[0] = NrbfValue::Ref(items);
        // A list built by adding its items has counted one change per item.
        object->values[1] = NrbfValue::Int32(static_cast<int32_t>(list.size()));
        object->values[2] = NrbfValue::Int32(static_cast<int32_t>(list.size()));
        return object;
    }

    NrbfObject* String(const std::string& text) {
        auto found = strings_.find(text);
        if (found != strings_.end()) return found->second;
        NrbfObject* object = graph.NewString(text);
        strings_.emplace(object->text, object);
        return object;
    }

    template <class E>
    std::shared_ptr<const NrbfClassInfo> EnumInfo() {
        auto& info = Info(TypeSlot<E>());
        if (!info) {
            auto made = std::make_shared<NrbfClassInfo>();
            made->name = std::string(NrbfRecord<E>::className);
            made->library = library_;
            made->memberNames = {"value__"};
            made->memberTypes = {NrbfType::Primitive(NrbfPrimitive::Int32)};
            info = std::move(made);
        }
        return info;
    }

    template <class T>
    std::shared_ptr<const NrbfClassInfo> RecordInfo() {
        auto& info = Info(TypeSlot<T>());
        if (!info) {
            auto made = std::make_shared<NrbfClassInfo>();
            made->name = std::string(NrbfRecord<T>::className);
            made->library = library_;
            ForEachNrbfMember<T>([&](const auto& member) {
                using M = std::remove_cvref_t<decltype(std::declval<T>().*member.field)>;
                made->memberNames.emplace_back(member.name);
                made->memberTypes.push_back(TypeOf<M>());
            });
            info = std::move(made);
        }
        return info;
    }

    std::shared_ptr<const NrbfClassInfo>& Info(size_t slot) {
        if (slot >= infos_.size()) infos_.resize(slot + 1);
        return infos_[slot];
    }

    std::string library_;
    std::vector<std::shared_ptr<const NrbfClassInfo>> infos_;
    std::unordered_map<size_t, NrbfObject*> emptyArrays_;
    std::unordered_map<std::string_view, NrbfObject*> strings_;
    std::unordered_map<const void*, NrbfObject*> shared_;
};

class Decoder {
public:
    explicit Decoder(size_t objectCount = 0) : shared_(objectCount) {}

    template <class M>
    static void Zero(M& field) {
        if constexpr (NrbfBoundRecord<M>) {
            ForEachNrbfMember<M>([&](const auto& member) { Zero(field.*member.field); });
        } else {
            field = M{};
        }
    }

    template <class M>
    void Read(const NrbfValue& value, M& field, std::string_view where) {
        if constexpr (kIsPrimitive<M>) {
            if (!value.isPrimitive() || value.primitive() != PrimitiveOf<M>()) Mismatch(where, "a primitive");
            if constexpr (std::is_same_v<M, float>)
                field = value.single();
            else if constexpr (std::is_same_v<M, double>)
                field = value.float64();
            else if constexpr (std::is_same_v<M, bool>)
                field = value.boolean();
            else
                field = static_cast<M>(value.int64());
        } else if constexpr (std::is_same_v<M, std::string>) {
            if (value.isNull())
                field.clear();
            else
                field = Object(value, NrbfObject::Kind::String, where).text;
        } else if constexpr (IsOptional<M>::value) {
            if (value.isNull()) {
                field.reset();
            } else {
                field.emplace();
                Read(value, *field, where);
            }
        } else if constexpr (IsVector<M>::value) {
            field.clear();
            if (!value.isNull()) List(Object(value, NrbfObject::Kind::Class, where), field, where);
        } else if constexpr (IsShared<M>::value) {
            using T = typename M::element_type;
            if (value.isNull()) {
                field.reset();
                return;
            }
            const NrbfObject& object = Object(value, NrbfObject::Kind::Class, where);
            std::shared_ptr<void>& known = shared_.at(object.index);
            if (!known) {
                auto made = std::make_shared<T>();
                known = made;
                Record(object, *made);
            }
            field = std::static_pointer_cast<T>(known);
        } else if constexpr (NrbfBoundEnum<M>) {
            const NrbfObject& object = Object(value, NrbfObject::Kind::Class, where);
            CheckClass(object, NrbfRecord<M>::className);
            const NrbfValue* inner = object.Member("value__");
            if (!inner || !inner->isPrimitive() || inner->primitive() != NrbfPrimitive::Int32)
                Mismatch(where, "an enumeration");
            field = static_cast<M>(inner->int32());
        } else {
            static_assert(NrbfBoundRecord<M>, "the field's type has no NrbfRecord binding");
            Record(Object(value, NrbfObject::Kind::Class, where), field);
        }
    }

    template <NrbfBoundRecord T>
    void Record(const NrbfObject& object, T& record) {
        CheckClass(object, NrbfRecord<T>::className);
        Zero(record);
        const NrbfClassInfo& info = *object.classInfo;
        for (size_t i = 0; i < info.memberNames.size(); ++i) {
            const std::string& name = info.memberNames[i];
            ForEachNrbfMember<T>([&](const auto& member) {
                if (member.name == name) Read(object.values[i], record.*member.field, member.name);
            });
        }
    }

private:
    [[noreturn]] static void Mismatch(std::string_view where, const char* expected) {
        throw NrbfError("Member " + std::string(where) + " is not " + expected);
    }

    static const NrbfObject& Object(const NrbfValue& value, NrbfObject::Kind kind, std::string_view where) {
        if (!value.isObject() || value.object()->kind != kind)
            Mismatch(where, kind == NrbfObject::Kind::String ? "a string" : "an object");
        return *value.object();
    }

    static void CheckClass(const NrbfObject& object, std::string_view className) {
        if (object.className() != className)
            throw NrbfError("Found class " + object.className() + " where " + std::string(className) +
                            " belongs");
    }

    template <class E>
    void List(const NrbfObject& list, std::vector<E>& field, std::string_view where) {
        if (list.className().rfind(kListPrefix, 0) != 0) Mismatch(where, "a list");
        const NrbfValue* items = list.Member("_items");
        const NrbfValue* size = list.Member("_size");
        if (!items || !size || !size->isPrimitive() || size->primitive() != NrbfPrimitive::Int32)
            Mismatch(where, "a list");
        int32_t count = size->int32();
        if (count == 0) return;
        if (!items->isObject() || !items->object()->isArray()) Mismatch(where, "a list");
        const NrbfObject& array = *items->object();
        if (count < 0 || static_cast<size_t>(count) > array.values.size() || array.lengths.size() != 1)
            throw NrbfError("List " + std::string(where) + " has a count that does not fit its items");
        field.resize(static_cast<size_t>(count));
        for (size_t i = 0; i < field.size(); ++i) {
            if constexpr (NrbfBoundRecord<E>)
                if (array.values[i].isNull()) throw NrbfError("List " + std::string(where) + " holds a none");
            Read(array.values[i], field[i], where);
        }
    }

    // By object index: the record already made for a shared object.
    std::vector<std::shared_ptr<void>> shared_;
};

}  // namespace nrbf_detail

class NrbfCodec {
public:
    // The graph of a record, its classes placed in the code library of that full name.
    template <NrbfBoundRecord T>
    static NrbfGraph Encode(const T& root, std::string library) {
        nrbf_detail::Encoder encoder(std::move(library));
        NrbfObject* object = encoder.Record(root);
        encoder.graph.root = NrbfValue::Ref(object);
        return std::move(encoder.graph);
    }

    template <NrbfBoundRecord T>
    static T Decode(const NrbfGraph& graph) {
        if (!graph.root.isObject() || !graph.root.object()->isClass())
            throw NrbfError("The stream's root is not a record");
        T record{};
        nrbf_detail::Decoder decoder(graph.objectCount());
        decoder.Record(*graph.root.object(), record);
        return record;
    }

    template <NrbfBoundRecord T>
    static std::vector<uint8_t> Write(const T& root, std::string library) {
        return NrbfWriter::Write(Encode(root, std::move(library)));
    }

    template <NrbfBoundRecord T>
    static T Read(std::span<const uint8_t> bytes) {
        return Decode<T>(NrbfReader::Read(bytes));
    }
};

}  // namespace engine
