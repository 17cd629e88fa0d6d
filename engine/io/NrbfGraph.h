// A whole object graph as a binary object stream holds it: its objects and the root value.
#pragma once

#include <bit>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/NrbfObject.h"

namespace engine {

class NrbfGraph {
public:
    NrbfGraph() = default;
    NrbfGraph(NrbfGraph&&) = default;
    NrbfGraph& operator=(NrbfGraph&&) = default;
    NrbfGraph(const NrbfGraph&) = delete;
    NrbfGraph& operator=(const NrbfGraph&) = delete;

    // The root of the graph: the object the stream's header names.
    NrbfValue root;

    // New objects live as long as the graph; their addresses never change.
    NrbfObject* NewClass(std::shared_ptr<const NrbfClassInfo> info) {
        NrbfObject& o = Emplace();
        o.kind = NrbfObject::Kind::Class;
        o.values.resize(info->memberNames.size());
        o.classInfo = std::move(info);
        return &o;
    }
    NrbfObject* NewString(std::string text) {
        NrbfObject& o = Emplace();
        o.kind = NrbfObject::Kind::String;
        o.text = std::move(text);
        return &o;
    }
    // A one-dimensional array of `length` elements, all null (or zero).
    NrbfObject* NewArray(NrbfType elementType, int32_t length) {
        NrbfObject& o = Emplace();
        o.kind = NrbfObject::Kind::Array;
        o.elementType = std::move(elementType);
        o.lengths = {length};
        o.values.resize(static_cast<size_t>(length));
        return &o;
    }

    // Makes room for `count` objects in one allocation; only before the first object is made.
    void Reserve(size_t count) {
        if (count_ == 0 && chunks_.empty() && count > firstChunk_) firstChunk_ = count;
    }

    size_t objectCount() const { return count_; }
    // The objects in the order made (for a graph read from a stream, the order of the stream).
    const NrbfObject& object(size_t index) const {
        return chunks_[ChunkOf(index)][index - ChunkStart(ChunkOf(index))];
    }
    NrbfObject& object(size_t index) { return chunks_[ChunkOf(index)][index - ChunkStart(ChunkOf(index))]; }

private:
    // Objects are kept in chunks of doubling size, so a graph of n objects makes O(log n) allocations.
    static constexpr size_t kFirstChunk = 16;
    size_t ChunkOf(size_t index) const { return std::bit_width(index / firstChunk_ + 1) - 1; }
    size_t ChunkStart(size_t chunk) const { return firstChunk_ * ((size_t{1} << chunk) - 1); }

    NrbfObject& Emplace() {
        size_t chunk = ChunkOf(count_);
        if (chunk == chunks_.size()) chunks_.push_back(std::make_unique<NrbfObject[]>(firstChunk_ << chunk));
        NrbfObject& o = chunks_[chunk][count_ - ChunkStart(chunk)];
        o.index = static_cast<uint32_t>(count_++);
        return o;
    }

    std::vector<std::unique_ptr<NrbfObject[]>> chunks_;
    size_t firstChunk_ = kFirstChunk;
    size_t count_ = 0;
};

}  // namespace engine
