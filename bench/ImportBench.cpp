// Reading hostile input: pages that make an HTML parser's work grow with the
// square of what they hold, long outlines and decoding (Import/...), each read to its end or refused;
// and JSON documents, with the peak heap of their parse beside their size
// (Json/...).
#include "BenchData.h"
#include "HeapCounter.h"
#include "document/MapJson.h"
#include "storage/MapFile.h"
#include "import/HtmlImport.h"
#include "import/PageEncoding.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>

#include <string>

namespace {

std::span<const std::uint8_t> Bytes(const std::string& text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Reads `page` as Import does; the time until it is imported or refused.
void ReadPage(benchmark::State& state, const std::string& page)
{
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(RegionsFromHtml(Bytes(page), "page.html"));
        } catch (const std::exception&) {
        }
    }
    state.counters["pageKiB"] = static_cast<double>(page.size()) / 1024;
}

void Nested(benchmark::State& state)
{
    std::string page = "<map name=m><area shape=rect coords=0,0,5,5 href=a></map>";
    for (int i = 0; i < 100000; ++i) page += "<div>";
    ReadPage(state, page);
}

void Attributes(benchmark::State& state)
{
    std::string page = "<map name=m><area shape=rect coords=0,0,5,5 href=a></map><div";
    for (int i = 0; i < 500000; ++i) page += " a" + std::to_string(i) + "=1";
    ReadPage(state, page + ">");
}

// A page of one polygon area of `corners` corners, made by `corner`.
template <typename Corner>
std::string OutlinePage(std::size_t corners, Corner corner)
{
    std::string page = "<map name=m><area shape=poly href=a coords=\"";
    for (std::size_t i = 0; i < corners; ++i) {
        const auto [x, y] = corner(i);
        page += std::to_string(x) + "," + std::to_string(y) + ",";
    }
    return page + "\"></map>";
}

// A ring of 320,000 corners, simplified to what a polygon holds.
void Ring(benchmark::State& state)
{
    constexpr double Corners = 320'000;
    ReadPage(state, OutlinePage(320'000, [&](std::size_t i) {
                 const double angle = 2 * 3.14159265358979 * static_cast<double>(i) / Corners;
                 return std::pair(std::lround(5000 + 4000 * std::cos(angle)), std::lround(5000 + 4000 * std::sin(angle)));
             }));
}

// A zigzag of `state.range(0)` corners: 1,000,000 a map holds and is
// simplified, 1,000,001 refused.
void Zigzag(benchmark::State& state)
{
    ReadPage(state, OutlinePage(static_cast<std::size_t>(state.range(0)), [](std::size_t i) {
                 return std::pair(static_cast<long>(i % 2000), static_cast<long>(i / 2000 * 2 + i % 2));
             }));
}

// Decoding a page of the most bytes read, in Shift_JIS (two bytes a
// character through the index) and in UTF-8.
void Decode(benchmark::State& state, const std::string& encoding, const std::string& piece)
{
    std::string page = "<meta charset=" + encoding + ">";
    while (page.size() + piece.size() <= static_cast<std::size_t>(MaxPageBytes)) page += piece;
    for (auto _ : state) benchmark::DoNotOptimize(DecodePage(Bytes(page), "page.html"));
    state.counters["pageKiB"] = static_cast<double>(page.size()) / 1024;
}

// The peak heap of parsing `text`, as a multiple of its size.
void ParseJson(benchmark::State& state, const std::string& text)
{
    double ratio = 0;
    for (auto _ : state) {
        const std::int64_t before = StartHeapPeak();
        try {
            benchmark::DoNotOptimize(ParseDocumentJson(Bytes(text), "doc.json"));
        } catch (const std::exception&) {
        }
        ratio = static_cast<double>(HeapPeak() - before) / static_cast<double>(text.size());
    }
    state.counters["peakPerInputByte"] = ratio;
}

void DeepJson(benchmark::State& state) { ParseJson(state, std::string(64 << 20, '[')); }

// A million corners, as the largest map has them.
void PointsJson(benchmark::State& state)
{
    std::string text = "{\"elements\":[{\"shape\":\"poly\",\"points\":[";
    for (int i = 0; i < 1000000; ++i) text += (i ? ",[" : "[") + std::to_string(i % 4000) + "," + std::to_string(i % 3000) + "]";
    ParseJson(state, text + "]}]}");
}

// Objects side by side, as many as the bound lets through (a parser that
// looks over the parent at every closing brace takes the square of them);
// and ten times as many, which a paste of regions' JSON may hold, refused.
void ObjectsJson(benchmark::State& state)
{
    std::string text = "{\"elements\":[{}";
    for (std::int64_t i = 1; i < state.range(0); ++i) text += ",{\"url\":\"a\"}";
    ParseJson(state, text + "]}");
}

// A list of a million regions: refused from the count, before it is built.
void MillionRegionsJson(benchmark::State& state)
{
    std::string text = "{\"elements\":[";
    for (int i = 0; i < 1000000; ++i) {
        if (i > 0) text += ',';
        text += "{\"shape\":\"rect\",\"points\":[[1,2],[3,4]]}";
    }
    ParseJson(state, text + "]}");
}

// What linkweave-cli build does with `text`: parse, build the map, save it.
void Build(benchmark::State& state, const std::string& text)
{
    const std::string path = (std::filesystem::temp_directory_path() / "linkweave-bench-corners.lwm").string();
    for (auto _ : state) {
        const nlohmann::json document = ParseDocumentJson(Bytes(text), "doc.json");
        Tlzrw1 compressor;
        SaveMapFile(*DocumentFromJson(document, "doc.json"), path, compressor);
    }
    std::filesystem::remove(path);
}

// A million corners in all: 100 polygons of 10,000 zigzag corners.
void BuildCorners(benchmark::State& state)
{
    std::string text = "{\"elements\":[";
    for (int k = 0; k < 100; ++k) {
        text += k ? ",{\"shape\":\"poly\",\"points\":[" : "{\"shape\":\"poly\",\"points\":[";
        for (int i = 0; i < 9999; ++i) {
            text += '[';
            text += std::to_string(i % 1000);
            text += ',';
            text += std::to_string(i * 7 % 1000);
            text += "],";
        }
        text += "[0,0]]}";
    }
    text += "]}";
    Build(state, text);
}

// 250 picture-tall combs, 936,992 corners in all, each of whose slot takes
// a simplification: the outline that costs Douglas-Peucker the square of
// its corners.
void BuildCombs(benchmark::State& state) { Build(state, DocumentToJson(CombDocument(false, 250)->Document).dump()); }

} // namespace

BENCHMARK(Nested)->Name("Import/nested_100k")->Unit(benchmark::kMillisecond);
BENCHMARK(Attributes)->Name("Import/attributes_500k")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Decode, shift_jis, "shift_jis", "\x93\x8C\x8B\x9E\x82\xCC\x92\x6E\x90\x7D <a>")
    ->Name("Import/decode_shift_jis_8MiB")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Decode, utf8, "utf-8", "\xE6\x9D\xB1\xE4\xBA\xAC\xE3\x81\xAE\xE5\x9C\xB0\xE5\x9B\xB3 <a>")
    ->Name("Import/decode_utf8_8MiB")->Unit(benchmark::kMillisecond);
BENCHMARK(Ring)->Name("Import/ring_320k")->Unit(benchmark::kMillisecond);
BENCHMARK(Zigzag)->Name("Import/zigzag")->Arg(1'000'000)->Arg(1'000'001)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(DeepJson)->Name("Json/deep_64MiB")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PointsJson)->Name("Json/points_1M")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ObjectsJson)->Name("Json/objects")->Arg(20000)->Arg(300000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(MillionRegionsJson)->Name("Json/regions_1M")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildCorners)->Name("Build/corners_1M")->Unit(benchmark::kMillisecond);
BENCHMARK(BuildCombs)->Name("Build/combs_250")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
