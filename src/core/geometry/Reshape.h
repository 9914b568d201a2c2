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

// Polygons' corners, counted without the closing copy of the first. A polygon
// keeps at least MinCorners and holds at most MaxPoints - 1.
constexpr std::int32_t MinCorners = 3;
std::int32_t CornerCount(const TMapElement& element);

// The polygon's edge that passes within `reach` of p, nearest first, as the
// corner it starts at; -1 for none.
std::int32_t EdgeNear(const TMapElement& element, TPoint p, double reach);

// The polygon with a corner at p inserted after `corner`, on the edge that
// starts there; the caller keeps to the capacity (CornerCount below MaxPoints - 1).
TMapElement WithCornerInserted(const TMapElement& element, std::int32_t corner, TPoint p);

// The polygon without `corner`; the caller keeps MinCorners.
TMapElement WithCornerRemoved(const TMapElement& element, std::int32_t corner);

// The element moved by (dx, dy).
TMapElement MovedElement(const TMapElement& element, std::int64_t dx, std::int64_t dy);
