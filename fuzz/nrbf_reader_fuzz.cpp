// Fuzz target of the save-file reader: any input is either read or rejected with NrbfError; a stream
// that is read binds to the save record or is rejected, and writes back to a stream that reads again.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/io/NrbfCodec.h"
#include "engine/io/NrbfError.h"
#include "engine/io/NrbfReader.h"
#include "engine/io/NrbfWriter.h"
#include "game/player/UserData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::NrbfGraph graph;
    try {
        graph = engine::NrbfReader::Read(std::span(data, size));
    } catch (const engine::NrbfError&) {
        return 0;
    }
    try {
        engine::NrbfCodec::Decode<UserData>(graph);
    } catch (const engine::NrbfError&) {
    }
    // What the reader accepted, the writer must write so that it reads again.
    std::vector<uint8_t> again = engine::NrbfWriter::Write(graph);
    engine::NrbfReader::Read(again);
    return 0;
}
