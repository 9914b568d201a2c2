// SvgRender: a 4000 x 3000 SVG drawing of 2,000 shapes (rectangles,
// circles, paths with curves and arcs, inside transformed groups) read and
// drawn whole at zoom 1, as opening it as a map's picture does.
// SvgImport: the map of those 2,000 shapes, from the text to the map, with
// librsvg's reading of the drawing's size, as File > Import Regions from SVG
// makes it (its background left out).
#include "TempDir.h"

#include "picture/SvgDrawingMap.h"

#include "picture/LoadGraphic.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string Drawing()
{
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4000" height="3000" viewBox="0 0 8000 6000">)"
                      R"(<rect width="8000" height="6000" fill="#f4f4f0"/>)";
    for (int i = 0; i < 2000; ++i) {
        const int x = (i % 50) * 160 + 20, y = (i / 50) * 150 + 20;
        svg += "<g transform=\"translate(" + std::to_string(x) + " " + std::to_string(y) + ") rotate(" +
               std::to_string(i % 30) + " 60 50)\">";
        switch (i % 4) {
        case 0: svg += R"(<rect width="120" height="100" fill="#c8d8e8" stroke="#333" stroke-width="3"/>)"; break;
        case 1: svg += R"(<circle cx="60" cy="50" r="48" fill="#e8c8c8"/>)"; break;
        case 2: svg += R"(<path d="M0 0 C40 -30 80 30 120 0 L120 100 A60 40 0 0 1 0 100 Z" fill="#c8e8c8"/>)"; break;
        default: svg += R"(<ellipse cx="60" cy="50" rx="58" ry="30" fill="#e8e0c0" stroke="#555"/>)"; break;
        }
        svg += "</g>";
    }
    return svg + "</svg>";
}

void SvgRender(benchmark::State& state)
{
    TempDir dir;
    WriteFileBytes(dir.Path("drawing.svg"), Bytes(Drawing()));
    QImage picture;
    for (auto _ : state) LoadGraphic(dir.Path("drawing.svg"), picture);
    state.counters["megapixels"] = picture.width() * picture.height() / 1e6;
}

void SvgImport(benchmark::State& state)
{
    const std::string text = Drawing();
    const std::vector<std::uint8_t> svg(text.begin(), text.end());
    std::size_t regions = 0;
    for (auto _ : state) regions = static_cast<std::size_t>(ImportSvgDrawing(svg, "drawing.svg", {}).Record->ElementCount);
    state.counters["regions"] = static_cast<double>(regions);
}

} // namespace

BENCHMARK(SvgImport)->Unit(benchmark::kMillisecond);
BENCHMARK(SvgRender)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
