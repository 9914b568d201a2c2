// Save and Open of a map through real files: a document at every capacity
// and the empty one.
#include "BenchData.h"
#include "storage/MapFile.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

std::unique_ptr<TMapDocument> Document(bool full)
{
    return full ? std::make_unique<TMapDocument>(FullDocument()->Document) : std::make_unique<TMapDocument>();
}

std::string MapPath()
{
    const auto folder = std::filesystem::temp_directory_path() / "linkweave-bench-maps";
    std::filesystem::create_directories(folder);
    return (folder / "bench.lwm").string();
}

void SaveMap(benchmark::State& state)
{
    const auto document = Document(state.range(0) != 0);
    const std::string path = MapPath();
    Tlzrw1 compressor;
    for (auto _ : state) SaveMapFile(*document, path, compressor);
    state.counters["fileBytes"] = static_cast<double>(std::filesystem::file_size(path));
}

void OpenMap(benchmark::State& state)
{
    const std::string path = MapPath();
    Tlzrw1 compressor;
    SaveMapFile(*Document(state.range(0) != 0), path, compressor);
    for (auto _ : state) benchmark::DoNotOptimize(LoadMapFile(path, compressor));
}

} // namespace

BENCHMARK(SaveMap)->ArgName("full")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenMap)->ArgName("full")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
