#pragma once

#include "html/OutputStyle.h"

#include <string>
#include <vector>

// The map as an inline SVG that scales with its container: the picture as an
// image, then one link per region. SVG follows the topmost shape where an
// image map follows the first area, so the default link is painted first,
// under everything, and the regions from the last to the first. The SVG's
// accessible name is the picture description; each link's is its ALT text,
// with the mouse-over text as its title. Without the picture's size the
// view box spans the regions' extent from (0, 0).
std::vector<std::string> SvgFragmentLines(const TImageMap& document, const TOutputContext& context);
