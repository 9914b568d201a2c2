// linkweave-cli hit: which region a browser follows at each point.
#include "CommandParts.h"

#include "base/Exception.h"
#include "geometry/HitPoints.h"
#include "storage/MapFile.h"

#include <charconv>
#include <cmath>

namespace {

// No point line needs more; a longer one is refused before it is stored.
constexpr std::size_t MaxLineLength = 200;
// Points are answered in batches of this many, row by row within each, so
// that the memory they take stays bounded however long the input is.
constexpr std::size_t BatchSize = 1 << 20;

// The next line of `in` without its end, or false at the end of input.
bool ReadLine(std::istream& in, std::string& line, std::size_t number)
{
    line.clear();
    for (int c = in.get(); c != std::char_traits<char>::eof(); c = in.get()) {
        if (c == '\n') return true;
        if (line.size() == MaxLineLength)
            throw Exception("line " + std::to_string(number) + " is longer than " + std::to_string(MaxLineLength) +
                            " characters");
        line.push_back(static_cast<char>(c));
    }
    return !line.empty();
}

// "x y" in picture pixels, decimals allowed, blanks around and between.
bool ParsePoint(const std::string& line, double& x, double& y)
{
    const char* at = line.data();
    const char* end = at + line.size();
    for (double* value : {&x, &y}) {
        while (at < end && (*at == ' ' || *at == '\t' || *at == '\r')) ++at;
        const auto [next, error] = std::from_chars(at, end, *value);
        if (error != std::errc() || !std::isfinite(*value)) return false;
        at = next;
    }
    while (at < end && (*at == ' ' || *at == '\t' || *at == '\r')) ++at;
    return at == end;
}

} // namespace

int Hit(const std::vector<std::string>& args, const TStreams& io)
{
    if (args.size() != 1) throw WrongCall{};
    const Tlzrw1 compressor;
    const auto document = LoadMapFile(args[0], compressor);
    const TRegionIndex index(*document);
    const auto answer = [&](const std::vector<TVertex>& points) {
        for (const THit& hit : HitTestPoints(*document, index, points)) {
            if (hit.Kind == THit::TKind::Region) io.Out << hit.Region << "\n";
            else io.Out << (hit.Kind == THit::TKind::Default ? "default\n" : "none\n");
        }
    };
    std::vector<TVertex> points;
    std::string line;
    try {
        for (std::size_t number = 1; ReadLine(io.In, line, number); ++number) {
            double x = 0, y = 0;
            if (!ParsePoint(line, x, y))
                throw Exception("line " + std::to_string(number) + " is not a point \"x y\": " + line);
            points.push_back({x, y});
            if (points.size() == BatchSize) {
                answer(points);
                points.clear();
            }
        }
    } catch (const Exception&) {
        answer(points); // the lines before a faulty one are answered all the same
        throw;
    }
    answer(points);
    return 0;
}
