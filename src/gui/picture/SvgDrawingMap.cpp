/*
 * Measures a parsed drawing with librsvg, then imports its regions at that size.
 */
#include "picture/SvgDrawingMap.h"

#include "import/SvgDocument.h"
#include "import/SvgShapes.h"
#include "picture/SvgPicture.h"

TImportedMap ImportSvgDrawing(std::span<const std::uint8_t> svg, const std::string& path, const std::string& mapName)
{
    const TSvgTree tree = ParseSvgDocument(svg, path);
    // A drawing of no size throws here, before the import; the picture is dropped once measured.
    const QSize size = TSvgPicture::Read(svg, *tree, path)->Size();
    return ImportSvgMap(*tree, path, {double(size.width()), double(size.height())}, mapName);
}
