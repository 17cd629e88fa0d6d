// Writing and reading a large save record (200 owned bots, 300 completed levels, 100 loot stacks,
// 50 flags) in memory. scripts/bench_save_io runs it beside the .NET BinaryFormatter on the same record.
#include <benchmark/benchmark.h>

#include "app/tools/SaveRecord.h"
#include "engine/io/Files.h"
#include "engine/io/NrbfCodec.h"
#include "engine/io/RecordJson.h"

namespace {

const save_tool::UserData& LargeRecord() {
    static const save_tool::UserData record = [] {
        save_tool::UserData r;
        // The record lies beside this source file, so the benchmark runs from any folder.
        std::string here = __FILE__;
        std::string json =
            engine::Files::ReadText(here.substr(0, here.find_last_of('/')) + "/data/large_save.json");
        engine::RecordJson::FromJson(engine::RecordJson::Json::parse(json), r);
        return r;
    }();
    return record;
}

void BM_SaveWrite(benchmark::State& state) {
    const save_tool::UserData& record = LargeRecord();
    size_t bytes = 0;
    for (auto _ : state) {
        std::vector<uint8_t> stream = engine::NrbfCodec::Write(record, save_tool::kLibrary);
        bytes = stream.size();
        benchmark::DoNotOptimize(stream.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveWrite)->Unit(benchmark::kMicrosecond);

void BM_SaveRead(benchmark::State& state) {
    std::vector<uint8_t> stream = engine::NrbfCodec::Write(LargeRecord(), save_tool::kLibrary);
    for (auto _ : state) {
        save_tool::UserData record = engine::NrbfCodec::Read<save_tool::UserData>(stream);
        benchmark::DoNotOptimize(record.heroes);
    }
}
BENCHMARK(BM_SaveRead)->Unit(benchmark::kMicrosecond);

}  // namespace
