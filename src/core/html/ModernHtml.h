#pragma once

#include "html/OutputStyle.h"

#include <string>
#include <vector>

// The map as escaped lower-case HTML5: the img line with its real size and
// the picture description, then the map block. Every area that links
// carries an href and an alt, empty or not; an area without a link neither
// of them nor a target; other empty texts write no attribute; the default
// area comes last, described by the picture description.
//
// A map that scales with the picture marks its img for the page script
// (data-linkweave="scale") with CSS that lets it shrink; a map that
// highlights its regions puts the img, the map and the overlay the script
// draws outlines in into one box. Either way the page script follows the
// map, inline or as a reference to context.ScriptFile.
std::vector<std::string> ModernFragmentLines(const TImageMap& document, const TOutputContext& context);
