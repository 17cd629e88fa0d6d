// Turns bound game records into a graph for the writer and a graph from the reader back into records.
// Records are shaped as the reference serialiser shapes them: a list is the platform's generic list with
// `_items` (as long as the list's capacity, the slots past the count null or zero), `_size` and
// `_version`; an enumeration is an inline record whose one member is `value__`; equal strings and the
// empty arrays of lists of one element type are shared.
//
// Reading binds classes by name whatever library the stream names. Every declared member first becomes
// zero, false, empty or none, as the reference reader leaves a member the stream lacks (it runs no
// constructors); members the record does not declare are skipped. Both kinds of difference between a
// class of the stream and its record can be reported to the caller (NrbfMemberDifference), which judges
// whether the stream is an older layout or a damaged one. A stream whose shape does not fit the records
// throws NrbfError.
//
// Write and Read go through the flat form of a graph kept per thread (NrbfFlatGraph::OfThisThread()),
// so that a save allocates little beyond its bytes and a load little beyond its records. Encode and
// Decode give and take the editable NrbfGraph instead.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/io/NrbfError.h"
#include "engine/io/NrbfFlatGraph.h"
#include "engine/io/NrbfGraph.h"
#include "engine/io/NrbfOutput.h"
#include "engine/io/NrbfReader.h"
#include "engine/io/NrbfRecord.h"
#include "engine/io/NrbfWriter.h"

namespace engine {

// A member in which a class of the stream and the record it is read into differ.
struct NrbfMemberDifference {
    std::string className;
    std::string member;
    // The record declares the member and the stream's class lacks it; otherwise the stream's class holds
    // a member the record does not declare.
    bool missing = false;

    bool operator==(const NrbfMemberDifference&) const = default;
};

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

// A number per C++ type for comparing types, without the guard a function's static costs at each call:
// the address of a variable of the type's own.
template <class T>
inline char typeTagOf = 0;
template <class T>
size_t TypeTag() {
    return reinterpret_cast<size_t>(&typeTagOf<T>);
}

// The .NET list's growth rule: empty, then 4, doubling whenever it is full.
inline size_t ListCapacity(size_t count) {
    if (count == 0) return 0;
    size_t capacity = 4;
    while (capacity < count) capacity *= 2;
    return capacity;
}

template <class M>
NrbfValue PrimitiveValue(M field) {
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
}

inline constexpr uint32_t kNoIndex = std::numeric_limits<uint32_t>::max();

// A quick hash of a short text, eight bytes at a time; the last eight may overlap the ones before.
struct TextHash {
    uint64_t operator()(std::string_view text) const {
        const char* at = text.data();
        size_t size = text.size();
        uint64_t hash = 0x9E3779B97F4A7C15ull ^ size;
        auto mix = [&](uint64_t word) {
            hash = (hash ^ word) * 0xBF58476D1CE4E5B9ull;
            hash ^= hash >> 31;
        };
        if (size >= 8) {
            for (size_t i = 0; i + 8 < size; i += 8) mix(Load<uint64_t>(at + i));
            mix(Load<uint64_t>(at + size - 8));
        } else if (size >= 4) {
            mix(uint64_t{Load<uint32_t>(at)} << 32 | Load<uint32_t>(at + size - 4));
        } else {
            uint64_t word = 0;
            for (size_t i = 0; i < size; ++i) word = word << 8 | static_cast<uint8_t>(at[i]);
            mix(word);
        }
        return hash;
    }

    template <class Word>
    static Word Load(const char* at) {
        Word word;
        std::memcpy(&word, at, sizeof word);
        return word;
    }
};

// Open addressing from a key to an index, for the encoder's shared strings and records: one array for
// all entries rather than an allocation for each.
template <class Key, class Hash = std::hash<Key>>
class IndexTable {
public:
    // The index kept for `key`, which is kNoIndex and `fresh` when the key is new. The reference holds
    // until the next key is added.
    uint32_t& FindOrAdd(const Key& key, bool& fresh) {
        if (2 * (count_ + 1) > entries_.size()) Grow();
        // Fibonacci hashing spreads keys whose low bits agree, such as aligned addresses.
        uint64_t hash = uint64_t{Hash{}(key)} * 0x9E3779B97F4A7C15ull;
        Entry& entry = Probe(hash, [&](const Entry& e) { return e.hash == hash && e.key == key; });
        fresh = entry.generation != generation_;
        if (fresh) {
            entry = {key, hash, kNoIndex, generation_};
            ++count_;
        }
        return entry.index;
    }

    // Forgets every key and keeps the memory, unless the table has grown large. The entries of earlier
    // uses count as free, so forgetting costs nothing per entry.
    void Clear() {
        if (entries_.size() > kKeptCapacity) {
            *this = IndexTable();
            return;
        }
        count_ = 0;
        if (++generation_ == 0) {
            for (Entry& entry : entries_) entry.generation = 0;
            generation_ = 1;
        }
    }

private:
    static constexpr size_t kFirstCapacity = 256;
    static constexpr size_t kKeptCapacity = size_t{1} << 16;

    struct Entry {
        Key key{};
        uint64_t hash = 0;
        uint32_t index = kNoIndex;
        // The use of the table that added the entry; 0 for none.
        uint32_t generation = 0;
    };

    // The entry that `matches`, or the free one where it would go.
    template <class Matches>
    Entry& Probe(uint64_t hash, Matches matches) {
        size_t mask = entries_.size() - 1;
        for (size_t i = static_cast<size_t>(hash >> shift_);; i = (i + 1) & mask)
            if (entries_[i].generation != generation_ || matches(entries_[i])) return entries_[i];
    }

    void Grow() {
        std::vector<Entry> old = std::move(entries_);
        size_t capacity = old.empty() ? kFirstCapacity : 2 * old.size();
        entries_.assign(capacity, Entry{});
        shift_ = 64 - std::countr_zero(capacity);
        uint32_t used = generation_;
        // Fresh entries are all free under the first generation.
        generation_ = 1;
        for (const Entry& entry : old)
            if (entry.generation == used)
                Probe(entry.hash, [](const Entry&) { return false; }) = {entry.key, entry.hash, entry.index,
                                                                         1};
    }

    std::vector<Entry> entries_;
    size_t count_ = 0;
    int shift_ = 64;
    uint32_t generation_ = 1;
};

// The index cached for a C++ type in a table by TypeSlot, kNoIndex until set.
inline uint32_t& Cached(std::vector<uint32_t>& table, size_t slot) {
    if (slot >= table.size()) table.resize(slot + 1, kNoIndex);
    return table[slot];
}

class RecordWriter;

// An object a record writer has given an id and is yet to write: `write(writer, what, id)` writes it.
struct QueuedObject {
    const void* what;
    void (*write)(RecordWriter&, const void*, int32_t);
    int32_t id;
};

// The encoder's tables, which one save on a thread fills and empties again; kept for the next save, as
// NrbfFlatGraph::OfThisThread() is.
struct EncoderTables {
    IndexTable<std::string_view, TextHash> strings;
    IndexTable<const void*> shared;
    // The record writer's: by TypeSlot, the id of the object whose record described the class, and
    // the id of the shared empty array of lists of that element type (0 until written); the objects
    // yet to be written.
    std::vector<int32_t> classIds;
    std::vector<int32_t> emptyArrayIds;
    std::vector<QueuedObject> queue;
    // By TypeSlot: a class's description as the stream gives it after the object's id, made once for
    // the library named.
    std::string describedLibrary;
    std::vector<std::vector<uint8_t>> descriptions;

    static EncoderTables& OfThisThread() {
        thread_local EncoderTables tables;
        return tables;
    }
};

// The class descriptions and member types of bound records, lists and enumerations, their classes
// placed in one code library.
struct ClassDescriber {
    std::string library;

    template <class M>
    NrbfType TypeOf() const {
        if constexpr (kIsPrimitive<M>)
            return NrbfType::Primitive(PrimitiveOf<M>());
        else if constexpr (kIsString<M>)
            return NrbfType::String();
        else if constexpr (IsOptional<M>::value)
            return TypeOf<typename M::value_type>();
        else if constexpr (IsVector<M>::value)
            return NrbfType::SystemClass(ListName<typename M::value_type>());
        else
            return NrbfType::Class(std::string(ClassNameOf<M>()), library);
    }

    template <class E>
    std::string ListName() const {
        return std::string(kListPrefix) + QualifiedName<E>(library) + "]]";
    }

    // The type of a list's `_items` member.
    template <class E>
    NrbfType ItemsType() const {
        if constexpr (kIsPrimitive<E>)
            return NrbfType::PrimitiveArray(PrimitiveOf<E>());
        else if constexpr (kIsString<E>)
            return NrbfType::StringArray();
        else
            return NrbfType::Class(std::string(ClassNameOf<E>()) + "[]", library);
    }

    // The type of the elements of the array behind a list of E.
    template <class E>
    NrbfType ElementType() const {
        if constexpr (kIsPrimitive<E>)
            return NrbfType::Primitive(PrimitiveOf<E>());
        else if constexpr (kIsString<E>)
            return NrbfType::String();
        else
            return NrbfType::Class(std::string(ClassNameOf<E>()), library);
    }

    template <class E>
    void List(NrbfClassInfo& info) const {
        info.name = ListName<E>();
        info.memberNames = {"_items", "_size", "_version"};
        info.memberTypes = {ItemsType<E>(), NrbfType::Primitive(NrbfPrimitive::Int32),
                            NrbfType::Primitive(NrbfPrimitive::Int32)};
    }

    template <class E>
    void Enum(NrbfClassInfo& info) const {
        info.name = std::string(NrbfRecord<E>::className);
        info.library = library;
        info.memberNames = {"value__"};
        info.memberTypes = {NrbfType::Primitive(NrbfPrimitive::Int32)};
    }

    template <class T>
    void Record(NrbfClassInfo& info) const {
        info.name = std::string(NrbfRecord<T>::className);
        info.library = library;
        ForEachNrbfMember<T>([&](const auto& member) {
            using M = std::remove_cvref_t<decltype(std::declval<T>().*member.field)>;
            info.memberNames.emplace_back(member.name);
            info.memberTypes.push_back(TypeOf<M>());
        });
    }
};

class Encoder {
public:
    using Slot = NrbfFlatGraph::Value;

    // Encodes into the flat graph given, which is emptied first.
    Encoder(std::string library, NrbfFlatGraph& into, EncoderTables& tables)
        : graph(into), describe_{std::move(library)}, strings_(tables.strings), shared_(tables.shared) {
        graph.Clear();
        strings_.Clear();
        shared_.Clear();
    }

    NrbfFlatGraph& graph;

    template <class M>
    Slot Value(const M& field) {
        if constexpr (kIsPrimitive<M>) {
            return Slot::Primitive(PrimitiveValue(field));
        } else if constexpr (std::is_same_v<M, std::string>) {
            return Slot::Ref(String(field));
        } else if constexpr (IsOptional<M>::value) {
            return field ? Value(*field) : Slot{};
        } else if constexpr (IsVector<M>::value) {
            return Slot::Ref(List(field));
        } else if constexpr (IsShared<M>::value) {
            if (!field) return {};
            bool fresh = false;
            uint32_t known = shared_.FindOrAdd(field.get(), fresh);
            // A record met again while it is still being written (a cycle) is saved as none.
            if (!fresh) return known == kNoIndex ? Slot{} : Slot::Ref(known);
            uint32_t object = Record(*field);
            shared_.FindOrAdd(field.get(), fresh) = object;
            return Slot::Ref(object);
        } else if constexpr (NrbfBoundEnum<M>) {
            static_assert(sizeof(std::underlying_type_t<M>) == 4,
                          "enumerations are saved as 32-bit integers");
            uint32_t object = NewClass(EnumInfo<M>());
            graph.objects[object].isValueType = true;
            graph.values[graph.objects[object].first] =
                Slot::Primitive(NrbfValue::Int32(static_cast<int32_t>(field)));
            return Slot::Ref(object);
        } else {
            static_assert(NrbfBoundRecord<M>, "the field's type has no NrbfRecord binding");
            return Slot::Ref(Record(field));
        }
    }

    template <NrbfBoundRecord T>
    uint32_t Record(const T& record) {
        uint32_t object = NewClass(RecordInfo<T>());
        uint32_t first = graph.objects[object].first;
        uint32_t i = 0;
        ForEachNrbfMember<T>([&](const auto& member) {
            // Made before it is stored: the member's own objects may move the table.
            Slot value = Value(record.*member.field);
            graph.values[first + i++] = value;
        });
        return object;
    }

private:
    // The index of the element type of lists of E in the graph's types.
    template <class E>
    uint32_t ElementType() {
        uint32_t& index = Cached(elementTypes_, TypeSlot<E>());
        if (index == kNoIndex) {
            index = static_cast<uint32_t>(graph.types.size());
            graph.types.push_back(describe_.ElementType<E>());
        }
        return index;
    }

    uint32_t NewClass(uint32_t classIndex) {
        NrbfFlatGraph::Object object;
        object.kind = NrbfObject::Kind::Class;
        object.type = classIndex;
        object.count = static_cast<uint32_t>(graph.classes[classIndex]->memberNames.size());
        return graph.Add(object);
    }

    uint32_t NewArray(uint32_t typeIndex, size_t length) {
        NrbfFlatGraph::Object object;
        object.kind = NrbfObject::Kind::Array;
        object.type = typeIndex;
        object.count = static_cast<uint32_t>(length);
        return graph.Add(object);
    }

    template <class E>
    uint32_t List(const std::vector<E>& list) {
        static_assert(!NrbfBoundEnum<E> && !IsVector<E>::value,
                      "lists of enumerations or lists are not saved");
        uint32_t object = NewClass(ListInfo<E>());
        size_t capacity = ListCapacity(list.size());
        uint32_t items = kNoIndex;
        if (capacity == 0) {
            uint32_t& empty = Cached(emptyArrays_, TypeSlot<E>());
            if (empty == kNoIndex) empty = NewArray(ElementType<E>(), 0);
            items = empty;
        } else {
            items = NewArray(ElementType<E>(), capacity);
            uint32_t first = graph.objects[items].first;
            for (size_t i = 0; i < list.size(); ++i) {
                Slot value = Value(list[i]);
                graph.values[first + i] = value;
            }
            if constexpr (kIsPrimitive<E>)
                for (size_t i = list.size(); i < capacity; ++i) graph.values[first + i] = Value(E{});
        }
        Slot* members = graph.values.data() + graph.objects[object].first;
        members[0] = Slot::Ref(items);
        // A list built by adding its items has counted one change per item.
        members[1] = Slot::Primitive(NrbfValue::Int32(static_cast<int32_t>(list.size())));
        members[2] = members[1];
        return object;
    }

    uint32_t String(const std::string& text) {
        bool fresh = false;
        uint32_t& object = strings_.FindOrAdd(text, fresh);
        if (fresh) object = graph.AddString(text);
        return object;
    }

    template <class E>
    uint32_t ListInfo() {
        return Info<std::vector<E>>([&](NrbfClassInfo& info) { describe_.List<E>(info); });
    }
    template <class E>
    uint32_t EnumInfo() {
        return Info<E>([&](NrbfClassInfo& info) { describe_.Enum<E>(info); });
    }
    template <class T>
    uint32_t RecordInfo() {
        return Info<T>([&](NrbfClassInfo& info) { describe_.Record<T>(info); });
    }

    // The index of the class description of T in the graph, described by `describe` the first time.
    template <class T, class Describe>
    uint32_t Info(Describe describe) {
        uint32_t& index = Cached(classes_, TypeSlot<T>());
        if (index == kNoIndex) {
            auto made = std::make_shared<NrbfClassInfo>();
            describe(*made);
            index = static_cast<uint32_t>(graph.classes.size());
            graph.classes.push_back(std::move(made));
        }
        return index;
    }

    ClassDescriber describe_;
    // By TypeSlot: the class description's index, the element type's index and the shared empty array.
    std::vector<uint32_t> classes_;
    std::vector<uint32_t> elementTypes_;
    std::vector<uint32_t> emptyArrays_;
    IndexTable<std::string_view, TextHash>& strings_;
    IndexTable<const void*>& shared_;
};

// The type of the I-th declared member of record T.
template <class T, size_t I>
using MemberType =
    std::remove_cvref_t<decltype(std::declval<T&>().*std::get<I>(NrbfRecord<T>::members).field)>;

inline constexpr int kTypeDepth = 16;

// Whether a value of type M may hold a record behind a shared pointer; types nested deeper than
// `Depth` count as holding one.
template <class M, int Depth>
constexpr bool HoldsShared();
template <class T, int Depth, size_t... I>
constexpr bool MembersHoldShared(std::index_sequence<I...>) {
    return (HoldsShared<MemberType<T, I>, Depth - 1>() || ...);
}
template <class M, int Depth>
constexpr bool HoldsShared() {
    if constexpr (Depth <= 0 || IsShared<M>::value)
        return true;
    else if constexpr (IsOptional<M>::value || IsVector<M>::value)
        return HoldsShared<typename M::value_type, Depth - 1>();
    else if constexpr (NrbfBoundRecord<M>)
        return MembersHoldShared<M, Depth>(
            std::make_index_sequence<std::tuple_size_v<decltype(NrbfRecord<M>::members)>>());
    else
        return false;
}

// Whether records of type M are sure to form no cycle: no record behind a shared pointer holds a shared
// pointer itself. Only a cycle is written differently by the record writer (the encoder saves the
// record met again as none), so the others may take the direct way.
template <class M, int Depth = kTypeDepth>
constexpr bool CannotCycle();
template <class T, int Depth, size_t... I>
constexpr bool MembersCannotCycle(std::index_sequence<I...>) {
    return (CannotCycle<MemberType<T, I>, Depth - 1>() && ...);
}
template <class M, int Depth>
constexpr bool CannotCycle() {
    if constexpr (Depth <= 0)
        return false;
    else if constexpr (IsShared<M>::value)
        return !HoldsShared<typename M::element_type, kTypeDepth>();
    else if constexpr (IsOptional<M>::value || IsVector<M>::value)
        return CannotCycle<typename M::value_type, Depth - 1>();
    else if constexpr (NrbfBoundRecord<M>)
        return MembersCannotCycle<M, Depth>(
            std::make_index_sequence<std::tuple_size_v<decltype(NrbfRecord<M>::members)>>());
    else
        return true;
}

// Writes bound records straight into a stream, with no graph between: the same bytes as the encoder's
// graph through NrbfWriter (objects in the order first met, strings and enumerations inline, equal
// strings and shared records once, each class described at its first object), for records that
// CannotCycle and a library that is named.
class RecordWriter {
public:
    RecordWriter(std::string_view library, EncoderTables& tables) : library_(library), tables_(tables) {
        tables.strings.Clear();
        tables.shared.Clear();
        tables.classIds.clear();
        tables.emptyArrayIds.clear();
        tables.queue.clear();
        if (tables.describedLibrary != library) {
            tables.describedLibrary = std::string(library);
            tables.descriptions.clear();
        }
    }

    template <NrbfBoundRecord T>
    std::vector<uint8_t> Write(const T& root) {
        out_.Record(NrbfRecordType::SerializedStreamHeader);
        out_.I32(kRootId);
        out_.I32(-1);  // header id
        out_.I32(1);   // format version 1.0
        out_.I32(0);
        out_.Record(NrbfRecordType::BinaryLibrary);
        out_.I32(kLibraryId);
        out_.Text(library_);
        std::vector<QueuedObject>& queue = tables_.queue;
        queue.push_back({&root, &WriteRecord<T>, kRootId});
        // The queue grows as objects are written.
        for (size_t next = 0; next < queue.size(); ++next) {
            QueuedObject object = queue[next];
            object.write(*this, object.what, object.id);
        }
        out_.Record(NrbfRecordType::MessageEnd);
        return out_.Take();
    }

private:
    static constexpr int32_t kRootId = 1;
    static constexpr int32_t kLibraryId = 2;

    static int32_t& ById(std::vector<int32_t>& table, size_t slot) {
        if (slot >= table.size()) table.resize(slot + 1, 0);
        return table[slot];
    }

    // The class record that starts an object of class Key: its full description the first time,
    // otherwise a reference to the object that gave it.
    template <class Key, class Describe>
    void ClassRecord(int32_t id, bool systemClass, Describe describe) {
        int32_t& known = ById(tables_.classIds, TypeSlot<Key>());
        if (known != 0) {
            out_.Record(NrbfRecordType::ClassWithId);
            out_.I32(id);
            out_.I32(known);
            return;
        }
        known = id;
        out_.Record(systemClass ? NrbfRecordType::SystemClassWithMembersAndTypes
                                : NrbfRecordType::ClassWithMembersAndTypes);
        out_.I32(id);
        size_t slot = TypeSlot<Key>();
        if (slot >= tables_.descriptions.size()) tables_.descriptions.resize(slot + 1);
        std::vector<uint8_t>& description = tables_.descriptions[slot];
        if (description.empty()) {
            NrbfClassInfo info;
            describe(ClassDescriber{std::string(library_)}, info);
            std::vector<uint8_t> bytes;
            NrbfOutput made(bytes);
            made.ClassDescription(info, [](const std::string&) { return kLibraryId; });
            description = made.Take();
        }
        out_.Bytes(description.data(), description.size());
    }

    template <class T>
    static void WriteRecord(RecordWriter& writer, const void* what, int32_t id) {
        writer.Record(*static_cast<const T*>(what), id);
    }
    template <class T>
    void Record(const T& record, int32_t id) {
        ClassRecord<T>(id, false, [](const ClassDescriber& d, NrbfClassInfo& info) { d.Record<T>(info); });
        ForEachNrbfMember<T>([&](const auto& member) { Member(record.*member.field); });
    }

    template <class M>
    void Member(const M& field) {
        if constexpr (kIsPrimitive<M>) {
            Primitive(field);
        } else if constexpr (std::is_same_v<M, std::string>) {
            String(field);
        } else if constexpr (IsOptional<M>::value) {
            if (field)
                Member(*field);
            else
                out_.Record(NrbfRecordType::ObjectNull);
        } else if constexpr (IsVector<M>::value) {
            Reference(&field, &WriteList<typename M::value_type>);
        } else if constexpr (IsShared<M>::value) {
            Shared(field);
        } else if constexpr (NrbfBoundEnum<M>) {
            static_assert(sizeof(std::underlying_type_t<M>) == 4,
                          "enumerations are saved as 32-bit integers");
            // A value type, written where it is used under an id of its own.
            ClassRecord<M>(-(nextId_++), false,
                           [](const ClassDescriber& d, NrbfClassInfo& info) { d.Enum<M>(info); });
            out_.I32(static_cast<int32_t>(field));
        } else {
            static_assert(NrbfBoundRecord<M>, "the field's type has no NrbfRecord binding");
            Reference(&field, &WriteRecord<M>);
        }
    }

    template <class M>
    void Primitive(M value) {
        if constexpr (std::is_same_v<M, bool>) {
            out_.U8(value ? 1 : 0);
        } else if constexpr (std::is_same_v<M, float>) {
            out_.Bits<4>(std::bit_cast<uint32_t>(value));
        } else if constexpr (std::is_same_v<M, double>) {
            out_.Bits<8>(std::bit_cast<uint64_t>(value));
        } else {
            out_.Bits<sizeof(M)>(static_cast<uint64_t>(value));
        }
    }

    // A new object under a new id, written after those before it in the queue.
    void Reference(const void* what, void (*write)(RecordWriter&, const void*, int32_t)) {
        int32_t id = nextId_++;
        tables_.queue.push_back({what, write, id});
        MemberReference(id);
    }
    void MemberReference(int32_t id) {
        out_.Record(NrbfRecordType::MemberReference);
        out_.I32(id);
    }

    template <class T>
    void Shared(const std::shared_ptr<T>& field) {
        if (!field) {
            out_.Record(NrbfRecordType::ObjectNull);
            return;
        }
        bool fresh = false;
        uint32_t& known = tables_.shared.FindOrAdd(field.get(), fresh);
        if (!fresh) {
            MemberReference(static_cast<int32_t>(known));
            return;
        }
        known = static_cast<uint32_t>(nextId_);
        Reference(field.get(), &WriteRecord<T>);
    }

    // Equal strings are one object, written where first met.
    void String(const std::string& text) {
        bool fresh = false;
        uint32_t& known = tables_.strings.FindOrAdd(text, fresh);
        if (!fresh) {
            MemberReference(static_cast<int32_t>(known));
            return;
        }
        int32_t id = nextId_++;
        known = static_cast<uint32_t>(id);
        out_.Record(NrbfRecordType::BinaryObjectString);
        out_.I32(id);
        out_.Text(text);
    }

    template <class E>
    static void WriteList(RecordWriter& writer, const void* what, int32_t id) {
        writer.List(*static_cast<const std::vector<E>*>(what), id);
    }
    template <class E>
    void List(const std::vector<E>& list, int32_t id) {
        static_assert(!NrbfBoundEnum<E> && !IsVector<E>::value,
                      "lists of enumerations or lists are not saved");
        ClassRecord<std::vector<E>>(id, true,
                                    [](const ClassDescriber& d, NrbfClassInfo& info) { d.List<E>(info); });
        if (list.empty()) {
            // The empty lists of one element type share one empty array.
            int32_t& empty = ById(tables_.emptyArrayIds, TypeSlot<E>());
            if (empty != 0) {
                MemberReference(empty);
            } else {
                empty = nextId_;
                Reference(nullptr, &WriteItems<E>);
            }
        } else {
            Reference(&list, &WriteItems<E>);
        }
        // A list built by adding its items has counted one change per item.
        out_.I32(static_cast<int32_t>(list.size()));
        out_.I32(static_cast<int32_t>(list.size()));
    }

    // The array behind a list (the shared empty one when `what` is none): as long as the list's capacity,
    // the slots past its count zero or none.
    template <class E>
    static void WriteItems(RecordWriter& writer, const void* what, int32_t id) {
        static const std::vector<E> none;
        writer.Items(what ? *static_cast<const std::vector<E>*>(what) : none, id);
    }
    template <class E>
    void Items(const std::vector<E>& list, int32_t id) {
        size_t capacity = ListCapacity(list.size());
        if constexpr (kIsPrimitive<E>) {
            out_.Record(NrbfRecordType::ArraySinglePrimitive);
            out_.I32(id);
            out_.I32(static_cast<int32_t>(capacity));
            out_.U8(static_cast<uint8_t>(PrimitiveOf<E>()));
            if constexpr (std::endian::native == std::endian::little && !std::is_same_v<E, bool>) {
                // The stream's numbers are the memory's, little-endian: the items as they lie.
                uint8_t* at = out_.Room(capacity * sizeof(E));
                if (!list.empty()) std::memcpy(at, list.data(), list.size() * sizeof(E));
                std::memset(at + list.size() * sizeof(E), 0, (capacity - list.size()) * sizeof(E));
            } else {
                for (const E& item : list) Primitive(item);
                for (size_t i = list.size(); i < capacity; ++i) Primitive(E{});
            }
            return;
        } else {
            if constexpr (kIsString<E>) {
                out_.Record(NrbfRecordType::ArraySingleString);
                out_.I32(id);
                out_.I32(static_cast<int32_t>(capacity));
            } else {
                out_.Record(NrbfRecordType::BinaryArray);
                out_.I32(id);
                out_.U8(static_cast<uint8_t>(NrbfArrayShape::Single));
                out_.I32(1);  // rank
                out_.I32(static_cast<int32_t>(capacity));
                out_.U8(static_cast<uint8_t>(NrbfBinaryType::Class));
                out_.Text(ClassNameOf<E>());
                out_.I32(kLibraryId);
            }
            // Runs of nulls, the unused slots among them, are folded.
            for (size_t i = 0; i < capacity;) {
                size_t run = 0;
                while (i + run < capacity && (i + run >= list.size() || IsNone(list[i + run]))) ++run;
                if (run == 0) {
                    Member(list[i++]);
                    continue;
                }
                if (run == 1) {
                    out_.Record(NrbfRecordType::ObjectNull);
                } else if (run < 256) {
                    out_.Record(NrbfRecordType::ObjectNullMultiple256);
                    out_.U8(static_cast<uint8_t>(run));
                } else {
                    out_.Record(NrbfRecordType::ObjectNullMultiple);
                    out_.I32(static_cast<int32_t>(run));
                }
                i += run;
            }
        }
    }

    template <class E>
    static bool IsNone(const E& item) {
        if constexpr (IsOptional<E>::value || IsShared<E>::value)
            return !item;
        else
            return false;
    }

    std::string_view library_;
    EncoderTables& tables_;
    NrbfOutput out_;
    // The root has id 1 and the library 2.
    int32_t nextId_ = 3;
};

class Decoder {
public:
    using Slot = NrbfFlatGraph::Value;
    using Object = NrbfFlatGraph::Object;

    // Each difference between a class of the graph and its record goes to `differences` when given,
    // once per class.
    explicit Decoder(const NrbfFlatGraph& graph, std::vector<NrbfMemberDifference>* differences = nullptr)
        : graph_(graph), differences_(differences) {
        // The tables of the last decode on this thread serve again; a decode within a decode makes its own.
        Kept& kept = KeptTables();
        shared_.swap(kept.shared);
        bindings_.swap(kept.bindings);
        shared_.assign(graph.objects.size(), Shared{});
        if (bindings_.size() < graph.classes.size()) bindings_.resize(graph.classes.size());
        for (size_t i = 0; i < graph.classes.size(); ++i) {
            bindings_[i].typeTag = std::numeric_limits<size_t>::max();
            bindings_[i].members.clear();
            bindings_[i].complete = false;
            bindings_[i].inOrder = false;
        }
    }
    ~Decoder() {
        Kept& kept = KeptTables();
        shared_.swap(kept.shared);
        bindings_.swap(kept.bindings);
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    template <class M>
    static void Zero(M& field) {
        if constexpr (NrbfBoundRecord<M>) {
            ForEachNrbfMember<M>([&](const auto& member) { Zero(field.*member.field); });
        } else {
            field = M{};
        }
    }

    template <class M>
    void Read(const Slot& value, M& field, std::string_view where) {
        if constexpr (kIsPrimitive<M>) {
            if (!value.isPrimitive() || value.primitive != PrimitiveOf<M>()) Mismatch(where, "a primitive");
            NrbfValue primitive = value.primitiveValue();
            if constexpr (std::is_same_v<M, float>)
                field = primitive.single();
            else if constexpr (std::is_same_v<M, double>)
                field = primitive.float64();
            else if constexpr (std::is_same_v<M, bool>)
                field = primitive.boolean();
            else
                field = static_cast<M>(primitive.int64());
        } else if constexpr (std::is_same_v<M, std::string>) {
            if (value.isNull()) {
                field.clear();
            } else {
                std::string_view text = graph_.texts[ObjectOf(value, NrbfObject::Kind::String, where).first];
                // A field just made is empty and takes the text in place.
                if (field.empty())
                    field.append(text);
                else
                    field = std::string(text);
            }
        } else if constexpr (IsOptional<M>::value) {
            if (value.isNull()) {
                field.reset();
            } else {
                field.emplace();
                Read(value, *field, where);
            }
        } else if constexpr (IsVector<M>::value) {
            field.clear();
            if (!value.isNull()) List(ObjectOf(value, NrbfObject::Kind::Class, where), field, where);
        } else if constexpr (IsShared<M>::value) {
            using T = typename M::element_type;
            if (value.isNull()) {
                field.reset();
                return;
            }
            const Object& object = ObjectOf(value, NrbfObject::Kind::Class, where);
            Shared& known = shared_[value.object];
            if (known.holder) {
                // Records of two types of one class name cannot share one object of the stream.
                if (known.typeTag != TypeTag<T>()) Mismatch(where, "a record of its type");
                field = *static_cast<const M*>(known.holder);
                return;
            }
            field = NewRecord<T>();
            known = {&field, TypeTag<T>()};
            Record(object, *field);
        } else if constexpr (NrbfBoundEnum<M>) {
            const Object& object = ObjectOf(value, NrbfObject::Kind::Class, where);
            const Binding& binding = Bind<M>(object, [&](const NrbfClassInfo& info, Binding& made) {
                CheckClass(info, NrbfRecord<M>::className);
                int index = info.MemberIndex("value__");
                if (index < 0) Mismatch(where, "an enumeration");
                made.members = {{static_cast<uint32_t>(index), 0}};
            });
            const Slot& inner = graph_.values[object.first + binding.members[0].first];
            if (!inner.isPrimitive() || inner.primitive != NrbfPrimitive::Int32)
                Mismatch(where, "an enumeration");
            field = static_cast<M>(inner.primitiveValue().int32());
        } else {
            static_assert(NrbfBoundRecord<M>, "the field's type has no NrbfRecord binding");
            Record(ObjectOf(value, NrbfObject::Kind::Class, where), field);
        }
    }

    // Reads a class object of the graph into a record.
    template <NrbfBoundRecord T>
    void Record(const Object& object, T& record) {
        constexpr size_t kMembers = std::tuple_size_v<decltype(NrbfRecord<T>::members)>;
        const Binding& binding = Bind<T>(object, [&](const NrbfClassInfo& info, Binding& made) {
            CheckClass(info, NrbfRecord<T>::className);
            for (size_t i = 0; i < info.memberNames.size(); ++i) {
                uint32_t declared = 0;
                bool known = false;
                ForEachNrbfMember<T>([&](const auto& member) {
                    if (member.name == info.memberNames[i]) {
                        made.members.emplace_back(static_cast<uint32_t>(i), declared);
                        known = true;
                    }
                    ++declared;
                });
                if (!known && differences_) differences_->push_back({info.name, info.memberNames[i], false});
            }
            if (differences_)
                ForEachNrbfMember<T>([&](const auto& member) {
                    if (info.MemberIndex(member.name) < 0)
                        differences_->push_back({info.name, std::string(member.name), true});
                });
            std::array<bool, kMembers> found{};
            size_t distinct = 0;
            for (auto [member, declared] : made.members)
                if (!found[declared]) {
                    found[declared] = true;
                    ++distinct;
                }
            made.complete = distinct == kMembers;
            made.inOrder = info.memberNames.size() == kMembers && made.members.size() == kMembers;
            for (size_t i = 0; i < made.members.size() && made.inOrder; ++i)
                made.inOrder = made.members[i].first == i && made.members[i].second == i;
        });
        const Slot* values = graph_.values.data() + object.first;
        // A class laid out as the record is (the usual case) is read member by member in one go.
        if (binding.inOrder) {
            ReadInOrder(values, record, std::make_index_sequence<kMembers>());
            return;
        }
        static constexpr auto readers = MemberReaders<T>(std::make_index_sequence<kMembers>());
        // Members the stream lacks stay zero; when it has them all, each is set as it is read.
        if (!binding.complete) Zero(record);
        for (auto [member, declared] : binding.members) readers[declared](*this, values[member], record);
    }

private:
    // What is known of a class of the graph once it has been matched to a C++ type. A record keeps the
    // members it declares as (member of the class, member of the record) in the class's order; a list
    // keeps its `_items` and `_size`; an enumeration its `value__`.
    struct Binding {
        size_t typeTag = std::numeric_limits<size_t>::max();
        std::vector<std::pair<uint32_t, uint32_t>> members;
        // A record's: every member it declares is among `members`, so each is set as it is read.
        bool complete = false;
        // A record's: the class's members are the record's, in the record's order.
        bool inOrder = false;
    };

    template <class T, size_t... I>
    void ReadInOrder(const Slot* values, T& record, std::index_sequence<I...>) {
        (Read(values[I], record.*std::get<I>(NrbfRecord<T>::members).field,
              std::get<I>(NrbfRecord<T>::members).name),
         ...);
    }

    template <class T>
    using MemberReader = void (*)(Decoder&, const Slot&, T&);

    // One function per declared member of T that reads a value into that member.
    template <class T, size_t... I>
    static constexpr std::array<MemberReader<T>, sizeof...(I)> MemberReaders(std::index_sequence<I...>) {
        return {[](Decoder& decoder, const Slot& value, T& record) {
            const auto& member = std::get<I>(NrbfRecord<T>::members);
            decoder.Read(value, record.*member.field, member.name);
        }...};
    }

    // The binding of the object's class to T, made by `bind` the first time an object of that class is
    // read as a T.
    template <class T, class Make>
    const Binding& Bind(const Object& object, Make bind) {
        Binding& binding = bindings_[object.type];
        if (binding.typeTag != TypeTag<T>()) {
            binding.typeTag = std::numeric_limits<size_t>::max();
            binding.members.clear();
            binding.complete = false;
            binding.inOrder = false;
            bind(graph_.classOf(object), binding);
            binding.typeTag = TypeTag<T>();
        }
        return binding;
    }

    [[noreturn]] static void Mismatch(std::string_view where, const char* expected) {
        throw NrbfError("Member " + std::string(where) + " is not " + expected);
    }

    const Object& ObjectOf(const Slot& value, NrbfObject::Kind kind, std::string_view where) const {
        if (!value.isObject() || graph_.objects[value.object].kind != kind)
            Mismatch(where, kind == NrbfObject::Kind::String ? "a string" : "an object");
        return graph_.objects[value.object];
    }

    static void CheckClass(const NrbfClassInfo& info, std::string_view className) {
        if (info.name != className)
            throw NrbfError("Found class " + info.name + " where " + std::string(className) + " belongs");
    }

    template <class E>
    void List(const Object& list, std::vector<E>& field, std::string_view where) {
        const Binding& binding = Bind<std::vector<E>>(list, [&](const NrbfClassInfo& info, Binding& made) {
            int items = info.MemberIndex("_items");
            int size = info.MemberIndex("_size");
            if (info.name.rfind(kListPrefix, 0) != 0 || items < 0 || size < 0) Mismatch(where, "a list");
            made.members = {{static_cast<uint32_t>(items), 0}, {static_cast<uint32_t>(size), 1}};
        });
        const Slot& items = graph_.values[list.first + binding.members[0].first];
        const Slot& size = graph_.values[list.first + binding.members[1].first];
        if (!size.isPrimitive() || size.primitive != NrbfPrimitive::Int32) Mismatch(where, "a list");
        int32_t count = size.primitiveValue().int32();
        if (count == 0 && (items.isNull() || !items.isObject() || !graph_.objects[items.object].isArray()))
            return;
        if (!items.isObject() || !graph_.objects[items.object].isArray()) Mismatch(where, "a list");
        const Object& array = graph_.objects[items.object];
        if (count < 0 || static_cast<size_t>(count) > array.count || graph_.rankOf(array) != 1)
            throw NrbfError("List " + std::string(where) + " has a count that does not fit its items");
        const Slot* elements = graph_.values.data() + array.first;
        // A list clears the slots it no longer uses; one past its count that holds an item is a count
        // made smaller by damage, which would drop that item.
        for (size_t i = static_cast<size_t>(count); i < array.count; ++i)
            if (!elements[i].isNull() && !(elements[i].isPrimitive() && elements[i].bits == 0))
                throw NrbfError("List " + std::string(where) + " holds items past its count");
        field.resize(static_cast<size_t>(count));
        auto readItems = [&] {
            for (size_t i = 0; i < field.size(); ++i) {
                if constexpr (NrbfBoundRecord<E>)
                    if (elements[i].isNull()) throw NrbfError("List " + std::string(where) + " holds a none");
                Read(elements[i], field[i], where);
            }
        };
        if constexpr (IsShared<E>::value) {
            using T = typename E::element_type;
            if constexpr (kMadeInBlocks<T>) {
                // The records not made before, each made once (one met twice leaves a spare).
                size_t fresh = 0;
                for (size_t i = 0; i < field.size(); ++i)
                    if (elements[i].isObject() && elements[i].object < shared_.size() &&
                        !shared_[elements[i].object].holder)
                        ++fresh;
                if (fresh > 1) {
                    Block outer = std::move(block_);
                    block_ = {std::make_shared<T[]>(fresh), 0, fresh, TypeTag<T>()};
                    readItems();
                    block_ = std::move(outer);
                    return;
                }
            }
        }
        readItems();
    }

    // The records of a list are made in one block that every element shares, rather than one
    // allocation each: a record kept after its list is gone keeps the block. A type that hands out
    // shared pointers to itself is made alone, as that needs a control block of its own.
    template <class T>
    static constexpr bool kMadeInBlocks = !requires(T & record) {
        record.weak_from_this();
    };

    struct Block {
        std::shared_ptr<void> owner;
        size_t used = 0;
        size_t size = 0;
        size_t typeTag = 0;
    };

    template <class T>
    std::shared_ptr<T> NewRecord() {
        if constexpr (kMadeInBlocks<T>) {
            if (block_.used < block_.size && block_.typeTag == TypeTag<T>())
                return std::shared_ptr<T>(block_.owner, static_cast<T*>(block_.owner.get()) + block_.used++);
        }
        return std::make_shared<T>();
    }

    // The field that first took the record made for a shared object, and the record's type. The field
    // stays where it is until the decode ends: records are filled in place, and lists are sized before
    // their items are read.
    struct Shared {
        const void* holder = nullptr;
        size_t typeTag = 0;
    };
    struct Kept {
        std::vector<Shared> shared;
        std::vector<Binding> bindings;
    };
    static Kept& KeptTables() {
        thread_local Kept kept;
        return kept;
    }

    const NrbfFlatGraph& graph_;
    // By object index.
    std::vector<Shared> shared_;
    // By class index; entries past the graph's classes are left from earlier decodes.
    std::vector<Binding> bindings_;
    // The block the records of the list being read come from.
    Block block_;
    std::vector<NrbfMemberDifference>* differences_;
};

// The flat graph of a record in this thread's flat graph, its classes placed in the code library of that
// full name.
template <NrbfBoundRecord T>
const NrbfFlatGraph& EncodeFlat(const T& root, std::string library) {
    Encoder encoder(std::move(library), NrbfFlatGraph::OfThisThread(), EncoderTables::OfThisThread());
    uint32_t object = encoder.Record(root);
    encoder.graph.root = NrbfFlatGraph::Value::Ref(object);
    return encoder.graph;
}

}  // namespace nrbf_detail

class NrbfCodec {
public:
    // The graph of a record, its classes placed in the code library of that full name.
    template <NrbfBoundRecord T>
    static NrbfGraph Encode(const T& root, std::string library) {
        return nrbf_detail::EncodeFlat(root, std::move(library)).ToGraph();
    }

    // Each member in which a class of the graph and its record differ goes to `differences` when given.
    template <NrbfBoundRecord T>
    static T Decode(const NrbfFlatGraph& graph, std::vector<NrbfMemberDifference>* differences = nullptr) {
        if (!graph.root.isObject() || graph.root.object >= graph.objects.size() ||
            !graph.objects[graph.root.object].isClass())
            throw NrbfError("The stream's root is not a record");
        T record{};
        nrbf_detail::Decoder decoder(graph, differences);
        decoder.Record(graph.objects[graph.root.object], record);
        return record;
    }

    template <NrbfBoundRecord T>
    static T Decode(const NrbfGraph& graph) {
        if (!graph.root.isObject() || !graph.root.object()->isClass())
            throw NrbfError("The stream's root is not a record");
        NrbfFlatGraph& flat = NrbfFlatGraph::OfThisThread();
        NrbfFlatGraph::Flatten(graph, flat);
        return Decode<T>(flat);
    }

    template <NrbfBoundRecord T>
    static std::vector<uint8_t> Write(const T& root, std::string library) {
        // Records that cannot form a cycle are written without a graph between; the bytes are the same.
        if constexpr (nrbf_detail::CannotCycle<T>())
            if (!library.empty())
                return nrbf_detail::RecordWriter(library, nrbf_detail::EncoderTables::OfThisThread())
                    .Write(root);
        return NrbfWriter::Write(nrbf_detail::EncodeFlat(root, std::move(library)));
    }

    template <NrbfBoundRecord T>
    static T Read(std::span<const uint8_t> bytes) {
        return Read<T>(bytes, [](const NrbfFlatGraph&, T&) {});
    }
    // The same, and `inspect(graph, record)` may look at the stream's flat graph beside the record read
    // from it (say, for members the file lacks) before the graph is let go. It must not read or write
    // streams itself, which would empty that graph. The members in which the stream's classes and the
    // records differ go to `differences` when given.
    template <NrbfBoundRecord T, class Inspect>
    static T Read(std::span<const uint8_t> bytes, Inspect inspect,
                  std::vector<NrbfMemberDifference>* differences = nullptr) {
        NrbfFlatGraph& graph = NrbfFlatGraph::OfThisThread();
        NrbfReader::ReadFlat(bytes, graph);
        T record = Decode<T>(graph, differences);
        inspect(static_cast<const NrbfFlatGraph&>(graph), record);
        return record;
    }
};

}  // namespace engine
