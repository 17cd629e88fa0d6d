#include "engine/io/NrbfWriter.h"

#include <deque>
#include <string>
#include <unordered_map>

#include "engine/io/NrbfError.h"
#include "engine/io/NrbfRecordType.h"

namespace engine {

namespace {

class StreamWriter {
public:
    explicit StreamWriter(const NrbfGraph& graph) : graph_(graph) {}

    std::vector<uint8_t> WriteStream() {
        const NrbfObject* root = graph_.root.object();
        if (!root) throw NrbfError("The graph has no root object");
        out_.reserve(4096 + 64 * graph_.objectCount());
        ids_.assign(graph_.objectCount(), 0);
        Record(NrbfRecordType::SerializedStreamHeader);
        I32(1);   // the root's id
        I32(-1);  // header id
        I32(1);   // format version 1.0
        I32(0);
        ids_[root->index] = nextId_++;
        WriteLibraries();
        queue_.push_back(root);
        while (!queue_.empty()) {
            const NrbfObject* object = queue_.front();
            queue_.pop_front();
            WriteObject(*object, ids_[object->index]);
        }
        Record(NrbfRecordType::MessageEnd);
        return std::move(out_);
    }

private:
    void U8(uint8_t b) { out_.push_back(b); }
    void Record(NrbfRecordType type) { U8(static_cast<uint8_t>(type)); }
    void Bits(uint64_t v, size_t n) {
        for (size_t i = 0; i < n; ++i) out_.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    void I32(int32_t v) { Bits(static_cast<uint32_t>(v), 4); }
    void Text(const std::string& s) {
        if (s.size() > 0x7fffffff) throw NrbfError("String too long for the stream");
        auto length = static_cast<uint32_t>(s.size());
        do {
            uint8_t b = length & 0x7f;
            length >>= 7;
            U8(length ? (b | 0x80) : b);
        } while (length);
        out_.insert(out_.end(), s.begin(), s.end());
    }

    // Every library a class or type names is written once, up front.
    void WriteLibraries() {
        auto add = [&](const std::string& library) {
            if (library.empty() || libraryIds_.count(library)) return;
            int32_t id = nextId_++;
            libraryIds_[library] = id;
            Record(NrbfRecordType::BinaryLibrary);
            I32(id);
            Text(library);
        };
        for (size_t index = 0; index < graph_.objectCount(); ++index) {
            const NrbfObject& object = graph_.object(index);
            if (object.isClass()) {
                add(object.classInfo->library);
                for (const NrbfType& type : object.classInfo->memberTypes) add(type.library);
            } else if (object.isArray()) {
                add(object.elementType.library);
            }
        }
    }

    void TypeCodes(const NrbfType& type) { U8(static_cast<uint8_t>(type.binary)); }
    void TypeInfo(const NrbfType& type) {
        switch (type.binary) {
            case NrbfBinaryType::Primitive:
            case NrbfBinaryType::PrimitiveArray:
                U8(static_cast<uint8_t>(type.primitive));
                break;
            case NrbfBinaryType::SystemClass:
                Text(type.className);
                break;
            case NrbfBinaryType::Class:
                Text(type.className);
                I32(libraryIds_.at(type.library));
                break;
            default:
                break;
        }
    }

    void Primitive(const NrbfValue& value, NrbfPrimitive declared) {
        size_t size = NrbfType::PrimitiveSize(declared);
        if (!value.isPrimitive() || value.primitive() != declared || size == 0)
            throw NrbfError("A value does not match its primitive type");
        Bits(value.bits(), size);
    }

    void WriteObject(const NrbfObject& object, int32_t id) {
        switch (object.kind) {
            case NrbfObject::Kind::String:
                Record(NrbfRecordType::BinaryObjectString);
                I32(id);
                Text(object.text);
                break;
            case NrbfObject::Kind::Class:
                WriteClass(object, id);
                break;
            case NrbfObject::Kind::Array:
                WriteArray(object, id);
                break;
        }
    }

    void WriteClass(const NrbfObject& object, int32_t id) {
        const NrbfClassInfo& info = *object.classInfo;
        if (object.values.size() != info.memberNames.size() ||
            info.memberTypes.size() != info.memberNames.size())
            throw NrbfError("Class " + info.name + " has values that do not match its members");
        auto known = metadataIds_.find(&info);
        if (known != metadataIds_.end()) {
            Record(NrbfRecordType::ClassWithId);
            I32(id);
            I32(known->second);
        } else {
            metadataIds_[&info] = id;
            Record(info.isSystemClass() ? NrbfRecordType::SystemClassWithMembersAndTypes
                                        : NrbfRecordType::ClassWithMembersAndTypes);
            I32(id);
            Text(info.name);
            I32(static_cast<int32_t>(info.memberNames.size()));
            for (const std::string& name : info.memberNames) Text(name);
            for (const NrbfType& type : info.memberTypes) TypeCodes(type);
            for (const NrbfType& type : info.memberTypes) TypeInfo(type);
            if (!info.isSystemClass()) I32(libraryIds_.at(info.library));
        }
        for (size_t i = 0; i < object.values.size(); ++i) {
            const NrbfType& type = info.memberTypes[i];
            if (type.binary == NrbfBinaryType::Primitive)
                Primitive(object.values[i], type.primitive);
            else
                Slot(object.values[i], type);
        }
    }

    void WriteArray(const NrbfObject& object, int32_t id) {
        const NrbfType& element = object.elementType;
        bool single = object.shape == NrbfArrayShape::Single && object.lengths.size() == 1;
        auto length = static_cast<int32_t>(object.values.size());
        if (single && element.binary == NrbfBinaryType::Primitive) {
            Record(NrbfRecordType::ArraySinglePrimitive);
            I32(id);
            I32(length);
            U8(static_cast<uint8_t>(element.primitive));
            for (const NrbfValue& value : object.values) Primitive(value, element.primitive);
            return;
        }
        if (single &&
            (element.binary == NrbfBinaryType::String || element.binary == NrbfBinaryType::Object)) {
            Record(element.binary == NrbfBinaryType::String ? NrbfRecordType::ArraySingleString
                                                            : NrbfRecordType::ArraySingleObject);
            I32(id);
            I32(length);
        } else {
            Record(NrbfRecordType::BinaryArray);
            I32(id);
            U8(static_cast<uint8_t>(object.shape));
            I32(static_cast<int32_t>(object.lengths.size()));
            for (int32_t l : object.lengths) I32(l);
            for (int32_t b : object.lowerBounds) I32(b);
            TypeCodes(element);
            TypeInfo(element);
            if (element.binary == NrbfBinaryType::Primitive) {
                for (const NrbfValue& value : object.values) Primitive(value, element.primitive);
                return;
            }
        }
        for (size_t i = 0; i < object.values.size();) {
            size_t run = 0;
            while (i + run < object.values.size() && object.values[i + run].isNull()) ++run;
            if (run == 0) {
                Slot(object.values[i++], element);
                continue;
            }
            if (run == 1) {
                Record(NrbfRecordType::ObjectNull);
            } else if (run < 256) {
                Record(NrbfRecordType::ObjectNullMultiple256);
                U8(static_cast<uint8_t>(run));
            } else {
                Record(NrbfRecordType::ObjectNullMultiple);
                I32(static_cast<int32_t>(run));
            }
            i += run;
        }
    }

    // A member or element that is not typed as a primitive.
    void Slot(const NrbfValue& value, const NrbfType& declared) {
        if (value.isNull()) {
            Record(NrbfRecordType::ObjectNull);
            return;
        }
        if (value.isPrimitive()) {
            if (declared.binary != NrbfBinaryType::Object)
                throw NrbfError("A primitive where an object is typed");
            Record(NrbfRecordType::MemberPrimitiveTyped);
            U8(static_cast<uint8_t>(value.primitive()));
            Primitive(value, value.primitive());
            return;
        }
        const NrbfObject* object = value.object();
        if (object->isValueType) {
            WriteObject(*object, -(nextId_++));
            return;
        }
        int32_t& id = ids_[object->index];
        if (id == 0) {
            id = nextId_++;
            // Strings go inline where first used, everything else after the object that refers to it.
            if (object->isString()) {
                WriteObject(*object, id);
                return;
            }
            queue_.push_back(object);
        }
        Record(NrbfRecordType::MemberReference);
        I32(id);
    }

    const NrbfGraph& graph_;
    std::vector<uint8_t> out_;
    int32_t nextId_ = 1;
    // By object index; 0 until the object has an id.
    std::vector<int32_t> ids_;
    std::unordered_map<std::string, int32_t> libraryIds_;
    std::unordered_map<const NrbfClassInfo*, int32_t> metadataIds_;
    std::deque<const NrbfObject*> queue_;
};

}  // namespace

std::vector<uint8_t> NrbfWriter::Write(const NrbfGraph& graph) {
    return StreamWriter(graph).WriteStream();
}

}  // namespace engine
