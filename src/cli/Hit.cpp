// linkweave-cli hit: which region a browser follows at each point.
#include "CommandParts.h"

#include "base/Exception.h"
#include "geometry/RegionIndex.h"
#include "storage/MapFile.h"

#include <charconv>
#include <cmath>

namespace {

// No point line needs more; a longer one is refused before it is stored.
constexpr std::size_t MaxLineLength = 200;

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
    std::string line;
    for (std::size_t number = 1; ReadLine(io.In, line, number); ++number) {
        double x = 0, y = 0;
        if (!ParsePoint(line, x, y))
            throw Exception("line " + std::to_string(number) + " is not a point \"x y\": " + line);
        const THit hit = HitTest(*document, index, x, y);
        if (hit.Kind == THit::TKind::Region) io.Out << hit.Region << "\n";
        else io.Out << (hit.Kind == THit::TKind::Default ? "default\n" : "none\n");
    }
    return 0;
}
