// linkweave-cli trace-all: every region of a picture traced at once, as the
// editor's Trace All finds them, as a document that build takes.
#include "CommandParts.h"

#include "document/MapJson.h"
#include "geometry/Simplify.h"
#include "picture/LoadGraphic.h"
#include "picture/TraceAll.h"

#include <map>

int TraceAll(const std::vector<std::string>& args, const TStreams& io)
{
    // Serves both as the defaults and as the list of options accepted. The -1 lies below the
    // lowest value asked of the command line, so it reaches MinArea only when --min-area is not
    // given.
    std::map<std::string, std::int64_t> given = {{"--tolerance", DefaultTraceTolerance},
                                                 {"--min-area", -1},
                                                 {"--max-regions", MaxRegions}};
    // Needs an entry for each option above, as at() throws for a missing one.
    const std::map<std::string, std::int64_t> highest = {
        {"--tolerance", MaxTraceTolerance}, {"--min-area", std::int64_t{MaxPictureSide} * MaxPictureSide},
        {"--max-regions", MaxRegions}};
    std::size_t at = 0;
    // Takes options in pairs and stops at the first name it doesn't know; a repeated option keeps
    // its last value. For "--tolerance 10 a.png" it stops at 2, leaving exactly the path. An
    // unknown option leaves more than one argument, and no arguments leave none, so both are wrong
    // calls.
    for (; at + 1 < args.size() && given.count(args[at]); at += 2)
        given[args[at]] = WholeNumber(args[at + 1], 0, highest.at(args[at]));
    if (at + 1 != args.size()) throw WrongCall{};
    const std::string& path = args[at];
    QImage picture;
    LoadGraphic(path, picture);
    TTraceAllOptions options;
    options.Tolerance = static_cast<int>(given["--tolerance"]);
    options.MinArea = given["--min-area"];
    options.MostAreas = static_cast<std::size_t>(given["--max-regions"]);
    const TTracedAreas traced = TraceAllRegions(picture, options);
    nlohmann::json elements = nlohmann::json::array();
    for (const std::vector<TPoint>& corners : traced.Outlines) elements.push_back(RegionToJson(PolygonRegion(corners)));
    // Goes to the error stream so that the output stays pure JSON.
    if (traced.BeyondMost > 0)
        io.Err << path << ": " << traced.BeyondMost << " smaller regions left out beyond the first "
               << options.MostAreas << "\n";
    io.Out << nlohmann::json{{"graphicFile", path}, {"mapName", ""}, {"defaultURL", ""}, {"elements", elements}}.dump()
           << "\n";
    return 0;
}
