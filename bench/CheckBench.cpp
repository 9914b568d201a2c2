// CheckMap on a map at every capacity over a 4000 x 3000 picture: as drawn
// (regions side by side), and with a rectangle over the whole picture in
// front, which leaves every other region unreachable and makes the check
// test each of their points against what lies before them; and the map at
// its worst (WorstDocument); and a map past the record (LargeDocument); and
// maps of a million corners in picture-wide zigzags (ZigzagDocument), also
// behind a plain polygon that covers them all; and maps of picture-tall
// combs (CombDocument) and square waves (SquareWaveDocument), where every
// edge crosses every row and each region is covered by two different ones
// before it together, and combs that are each reachable; and leaning combs,
// where besides no row is like the one before, which the check decides only
// as far as its bound on work (ReachWork) stretches.
#include "BenchData.h"
#include "geometry/Simplify.h"
#include "html/MapCheck.h"

#include <benchmark/benchmark.h>

namespace {

void CheckFullMap(benchmark::State& state)
{
    auto map = FullDocument();
    TImageMap& record = map->Document;
    if (state.range(0) != 0) {
        TMapElement& first = record.Element(1);
        first.Shape = rsRect;
        first.LastPoint = 1;
        first.Points[0] = {0, 0};
        first.Points[1] = {3999, 2999};
    }
    const TOutputContext context{{"a plan", ""}, TPictureSize{4000, 3000}, "en"};
    std::size_t findings = 0;
    for (auto _ : state) findings = CheckMap(TOutputStyle::Modern, record, context).size();
    state.counters["findings"] = static_cast<double>(findings);
}

// The map `make` makes, on a picture `width` x 3000.
void CheckMapOf(benchmark::State& state, std::unique_ptr<TMapDocumentState> (*make)(), std::int64_t width = 4000)
{
    const auto map = make();
    const TOutputContext context{{"a plan", ""}, TPictureSize{width, 3000}, "en"};
    std::size_t findings = 0;
    for (auto _ : state) findings = CheckMap(TOutputStyle::Modern, map->Document, context).size();
    state.counters["findings"] = static_cast<double>(findings);
}

// A map of picture-wide zigzags (ZigzagDocument), on a 4000 x 3000 picture.
void CheckZigzags(benchmark::State& state, TZigzag kind, std::int32_t regions, std::int32_t corners)
{
    const auto map = ZigzagDocument(kind, regions, corners);
    const TOutputContext context{{"a plan", ""}, TPictureSize{4000, 3000}, "en"};
    std::size_t findings = 0;
    for (auto _ : state) findings = CheckMap(TOutputStyle::Modern, map->Document, context).size();
    state.counters["findings"] = static_cast<double>(findings);
}

// 99 picture-tall zigzags of 10,000 corners, each a pixel right of the one
// before, behind a polygon of four corners over the whole picture.
std::unique_ptr<TMapDocumentState> TeethBehindAPolygon()
{
    auto map = ZigzagDocument(TZigzag::Teeth, 100, 10'000, true);
    TRegion cover = map->Document.Region(1);
    SetPolygonPoints(cover, {{-1, -1}, {4000, -1}, {4000, 3000}, {-1, 3000}, {-1, -1}});
    map->Document.SetRegion(1, cover);
    return map;
}

std::unique_ptr<TMapDocumentState> CombsCovered() { return CombDocument(false, 250); }
std::unique_ptr<TMapDocumentState> CombsReachable() { return CombDocument(true, 250); }
std::unique_ptr<TMapDocumentState> LeaningCombsCovered() { return CombDocument(false, 250, true); }

} // namespace

BENCHMARK(CheckFullMap)->ArgName("coveredByTheFirst")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CheckMapOf, worst, WorstDocument)->Name("Check/worst_4000x3000")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CheckMapOf, large, LargeDocument)->Name("Check/large_4000x3000")->Unit(benchmark::kMillisecond);
#define ZIGZAGS(kind, name, regions, corners)                                                                    \
    BENCHMARK_CAPTURE(CheckZigzags, name, TZigzag::kind, regions, corners)                                         \
        ->Name("Check/zigzag_" #name "_" #regions "x" #corners)                                                   \
        ->Unit(benchmark::kMillisecond)
ZIGZAGS(Bands, bands, 100, 10000);
ZIGZAGS(Bands, bands, 10000, 100);
ZIGZAGS(Teeth, teeth, 100, 10000);
ZIGZAGS(Teeth, teeth, 10000, 100);
BENCHMARK_CAPTURE(CheckMapOf, behind, TeethBehindAPolygon)
    ->Name("Check/zigzag_teeth_behind_a_polygon_100x10000")
    ->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(CheckMapOf, combs_covered, CombsCovered)
    ->Name("Check/combs_covered_by_two_250")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CheckMapOf, combs_reachable, CombsReachable)
    ->Name("Check/combs_reachable_250")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CheckMapOf, leaning_combs_covered, LeaningCombsCovered)
    ->Name("Check/leaning_combs_covered_by_two_250")
    ->Unit(benchmark::kMillisecond);
// 100 square waves (SquareWaveDocument), on their 10000 x 3000 picture.
BENCHMARK_CAPTURE(CheckMapOf, square_waves, SquareWaveDocument, 10000)
    ->Name("Check/square_waves_covered_by_two_100x10000")
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
