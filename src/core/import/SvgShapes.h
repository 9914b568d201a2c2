#pragma once

#include "import/HtmlImport.h"
#include "import/SvgDocument.h"

#include <string>

// The size a browser gives the drawing as an image, in pixels: what its
// root's viewBox is fitted into (see TSvgPicture).
struct TSvgViewport {
    double Width;
    double Height;
};

// Every rect, circle, ellipse, polygon, polyline and path of an SVG drawing
// (read by ParseSvgDocument) as a region in the viewport's pixels, the
// topmost first (the reverse of document order, in which each shape is
// drawn over those before it), so that a browser, which follows the first
// area that holds a click, follows the shape the drawing shows there:
// transforms, the root's and nested svg elements' viewBox
// and preserveAspectRatio, use references (to 16 levels) and groups
// applied; curves, arcs, circles and ellipses flattened within 0.25 pixels
// before the corners are rounded to whole pixels. An axis-aligned rect
// without rounded corners becomes a rectangle, a circle that stays round a
// circle, everything else a polygon (of a path with several outlines, the
// largest, with a note). A surrounding `<a>` gives the URL (href or
// xlink:href) and the target; the shape's `<title>`, else its aria-label,
// the ALT text; its id and class go to the region's other attributes.
// Shapes that draw nothing (display none, visibility hidden, no fill and no
// stroke, no size) and those under defs, clipPath, mask, marker, pattern and
// symbol (but through use) are left out, with a note saying how many. A
// shape without a link that covers the whole viewport is the drawing's
// background, left out with a note naming it. At most MaxRegions regions
// (the topmost: the last in document order); the earlier ones are left out
// with a note. Errors name `name`.
TImportedRegions RegionsFromSvg(const xmlDoc& svg, const std::string& name, TSvgViewport viewport);

// A new map over the drawing at `path` as its picture, named `mapName` (the
// file's name without its extension when empty), of its shapes' regions;
// its corners within MaxMapCorners, the rest left out with a note.
TImportedMap ImportSvgMap(const xmlDoc& svg, const std::string& path, TSvgViewport viewport, const std::string& mapName);
