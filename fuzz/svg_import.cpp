#include "base/Exception.h"
#include "import/SvgDocument.h"
#include "import/SvgShapes.h"

// Any drawing's bytes through the SVG reader and the shapes' regions, in a
// viewport of a common size.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const TSvgTree tree = ParseSvgDocument({data, size}, "/fuzz/drawing.svg");
        ImportSvgMap(*tree, "/fuzz/drawing.svg", {800, 600}, {});
    } catch (const Exception&) {
    }
    return 0;
}
