// Reads one binary object stream (MS-NRBF) into a graph. Closed and bounded: it takes only the record
// types a serialised record graph uses, checks every length and count against the bytes left before it
// allocates, caps nesting, and rejects unknown ids, wrongly typed references and cycles. A malformed
// stream throws NrbfError; it never creates a type by name.
#pragma once

#include <cstdint>
#include <span>

#include "engine/io/NrbfFlatGraph.h"
#include "engine/io/NrbfGraph.h"

namespace engine {

class NrbfReader {
public:
    // The deepest an object may sit below the root, counting inline records and references alike.
    static constexpr int kMaxDepth = 64;

    static NrbfGraph Read(std::span<const uint8_t> bytes);
    // The same, into the flat form, whose strings point into `bytes`.
    static NrbfFlatGraph ReadFlat(std::span<const uint8_t> bytes);
    // The same, into a flat graph that is emptied first, so that its memory serves again.
    static void ReadFlat(std::span<const uint8_t> bytes, NrbfFlatGraph& graph);
};

}  // namespace engine
