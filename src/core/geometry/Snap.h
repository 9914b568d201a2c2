#pragma once

#include "document/MapDocument.h"
#include "geometry/Geometry.h"
#include "geometry/RegionIndex.h"

#include <cstdint>
#include <optional>
#include <vector>

// Snapping a point being placed on the picture (a corner drawn or dragged,
// a moved box) to what lies near it, in picture pixels.
struct TSnapRules {
    // How near a region's corner or edge, or the picture's edge, pulls.
    double Reach = 5;
    // The grid's spacing; 0 for no grid.
    std::int64_t GridSpacing = 0;
    // The picture's size, whose edges (its first and last pixels) pull; none for no picture.
    std::optional<std::pair<std::int64_t, std::int64_t>> Picture;
};

// Where a point snapped to, and what pulled it: a region's corner first,
// then a point of a region's outline, then the picture's edge, then the
// grid. `Kind` None leaves the point where it was.
struct TSnap {
    enum class TKind { Corner, Edge, PictureEdge, Grid, None };
    TKind Kind = TKind::None;
    TPoint At{};
};

// The regions a snap looks at: those of `map` near the point, found through
// `index` (the same map's), without `moving` (ascending), the regions being
// moved or reshaped, which must not pull themselves.
class TSnapper {
public:
    TSnapper(const TImageMap& map, const TRegionIndex& index, std::vector<std::int32_t> moving, TSnapRules rules);

    // p snapped, as TSnap says; a corner or outline within Reach pulls both
    // coordinates, the picture's edge and the grid each coordinate alone.
    TSnap Point(TPoint p) const;
    // The move (dx, dy) that snaps one corner of `box` (the one pulled
    // first, by TSnap's order, then by distance), and where it snapped.
    struct TBoxSnap {
        std::int64_t Dx = 0, Dy = 0;
        TSnap Snap;
    };
    TBoxSnap Box(const TBounds& box) const;

private:
    // The nearest corner and the nearest point of an outline within Reach of
    // p, of the regions near it but those moving; one look at each.
    struct TNearest {
        std::optional<TPoint> Corner, Edge;
    };
    TNearest NearestOnRegions(TPoint p) const;

    const TImageMap& map_;
    const TRegionIndex& index_;
    std::vector<std::int32_t> moving_;
    TSnapRules rules_;
};
