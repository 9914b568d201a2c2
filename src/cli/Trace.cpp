// linkweave-cli trace: a region traced from a picture, as the editor's Trace
// tool traces it.
#include "CommandParts.h"

#include "document/PathName.h"
#include "picture/LoadGraphic.h"
#include "picture/Tracer.h"

#include <nlohmann/json.hpp>

int Trace(const std::vector<std::string>& args, const TStreams& io)
{
    // The point is taken from the last two arguments in either form, so only the picture's place
    // depends on the option.
    const bool tolerant = !args.empty() && args[0] == "--tolerance";
    if (args.size() != (tolerant ? 5u : 3u)) throw WrongCall{};
    const int tolerance = tolerant ? static_cast<int>(WholeNumber(args[1], 0, MaxTraceTolerance)) : DefaultTraceTolerance;
    const std::string& path = args[tolerant ? 2 : 0];
    const int x = static_cast<int>(WholeNumber(args[args.size() - 2], 0, MaxPictureSide));
    const int y = static_cast<int>(WholeNumber(args.back(), 0, MaxPictureSide));
    QImage picture;
    LoadGraphic(path, picture);
    // The limits above hold for pictures in general; this checks the point against the actual one.
    // Pixels count from 0, so in a 100 x 80 picture 99, 79 is the last point accepted and x = 100
    // is refused.
    if (!picture.rect().contains(x, y))
        throw Exception(path + ": the point " + std::to_string(x) + ", " + std::to_string(y) + " lies outside its " +
                        std::to_string(picture.width()) + " x " + std::to_string(picture.height()) + " pixels");
    nlohmann::json corners = nlohmann::json::array();
    // Each corner becomes a pair, giving a line such as [[3,4],[10,4],[10,9]]. Starting from an
    // explicit array makes an empty outline print as [] and not null.
    for (const TPoint p : TraceRegion(picture, QPoint(x, y), tolerance)) corners.push_back({p.X, p.Y});
    io.Out << corners.dump() << "\n";
    return 0;
}
