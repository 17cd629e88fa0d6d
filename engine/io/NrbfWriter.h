// Writes a graph as one binary object stream (MS-NRBF), laid out as the reference serialiser lays it out:
// header, libraries, the root object, then every referenced object in the order first met; strings and
// value types inline where first used, later uses of a class by id, runs of nulls in arrays folded.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/io/NrbfFlatGraph.h"
#include "engine/io/NrbfGraph.h"

namespace engine {

class NrbfWriter {
public:
    // Throws NrbfError when a value does not fit the type its member or array declares.
    static std::vector<uint8_t> Write(const NrbfGraph& graph);
    static std::vector<uint8_t> Write(const NrbfFlatGraph& graph);
};

}  // namespace engine
