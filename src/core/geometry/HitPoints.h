#pragma once

#include "document/MapDocument.h"
#include "geometry/Geometry.h"
#include "geometry/RegionIndex.h"
#include "geometry/Winding.h"

#include <span>
#include <vector>

// What a browser follows at each of `points` (x, y in picture pixels), in
// their order: for each the answer HitTest gives. Points on the grid (whole
// numbers) are taken row by row, and so are those with up to six binary
// places (halves to 64ths), on a copy of the map 2 to 64 times as large
// (ScaledMap); the others one by one, each region asked by a search among
// its edges where they keep their order (TRowHolder::HoldsAt), else as
// ElementContains asks it. Row by row, a few rows at a time: the index is
// asked once for the regions on them, and each row asks each region it
// needs once (TRowHolder) which of its points still unanswered it holds,
// stopping when none is left. Regions of the same shape as an earlier one
// are passed by (EarlierSameShapes). So a point costs about the logarithm
// of the edges of each region asked, or where a region's edges cross too
// often, its share of their crossings with the row; never a test of every
// edge of every region over it, but for points off the grids on outlines
// that cross themselves. The points are answered in parts on threads of
// their own, as many as there are processors, but fewer on maps of many
// corners: each keeps holders of its own, some 40 bytes per corner, within
// 256 MB in all.
std::vector<THit> HitTestPoints(const TImageMap& document, const TRegionIndex& index, std::span<const TVertex> points);
