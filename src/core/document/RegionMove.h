#pragma once

#include "document/MapDocument.h"

#include <cstdint>
#include <functional>

// Regions taken point by point to other places, in picture pixels.
// Coordinates may leave the picture, as drawing allows; they stop at the
// ends of the record's 32-bit range rather than wrap.

// v within the record's 32-bit range, at its nearer end when outside.
std::int32_t ClampedCoordinate(std::int64_t v);

// The region with each point taken to `place(point)`: the slot's and its
// whole outline's alike, so that a polygon's slot keeps its simplification.
TRegion MappedRegion(const TRegion& region, const std::function<TPoint(TPoint)>& place);

// The region moved by (dx, dy), its whole outline too.
TRegion MovedRegion(const TRegion& region, std::int64_t dx, std::int64_t dy);

// Whether moving the region by (dx, dy) leaves every point within the 32-bit
// range, so that moving it back by (-dx, -dy) gives its bytes back.
bool MovesWithinRange(const TRegion& region, std::int64_t dx, std::int64_t dy);
