#pragma once

#include "document/MapDocument.h"

#include <cstdint>
#include <vector>

// Changes of a region's shape, in picture pixels. Coordinates may leave the
// picture, as drawing allows; they stop at the ends of the record's 32-bit
// range rather than wrap.

// The stored points of `element` that are its handles: a rectangle's or a
// circle's two corners, a polygon's corners without the closing copy.
// Indexes into Points.
std::vector<std::int32_t> HandlePoints(const TMapElement& element);

// The element moved by (dx, dy).
TMapElement MovedElement(const TMapElement& element, std::int64_t dx, std::int64_t dy);

// The element with stored point `index` (one of HandlePoints) at `to`; a
// polygon's first corner takes its closing copy along.
TMapElement WithPointAt(const TMapElement& element, std::int32_t index, TPoint to);
