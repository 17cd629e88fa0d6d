// Writing and reading a large save record (200 owned bots, 300 completed levels, 100 loot stacks,
// 50 flags) in memory. scripts/bench_save_io runs it beside the .NET BinaryFormatter on the same record.
#include <benchmark/benchmark.h>

#include "engine/io/Files.h"
#include "engine/io/NrbfCodec.h"
#include "engine/io/RecordJson.h"
#include "game/player/UserDataManager.h"

namespace {

const UserData& LargeRecord() {
    static const UserData record = [] {
        UserData r;
        std::string json = engine::Files::ReadText(NANOLINK_BENCH_DATA_DIR "/large_save.json");
        engine::RecordJson::FromJson(engine::RecordJson::Json::parse(json), r);
        return r;
    }();
    return record;
}

void BM_SaveWrite(benchmark::State& state) {
    const UserData& record = LargeRecord();
    size_t bytes = 0;
    for (auto _ : state) {
        std::vector<uint8_t> stream = UserDataManager::Serialize(record);
        bytes = stream.size();
        benchmark::DoNotOptimize(stream.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveWrite)->Unit(benchmark::kMicrosecond);

// The serialiser's read, as BinaryFormatter's Deserialize on the other side.
void BM_SaveRead(benchmark::State& state) {
    std::vector<uint8_t> stream = UserDataManager::Serialize(LargeRecord());
    for (auto _ : state) {
        UserData record = engine::NrbfCodec::Read<UserData>(stream);
        benchmark::DoNotOptimize(record.heroes);
    }
}
BENCHMARK(BM_SaveRead)->Unit(benchmark::kMicrosecond);

// The game's load: the read, the lists the file lacks and the none entries left out.
void BM_LoadUser(benchmark::State& state) {
    std::vector<uint8_t> stream = UserDataManager::Serialize(LargeRecord());
    for (auto _ : state) {
        std::shared_ptr<UserData> record = UserDataManager::Deserialize(stream);
        benchmark::DoNotOptimize(record->heroes);
    }
}
BENCHMARK(BM_LoadUser)->Unit(benchmark::kMicrosecond);

}  // namespace
