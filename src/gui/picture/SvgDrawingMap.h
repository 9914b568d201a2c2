#pragma once

#include "import/HtmlImport.h"

#include <cstdint>
#include <span>
#include <string>

// The map that importing the SVG drawing `svg`, read from `path`, makes
// (ImportSvgMap): its regions in the pixels of the size librsvg gives the
// picture (TSvgPicture), its text read by libxml2 once for both.
TImportedMap ImportSvgDrawing(std::span<const std::uint8_t> svg, const std::string& path, const std::string& mapName);
