#include "engine/io/NrbfReader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/NrbfError.h"
#include "engine/io/NrbfRecordType.h"

namespace engine {

namespace {

// Null runs can stand for many array slots in a few bytes, so slots of object and string arrays come out
// of a budget rather than from the bytes left. A real stream holds fewer such slots than it has bytes: each
// element takes a byte at least, and a list's unused capacity is at most its count once it has grown; the
// base covers lists that shrank in small streams. So a stream can make the reader keep at most a fixed
// multiple of its size, and no stream more than the base beyond that.
constexpr size_t kBaseElementBudget = 65536;
constexpr size_t kElementBudgetPerByte = 1;
// A member typed as a class copies its library's name, which the stream gives once: the copies come out of
// a budget of bytes of the same shape.
constexpr size_t kBaseCopyBudget = 65536;
constexpr size_t kCopyBudgetPerByte = 1;
constexpr int32_t kMaxRank = 32;

using Value = NrbfFlatGraph::Value;
using Object = NrbfFlatGraph::Object;

constexpr uint32_t kMissing = std::numeric_limits<uint32_t>::max();

struct IdEntry {
    int32_t id;
    uint32_t object;
};
// A value whose object is known only by id until the whole stream is read.
struct Pending {
    size_t slot;
    int32_t id;
    // What may fill the slot (a Target).
    uint8_t target;
};
struct WalkFrame {
    uint32_t object;
    uint32_t next;
    int height;
};

// What may fill a slot of a declared type: nothing (a primitive), anything, a string, a class object, an
// array, an array of objects or of strings, or (from kPrimitiveArray up, plus the primitive's code) an
// array of that primitive.
enum Target : uint8_t {
    kNoObject,
    kAnyObject,
    kString,
    kClassObject,
    kArray,
    kObjectArray,
    kStringArray,
    kPrimitiveArray,
};

// How a member is read: its primitive's code, or kNotPrimitive plus its type code; and what may fill it.
struct MemberCode {
    uint8_t read;
    uint8_t target;
};
constexpr uint8_t kNotPrimitive = 0x80;

// The members' codes of a class: where they start in the table of codes, and how many.
struct ClassCodes {
    uint32_t first;
    uint32_t count;
};

// A table from ids to values, open addressed, whose memory serves from one read to the next.
template <class V>
class IdMap {
public:
    // False when the id is there already.
    bool Insert(int32_t id, V value) {
        if (2 * (count_ + 1) > slots_.size()) Grow();
        Slot& slot = Probe(slots_, id);
        if (slot.used) return false;
        slot = {id, true, value};
        ++count_;
        return true;
    }
    const V* Find(int32_t id) const {
        if (slots_.empty()) return nullptr;
        const Slot& slot = Probe(slots_, id);
        return slot.used ? &slot.value : nullptr;
    }
    size_t capacity() const { return slots_.size(); }
    void Clear() {
        if (count_ == 0) return;
        std::fill(slots_.begin(), slots_.end(), Slot{});
        count_ = 0;
    }

private:
    struct Slot {
        int32_t id = 0;
        bool used = false;
        V value{};
    };
    template <class Slots>
    static auto& Probe(Slots& slots, int32_t id) {
        size_t mask = slots.size() - 1;
        size_t i =
            static_cast<size_t>((uint64_t{static_cast<uint32_t>(id)} * 0x9E3779B97F4A7C15u) >> 40) & mask;
        while (slots[i].used && slots[i].id != id) i = (i + 1) & mask;
        return slots[i];
    }
    void Grow() {
        std::vector<Slot> grown(std::max<size_t>(16, 2 * slots_.size()));
        for (const Slot& slot : slots_)
            if (slot.used) Probe(grown, slot.id) = slot;
        slots_.swap(grown);
    }

    std::vector<Slot> slots_;
    size_t count_ = 0;
};

// The reader's working tables. Each thread keeps its own, so that a read reuses the memory of the last
// one rather than asking for fresh pages.
struct ReaderTables {
    std::vector<IdEntry> ids;
    // When the ids are dense: by id less the lowest, the object's index.
    std::vector<uint32_t> idTable;
    // While the ids are placed as they come: by minus the id, the object of a negative one.
    std::vector<uint32_t> negativeIds;
    std::vector<Pending> pending;
    // By object index, for the walk that looks for cycles.
    std::vector<int> heights;
    std::vector<WalkFrame> stack;
    // By class index: where its members' codes are in memberCodes.
    std::vector<ClassCodes> classCodes;
    std::vector<MemberCode> memberCodes;
    // By element type index: what may fill the array's slots.
    std::vector<uint8_t> typeTargets;
    // By library id, its name in the stream.
    IdMap<std::string_view> libraries;
    // By the id of the object whose record described the class: the description's index.
    IdMap<uint32_t> metadata;

    // A class description as a stream gave it, kept from one read to the next: the streams of one game
    // describe their classes with the same bytes, and such a description is then taken as it was made.
    struct KeptDescription {
        // The record's bytes after its id, and whether it was a system class's record.
        std::string bytes;
        bool system = false;
        // The libraries its bytes name by id, with the names those ids stood for.
        std::vector<std::pair<int32_t, std::string>> libraries;
        std::shared_ptr<const NrbfClassInfo> info;
        // The read that took it last: one stream never takes a description for two of its classes.
        uint64_t takenBy = 0;
    };
    static constexpr size_t kKeptDescriptions = 64;
    static constexpr size_t kKeptDescriptionBytes = 16384;
    std::vector<KeptDescription> descriptions;
    // Reads made with these tables, from 1.
    uint64_t reads = 0;
    // The description being read: its members' names and types as views into the stream, and the ids
    // of the libraries it names.
    struct MemberView {
        NrbfBinaryType binary = NrbfBinaryType::Object;
        NrbfPrimitive primitive = NrbfPrimitive::None;
        std::string_view className;
        std::string_view library;
    };
    std::vector<std::string_view> memberNames;
    std::vector<MemberView> memberTypes;
    std::vector<int32_t> libraryIds;

    static ReaderTables& OfThisThread() {
        thread_local ReaderTables tables;
        return tables;
    }

    // Empties the tables, keeping their memory unless they have grown large.
    void Clear() {
        constexpr size_t kKeptEntries = size_t{1} << 20;
        if (ids.capacity() > kKeptEntries || idTable.capacity() > kKeptEntries ||
            negativeIds.capacity() > kKeptEntries || pending.capacity() > kKeptEntries ||
            heights.capacity() > kKeptEntries || libraries.capacity() > kKeptEntries ||
            metadata.capacity() > kKeptEntries) {
            *this = ReaderTables();
            return;
        }
        ids.clear();
        idTable.clear();
        negativeIds.clear();
        pending.clear();
        heights.clear();
        stack.clear();
        classCodes.clear();
        memberCodes.clear();
        typeTargets.clear();
        libraries.Clear();
        metadata.Clear();
        ++reads;
    }
};

class StreamReader {
public:
    StreamReader(std::span<const uint8_t> bytes, NrbfFlatGraph& graph, ReaderTables& tables)
        : data_(bytes.data()),
          size_(bytes.size()),
          flat_(graph),
          elementBudget_(kBaseElementBudget + kElementBudgetPerByte * bytes.size()),
          copyBudget_(kBaseCopyBudget + kCopyBudgetPerByte * bytes.size()),
          ids_(tables.ids),
          idTable_(tables.idTable),
          negativeIds_(tables.negativeIds),
          idsInPlaceLimit_(bytes.size() / 2 + 64),
          pending_(tables.pending),
          heights_(tables.heights),
          stack_(tables.stack),
          classCodes_(tables.classCodes),
          memberCodes_(tables.memberCodes),
          typeTargets_(tables.typeTargets),
          libraries_(tables.libraries),
          metadata_(tables.metadata),
          memberNames_(tables.memberNames),
          memberTypes_(tables.memberTypes),
          libraryIds_(tables.libraryIds),
          tables_(tables) {
        flat_.Clear();
        tables.Clear();
        // Room for a typical save stream, so the tables seldom grow.
        flat_.objects.reserve(bytes.size() / 24 + 16);
        flat_.values.reserve(bytes.size() / 8 + 16);
        simpleTypes_.fill(kMissing);
    }

    using MemberView = ReaderTables::MemberView;

    void ReadStream() {
        if (U8() != static_cast<uint8_t>(NrbfRecordType::SerializedStreamHeader))
            Fail("the stream does not start with a header");
        int32_t rootId = I32();
        I32();  // the header id, which nothing uses
        int32_t major = I32();
        int32_t minor = I32();
        if (major != 1 || minor != 0)
            Fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
        for (;;) {
            auto type = static_cast<NrbfRecordType>(U8());
            if (type == NrbfRecordType::MessageEnd) break;
            if (type == NrbfRecordType::BinaryLibrary) {
                ReadLibrary();
                continue;
            }
            if (!IsObjectRecord(type))
                Fail("record type " + std::to_string(int(type)) + " is not expected here");
            ReadObject(type);
        }
        flat_.values.resize(valuesUsed_);
        IndexIds();
        ResolveReferences();
        uint32_t root = Find(rootId);
        if (root == kMissing) Fail("the root object " + std::to_string(rootId) + " is missing");
        flat_.root = Value::Ref(root);
        if (misfit_.slot != kNoMisfit)
            throw NrbfError("Malformed stream: object " + std::to_string(misfit_.streamId) +
                            " does not match the type of the slot that refers to it");
        CheckAcyclic(root);
    }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        throw NrbfError("Malformed stream at byte " + std::to_string(pos_) + ": " + what);
    }

    size_t Left() const { return size_ - pos_; }
    [[gnu::always_inline]] void Need(size_t n) const {
        if (n > Left()) Fail("the stream ends early");
    }
    [[gnu::always_inline]] uint8_t U8() {
        Need(1);
        return data_[pos_++];
    }
    // A little-endian number of N bytes.
    template <size_t N>
    [[gnu::always_inline]] uint64_t Bits() {
        Need(N);
        uint64_t v = 0;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&v, data_ + pos_, N);
        } else {
            for (size_t i = 0; i < N; ++i) v |= uint64_t{data_[pos_ + i]} << (8 * i);
        }
        pos_ += N;
        return v;
    }
    [[gnu::always_inline]] int32_t I32() { return static_cast<int32_t>(static_cast<uint32_t>(Bits<4>())); }

    // A count that is not negative and whose items, at `minBytesEach` each, fit in the bytes left.
    size_t Count(const char* what, size_t minBytesEach) {
        int32_t n = I32();
        if (n < 0) Fail(std::string("negative ") + what);
        if (minBytesEach > 0 && static_cast<size_t>(n) > Left() / minBytesEach)
            Fail(std::string(what) + " " + std::to_string(n) + " exceeds the stream");
        return static_cast<size_t>(n);
    }

    // A length-prefixed string: the byte count in 7-bit groups (at most five), then the UTF-8 bytes.
    std::string_view Text() {
        uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            uint8_t b = U8();
            if (shift == 28 && b > 0x07) Fail("string length out of range");
            length |= uint32_t{b & 0x7fu} << shift;
            if (!(b & 0x80)) break;
        }
        Need(length);
        std::string_view s(reinterpret_cast<const char*>(data_ + pos_), length);
        pos_ += length;
        return s;
    }

    static bool IsObjectRecord(NrbfRecordType type) {
        switch (type) {
            case NrbfRecordType::ClassWithId:
            case NrbfRecordType::SystemClassWithMembersAndTypes:
            case NrbfRecordType::ClassWithMembersAndTypes:
            case NrbfRecordType::BinaryObjectString:
            case NrbfRecordType::BinaryArray:
            case NrbfRecordType::ArraySinglePrimitive:
            case NrbfRecordType::ArraySingleObject:
            case NrbfRecordType::ArraySingleString:
                return true;
            default:
                return false;
        }
    }

    void ReadLibrary() {
        int32_t id = I32();
        std::string_view name = Text();
        if (name.empty()) Fail("library with an empty name");
        if (!libraries_.Insert(id, name)) Fail("library id " + std::to_string(id) + " repeated");
    }

    std::string_view Library(int32_t id) const {
        const std::string_view* library = libraries_.Find(id);
        if (!library) Fail("unknown library id " + std::to_string(id));
        return *library;
    }
    // The name of a library, for a copy to be kept.
    std::string_view CopyOfLibrary(int32_t id) {
        std::string_view name = Library(id);
        if (name.size() > copyBudget_) Fail("library names repeated too often for the stream");
        copyBudget_ -= name.size();
        return name;
    }

    // Appends an object of that stream id whose `count` values are null, and returns its index.
    [[gnu::always_inline]] uint32_t Add(int32_t id, Object made) {
        if (id == 0) Fail("object id 0");
        made.streamId = id;
        made.isValueType = id < 0;
        if (made.isString()) {
            made.first = static_cast<uint32_t>(flat_.texts.size());
        } else {
            // The values grow by whole reservations, all null, and are cut to those used at the end.
            made.first = static_cast<uint32_t>(valuesUsed_);
            size_t end = valuesUsed_ + made.count;
            std::vector<Value>& values = flat_.values;
            if (end > values.size()) values.resize(std::max({end, values.capacity(), 2 * values.size()}));
            valuesUsed_ = end;
        }
        auto object = static_cast<uint32_t>(flat_.objects.size());
        flat_.objects.push_back(made);
        if (idsInPlace_) idsInPlace_ = PlaceId(id, object);
        return object;
    }

    // Puts the object in the tables by id as it comes: a serialiser numbers its objects from 1 up (and
    // its inline ones from -1 down), so the ids fill them directly. False, for IndexIds to index them
    // once the whole stream is read, for an id met before or one far beyond the stream's objects.
    bool PlaceId(int32_t id, uint32_t object) {
        std::vector<uint32_t>& table = id > 0 ? idTable_ : negativeIds_;
        uint64_t at = id > 0 ? uint64_t(id) : uint64_t(-int64_t{id});
        if (at >= table.size()) {
            if (at > idsInPlaceLimit_) return false;
            table.resize(std::max<size_t>({at + 1, 2 * table.size(), 64}), kMissing);
        }
        if (table[at] != kMissing) return false;
        table[at] = object;
        return true;
    }

    // Indexes the ids once the whole stream is read, for the references to find their objects, unless
    // they found their places as they came. Ids that fill a range directly go into a table; scattered
    // ones are sorted instead.
    void IndexIds() {
        if (idsInPlace_) return;
        ids_.clear();
        for (size_t i = 0; i < flat_.objects.size(); ++i)
            ids_.push_back({flat_.objects[i].streamId, static_cast<uint32_t>(i)});
        if (ids_.empty()) return;
        auto [low, high] = std::minmax_element(
            ids_.begin(), ids_.end(), [](const IdEntry& a, const IdEntry& b) { return a.id < b.id; });
        uint64_t range = static_cast<uint64_t>(int64_t{high->id} - int64_t{low->id}) + 1;
        if (range <= 4 * uint64_t{ids_.size()} + 64) {
            dense_ = true;
            idBase_ = low->id;
            idTable_.assign(range, kMissing);
            for (const IdEntry& entry : ids_) {
                uint32_t& object = idTable_[static_cast<size_t>(int64_t{entry.id} - idBase_)];
                if (object != kMissing) Fail("object id " + std::to_string(entry.id) + " repeated");
                object = entry.object;
            }
            return;
        }
        std::sort(ids_.begin(), ids_.end(), [](const IdEntry& a, const IdEntry& b) { return a.id < b.id; });
        for (size_t i = 1; i < ids_.size(); ++i)
            if (ids_[i].id == ids_[i - 1].id) Fail("object id " + std::to_string(ids_[i].id) + " repeated");
    }

    // The index of the object with that id, or kMissing.
    uint32_t Find(int32_t id) const {
        if (idsInPlace_) {
            const std::vector<uint32_t>& table = id >= 0 ? idTable_ : negativeIds_;
            uint64_t at = id >= 0 ? uint64_t(id) : uint64_t(-int64_t{id});
            return at < table.size() ? table[at] : kMissing;
        }
        if (dense_) {
            int64_t offset = int64_t{id} - idBase_;
            return offset < 0 || static_cast<uint64_t>(offset) >= idTable_.size()
                       ? kMissing
                       : idTable_[static_cast<size_t>(offset)];
        }
        auto it = std::lower_bound(ids_.begin(), ids_.end(), id,
                                   [](const IdEntry& e, int32_t v) { return e.id < v; });
        return it != ids_.end() && it->id == id ? it->object : kMissing;
    }

    NrbfPrimitive PrimitiveType() {
        auto p = static_cast<NrbfPrimitive>(U8());
        if (NrbfType::PrimitiveSize(p) == 0)
            Fail("primitive type " + std::to_string(int(p)) + " is not supported");
        return p;
    }

    // A primitive of a type PrimitiveType() accepted.
    [[gnu::always_inline]] Value Primitive(NrbfPrimitive p) {
        uint64_t bits = 0;
        switch (p) {
            case NrbfPrimitive::Boolean:
                bits = Bits<1>() != 0;
                break;
            case NrbfPrimitive::Byte:
                bits = Bits<1>();
                break;
            case NrbfPrimitive::SByte:
                bits = static_cast<uint64_t>(int64_t{static_cast<int8_t>(Bits<1>())});
                break;
            case NrbfPrimitive::Int16:
                bits = static_cast<uint64_t>(int64_t{static_cast<int16_t>(Bits<2>())});
                break;
            case NrbfPrimitive::UInt16:
                bits = Bits<2>();
                break;
            case NrbfPrimitive::Int32:
                bits = static_cast<uint64_t>(int64_t{static_cast<int32_t>(Bits<4>())});
                break;
            case NrbfPrimitive::UInt32:
            case NrbfPrimitive::Single:
                bits = Bits<4>();
                break;
            default:
                bits = Bits<8>();
                break;
        }
        return {NrbfValue::Kind::Primitive, p, 0, bits};
    }

    // `count` primitives of one type PrimitiveType() accepted, each read as its type is known.
    void Primitives(NrbfPrimitive p, Value* out, size_t count) {
        switch (p) {
            case NrbfPrimitive::Boolean:
                return PrimitivesOf<NrbfPrimitive::Boolean>(out, count);
            case NrbfPrimitive::Byte:
                return PrimitivesOf<NrbfPrimitive::Byte>(out, count);
            case NrbfPrimitive::SByte:
                return PrimitivesOf<NrbfPrimitive::SByte>(out, count);
            case NrbfPrimitive::Int16:
                return PrimitivesOf<NrbfPrimitive::Int16>(out, count);
            case NrbfPrimitive::UInt16:
                return PrimitivesOf<NrbfPrimitive::UInt16>(out, count);
            case NrbfPrimitive::Int32:
                return PrimitivesOf<NrbfPrimitive::Int32>(out, count);
            default:
                for (size_t i = 0; i < count; ++i) out[i] = Primitive(p);
        }
    }
    template <NrbfPrimitive P>
    void PrimitivesOf(Value* out, size_t count) {
        for (size_t i = 0; i < count; ++i) out[i] = Primitive(P);
    }

    // The extra information that follows a member's type code.
    NrbfType TypeInfo(NrbfBinaryType binary) {
        switch (binary) {
            case NrbfBinaryType::Primitive:
                return NrbfType::Primitive(PrimitiveType());
            case NrbfBinaryType::PrimitiveArray:
                return NrbfType::PrimitiveArray(PrimitiveType());
            case NrbfBinaryType::String:
                return NrbfType::String();
            case NrbfBinaryType::Object:
                return NrbfType::Object();
            case NrbfBinaryType::ObjectArray:
                return {NrbfBinaryType::ObjectArray, NrbfPrimitive::None, {}, {}};
            case NrbfBinaryType::StringArray:
                return NrbfType::StringArray();
            case NrbfBinaryType::SystemClass:
                return NrbfType::SystemClass(std::string(Text()));
            case NrbfBinaryType::Class: {
                std::string name(Text());
                return NrbfType::Class(std::move(name), std::string(CopyOfLibrary(I32())));
            }
        }
        Fail("member type " + std::to_string(int(binary)) + " is not supported");
    }

    NrbfBinaryType BinaryType() {
        uint8_t b = U8();
        if (b > static_cast<uint8_t>(NrbfBinaryType::PrimitiveArray))
            Fail("member type " + std::to_string(b) + " is not supported");
        return static_cast<NrbfBinaryType>(b);
    }

    // The index of an element type in the graph's table; types without names are kept once.
    uint32_t AddType(NrbfType type) {
        if (type.binary != NrbfBinaryType::Class && type.binary != NrbfBinaryType::SystemClass)
            return SimpleType(type.binary, type.primitive);
        return AppendType(std::move(type));
    }
    // The same for a type without names, which it makes only the first time.
    uint32_t SimpleType(NrbfBinaryType binary, NrbfPrimitive primitive) {
        uint32_t& known =
            simpleTypes_[static_cast<size_t>(binary) * 32 + static_cast<size_t>(primitive) % 32];
        if (known == kMissing) known = AppendType({binary, primitive, {}, {}});
        return known;
    }
    uint32_t AppendType(NrbfType type) {
        auto index = static_cast<uint32_t>(flat_.types.size());
        typeTargets_.push_back(TargetOf(type));
        flat_.types.push_back(std::move(type));
        return index;
    }

    // A class record's description after its id (name, members, their types and, but for a system
    // class, its library) into the graph's table of descriptions; returns its index there.
    uint32_t Description(bool system) {
        size_t start = pos_;
        std::string_view name = Text();
        // Every member takes at least a name length and a type code.
        size_t count = Count("member count", 2);
        memberNames_.clear();
        memberTypes_.clear();
        libraryIds_.clear();
        for (size_t i = 0; i < count; ++i) memberNames_.push_back(Text());
        for (size_t i = 0; i < count; ++i) memberTypes_.emplace_back().binary = BinaryType();
        for (MemberView& member : memberTypes_) {
            switch (member.binary) {
                case NrbfBinaryType::Primitive:
                case NrbfBinaryType::PrimitiveArray:
                    member.primitive = PrimitiveType();
                    break;
                case NrbfBinaryType::SystemClass:
                    member.className = Text();
                    break;
                case NrbfBinaryType::Class:
                    member.className = Text();
                    member.library = NamedLibrary(I32());
                    break;
                default:
                    break;
            }
        }
        std::string_view library = system ? std::string_view() : NamedLibrary(I32());
        std::string_view bytes(reinterpret_cast<const char*>(data_ + start), pos_ - start);

        auto classIndex = static_cast<uint32_t>(flat_.classes.size());
        classCodes_.push_back({static_cast<uint32_t>(memberCodes_.size()), static_cast<uint32_t>(count)});
        for (const MemberView& member : memberTypes_) {
            uint8_t target = TargetOf(member.binary, member.primitive, member.className);
            if (member.binary != NrbfBinaryType::Primitive) {
                memberCodes_.push_back(
                    {static_cast<uint8_t>(kNotPrimitive | uint8_t(member.binary)), target});
                continue;
            }
            memberCodes_.push_back({static_cast<uint8_t>(member.primitive), target});
        }
        if (std::shared_ptr<const NrbfClassInfo> kept = KeptDescription(bytes, system, classIndex)) {
            flat_.classes.push_back(std::move(kept));
            return classIndex;
        }
        auto info = std::make_shared<NrbfClassInfo>();
        info->name = name;
        info->memberNames.assign(memberNames_.begin(), memberNames_.end());
        info->memberTypes.reserve(count);
        for (const MemberView& member : memberTypes_)
            info->memberTypes.push_back({member.binary, member.primitive, std::string(member.className),
                                         std::string(member.library)});
        info->library = library;
        Keep(bytes, system, classIndex, info);
        flat_.classes.push_back(std::move(info));
        return classIndex;
    }

    // The library of that id, which a description names: its name is copied into the description.
    std::string_view NamedLibrary(int32_t id) {
        std::string_view name = CopyOfLibrary(id);
        if (std::find(libraryIds_.begin(), libraryIds_.end(), id) == libraryIds_.end())
            libraryIds_.push_back(id);
        return name;
    }

    // The kept description made from those bytes, when the libraries they name have the same names in
    // this stream; null when there is none (or this stream took it already). The n-th description of a
    // stream is tried first where the n-th of the last one was kept.
    std::shared_ptr<const NrbfClassInfo> KeptDescription(std::string_view bytes, bool system,
                                                         size_t ordinal) {
        std::vector<ReaderTables::KeptDescription>& kept = tables_.descriptions;
        auto matches = [&](const ReaderTables::KeptDescription& entry) {
            if (entry.takenBy == tables_.reads || entry.system != system || entry.bytes != bytes ||
                entry.libraries.size() != libraryIds_.size())
                return false;
            for (size_t i = 0; i < libraryIds_.size(); ++i)
                if (entry.libraries[i].first != libraryIds_[i] ||
                    entry.libraries[i].second != Library(libraryIds_[i]))
                    return false;
            return true;
        };
        for (size_t k = 0; k < kept.size(); ++k) {
            ReaderTables::KeptDescription& entry = kept[(ordinal + k) % kept.size()];
            if (matches(entry)) {
                entry.takenBy = tables_.reads;
                return entry.info;
            }
        }
        return nullptr;
    }

    // Keeps a description just made for the streams to come, in the place of the n-th, unless it is
    // large or the kept ones are many.
    void Keep(std::string_view bytes, bool system, size_t ordinal,
              std::shared_ptr<const NrbfClassInfo> info) {
        std::vector<ReaderTables::KeptDescription>& kept = tables_.descriptions;
        if (bytes.size() > ReaderTables::kKeptDescriptionBytes) return;
        ReaderTables::KeptDescription* entry = nullptr;
        if (ordinal < kept.size() && kept[ordinal].takenBy != tables_.reads)
            entry = &kept[ordinal];
        else if (kept.size() < ReaderTables::kKeptDescriptions)
            entry = &kept.emplace_back();
        if (!entry) return;
        entry->bytes.assign(bytes);
        entry->system = system;
        entry->libraries.clear();
        for (int32_t id : libraryIds_) entry->libraries.emplace_back(id, Library(id));
        entry->info = std::move(info);
        entry->takenBy = tables_.reads;
    }

    uint32_t ReadObject(NrbfRecordType type) {
        if (++depth_ > NrbfReader::kMaxDepth) Fail("records nested too deeply");
        uint32_t object = 0;
        switch (type) {
            case NrbfRecordType::ClassWithId: {
                int32_t id = I32();
                int32_t metadataId = I32();
                // Objects of a few classes mostly come in turns (a record, its list, its enumerations):
                // the classes found last are tried first.
                std::pair<int32_t, uint32_t>& recent =
                    recentMetadata_[static_cast<uint32_t>(metadataId) % recentMetadata_.size()];
                if (metadataId != recent.first || metadataId == 0) {
                    const uint32_t* info = metadata_.Find(metadataId);
                    if (!info) Fail("class metadata " + std::to_string(metadataId) + " is unknown");
                    recent = {metadataId, *info};
                }
                object = NewClass(id, recent.second);
                break;
            }
            case NrbfRecordType::SystemClassWithMembersAndTypes:
            case NrbfRecordType::ClassWithMembersAndTypes: {
                int32_t id = I32();
                uint32_t classIndex = Description(type == NrbfRecordType::SystemClassWithMembersAndTypes);
                if (!metadata_.Insert(id, classIndex)) Fail("object id " + std::to_string(id) + " repeated");
                object = NewClass(id, classIndex);
                break;
            }
            case NrbfRecordType::BinaryObjectString:
                object = StringRecord();
                break;
            case NrbfRecordType::ArraySinglePrimitive: {
                int32_t id = I32();
                size_t length = Count("array length", 0);
                NrbfPrimitive p = PrimitiveType();
                if (length > Left() / NrbfType::PrimitiveSize(p)) Fail("array length exceeds the stream");
                object = NewSingleArray(id, SimpleType(NrbfBinaryType::Primitive, p), length);
                break;
            }
            case NrbfRecordType::ArraySingleObject:
            case NrbfRecordType::ArraySingleString: {
                int32_t id = I32();
                size_t length = Count("array length", 0);
                uint32_t element =
                    SimpleType(type == NrbfRecordType::ArraySingleString ? NrbfBinaryType::String
                                                                         : NrbfBinaryType::Object,
                               NrbfPrimitive::None);
                object = NewSingleArray(id, element, length);
                break;
            }
            case NrbfRecordType::BinaryArray:
                object = ReadBinaryArray();
                break;
            default:
                Fail("record type " + std::to_string(int(type)) + " is not expected here");
        }
        --depth_;
        return object;
    }

    // A string record after its type code.
    uint32_t StringRecord() {
        int32_t id = I32();
        std::string_view text = Text();
        Object made;
        made.kind = NrbfObject::Kind::String;
        uint32_t object = Add(id, made);
        flat_.texts.push_back(text);
        return object;
    }

    uint32_t NewClass(int32_t id, uint32_t classIndex) {
        ClassCodes codes = classCodes_[classIndex];
        // Every member value takes at least one byte.
        if (codes.count > Left()) Fail("class members exceed the stream");
        Object made;
        made.kind = NrbfObject::Kind::Class;
        made.type = classIndex;
        made.count = codes.count;
        uint32_t object = Add(id, made);
        size_t first = flat_.objects[object].first;
        for (size_t i = 0; i < made.count; ++i) {
            // By index: an inline object's class may add codes while the members are read.
            MemberCode code = memberCodes_[codes.first + i];
            if (!(code.read & kNotPrimitive))
                flat_.values[first + i] = Primitive(static_cast<NrbfPrimitive>(code.read));
            else
                Slot(false, first + i, 1, code.target);
        }
        return object;
    }

    uint32_t ReadBinaryArray() {
        int32_t id = I32();
        uint8_t shapeCode = U8();
        if (shapeCode > static_cast<uint8_t>(NrbfArrayShape::RectangularOffset))
            Fail("array shape " + std::to_string(shapeCode) + " is not supported");
        auto shape = static_cast<NrbfArrayShape>(shapeCode);
        int32_t rank = I32();
        if (rank < 1 || rank > kMaxRank) Fail("array rank " + std::to_string(rank));
        std::array<int32_t, kMaxRank> lengths{};
        std::array<int32_t, kMaxRank> lowerBounds{};
        size_t total = 1;
        for (int32_t d = 0; d < rank; ++d) {
            int32_t length = static_cast<int32_t>(Count("array length", 0));
            if (length != 0 && total > elementBudget_ / static_cast<size_t>(length)) Fail("array too large");
            total *= static_cast<size_t>(length);
            lengths[static_cast<size_t>(d)] = length;
        }
        int32_t bounds = 0;
        if (shape == NrbfArrayShape::SingleOffset || shape == NrbfArrayShape::JaggedOffset ||
            shape == NrbfArrayShape::RectangularOffset) {
            bounds = rank;
            for (int32_t d = 0; d < rank; ++d) lowerBounds[static_cast<size_t>(d)] = I32();
        }
        NrbfType element = TypeInfo(BinaryType());
        if (element.binary == NrbfBinaryType::Primitive &&
            total > Left() / NrbfType::PrimitiveSize(element.primitive))
            Fail("array length exceeds the stream");
        uint32_t dims = flat_.AddDims(total, {lengths.data(), static_cast<size_t>(rank)},
                                      {lowerBounds.data(), static_cast<size_t>(bounds)});
        return NewArray(id, AddType(std::move(element)), total, shape, dims);
    }

    uint32_t NewSingleArray(int32_t id, uint32_t elementType, size_t length) {
        return NewArray(id, elementType, length, NrbfArrayShape::Single, NrbfFlatGraph::kPlain);
    }

    // An array of elements of the type at that index in the graph's table.
    uint32_t NewArray(int32_t id, uint32_t elementType, size_t total, NrbfArrayShape shape, uint32_t dims) {
        NrbfBinaryType binary = flat_.types[elementType].binary;
        NrbfPrimitive primitive = flat_.types[elementType].primitive;
        if (binary != NrbfBinaryType::Primitive) {
            if (total > elementBudget_) Fail("arrays too large for the stream");
            elementBudget_ -= total;
        }
        Object made;
        made.kind = NrbfObject::Kind::Array;
        made.shape = shape;
        made.type = elementType;
        made.count = static_cast<uint32_t>(total);
        made.dims = dims;
        uint32_t object = Add(id, made);
        size_t first = flat_.objects[object].first;
        if (binary == NrbfBinaryType::Primitive) {
            Primitives(primitive, flat_.values.data() + first, total);
        } else {
            uint8_t target = typeTargets_[made.type];
            for (size_t i = 0; i < total;) i += Slot(true, first + i, total - i, target);
        }
        return object;
    }

    // ReadSlot, with the most common records of a slot (a none, a reference, a string) read in place.
    [[gnu::always_inline]] size_t Slot(bool inArray, size_t slot, size_t slotsLeft, uint8_t target) {
        if (Left() >= 5) {
            auto type = static_cast<NrbfRecordType>(data_[pos_]);
            if (type == NrbfRecordType::ObjectNull) {
                ++pos_;
                return 1;
            }
            if (type == NrbfRecordType::MemberReference) {
                ++pos_;
                int32_t id = I32();
                if (id == 0) Fail("reference to object id 0");
                pending_.push_back({slot, id, target});
                return 1;
            }
            if (type == NrbfRecordType::BinaryObjectString) {
                ++pos_;
                // As ReadObject reads it, a level deeper.
                if (++depth_ > NrbfReader::kMaxDepth) Fail("records nested too deeply");
                uint32_t object = StringRecord();
                --depth_;
                flat_.values[slot] = Value::Ref(object);
                CheckFits(slot, target, object);
                return 1;
            }
        }
        return ReadSlot(inArray, slot, slotsLeft, target);
    }

    // Reads the record that fills value `slot` (a member, or an element when `slotsLeft` may be more than
    // one) and returns how many slots it filled.
    size_t ReadSlot(bool inArray, size_t slot, size_t slotsLeft, uint8_t target) {
        for (;;) {
            auto type = static_cast<NrbfRecordType>(U8());
            switch (type) {
                case NrbfRecordType::BinaryLibrary:
                    ReadLibrary();
                    continue;
                case NrbfRecordType::MemberReference: {
                    int32_t id = I32();
                    if (id == 0) Fail("reference to object id 0");
                    pending_.push_back({slot, id, target});
                    return 1;
                }
                case NrbfRecordType::ObjectNull:
                    return 1;
                case NrbfRecordType::ObjectNullMultiple256:
                case NrbfRecordType::ObjectNullMultiple: {
                    if (!inArray) Fail("a run of nulls outside an array");
                    size_t count =
                        type == NrbfRecordType::ObjectNullMultiple256 ? U8() : Count("null run", 0);
                    if (count == 0 || count > slotsLeft) Fail("null run does not fit the array");
                    return count;
                }
                case NrbfRecordType::MemberPrimitiveTyped: {
                    if (target != kAnyObject) Fail("a boxed primitive where an object is typed");
                    Value value = Primitive(PrimitiveType());
                    flat_.values[slot] = value;
                    return 1;
                }
                default: {
                    if (!IsObjectRecord(type))
                        Fail("record type " + std::to_string(int(type)) + " is not expected here");
                    // Read before indexing: the object's values may move the table.
                    uint32_t object = ReadObject(type);
                    flat_.values[slot] = Value::Ref(object);
                    CheckFits(slot, target, object);
                    return 1;
                }
            }
        }
    }

    void ResolveReferences() {
        for (const Pending& p : pending_) {
            uint32_t target = Find(p.id);
            if (target == kMissing) Fail("reference to missing object " + std::to_string(p.id));
            flat_.values[p.slot] = Value::Ref(target);
            CheckFits(p.slot, p.target, target);
        }
    }

    // Notes an object that does not fit the slot that refers to it. The stream is rejected for the
    // first such slot once every reference is resolved and the root found.
    void CheckFits(size_t slot, uint8_t target, uint32_t object) {
        if (slot < misfit_.slot && !Fits(target, flat_.objects[object]))
            misfit_ = {slot, flat_.objects[object].streamId};
    }

    static uint8_t TargetOf(const NrbfType& declared) {
        return TargetOf(declared.binary, declared.primitive, declared.className);
    }
    static uint8_t TargetOf(NrbfBinaryType binary, NrbfPrimitive primitive, std::string_view className) {
        switch (binary) {
            case NrbfBinaryType::String:
                return kString;
            case NrbfBinaryType::SystemClass:
            case NrbfBinaryType::Class:
                return className.ends_with("[]") ? kArray : kClassObject;
            case NrbfBinaryType::ObjectArray:
                return kObjectArray;
            case NrbfBinaryType::StringArray:
                return kStringArray;
            case NrbfBinaryType::PrimitiveArray:
                return static_cast<uint8_t>(kPrimitiveArray + static_cast<uint8_t>(primitive));
            case NrbfBinaryType::Object:
                return kAnyObject;
            case NrbfBinaryType::Primitive:
                return kNoObject;
        }
        return kNoObject;
    }

    // Whether an object may fill a slot of that target.
    bool Fits(uint8_t target, const Object& object) const {
        switch (target) {
            case kNoObject:
                return false;
            case kAnyObject:
                return true;
            case kString:
                return object.isString();
            case kClassObject:
                return object.isClass();
            case kArray:
                return object.isArray();
            case kObjectArray:
                return object.isArray() && flat_.elementTypeOf(object).binary == NrbfBinaryType::Object;
            case kStringArray:
                return object.isArray() && flat_.elementTypeOf(object).binary == NrbfBinaryType::String;
            default:
                return object.isArray() && flat_.elementTypeOf(object).binary == NrbfBinaryType::Primitive &&
                       static_cast<uint8_t>(flat_.elementTypeOf(object).primitive) ==
                           target - kPrimitiveArray;
        }
    }

    // An object that refers to none: a string, or an array of primitives or without elements.
    bool IsLeaf(const Object& object) const {
        return object.isString() || object.count == 0 ||
               (object.isArray() && typeTargets_[object.type] == kNoObject);
    }

    // No chain of objects below the root (shared ones included) may run deeper than the cap, and none
    // may come back to an object on it, so whatever walks the graph afterwards recurses a bounded number
    // of levels.
    void CheckAcyclic(uint32_t root) const {
        if (!HeightsInOnePass()) {
            WalkForCycles(root);
            return;
        }
        if (heights_[root] > NrbfReader::kMaxDepth)
            throw NrbfError("Malformed stream: objects nested too deeply");
    }

    // A graph whose references all point to later objects, or to objects that refer to none, has no
    // cycle, and the height of every object comes out of one pass from the last object back. A writer
    // puts an object after the one that first refers to it, so most streams are such graphs. False for
    // any other graph, whose heights are then left unknown.
    bool HeightsInOnePass() const {
        std::vector<int>& height = heights_;
        height.assign(flat_.objects.size(), 0);
        const Object* objects = flat_.objects.data();
        for (size_t index = flat_.objects.size(); index-- > 0;) {
            const Object& object = objects[index];
            const Value* values = flat_.values.data() + object.first;
            int made = 1;
            if (!IsLeaf(object)) {
                for (uint32_t i = 0; i < object.count; ++i) {
                    if (!values[i].isObject()) continue;
                    uint32_t child = values[i].object;
                    if (child > index)
                        made = std::max(made, height[child] + 1);
                    else if (IsLeaf(objects[child]))
                        made = std::max(made, 2);
                    else
                        return false;
                }
            }
            height[index] = made;
        }
        return true;
    }

    // Walks the graph from the root without recursion: a reference back to an object still being walked
    // is a cycle, and a chain deeper than the cap is rejected as soon as it is seen.
    void WalkForCycles(uint32_t root) const {
        constexpr int kWalking = -1;
        constexpr int kUnseen = 0;
        // By object index: unseen, being walked, or the finished object's height.
        std::vector<int>& height = heights_;
        height.assign(flat_.objects.size(), kUnseen);
        std::vector<WalkFrame>& stack = stack_;
        stack.push_back({root, 0, 1});
        height[root] = kWalking;
        int* heights = height.data();
        const Object* objects = flat_.objects.data();
        while (!stack.empty()) {
            // The frame's state in locals while its slots are gone through.
            WalkFrame top = stack.back();
            const Object& object = objects[top.object];
            const Value* values = flat_.values.data() + object.first;
            // The next object among the slots left that is yet to be walked.
            uint32_t child = kMissing;
            for (uint32_t count = object.count; top.next < count;) {
                const Value& value = values[top.next++];
                if (!value.isObject()) continue;
                int& seen = heights[value.object];
                if (seen == kUnseen) {
                    if (static_cast<int>(stack.size()) + 1 > NrbfReader::kMaxDepth)
                        throw NrbfError("Malformed stream: objects nested too deeply");
                    if (IsLeaf(objects[value.object])) {
                        // Finished at once, as a walk through its slots would find none to follow.
                        seen = 1;
                        top.height = std::max(top.height, 2);
                        continue;
                    }
                    seen = kWalking;
                    child = value.object;
                    break;
                }
                if (seen == kWalking)
                    throw NrbfError("Malformed stream: object " +
                                    std::to_string(objects[value.object].streamId) +
                                    " refers back to itself");
                top.height = std::max(top.height, seen + 1);
                if (static_cast<int>(stack.size()) - 1 + top.height > NrbfReader::kMaxDepth)
                    throw NrbfError("Malformed stream: objects nested too deeply");
            }
            if (child != kMissing) {
                stack.back() = top;
                stack.push_back({child, 0, 1});
                continue;
            }
            heights[top.object] = top.height;
            stack.pop_back();
            if (!stack.empty()) stack.back().height = std::max(stack.back().height, top.height + 1);
        }
    }

    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
    NrbfFlatGraph& flat_;
    size_t elementBudget_;
    size_t copyBudget_;
    int depth_ = 0;
    // The graph's values in use; those past them are null, for the objects to come.
    size_t valuesUsed_ = 0;
    // The first slot, in the order of the graph's values, whose object does not fit it.
    static constexpr size_t kNoMisfit = std::numeric_limits<size_t>::max();
    struct Misfit {
        size_t slot = kNoMisfit;
        int32_t streamId = 0;
    } misfit_;
    // By metadata id, modulo its size: entries of metadata_ found last; id 0 (which no object has) where
    // there is none.
    std::array<std::pair<int32_t, uint32_t>, 8> recentMetadata_{};
    // By type code and primitive code: the index of an element type without names.
    std::array<uint32_t, 8 * 32> simpleTypes_;
    std::vector<IdEntry>& ids_;
    // When the ids are dense: by id less idBase_, the object's index.
    std::vector<uint32_t>& idTable_;
    bool dense_ = false;
    int64_t idBase_ = 0;
    // While every id has found its place as it came: by minus the id, the object of a negative one.
    std::vector<uint32_t>& negativeIds_;
    bool idsInPlace_ = true;
    size_t idsInPlaceLimit_;
    std::vector<Pending>& pending_;
    std::vector<int>& heights_;
    std::vector<WalkFrame>& stack_;
    std::vector<ClassCodes>& classCodes_;
    std::vector<MemberCode>& memberCodes_;
    std::vector<uint8_t>& typeTargets_;
    IdMap<std::string_view>& libraries_;
    // By the id of the object whose record described the class: the description's index.
    IdMap<uint32_t>& metadata_;
    std::vector<std::string_view>& memberNames_;
    std::vector<ReaderTables::MemberView>& memberTypes_;
    std::vector<int32_t>& libraryIds_;
    ReaderTables& tables_;
};

}  // namespace

void NrbfReader::ReadFlat(std::span<const uint8_t> bytes, NrbfFlatGraph& graph) {
    StreamReader(bytes, graph, ReaderTables::OfThisThread()).ReadStream();
}

NrbfFlatGraph NrbfReader::ReadFlat(std::span<const uint8_t> bytes) {
    NrbfFlatGraph graph;
    ReadFlat(bytes, graph);
    return graph;
}

NrbfGraph NrbfReader::Read(std::span<const uint8_t> bytes) {
    NrbfFlatGraph& flat = NrbfFlatGraph::OfThisThread();
    ReadFlat(bytes, flat);
    return flat.ToGraph();
}

}  // namespace engine
