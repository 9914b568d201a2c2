// A map in its page: a 2 MB page whose map has 2,000 areas (Page/...),
// opened as the editor opens it (the page read, its map imported), and
// written back after one area moved, as Save writes it.
#include "import/HtmlImport.h"
#include "import/PageSplice.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::span<const std::uint8_t> Bytes(const std::string& text)
{
    // The span points into the string's own storage, so the string must outlive it; the page
    // passed here is a static and does.
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Paragraphs and a script around the map, 2,000 areas of each shape in turn
// with other attributes, to 2 MB.
const std::string& LargePage()
{
    // Built on the first call and kept, so later calls return the same string.
    static const std::string page = [] {
        // The map tag inside the script is only text to an HTML parser; the real map is the one
        // named plan.
        std::string text = "<!DOCTYPE html>\r\n<html><head><meta charset=\"utf-8\"><title>Plan</title>\r\n"
                           "<script>var maps = '<map name=\"x\"></map>';</script></head><body>\r\n";
        // The argument is the total size to reach, not an amount to add: the second call, with 2
        // << 20, only tops up what the first filler and the areas left. The last paragraph may
        // overshoot.
        const auto filler = [&](std::size_t bytes) {
            while (text.size() < bytes)
                text += "<p class=\"text\">Caf\xC3\xA9 and <a href=\"more.html\">more</a> on the plan of the site.</p>\r\n";
        };
        filler(1 << 20);
        text += "<img src=\"plan.png\" usemap=\"#plan\">\r\n<map name=\"plan\">\r\n";
        for (int i = 0; i < 2000; ++i) {
            // A grid of 50 columns and 40 rows, 20 pixels apart: area 1000 starts at 0,400.
            const int x = i % 50 * 20, y = i / 50 * 20;
            const std::string at = std::to_string(x) + "," + std::to_string(y);
            // Area 1 is a circle, "20,0,8", and area 2 a triangle, "40,0,55,0,47,15". The shape
            // name below must follow the same remainder.
            const std::string coords = i % 3 == 0   ? at + "," + std::to_string(x + 15) + "," + std::to_string(y + 15)
                                       : i % 3 == 1 ? at + ",8"
                                                    : at + "," + std::to_string(x + 15) + "," + std::to_string(y) + "," +
                                                          std::to_string(x + 7) + "," + std::to_string(y + 15);
            const char* shape = i % 3 == 0 ? "rect" : i % 3 == 1 ? "circle" : "poly";
            text += "  <area shape=\"" + std::string(shape) + "\" coords=\"" + coords + "\" href=\"room" +
                    std::to_string(i) + ".html\" alt=\"Room " + std::to_string(i) + "\" id=\"r" + std::to_string(i) +
                    "\" class=\"room\" data-floor=\"" + std::to_string(i % 7) + "\">\r\n";
        }
        text += "</map>\r\n";
        filler(2 << 20);
        return text + "</body></html>\r\n";
    }();
    return page;
}

void Open(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(ImportHtmlMap(Bytes(LargePage()), "/site/plan.html", {}));
    state.counters["pageKiB"] = static_cast<double>(LargePage().size()) / 1024;
}

void SaveOneMoved(benchmark::State& state)
{
    // Imported once before the loop, so that only the splice is timed.
    TImportedMap imported = ImportHtmlMap(Bytes(LargePage()), "/site/plan.html", {});
    TImageMap& map = *imported.Record;
    // Adding the same 3 to each X keeps the points' distances from one another.
    for (TPoint& point : map.Element(1000).Points) point.X += 3;
    // Each pass splices into the original page, not into the previous result.
    for (auto _ : state)
        benchmark::DoNotOptimize(SpliceMap(Bytes(LargePage()), "/site/plan.html", "plan", map, imported.Extension));
    state.counters["pageKiB"] = static_cast<double>(LargePage().size()) / 1024;
}

} // namespace

BENCHMARK(Open)->Name("Page/open_2MB_2000_areas")->Unit(benchmark::kMillisecond);
BENCHMARK(SaveOneMoved)->Name("Page/save_one_moved")->Unit(benchmark::kMillisecond);
