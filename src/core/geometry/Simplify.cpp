/*
 * Thins closed outlines to a wanted number of corners and stores polygons in regions.
 * SimplifiedCorners sets the limits and leaves the removal to Visvalingam; FewestCorners adds the
 * distance MostMoved measures. These work on rings without a closing copy of the first corner,
 * while SetPolygonPoints takes points that end with one, which PolygonRegion appends.
 */
#include "geometry/Simplify.h"

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/segment.hpp>
#include <boost/geometry/index/rtree.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <queue>

namespace {

namespace bg = boost::geometry;
using TGeoPoint = bg::model::d2::point_xy<double>;
using TGeoSegment = bg::model::segment<TGeoPoint>;

// The largest distance from a point of `outline` to the nearest side of
// `simplified`, each side found through an R-tree of them: n log m, where
// a look at every side for every point took minutes for a long outline.
double MostMoved(const std::vector<TPoint>& outline, const std::vector<TPoint>& simplified)
{
    std::vector<TGeoSegment> sides;
    sides.reserve(simplified.size());
    for (std::size_t i = 0; i < simplified.size(); ++i) {
        // The remainder joins the last corner to the first: of 4 corners, side 3 runs from corner
        // 3 to corner 0.
        const TPoint a = simplified[i], b = simplified[(i + 1) % simplified.size()];
        sides.emplace_back(TGeoPoint(a.X, a.Y), TGeoPoint(b.X, b.Y));
    }
    const bg::index::rtree<TGeoSegment, bg::index::rstar<16>> index(sides.begin(), sides.end());
    double most = 0;
    std::vector<TGeoSegment> nearest;
    for (const TPoint p : outline) {
        const TGeoPoint point(p.X, p.Y);
        nearest.clear();
        index.query(bg::index::nearest(point, 1), std::back_inserter(nearest));
        if (!nearest.empty()) most = std::max(most, bg::distance(point, nearest.front()));
    }
    return most;
}

// The triangle `a` `b` `c` spans, twice its area.
double Spanned(TPoint a, TPoint b, TPoint c)
{
    // Widened before subtracting, since the difference of two far-apart 32-bit coordinates can
    // overflow. (0, 0), (4, 0), (0, 3) give 12 in either winding.
    return std::fabs((static_cast<double>(b.X) - a.X) * (static_cast<double>(c.Y) - a.Y) -
                     (static_cast<double>(c.X) - a.X) * (static_cast<double>(b.Y) - a.Y));
}

std::vector<TPoint> Visvalingam(const std::vector<TPoint>& outline, std::size_t most)
{
    const std::size_t n = outline.size();
    // A ring linked both ways by index, so a corner is taken out in constant time and the outline
    // itself stays untouched.
    std::vector<std::size_t> previous(n), next(n);
    std::vector<double> spanned(n);
    for (std::size_t i = 0; i < n; ++i) {
        previous[i] = (i + n - 1) % n;
        next[i] = (i + 1) % n;
    }
    const auto span = [&](std::size_t i) { return Spanned(outline[previous[i]], outline[i], outline[next[i]]); };
    // The smallest first; an entry whose triangle has changed since is passed over.
    using TEntry = std::pair<double, std::size_t>;
    std::priority_queue<TEntry, std::vector<TEntry>, std::greater<>> smallest;
    // Equal areas are ordered by index, so ties always fall the same way.
    for (std::size_t i = 0; i < n; ++i) smallest.push({spanned[i] = span(i), i});
    std::vector<bool> gone(n, false);
    for (std::size_t left = n; left > most && !smallest.empty();) {
        const auto [area, i] = smallest.top();
        smallest.pop();
        // The queue cannot change an entry in place, so old ones stay in it: one counts only while
        // its corner is there and its area equals the one last stored in spanned.
        if (gone[i] || area != spanned[i]) continue;
        gone[i] = true;
        --left;
        // Relinked before the neighbours are measured, because span reads these links.
        next[previous[i]] = next[i];
        previous[next[i]] = previous[i];
        for (const std::size_t neighbour : {previous[i], next[i]}) smallest.push({spanned[neighbour] = span(neighbour), neighbour});
    }
    std::vector<TPoint> kept;
    kept.reserve(most);
    for (std::size_t i = 0; i < n; ++i)
        if (!gone[i]) kept.push_back(outline[i]);
    return kept;
}

} // namespace

TSimplified FewestCorners(const std::vector<TPoint>& corners, std::size_t most)
{
    std::vector<TPoint> kept = SimplifiedCorners(corners, most);
    // An outline that fits comes back whole, and moved nowhere.
    const double moved = kept.size() < corners.size() ? MostMoved(corners, kept) : 0;
    return {std::move(kept), moved};
}

std::vector<TPoint> SimplifiedCorners(const std::vector<TPoint>& corners, std::size_t most)
{
    // With at least 3 corners left, the two neighbours of a removed corner are always different
    // ones.
    most = std::max<std::size_t>(most, 3);
    if (corners.size() <= most) return corners;
    return Visvalingam(corners, most);
}

void SetPolygonPoints(TRegion& region, TOutlinePoints points)
{
    TMapElement& slot = region.Element;
    slot.Shape = rsPoly;
    if (points.size() <= static_cast<std::size_t>(MaxPoints)) {
        std::copy(points.begin(), points.end(), slot.Points);
        slot.LastPoint = static_cast<std::int32_t>(points.size()) - 1;
        // Otherwise a region that held a longer polygon before would keep that outline beside its
        // new slot points.
        region.Extra.Outline.reset();
        return;
    }
    // The closing copy is dropped first; as a corner of its own it would span a triangle of area 0
    // with its twin and distort the choice.
    const std::vector<TPoint> corners(points.begin(), points.end() - 1);
    const std::vector<TPoint> simplified = SimplifiedCorners(corners, SlotCorners);
    std::copy(simplified.begin(), simplified.end(), slot.Points);
    // The closing copy goes back behind the kept corners, and LastPoint is its index: 5 corners
    // fill 0 to 4, the copy is at 5.
    slot.Points[simplified.size()] = simplified.front();
    slot.LastPoint = static_cast<std::int32_t>(simplified.size());
    region.Extra.Outline = std::make_shared<const TOutlinePoints>(std::move(points));
}

TRegion PolygonRegion(std::vector<TPoint> corners)
{
    TRegion region{};
    // Needs at least one corner, as front() of an empty vector is undefined. A triangle becomes 4
    // points.
    corners.push_back(corners.front());
    SetPolygonPoints(region, std::move(corners));
    return region;
}
