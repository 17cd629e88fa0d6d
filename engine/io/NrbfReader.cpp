#include "engine/io/NrbfReader.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/io/NrbfError.h"
#include "engine/io/NrbfRecordType.h"

namespace engine {

namespace {

// Null runs can stand for many array slots in a few bytes, so slots of object and string arrays come out
// of a budget that grows with the stream's size rather than from the bytes left.
constexpr size_t kBaseElementBudget = 65536;
constexpr size_t kElementBudgetPerByte = 64;
constexpr int32_t kMaxRank = 32;

class StreamReader {
public:
    StreamReader(std::span<const uint8_t> bytes, NrbfGraph& graph)
        : data_(bytes.data()),
          size_(bytes.size()),
          graph_(graph),
          elementBudget_(kBaseElementBudget + kElementBudgetPerByte * bytes.size()) {}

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
        IndexIds();
        ResolveReferences();
        NrbfObject* root = Find(rootId);
        if (!root) Fail("the root object " + std::to_string(rootId) + " is missing");
        graph_.root = NrbfValue::Ref(root);
        CheckReferenceTypes();
        CheckAcyclic(root);
    }

private:
    struct Pending {
        NrbfObject* owner;
        size_t index;
        int32_t id;
    };

    [[noreturn]] void Fail(const std::string& what) const {
        throw NrbfError("Malformed stream at byte " + std::to_string(pos_) + ": " + what);
    }

    size_t Left() const { return size_ - pos_; }
    void Need(size_t n) const {
        if (n > Left()) Fail("the stream ends early");
    }
    uint8_t U8() {
        Need(1);
        return data_[pos_++];
    }
    uint64_t Bits(size_t n) {
        Need(n);
        uint64_t v = 0;
        for (size_t i = 0; i < n; ++i) v |= uint64_t{data_[pos_ + i]} << (8 * i);
        pos_ += n;
        return v;
    }
    int32_t I32() { return static_cast<int32_t>(static_cast<uint32_t>(Bits(4))); }

    // A count that is not negative and whose items, at `minBytesEach` each, fit in the bytes left.
    size_t Count(const char* what, size_t minBytesEach) {
        int32_t n = I32();
        if (n < 0) Fail(std::string("negative ") + what);
        if (minBytesEach > 0 && static_cast<size_t>(n) > Left() / minBytesEach)
            Fail(std::string(what) + " " + std::to_string(n) + " exceeds the stream");
        return static_cast<size_t>(n);
    }

    // A length-prefixed string: the byte count in 7-bit groups (at most five), then the UTF-8 bytes.
    std::string Text() {
        uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            uint8_t b = U8();
            if (shift == 28 && b > 0x07) Fail("string length out of range");
            length |= uint32_t{b & 0x7fu} << shift;
            if (!(b & 0x80)) break;
        }
        Need(length);
        std::string s(reinterpret_cast<const char*>(data_ + pos_), length);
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
        std::string name = Text();
        if (name.empty()) Fail("library with an empty name");
        if (!libraries_.emplace(id, std::move(name)).second)
            Fail("library id " + std::to_string(id) + " repeated");
    }

    void Register(int32_t id, NrbfObject* object) {
        if (id == 0) Fail("object id 0");
        ids_.push_back({id, object});
        object->streamId = id;
        object->isValueType = id < 0;
    }

    // Sorts the ids once the whole stream is read, for the references to find their objects.
    void IndexIds() {
        std::sort(ids_.begin(), ids_.end(), [](const IdEntry& a, const IdEntry& b) { return a.id < b.id; });
        for (size_t i = 1; i < ids_.size(); ++i)
            if (ids_[i].id == ids_[i - 1].id) Fail("object id " + std::to_string(ids_[i].id) + " repeated");
    }

    NrbfObject* Find(int32_t id) const {
        auto it = std::lower_bound(ids_.begin(), ids_.end(), id,
                                   [](const IdEntry& e, int32_t v) { return e.id < v; });
        return it != ids_.end() && it->id == id ? it->object : nullptr;
    }

    NrbfPrimitive PrimitiveType() {
        auto p = static_cast<NrbfPrimitive>(U8());
        if (NrbfType::PrimitiveSize(p) == 0)
            Fail("primitive type " + std::to_string(int(p)) + " is not supported");
        return p;
    }

    NrbfValue Primitive(NrbfPrimitive p) {
        size_t size = NrbfType::PrimitiveSize(p);
        uint64_t bits = Bits(size);
        switch (p) {
            case NrbfPrimitive::Boolean:
                bits = bits != 0;
                break;
            case NrbfPrimitive::SByte:
                bits = static_cast<uint64_t>(int64_t{static_cast<int8_t>(bits)});
                break;
            case NrbfPrimitive::Int16:
                bits = static_cast<uint64_t>(int64_t{static_cast<int16_t>(bits)});
                break;
            case NrbfPrimitive::Int32:
                bits = static_cast<uint64_t>(int64_t{static_cast<int32_t>(bits)});
                break;
            default:
                break;
        }
        return NrbfValue::Raw(p, bits);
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
                return NrbfType::SystemClass(Text());
            case NrbfBinaryType::Class: {
                std::string name = Text();
                int32_t libraryId = I32();
                auto library = libraries_.find(libraryId);
                if (library == libraries_.end()) Fail("unknown library id " + std::to_string(libraryId));
                return NrbfType::Class(std::move(name), library->second);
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

    NrbfObject* ReadObject(NrbfRecordType type) {
        if (++depth_ > NrbfReader::kMaxDepth) Fail("records nested too deeply");
        NrbfObject* object = nullptr;
        switch (type) {
            case NrbfRecordType::ClassWithId: {
                int32_t id = I32();
                int32_t metadataId = I32();
                auto info = metadata_.find(metadataId);
                if (info == metadata_.end())
                    Fail("class metadata " + std::to_string(metadataId) + " is unknown");
                object = NewClass(id, info->second);
                break;
            }
            case NrbfRecordType::SystemClassWithMembersAndTypes:
            case NrbfRecordType::ClassWithMembersAndTypes: {
                int32_t id = I32();
                auto info = std::make_shared<NrbfClassInfo>();
                info->name = Text();
                // Every member takes at least a name length and a type code.
                size_t count = Count("member count", 2);
                info->memberNames.reserve(count);
                for (size_t i = 0; i < count; ++i) info->memberNames.push_back(Text());
                std::vector<NrbfBinaryType> binaries(count);
                for (size_t i = 0; i < count; ++i) binaries[i] = BinaryType();
                info->memberTypes.reserve(count);
                for (size_t i = 0; i < count; ++i) info->memberTypes.push_back(TypeInfo(binaries[i]));
                if (type == NrbfRecordType::ClassWithMembersAndTypes) {
                    int32_t libraryId = I32();
                    auto library = libraries_.find(libraryId);
                    if (library == libraries_.end()) Fail("unknown library id " + std::to_string(libraryId));
                    info->library = library->second;
                }
                if (!metadata_.emplace(id, info).second)
                    Fail("object id " + std::to_string(id) + " repeated");
                object = NewClass(id, std::move(info));
                break;
            }
            case NrbfRecordType::BinaryObjectString: {
                int32_t id = I32();
                object = graph_.NewString(Text());
                Register(id, object);
                break;
            }
            case NrbfRecordType::ArraySinglePrimitive: {
                int32_t id = I32();
                size_t length = Count("array length", 0);
                NrbfPrimitive p = PrimitiveType();
                if (length > Left() / NrbfType::PrimitiveSize(p)) Fail("array length exceeds the stream");
                object = NewArray(id, NrbfType::Primitive(p), {static_cast<int32_t>(length)}, length);
                break;
            }
            case NrbfRecordType::ArraySingleObject:
            case NrbfRecordType::ArraySingleString: {
                int32_t id = I32();
                size_t length = Count("array length", 0);
                NrbfType element =
                    type == NrbfRecordType::ArraySingleString ? NrbfType::String() : NrbfType::Object();
                object = NewArray(id, std::move(element), {static_cast<int32_t>(length)}, length);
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

    NrbfObject* NewClass(int32_t id, std::shared_ptr<const NrbfClassInfo> info) {
        // Every member value takes at least one byte.
        if (info->memberNames.size() > Left()) Fail("class members exceed the stream");
        NrbfObject* object = graph_.NewClass(info);
        Register(id, object);
        for (size_t i = 0; i < info->memberTypes.size(); ++i) {
            const NrbfType& type = info->memberTypes[i];
            if (type.binary == NrbfBinaryType::Primitive)
                object->values[i] = Primitive(type.primitive);
            else
                ReadSlot(object, i, 1, type);
        }
        return object;
    }

    NrbfObject* ReadBinaryArray() {
        int32_t id = I32();
        uint8_t shapeCode = U8();
        if (shapeCode > static_cast<uint8_t>(NrbfArrayShape::RectangularOffset))
            Fail("array shape " + std::to_string(shapeCode) + " is not supported");
        auto shape = static_cast<NrbfArrayShape>(shapeCode);
        int32_t rank = I32();
        if (rank < 1 || rank > kMaxRank) Fail("array rank " + std::to_string(rank));
        std::vector<int32_t> lengths(static_cast<size_t>(rank));
        size_t total = 1;
        for (auto& length : lengths) {
            length = static_cast<int32_t>(Count("array length", 0));
            if (length != 0 && total > elementBudget_ / static_cast<size_t>(length)) Fail("array too large");
            total *= static_cast<size_t>(length);
        }
        std::vector<int32_t> lowerBounds;
        if (shape == NrbfArrayShape::SingleOffset || shape == NrbfArrayShape::JaggedOffset ||
            shape == NrbfArrayShape::RectangularOffset) {
            lowerBounds.resize(lengths.size());
            for (auto& bound : lowerBounds) bound = I32();
        }
        NrbfType element = TypeInfo(BinaryType());
        if (element.binary == NrbfBinaryType::Primitive &&
            total > Left() / NrbfType::PrimitiveSize(element.primitive))
            Fail("array length exceeds the stream");
        NrbfObject* object = NewArray(id, std::move(element), std::move(lengths), total, shape);
        object->lowerBounds = std::move(lowerBounds);
        return object;
    }

    NrbfObject* NewArray(int32_t id, NrbfType element, std::vector<int32_t> lengths, size_t total,
                         NrbfArrayShape shape = NrbfArrayShape::Single) {
        bool primitive = element.binary == NrbfBinaryType::Primitive;
        if (!primitive) {
            if (total > elementBudget_) Fail("arrays too large for the stream");
            elementBudget_ -= total;
        }
        NrbfObject* object = graph_.NewArray(std::move(element), 0);
        object->shape = shape;
        object->lengths = std::move(lengths);
        object->values.resize(total);
        Register(id, object);
        if (primitive) {
            for (auto& value : object->values) value = Primitive(object->elementType.primitive);
        } else {
            for (size_t i = 0; i < total;) i += ReadSlot(object, i, total - i, object->elementType);
        }
        return object;
    }

    // Reads the record that fills slot `index` of `owner` (a member, or an element when `slotsLeft` may be
    // more than one) and returns how many slots it filled.
    size_t ReadSlot(NrbfObject* owner, size_t index, size_t slotsLeft, const NrbfType& declared) {
        bool inArray = owner->isArray();
        for (;;) {
            auto type = static_cast<NrbfRecordType>(U8());
            switch (type) {
                case NrbfRecordType::BinaryLibrary:
                    ReadLibrary();
                    continue;
                case NrbfRecordType::MemberReference: {
                    int32_t id = I32();
                    if (id == 0) Fail("reference to object id 0");
                    pending_.push_back({owner, index, id});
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
                    if (declared.binary != NrbfBinaryType::Object)
                        Fail("a boxed primitive where an object is typed");
                    owner->values[index] = Primitive(PrimitiveType());
                    return 1;
                }
                default:
                    if (!IsObjectRecord(type))
                        Fail("record type " + std::to_string(int(type)) + " is not expected here");
                    owner->values[index] = NrbfValue::Ref(ReadObject(type));
                    return 1;
            }
        }
    }

    void ResolveReferences() {
        for (const Pending& p : pending_) {
            NrbfObject* target = Find(p.id);
            if (!target) Fail("reference to missing object " + std::to_string(p.id));
            p.owner->values[p.index] = NrbfValue::Ref(target);
        }
    }

    // Whether an object may fill a slot of the declared type.
    static bool Fits(const NrbfType& declared, const NrbfObject& target) {
        switch (declared.binary) {
            case NrbfBinaryType::String:
                return target.isString();
            case NrbfBinaryType::SystemClass:
            case NrbfBinaryType::Class: {
                bool arrayType = declared.className.size() >= 2 &&
                                 declared.className.compare(declared.className.size() - 2, 2, "[]") == 0;
                return arrayType ? target.isArray() : target.isClass();
            }
            case NrbfBinaryType::ObjectArray:
                return target.isArray() && target.elementType.binary == NrbfBinaryType::Object;
            case NrbfBinaryType::StringArray:
                return target.isArray() && target.elementType.binary == NrbfBinaryType::String;
            case NrbfBinaryType::PrimitiveArray:
                return target.isArray() && target.elementType.binary == NrbfBinaryType::Primitive &&
                       target.elementType.primitive == declared.primitive;
            case NrbfBinaryType::Object:
                return true;
            case NrbfBinaryType::Primitive:
                return false;
        }
        return false;
    }

    void CheckReferenceTypes() const {
        for (size_t index = 0; index < graph_.objectCount(); ++index) {
            const NrbfObject& object = graph_.object(index);
            for (size_t i = 0; i < object.values.size(); ++i) {
                const NrbfValue& value = object.values[i];
                if (!value.isObject()) continue;
                const NrbfType& declared =
                    object.isClass() ? object.classInfo->memberTypes[i] : object.elementType;
                if (!Fits(declared, *value.object()))
                    throw NrbfError("Malformed stream: object " + std::to_string(value.object()->streamId) +
                                    " does not match the type of the slot that refers to it");
            }
        }
    }

    // Walks the graph from the root without recursion: a reference back to an object still being walked
    // is a cycle, and no chain of objects below the root (shared ones included) may run deeper than the
    // cap, so whatever walks the graph afterwards recurses a bounded number of levels.
    void CheckAcyclic(NrbfObject* root) const {
        constexpr int kWalking = -1;
        constexpr int kUnseen = 0;
        // By object index: unseen, being walked, or the finished object's height.
        std::vector<int> height(graph_.objectCount(), kUnseen);
        struct Frame {
            const NrbfObject* object;
            size_t next;
            int height;
        };
        std::vector<Frame> stack{{root, 0, 1}};
        height[root->index] = kWalking;
        while (!stack.empty()) {
            Frame& top = stack.back();
            if (top.next == top.object->values.size()) {
                int finished = top.height;
                height[top.object->index] = finished;
                stack.pop_back();
                if (!stack.empty()) stack.back().height = std::max(stack.back().height, finished + 1);
                continue;
            }
            const NrbfValue& value = top.object->values[top.next++];
            if (!value.isObject()) continue;
            const NrbfObject* child = value.object();
            int& seen = height[child->index];
            if (seen == kUnseen) {
                seen = kWalking;
                if (static_cast<int>(stack.size()) + 1 > NrbfReader::kMaxDepth)
                    throw NrbfError("Malformed stream: objects nested too deeply");
                stack.push_back({child, 0, 1});
                continue;
            }
            if (seen == kWalking)
                throw NrbfError("Malformed stream: object " + std::to_string(child->streamId) +
                                " refers back to itself");
            top.height = std::max(top.height, seen + 1);
            if (static_cast<int>(stack.size()) - 1 + top.height > NrbfReader::kMaxDepth)
                throw NrbfError("Malformed stream: objects nested too deeply");
        }
    }

    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
    NrbfGraph& graph_;
    size_t elementBudget_;
    int depth_ = 0;
    std::unordered_map<int32_t, std::string> libraries_;
    std::unordered_map<int32_t, std::shared_ptr<const NrbfClassInfo>> metadata_;
    struct IdEntry {
        int32_t id;
        NrbfObject* object;
    };
    std::vector<IdEntry> ids_;
    std::vector<Pending> pending_;
};

}  // namespace

NrbfGraph NrbfReader::Read(std::span<const uint8_t> bytes) {
    NrbfGraph graph;
    StreamReader(bytes, graph).ReadStream();
    return graph;
}

}  // namespace engine
