#pragma once

#include "document/MapDocument.h"
#include "geometry/Geometry.h"
#include "geometry/RegionIndex.h"
#include "geometry/Winding.h"

#include <span>
#include <vector>

// What a browser follows at each of `points` (x, y in picture pixels), in
// their order: for each the answer HitTest gives. Points on the grid (whole
// numbers) are taken row by row: each row asks the index once for the
// regions on it, and asks each region it needs once (TRowHolder) which of
// the row's points still unanswered it holds, stopping when none is left;
// the other points are tested one by one. Regions of the same shape as an
// earlier one are passed by (EarlierSameShapes). So a point costs about the
// logarithm of the edges of each region asked, or where a region's rows
// are scanned, its crossings shared among the row's points; never a test
// of every edge of every region over it.
std::vector<THit> HitTestPoints(const TImageMap& document, const TRegionIndex& index, std::span<const TVertex> points);
