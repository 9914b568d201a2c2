// Save and Open of a map through real files: the empty one (map 0), a
// document at the record's every capacity (1) and a map past the record (2).
#include "BenchData.h"
#include "storage/MapFile.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

std::unique_ptr<TImageMap> Document(std::int64_t which)
{
    if (which == 0) return std::make_unique<TImageMap>();
    return std::make_unique<TImageMap>((which == 1 ? FullDocument() : LargeDocument())->Document);
}

std::string MapPath()
{
    const auto folder = std::filesystem::temp_directory_path() / "linkweave-bench-maps";
    std::filesystem::create_directories(folder);
    return (folder / "bench.lwm").string();
}

void SaveMap(benchmark::State& state)
{
    const auto document = Document(state.range(0));
    const std::string path = MapPath();
    Tlzrw1 compressor;
    for (auto _ : state) SaveMapFile(*document, path, compressor);
    state.counters["fileBytes"] = static_cast<double>(std::filesystem::file_size(path));
}

void OpenMap(benchmark::State& state)
{
    const std::string path = MapPath();
    Tlzrw1 compressor;
    SaveMapFile(*Document(state.range(0)), path, compressor);
    for (auto _ : state) benchmark::DoNotOptimize(LoadMapFile(path, compressor));
}

} // namespace

BENCHMARK(SaveMap)->ArgName("map")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenMap)->ArgName("map")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
