#pragma once

#include "html/OutputStyle.h"

#include <string>
#include <vector>

// The map as escaped lower-case HTML5: the img line with its real size and
// the picture description, then the map block. Every area that links
// carries an href and an alt, empty or not; an area without a link neither
// of them nor a target; other empty texts write no attribute; the default
// area comes last, described by the picture description.
std::vector<std::string> ModernFragmentLines(const TImageMap& document, const TOutputContext& context);
