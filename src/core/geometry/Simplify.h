#pragma once

#include "document/MapDocument.h"

#include <cstddef>
#include <vector>

// A closed outline with fewer corners.
struct TSimplified {
    std::vector<TPoint> Corners; // a subset of the outline's, in its order
    // The largest distance from a corner of the outline to the simplified
    // one's boundary, in pixels: how far the shape moved at most.
    double MostMoved = 0;
};

// The closed outline `corners` (its last corner joins the first) cut down
// to at most `most` corners (at least 3) in n log n, however it winds: the
// corner that spans the smallest triangle with its neighbours goes first,
// again and again (Visvalingam and Whyatt). Not the Douglas-Peucker rule,
// whose work grows with the square of the corners on a jagged outline (the
// tracers, which ask for a tolerance, use it on their own outlines). An
// outline already within `most` corners comes back as it is.
TSimplified FewestCorners(const std::vector<TPoint>& corners, std::size_t most);
// The corners FewestCorners keeps, without measuring how far the shape
// moved (a pass over every corner and segment).
std::vector<TPoint> SimplifiedCorners(const std::vector<TPoint>& corners, std::size_t most);

// A polygon's points become `points` (slot layout, 1 to MaxCorners + 1 of
// them): in the slot when they fit, else whole in the region's outline and,
// in the slot, simplified to SlotCorners corners (SimplifiedCorners), in
// n log n however jagged the outline.
void SetPolygonPoints(TRegion& region, TOutlinePoints points);

// A polygon region without texts whose outline is `corners` (at least 3,
// at most MaxCorners), closed.
TRegion PolygonRegion(std::vector<TPoint> corners);
