// What `linkweave-cli hit` does for a million points spread over a 4000 x
// 3000 picture: HitTestPoints on the map of 2,000 compact regions
// (LargeDocument), and on maps of 2,000 picture-wide zigzags of 500 corners
// (ZigzagDocument): bands, each inside the one before; teeth, all alike;
// and teeth each a pixel right of the one before, the worst, where most
// points lie in many regions' boxes and outside many of the regions; and
// on maps of 250 picture-tall combs (CombDocument), upright, leaning and
// crossed (closed by an edge back across every tooth), where every edge
// crosses every row and half the points lie outside every region, so every
// region is asked on every row; on 10,000 frames (FrameDocument) that each
// row meets and most points lie in none of; on outlines of spikes
// (SpikeDocument) that hold no point, whatever crosses them; and on maps of 100 fans (FanDocument) whose
// edges cross each other everywhere, on a picture of 4000 x 3000 and on one
// of 100 megapixels. The quarters ask points on every quarter of a pixel,
// the tenths on every tenth, which are answered one by one.
#include "BenchData.h"
#include "geometry/HitPoints.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <random>

namespace {

// Points on every `parts`-th of a pixel: whole points, quarters or tenths.
std::vector<TVertex> SpreadPoints(std::size_t count, std::uint32_t width, std::uint32_t height, std::uint32_t parts)
{
    std::mt19937 random(17);
    std::vector<TVertex> points(count);
    for (TVertex& p : points)
        p = {static_cast<double>(random() % (width * parts)) / parts, static_cast<double>(random() % (height * parts)) / parts};
    return points;
}

void HitMillion(benchmark::State& state, const std::function<std::unique_ptr<TMapDocumentState>()>& make,
                std::uint32_t width = 4000, std::uint32_t height = 3000, std::uint32_t parts = 1)
{
    const auto map = make();
    const std::vector<TVertex> points = SpreadPoints(1'000'000, width, height, parts);
    std::size_t inside = 0;
    for (auto _ : state) {
        const TRegionIndex index(map->Document);
        const std::vector<THit> hits = HitTestPoints(map->Document, index, points);
        inside = static_cast<std::size_t>(std::count_if(hits.begin(), hits.end(), [](const THit& hit) { return hit.Kind == THit::TKind::Region; }));
    }
    state.counters["inside"] = static_cast<double>(inside);
}

} // namespace

BENCHMARK_CAPTURE(HitMillion, large, LargeDocument)->Name("Hit/large_1000000")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HitMillion, bands, [] { return ZigzagDocument(TZigzag::Bands, 2000, 500); })
    ->Name("Hit/zigzag_bands_2000x500_1000000")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HitMillion, teeth, [] { return ZigzagDocument(TZigzag::Teeth, 2000, 500); })
    ->Name("Hit/zigzag_teeth_2000x500_1000000")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HitMillion, shifted, [] { return ZigzagDocument(TZigzag::Teeth, 2000, 500, true); })
    ->Name("Hit/zigzag_shifted_teeth_2000x500_1000000")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HitMillion, combs, [] { return CombDocument(false, 250); })
    ->Name("Hit/combs_250_1000000")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(HitMillion, leaning_combs, [] { return CombDocument(false, 250, true); })
    ->Name("Hit/leaning_combs_250_1000000")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(HitMillion, crossed_combs, [] { return CombDocument(false, 250, false, true); })
    ->Name("Hit/crossed_combs_250_1000000")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(HitMillion, frames, FrameDocument)->Name("Hit/frames_10000_1000000")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HitMillion, spikes_10000, [] { return SpikeDocument(10'000, 33); })
    ->Name("Hit/spikes_10000x99_1000000")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(HitMillion, spikes_100, [] { return SpikeDocument(100, 3333); })
    ->Name("Hit/spikes_100x9999_1000000")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(HitMillion, random_fans, [] { return FanDocument(false, 4000, 3000); })
    ->Name("Hit/random_fans_100x10000_1000000")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(HitMillion, mirrored_fans, [] { return FanDocument(true, 4000, 3000); })
    ->Name("Hit/mirrored_fans_100x10000_1000000")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(HitMillion, combs_quarters, [] { return CombDocument(false, 250); }, 4000, 3000, 4)
    ->Name("Hit/combs_250_1000000_quarters")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(HitMillion, random_fans_quarters, [] { return FanDocument(false, 4000, 3000); }, 4000, 3000, 4)
    ->Name("Hit/random_fans_100x10000_1000000_quarters")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(HitMillion, combs_tenths, [] { return CombDocument(false, 250); }, 4000, 3000, 10)
    ->Name("Hit/combs_250_1000000_tenths")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(HitMillion, random_fans_10000, [] { return FanDocument(false, 10000, 10000); }, 10000, 10000)
    ->Name("Hit/random_fans_100x10000_on_10000x10000_1000000")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

BENCHMARK_MAIN();
