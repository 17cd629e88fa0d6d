/*
 * Turns a flat graph, where objects, classes, types and values refer to each other by index, into
 * the bytes of one stream. A first pass over the objects checks their class and type indexes and
 * writes the libraries; then a queue that starts with the root is worked off, and writing one
 * object may append others to it. Slot decides for each reference whether the object is written in
 * place, queued or only named by id. Libraries, objects and inline value types draw their ids from
 * one counter, so the order of these steps fixes the numbers in the output.
 */
#include "engine/io/NrbfWriter.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/io/NrbfError.h"
#include "engine/io/NrbfOutput.h"
#include "engine/io/NrbfRecordType.h"

namespace engine {

namespace {

using Value = NrbfFlatGraph::Value;
using Object = NrbfFlatGraph::Object;

// Serves for one stream: the ids, the queue and the output build up during WriteStream and are not
// reset for a second run.
class StreamWriter {
public:
    explicit StreamWriter(const NrbfFlatGraph& graph) : graph_(graph) {}

    std::vector<uint8_t> WriteStream() {
        if (!graph_.root.isObject()) throw NrbfError("The graph has no root object");
        uint32_t root = Checked(graph_.root.object);
        // Both tables get their final size here and are not resized later, so references into them
        // stay valid while nested objects are written.
        ids_.assign(graph_.objects.size(), 0);
        metadataIds_.assign(graph_.classes.size(), 0);
        Record(NrbfRecordType::SerializedStreamHeader);
        I32(1);   // the root's id
        I32(-1);  // header id
        I32(1);   // format version 1.0
        I32(0);
        // The header has already named 1 as the root's id, so the root must take the counter's
        // first number before WriteLibraries draws from it. With two libraries the ids run: root
        // 1, libraries 2 and 3, next object 4.
        ids_[root] = nextId_++;
        WriteLibraries();
        queue_.push_back(root);
        // WriteObject may append to queue_ and move its storage, so the loop goes by index and
        // reads the size afresh on each turn; iterators would not survive.
        for (size_t next = 0; next < queue_.size(); ++next) {
            uint32_t object = queue_[next];
            WriteObject(graph_.objects[object], ids_[object]);
        }
        Record(NrbfRecordType::MessageEnd);
        return out_.Take();
    }

private:
    // An object index the graph holds.
    uint32_t Checked(uint32_t object) const {
        if (object >= graph_.objects.size()) throw NrbfError("A value refers to an object the graph lacks");
        return object;
    }

    void U8(uint8_t b) { out_.U8(b); }
    void Record(NrbfRecordType type) { out_.Record(type); }
    template <size_t N>
    void Bits(uint64_t v) {
        out_.Bits<N>(v);
    }
    void I32(int32_t v) { out_.I32(v); }
    void Text(std::string_view s) { out_.Text(s); }

    // Every library a class or type names is written once, up front, in the order the objects first name
    // them.
    void WriteLibraries() {
        auto add = [&](const std::string& library) {
            if (library.empty()) return;
            // The entry stores the current nextId_, and the counter moves on only when the record
            // is written below, so the stored id and the written one agree. A library met again
            // leaves the counter alone. Keys are views of the names passed in, not copies, so
            // those strings must stay in place until the stream is done.
            auto [known, fresh] = libraryIds_.try_emplace(library, nextId_);
            if (!fresh) return;
            Record(NrbfRecordType::BinaryLibrary);
            I32(nextId_++);
            Text(library);
        };
        std::vector<bool> classSeen(graph_.classes.size());
        for (const Object& object : graph_.objects) {
            if (object.isClass()) {
                // This pass sees every object before any is written, so the later lookups through
                // classOf and elementTypeOf can rely on the index checks made here.
                if (object.type >= graph_.classes.size())
                    throw NrbfError("A class object has no class description");
                // Objects of one class share its description, so its library and member types are
                // gathered once.
                if (classSeen[object.type]) continue;
                classSeen[object.type] = true;
                const NrbfClassInfo& info = graph_.classOf(object);
                add(info.library);
                for (const NrbfType& type : info.memberTypes) add(type.library);
            } else if (object.isArray()) {
                if (object.type >= graph_.types.size()) throw NrbfError("An array has no element type");
                add(graph_.elementTypeOf(object).library);
            }
        }
    }

    // Relies on WriteLibraries having run; at() throws std::out_of_range for a name it did not
    // collect.
    int32_t LibraryId(const std::string& library) const { return libraryIds_.at(library); }

    void TypeCodes(const NrbfType& type) { U8(static_cast<uint8_t>(type.binary)); }
    void TypeInfo(const NrbfType& type) {
        out_.TypeDetails(type, [&](const std::string& library) { return LibraryId(library); });
    }

    void Primitive(const Value& value, NrbfPrimitive declared) {
        // The stream holds no type code beside a primitive member or element, so a value of
        // another type, or a null, would be misread by its declared type. It is refused instead.
        if (!value.isPrimitive() || value.primitive != declared)
            throw NrbfError("A value does not match its primitive type");
        // Only the width matters here, as bits already holds the value's stream form. A type whose
        // size is not 1, 2, 4 or 8 cannot be written and throws.
        switch (NrbfType::PrimitiveSize(declared)) {
            case 1:
                Bits<1>(value.bits);
                break;
            case 2:
                Bits<2>(value.bits);
                break;
            case 4:
                Bits<4>(value.bits);
                break;
            case 8:
                Bits<8>(value.bits);
                break;
            default:
                throw NrbfError("A value does not match its primitive type");
        }
    }

    // The id is positive for an object that others can refer to and negative for a value type
    // written in place.
    void WriteObject(const Object& object, int32_t id) {
        switch (object.kind) {
            case NrbfObject::Kind::String:
                if (object.first >= graph_.texts.size()) throw NrbfError("A string object has no text");
                Record(NrbfRecordType::BinaryObjectString);
                I32(id);
                Text(graph_.texts[object.first]);
                break;
            case NrbfObject::Kind::Class:
                WriteClass(object, id);
                break;
            case NrbfObject::Kind::Array:
                WriteArray(object, id);
                break;
        }
    }

    void CheckDims(const Object& array) const {
        const std::vector<int32_t>& dims = graph_.dims;
        // At array.dims stand two counts, followed by as many entries as the counts add up to.
        // Counts 2 and 0 at offset 5 need 5 + 2 + 2 + 0 = 9 entries in dims. The first test must
        // come first, since the others read the counts, and the sums are made in size_t so that
        // large offsets do not wrap on 64-bit targets.
        if (size_t{array.dims} + 2 > dims.size() || dims[array.dims] < 0 || dims[array.dims + 1] < 0 ||
            size_t{array.dims} + 2 + size_t(dims[array.dims]) + size_t(dims[array.dims + 1]) > dims.size())
            throw NrbfError("An array's lengths lie outside the graph");
    }

    // The values of a class or array object.
    const Value* ValuesOf(const Object& object) const {
        if (size_t{object.first} + object.count > graph_.values.size())
            throw NrbfError("An object's values lie outside the graph");
        return graph_.values.data() + object.first;
    }

    void WriteClass(const Object& object, int32_t id) {
        const NrbfClassInfo& info = graph_.classOf(object);
        // The loop below walks values, member names and member types by one index, so all three
        // must be equally long.
        if (object.count != info.memberNames.size() || info.memberTypes.size() != info.memberNames.size())
            throw NrbfError("Class " + info.name + " has values that do not match its members");
        const Value* values = ValuesOf(object);
        // Zero means that no object of this class has been written. The first one carries the full
        // description and lends its id to the class; later ones give only their own id and that
        // one. An inline value type's negative id is also non-zero and serves the same way.
        int32_t& known = metadataIds_[object.type];
        if (known != 0) {
            Record(NrbfRecordType::ClassWithId);
            I32(id);
            I32(known);
        } else {
            // Set before the members are written, so that a value type of the same class nested
            // inside already finds the description.
            known = id;
            Record(info.isSystemClass() ? NrbfRecordType::SystemClassWithMembersAndTypes
                                        : NrbfRecordType::ClassWithMembersAndTypes);
            I32(id);
            out_.ClassDescription(info, [&](const std::string& library) { return LibraryId(library); });
        }
        for (size_t i = 0; i < object.count; ++i) {
            const NrbfType& type = info.memberTypes[i];
            // Primitive members are bare bytes without a record type. Other members go through
            // Slot one at a time, so nulls are not folded here as they are in arrays.
            if (type.binary == NrbfBinaryType::Primitive)
                Primitive(values[i], type.primitive);
            else
                Slot(values[i], type);
        }
    }

    void WriteArray(const Object& object, int32_t id) {
        const NrbfType& element = graph_.elementTypeOf(object);
        const Value* values = ValuesOf(object);
        size_t count = object.count;
        // An array marked kPlain has no entry in dims; its count is its one length.
        bool plain = object.dims == NrbfFlatGraph::kPlain;
        if (!plain) CheckDims(object);
        bool single = object.shape == NrbfArrayShape::Single && graph_.rankOf(object) == 1;
        // The three compact array records hold just an id and a length, plus a type code for
        // primitives, so they suit only the Single shape with one dimension.
        if (single && element.binary == NrbfBinaryType::Primitive) {
            Record(NrbfRecordType::ArraySinglePrimitive);
            I32(id);
            I32(static_cast<int32_t>(count));
            U8(static_cast<uint8_t>(element.primitive));
            for (size_t i = 0; i < count; ++i) Primitive(values[i], element.primitive);
            return;
        }
        if (single &&
            (element.binary == NrbfBinaryType::String || element.binary == NrbfBinaryType::Object)) {
            Record(element.binary == NrbfBinaryType::String ? NrbfRecordType::ArraySingleString
                                                            : NrbfRecordType::ArraySingleObject);
            I32(id);
            I32(static_cast<int32_t>(count));
        } else {
            // Takes the arrays the compact records cannot describe: other shapes and ranks, and
            // elements typed as something other than primitive, string or object. It spells out
            // shape, rank, lengths and element type.
            Record(NrbfRecordType::BinaryArray);
            I32(id);
            U8(static_cast<uint8_t>(object.shape));
            I32(graph_.rankOf(object));
            if (plain) {
                I32(static_cast<int32_t>(count));
            } else {
                for (int32_t length : graph_.lengthsOf(object)) I32(length);
                for (int32_t bound : graph_.lowerBoundsOf(object)) I32(bound);
            }
            TypeCodes(element);
            TypeInfo(element);
            if (element.binary == NrbfBinaryType::Primitive) {
                for (size_t i = 0; i < count; ++i) Primitive(values[i], element.primitive);
                return;
            }
        }
        for (size_t i = 0; i < count;) {
            // Counts the nulls that start at i. For null, null, null, x the run is 3: one record
            // covers all three, i moves to 3, and x goes through Slot on the next turn.
            size_t run = 0;
            while (i + run < count && values[i + run].isNull()) ++run;
            if (run == 0) {
                Slot(values[i++], element);
                continue;
            }
            if (run == 1) {
                Record(NrbfRecordType::ObjectNull);
            } else if (run < 256) {
                // The count takes one byte here, so 255 is the longest run that fits; from 256 on
                // it takes four.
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
    void Slot(const Value& value, const NrbfType& declared) {
        if (value.isNull()) {
            Record(NrbfRecordType::ObjectNull);
            return;
        }
        if (value.isPrimitive()) {
            // Only a slot typed as Object can hold a boxed primitive, and the record then names
            // the primitive's own type, since the declaration does not.
            if (declared.binary != NrbfBinaryType::Object)
                throw NrbfError("A primitive where an object is typed");
            Record(NrbfRecordType::MemberPrimitiveTyped);
            U8(static_cast<uint8_t>(value.primitive));
            Primitive(value, value.primitive);
            return;
        }
        uint32_t index = Checked(value.object);
        const Object& object = graph_.objects[index];
        if (object.isValueType) {
            // A value type has no shared identity: it is written again at each use, under a fresh
            // negative id that ids_ does not record. With the counter at 7 it gets -7, and the
            // next id is 8.
            WriteObject(object, -(nextId_++));
            return;
        }
        int32_t& id = ids_[index];
        if (id == 0) {
            // The id is set before the object is queued, so a cycle or a second use finds it
            // non-zero and writes only a reference. Each object is thus queued at most once.
            id = nextId_++;
            // Strings go inline where first used, everything else after the object that refers to it.
            if (object.isString()) {
                // The string record itself fills the slot, so no reference follows; later uses of
                // the string reach the reference below.
                WriteObject(object, id);
                return;
            }
            queue_.push_back(index);
        }
        Record(NrbfRecordType::MemberReference);
        I32(id);
    }

    // Held by reference, so the graph must outlive the writer and stay unchanged while it runs.
    const NrbfFlatGraph& graph_;
    NrbfOutput out_;
    int32_t nextId_ = 1;
    // By object index; 0 until the object has an id.
    std::vector<int32_t> ids_;
    // By class index: the id of the object whose record described the class, 0 until written.
    std::vector<int32_t> metadataIds_;
    std::unordered_map<std::string_view, int32_t> libraryIds_;
    // Objects that have an id and are yet to be written, in the order first met.
    std::vector<uint32_t> queue_;
};

}  // namespace

std::vector<uint8_t> NrbfWriter::Write(const NrbfFlatGraph& graph) {
    // Each call gets its own writer, so ids start from 1 in every stream.
    return StreamWriter(graph).WriteStream();
}

std::vector<uint8_t> NrbfWriter::Write(const NrbfGraph& graph) {
    NrbfFlatGraph& flat = NrbfFlatGraph::OfThisThread();
    // Flattening comes first so that both overloads produce their bytes through the same code.
    NrbfFlatGraph::Flatten(graph, flat);
    return Write(flat);
}

}  // namespace engine
