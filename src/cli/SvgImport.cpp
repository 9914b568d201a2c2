// linkweave-cli import of an SVG drawing: a map of its shapes over it.
#include "CommandParts.h"

#include "import/SvgDocument.h"
#include "picture/SvgDrawingMap.h"
#include "storage/RegularFile.h"

#include <algorithm>
#include <fstream>

bool IsSvgFile(const std::string& path)
{
    // The first bytes tell; a file that cannot be read is reported by the reading that follows.
    std::ifstream file(path, std::ios::binary);
    std::vector<std::uint8_t> start(4096);
    file.read(reinterpret_cast<char*>(start.data()), static_cast<std::streamsize>(start.size()));
    start.resize(static_cast<std::size_t>(std::max<std::streamsize>(0, file.gcount())));
    return LooksLikeSvg(start);
}

TImportedMap ImportSvgFile(const std::string& path, const std::string& mapName)
{
    const std::vector<std::uint8_t> svg =
        ReadRegularFile(path, MaxSvgBytes, "an SVG drawing", CannotOpenFile(path));
    return ImportSvgDrawing(svg, path, mapName);
}
