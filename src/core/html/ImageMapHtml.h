#pragma once

#include "document/MapDocument.h"

#include <span>
#include <string>
#include <vector>

// The client-side image map as HTML text: the IMG line and the MAP block,
// alone (the fragment the user pastes into a page) or wrapped in the preview
// page. Texts go out as they are stored (read as UTF-8, see ReadText), with
// nothing escaped.

// COORDS values, their double quotes included.
std::string RectCoords(TPoint p0, TPoint p1);
std::string CircleCoords(TPoint p0, TPoint p1);
// The corners given, `""` for none.
std::string PolyCoords(std::span<const TPoint> corners);

std::string ImgLine(const TImageMap& document);
// The AREA line of a region, or nothing for a shape other than 0, 1, 2;
// a polygon's whole outline; NOHREF in place of its HREF for a region
// without a link.
std::string AreaLine(const TMapElement& element, const TRegionExtra& extra);

// `mapAttributes`, the map element's other attributes, follow its NAME.
std::vector<std::string> FragmentLines(const TImageMap& document, const TAttributeList& mapAttributes = {});
std::vector<std::string> PageLines(const TImageMap& document, const TAttributeList& mapAttributes = {});

// The lines as one text, CR LF after every line, the last one too.
std::string JoinLines(const std::vector<std::string>& lines);
