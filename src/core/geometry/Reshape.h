#pragma once

#include "document/MapDocument.h"
#include "document/RegionMove.h"

#include <cstdint>
#include <vector>

// Changes of a region's shape, in picture pixels. Coordinates may leave the
// picture, as drawing allows; they stop at the ends of the record's 32-bit
// range rather than wrap (ClampedCoordinate).

// A point of a region that can be dragged to reshape it.
struct THandle {
    TPoint At;
    std::int32_t Index; // what WithHandleAt takes
};

// A rectangle's 8 handles (corners and the middles of its sides), a
// circle's 4 (left, right, top and bottom of the ring), a polygon's corners
// (the closing copy of the first is no handle of its own).
std::vector<THandle> Handles(const TShape& element);

// The element with handle `index` dragged to `to`: a rectangle's corner or
// side follows it; a circle keeps its centre and takes the radius to `to`
// along the handle's axis; a polygon's corner goes there, its first corner
// taking its closing copy along. A polygon's changes are stored as
// SetPolygonPoints stores them, its whole outline kept.
TRegion WithHandleAt(const TRegion& region, std::int32_t index, TPoint to);

// Polygons' corners, counted without the closing copy of the first. A polygon
// keeps at least MinCorners and holds at most MaxCorners.
constexpr std::int32_t MinCorners = 3;
std::int32_t CornerCount(const TShape& element);

// The polygon's edge that passes within `reach` of p, nearest first, as the
// corner it starts at; -1 for none.
std::int32_t EdgeNear(const TShape& element, TPoint p, double reach);

// The polygon with a corner at p inserted after `corner`, on the edge that
// starts there; the caller keeps to the capacity (CornerCount below MaxCorners).
TRegion WithCornerInserted(const TRegion& region, std::int32_t corner, TPoint p);

// The polygon without `corner`; the caller keeps MinCorners.
TRegion WithCornerRemoved(const TRegion& region, std::int32_t corner);
