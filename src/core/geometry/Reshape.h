#pragma once

#include "document/MapDocument.h"

#include <cstdint>
#include <vector>

// Changes of a region's shape, in picture pixels. Coordinates may leave the
// picture, as drawing allows; they stop at the ends of the record's 32-bit
// range rather than wrap.

// A point of a region that can be dragged to reshape it.
struct THandle {
    TPoint At;
    std::int32_t Index; // what WithHandleAt takes
};

// A rectangle's 8 handles (corners and the middles of its sides), a
// circle's 4 (left, right, top and bottom of the ring), a polygon's corners
// (the closing copy of the first is no handle of its own).
std::vector<THandle> Handles(const TMapElement& element);

// The element with handle `index` dragged to `to`: a rectangle's corner or
// side follows it; a circle keeps its centre and takes the radius to `to`
// along the handle's axis; a polygon's corner goes there, its first corner
// taking its closing copy along.
TMapElement WithHandleAt(const TMapElement& element, std::int32_t index, TPoint to);

// The element moved by (dx, dy).
TMapElement MovedElement(const TMapElement& element, std::int64_t dx, std::int64_t dy);
