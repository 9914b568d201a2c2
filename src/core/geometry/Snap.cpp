/*
 * Finds where a point or a box being placed should jump to. Point asks NearestOnRegions for the
 * closest corner and outline point among nearby regions, and turns to the picture's edges and the
 * grid when neither is in reach. Box runs Point on its four corners and keeps the strongest pull
 * as a move. The order of TSnap's kinds is the order of preference in both.
 */
#include "geometry/Snap.h"

#include "geometry/Reshape.h"

#include <algorithm>
#include <cmath>

namespace {

double Distance(double ax, double ay, double bx, double by) { return std::hypot(ax - bx, ay - by); }

// The point of segment a-b nearest p.
std::pair<double, double> NearestOnSegment(TPoint a, TPoint b, TPoint p)
{
    // Going through double keeps the differences of far-apart 32-bit coordinates from overflowing.
    const double ax = a.X, ay = a.Y;
    const double dx = b.X - ax, dy = b.Y - ay, length = dx * dx + dy * dy;
    // The clamp keeps the result on the segment: for a (0,0), b (10,0) and p (13,4), t is 1.3,
    // becomes 1 and gives (10,0).
    const double t = length == 0 ? 0 : std::clamp(((p.X - ax) * dx + (p.Y - ay) * dy) / length, 0.0, 1.0);
    return {ax + t * dx, ay + t * dy};
}

// The corners a region offers: a rectangle's four, a polygon's, a circle's
// left, right, top and bottom. A rectangle's and a polygon's outline runs
// between them in turn.
std::vector<TPoint> Corners(const TShape& shape)
{
    const std::optional<TBounds> box = ElementBounds(shape);
    if (shape.Kind == rsRect && box) {
        const auto x0 = static_cast<std::int32_t>(box->Left), x1 = static_cast<std::int32_t>(box->Right);
        const auto y0 = static_cast<std::int32_t>(box->Top), y1 = static_cast<std::int32_t>(box->Bottom);
        // The order goes round the rectangle, since NearestOnRegions joins each corner to the next
        // to get the sides.
        return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    }
    std::vector<TPoint> corners;
    for (const THandle& handle : Handles(shape)) corners.push_back(handle.At);
    return corners;
}

// The nearest of the points offered to p within `reach`, rounded to a pixel.
class TNearestPoint {
public:
    // Starting the best distance at `reach` makes one comparison serve both as the limit and as
    // the contest between candidates.
    TNearestPoint(TPoint p, double reach) : p_(p), bestDistance_(reach) {}
    void Consider(double x, double y)
    {
        const double distance = Distance(x, y, p_.X, p_.Y);
        // A point exactly at the limit still counts, and of two equally near the later one wins.
        // The distance is taken before rounding to a pixel.
        if (distance > bestDistance_) return;
        bestDistance_ = distance;
        best_ = TPoint{ClampedCoordinate(std::llround(x)), ClampedCoordinate(std::llround(y))};
    }
    const std::optional<TPoint>& Best() const { return best_; }

private:
    TPoint p_;
    double bestDistance_;
    std::optional<TPoint> best_;
};

// The multiple of `spacing` nearest v, the higher of two as near.
std::int64_t Nearest(std::int64_t v, std::int64_t spacing)
{
    // Division truncates toward zero, so negative values are rounded down by hand. For v -7 and
    // spacing 5 this gives -10; the distances are then 3 and 2, and the result is -5. `spacing`
    // must be above 0.
    const std::int64_t below = (v >= 0 ? v / spacing : -((-v + spacing - 1) / spacing)) * spacing;
    return v - below < spacing - (v - below) ? below : below + spacing;
}

} // namespace

// The map and the index are held by reference and must outlive the snapper. `moving` must be
// ascending because it is looked up by binary search.
TSnapper::TSnapper(const TImageMap& map, const TRegionIndex& index, std::vector<std::int32_t> moving, TSnapRules rules)
    : map_(map), index_(index), moving_(std::move(moving)), rules_(rules)
{
}

TSnapper::TNearest TSnapper::NearestOnRegions(TPoint p) const
{
    // Rounding up keeps a fractional reach from narrowing the search box; the exact limit is
    // applied by TNearestPoint. The box is 64-bit so that it cannot wrap near the ends of the
    // coordinate range.
    const auto r = static_cast<std::int64_t>(std::ceil(rules_.Reach));
    const TBounds near{std::int64_t{p.X} - r, std::int64_t{p.Y} - r, std::int64_t{p.X} + r, std::int64_t{p.Y} + r};
    TNearestPoint corner(p, rules_.Reach), edge(p, rules_.Reach);
    for (const std::int32_t k : index_.Meeting(near)) {
        if (std::binary_search(moving_.begin(), moving_.end(), k)) continue;
        const TShape shape = map_.Shape(k);
        const std::vector<TPoint> points = Corners(shape);
        for (const TPoint c : points) corner.Consider(c.X, c.Y);
        if (shape.Kind == rsCircle) {
            const TCircle circle = CircleOf(shape.Points[0], shape.Points[1]);
            const auto cx = static_cast<double>(circle.X), cy = static_cast<double>(circle.Y);
            const double away = Distance(p.X, p.Y, cx, cy), radius = static_cast<double>(circle.Radius);
            // Moves p along the ray from the centre onto the circle: centre (0,0), radius 10 and p
            // (9,12) give away 15 and the point (6,8). At the centre itself there is no direction,
            // so no edge point is offered.
            if (away > 0) edge.Consider(cx + (p.X - cx) * radius / away, cy + (p.Y - cy) * radius / away);
        } else if (points.size() > 1) {
            for (std::size_t i = 0; i < points.size(); ++i) {
                const auto [x, y] = NearestOnSegment(points[i], points[(i + 1) % points.size()], p);
                edge.Consider(x, y);
            }
        }
    }
    return {corner.Best(), edge.Best()};
}

TSnap TSnapper::Point(TPoint p) const
{
    const TNearest nearest = NearestOnRegions(p);
    // A corner in reach wins even when an outline point is nearer; otherwise the sides meeting at
    // a corner would tend to hide it.
    if (nearest.Corner) return {TSnap::TKind::Corner, *nearest.Corner};
    if (nearest.Edge) return {TSnap::TKind::Edge, *nearest.Edge};
    TSnap snap{TSnap::TKind::None, p};
    // Pulls one coordinate to 0 or to `last`, trying 0 first, so 0 wins in a picture so small that
    // both are in reach. In a picture 800 wide, x 796 goes to 799.
    const auto pull = [&](std::int32_t& v, std::int64_t last) {
        for (const std::int64_t edge : {std::int64_t{0}, last})
            if (std::abs(double(v) - double(edge)) <= rules_.Reach) {
                v = ClampedCoordinate(edge);
                snap.Kind = TSnap::TKind::PictureEdge;
                return true;
            }
        return false;
    };
    bool xDone = false, yDone = false;
    if (rules_.Picture) {
        xDone = pull(snap.At.X, rules_.Picture->first - 1);
        yDone = pull(snap.At.Y, rules_.Picture->second - 1);
    }
    // The grid has no reach limit, so with a grid on, a point always snaps to something. It moves
    // just the coordinates the picture's edge left alone, and the kind stays PictureEdge if one
    // was pulled: in an 800 by 600 picture with spacing 10, (3,297) becomes (0,300).
    if (rules_.GridSpacing > 0 && (!xDone || !yDone)) {
        if (!xDone) snap.At.X = ClampedCoordinate(Nearest(snap.At.X, rules_.GridSpacing));
        if (!yDone) snap.At.Y = ClampedCoordinate(Nearest(snap.At.Y, rules_.GridSpacing));
        if (snap.Kind == TSnap::TKind::None) snap.Kind = TSnap::TKind::Grid;
    }
    return snap;
}

TSnapper::TBoxSnap TSnapper::Box(const TBounds& box) const
{
    TBoxSnap best;
    double bestDistance = 0;
    for (const std::int64_t x : {box.Left, box.Right})
        for (const std::int64_t y : {box.Top, box.Bottom}) {
            const TPoint corner{ClampedCoordinate(x), ClampedCoordinate(y)};
            const TSnap snap = Point(corner);
            if (snap.Kind == TSnap::TKind::None) continue;
            const double distance = Distance(snap.At.X, snap.At.Y, corner.X, corner.Y);
            // A greater kind is a weaker pull, so this comparison depends on the enum's order. On
            // equal kind and distance the corner tried first stays. None marks that no candidate
            // has been kept yet, when `bestDistance` means nothing.
            if (best.Snap.Kind != TSnap::TKind::None &&
                (snap.Kind > best.Snap.Kind || (snap.Kind == best.Snap.Kind && distance >= bestDistance)))
                continue;
            best = {std::int64_t{snap.At.X} - corner.X, std::int64_t{snap.At.Y} - corner.Y, snap};
            bestDistance = distance;
        }
    return best;
}
