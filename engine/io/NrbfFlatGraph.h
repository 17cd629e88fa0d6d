// A graph kept in flat tables: every object's values in one shared array, objects linked by index. The
// reader reads into this form and the writer writes from it, so a record goes to and from a stream with
// a handful of allocations rather than a few per object. NrbfGraph is the form to look at and edit; the
// two convert into each other.
//
// Strings are borrowed: they point into the stream that was read, the records that were encoded or the
// graph that was flattened, and are valid only as long as those are. Every class object has one value per
// member of its class.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/io/NrbfError.h"
#include "engine/io/NrbfGraph.h"

namespace engine {

struct NrbfFlatGraph {
    // A member value or array element: null, a primitive with its bits as NrbfValue keeps them, or the
    // index of an object.
    struct Value {
        NrbfValue::Kind kind = NrbfValue::Kind::Null;
        NrbfPrimitive primitive = NrbfPrimitive::None;
        uint32_t object = 0;
        uint64_t bits = 0;

        static Value Ref(uint32_t index) { return {NrbfValue::Kind::Object, NrbfPrimitive::None, index, 0}; }
        static Value Primitive(const NrbfValue& value) {
            return {NrbfValue::Kind::Primitive, value.primitive(), 0, value.bits()};
        }
        bool isNull() const { return kind == NrbfValue::Kind::Null; }
        bool isPrimitive() const { return kind == NrbfValue::Kind::Primitive; }
        bool isObject() const { return kind == NrbfValue::Kind::Object; }
        // A primitive as the value the graph holds, for its typed accessors.
        NrbfValue primitiveValue() const { return NrbfValue::Raw(primitive, bits); }
    };

    static constexpr uint32_t kPlain = UINT32_MAX;

    struct Object {
        NrbfObject::Kind kind = NrbfObject::Kind::Class;
        NrbfArrayShape shape = NrbfArrayShape::Single;
        bool isValueType = false;
        int32_t streamId = 0;
        // Class: the index of its description in `classes`. Array: the index of its element type in `types`.
        uint32_t type = 0;
        // Class and array: its values are values[first, first + count). String: its text is texts[first].
        uint32_t first = 0;
        uint32_t count = 0;
        // Array: kPlain for one dimension of `count` elements and no lower bounds; otherwise at dims[dims]
        // the rank, then the number of lower bounds, then the lengths and the bounds.
        uint32_t dims = kPlain;

        bool isClass() const { return kind == NrbfObject::Kind::Class; }
        bool isArray() const { return kind == NrbfObject::Kind::Array; }
        bool isString() const { return kind == NrbfObject::Kind::String; }
    };

    std::vector<Object> objects;
    std::vector<Value> values;
    std::vector<std::string_view> texts;
    std::vector<std::shared_ptr<const NrbfClassInfo>> classes;
    std::vector<NrbfType> types;
    std::vector<int32_t> dims;
    Value root;

    // A graph for one read or write at a time on the calling thread. Whoever uses it next empties it
    // first; its memory serves from one use to the next rather than fresh pages being asked for each time.
    static NrbfFlatGraph& OfThisThread() {
        thread_local NrbfFlatGraph graph;
        return graph;
    }

    // Empties the graph and keeps its memory for the next one, unless it has grown large.
    void Clear() {
        constexpr size_t kKeptBytes = size_t{4} << 20;
        if (objects.capacity() * sizeof(Object) + values.capacity() * sizeof(Value) > kKeptBytes) {
            *this = NrbfFlatGraph();
            return;
        }
        objects.clear();
        values.clear();
        texts.clear();
        classes.clear();
        types.clear();
        dims.clear();
        root = {};
    }

    const NrbfClassInfo& classOf(const Object& object) const { return *classes[object.type]; }
    const NrbfType& elementTypeOf(const Object& object) const { return types[object.type]; }
    // The value of the class object's member with that name, or nullptr when its class has no such member.
    const Value* Member(const Object& object, std::string_view name) const {
        int index = classOf(object).MemberIndex(name);
        return index < 0 ? nullptr : &values[object.first + static_cast<uint32_t>(index)];
    }
    const Object& rootObject() const { return objects[root.object]; }
    int32_t rankOf(const Object& array) const { return array.dims == kPlain ? 1 : dims[array.dims]; }
    // The lengths and the lower bounds of an array that is not plain.
    std::span<const int32_t> lengthsOf(const Object& array) const {
        return {dims.data() + array.dims + 2, static_cast<size_t>(dims[array.dims])};
    }
    std::span<const int32_t> lowerBoundsOf(const Object& array) const {
        return {dims.data() + array.dims + 2 + dims[array.dims], static_cast<size_t>(dims[array.dims + 1])};
    }

    // Appends an object whose `count` values are null, and returns its index.
    uint32_t Add(Object object) {
        object.first = static_cast<uint32_t>(values.size());
        values.resize(values.size() + object.count);
        objects.push_back(object);
        return static_cast<uint32_t>(objects.size() - 1);
    }
    uint32_t AddString(std::string_view text) {
        Object object;
        object.kind = NrbfObject::Kind::String;
        object.first = static_cast<uint32_t>(texts.size());
        texts.push_back(text);
        objects.push_back(object);
        return static_cast<uint32_t>(objects.size() - 1);
    }
    // Where the rank, lengths and lower bounds of an array of `count` elements are kept: kPlain when it
    // is plain, else appended to dims.
    uint32_t AddDims(size_t count, std::span<const int32_t> lengths, std::span<const int32_t> lowerBounds) {
        if (lengths.size() == 1 && lowerBounds.empty() && static_cast<size_t>(lengths[0]) == count)
            return kPlain;
        auto at = static_cast<uint32_t>(dims.size());
        dims.push_back(static_cast<int32_t>(lengths.size()));
        dims.push_back(static_cast<int32_t>(lowerBounds.size()));
        dims.insert(dims.end(), lengths.begin(), lengths.end());
        dims.insert(dims.end(), lowerBounds.begin(), lowerBounds.end());
        return at;
    }

    // The flat form of a graph, which borrows its strings. Throws NrbfError for a class object without a
    // description, or whose values or member types do not match its members, and for a value that refers to
    // an object of another graph.
    static NrbfFlatGraph Flatten(const NrbfGraph& graph) {
        NrbfFlatGraph flat;
        Flatten(graph, flat);
        return flat;
    }
    // The same, into a flat graph that is emptied first, so that its memory serves again.
    static void Flatten(const NrbfGraph& graph, NrbfFlatGraph& flat) {
        flat.Clear();
        size_t count = graph.objectCount();
        auto value = [&](const NrbfValue& v) -> Value {
            if (v.isPrimitive()) return Value::Primitive(v);
            if (!v.isObject()) return {};
            const NrbfObject* target = v.object();
            if (target->index >= count || &graph.object(target->index) != target)
                throw NrbfError("A value refers to an object outside its graph");
            return Value::Ref(target->index);
        };
        std::unordered_map<const NrbfClassInfo*, uint32_t> classIndex;
        flat.objects.reserve(count);
        for (size_t index = 0; index < count; ++index) {
            const NrbfObject& object = graph.object(index);
            Object made;
            made.kind = object.kind;
            made.isValueType = object.isValueType;
            made.streamId = object.streamId;
            if (object.isString()) {
                made.first = static_cast<uint32_t>(flat.texts.size());
                flat.texts.push_back(object.text);
                flat.objects.push_back(made);
                continue;
            }
            if (object.isClass()) {
                const NrbfClassInfo* info = object.classInfo.get();
                if (!info) throw NrbfError("A class object has no class description");
                if (object.values.size() != info->memberNames.size() ||
                    info->memberTypes.size() != info->memberNames.size())
                    throw NrbfError("Class " + info->name + " has values that do not match its members");
                auto [known, fresh] =
                    classIndex.try_emplace(info, static_cast<uint32_t>(flat.classes.size()));
                if (fresh) flat.classes.push_back(object.classInfo);
                made.type = known->second;
            } else {
                made.shape = object.shape;
                made.type = static_cast<uint32_t>(flat.types.size());
                flat.types.push_back(object.elementType);
                made.dims = flat.AddDims(object.values.size(), object.lengths, object.lowerBounds);
            }
            made.first = static_cast<uint32_t>(flat.values.size());
            made.count = static_cast<uint32_t>(object.values.size());
            flat.objects.push_back(made);
            for (const NrbfValue& v : object.values) flat.values.push_back(value(v));
        }
        flat.root = value(graph.root);
    }

    // The graph of the same objects in the same order, with its own copies of the strings.
    NrbfGraph ToGraph() const {
        NrbfGraph graph;
        graph.Reserve(objects.size());
        std::vector<NrbfObject*> made;
        made.reserve(objects.size());
        for (const Object& object : objects) {
            NrbfObject* o = nullptr;
            switch (object.kind) {
                case NrbfObject::Kind::String:
                    o = graph.NewString(std::string(texts[object.first]));
                    break;
                case NrbfObject::Kind::Class:
                    o = graph.NewClass(classes[object.type]);
                    break;
                case NrbfObject::Kind::Array: {
                    o = graph.NewArray(types[object.type], static_cast<int32_t>(object.count));
                    o->shape = object.shape;
                    if (object.dims != kPlain) {
                        std::span<const int32_t> lengths = lengthsOf(object), bounds = lowerBoundsOf(object);
                        o->lengths.assign(lengths.begin(), lengths.end());
                        o->lowerBounds.assign(bounds.begin(), bounds.end());
                    }
                    break;
                }
            }
            o->streamId = object.streamId;
            o->isValueType = object.isValueType;
            made.push_back(o);
        }
        auto value = [&](const Value& v) {
            if (v.isObject()) return NrbfValue::Ref(made[v.object]);
            return v.isPrimitive() ? v.primitiveValue() : NrbfValue::Null();
        };
        for (size_t index = 0; index < objects.size(); ++index) {
            const Object& object = objects[index];
            if (object.isString()) continue;
            std::vector<NrbfValue>& out = made[index]->values;
            out.resize(object.count);
            for (uint32_t i = 0; i < object.count; ++i) out[i] = value(values[object.first + i]);
        }
        graph.root = value(root);
        return graph;
    }
};

}  // namespace engine
