#pragma once

#include "document/MapDisplay.h"

#include <string>
#include <string_view>
#include <vector>

// The script of modern pages that scale their maps or highlight their
// regions, as it stands in MapScript.js: no dependency, readable, at most
// 2 KB. It finds each img marked data-linkweave, its map right after it and
// the outline's SVG right after the map, keeps each area's own coordinates
// in data-coords, and sets coords to the displayed size at load, at every
// size change (ResizeObserver) and when the picture's source changes.
extern const std::string_view MapScriptText;

// The style element of a highlight: `shapes` selects the outlines, hidden,
// and `shown` (when not empty) the outlines to show. The outline is in the
// map's colour, filled at its opacity; with forced colours it is the
// system's Highlight colour, unfilled; it fades only for readers who have
// not asked for reduced motion.
std::string HighlightStyle(const TMapDisplay& display, std::string_view shapes, std::string_view shown);

// The lines that bring the script into a page: inline, or, when
// `scriptFile` is not empty, a reference to the file of that name.
std::vector<std::string> ScriptLines(const std::string& scriptFile);
