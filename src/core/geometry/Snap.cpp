#include "geometry/Snap.h"

#include "geometry/Reshape.h"

#include <algorithm>
#include <cmath>

namespace {

double Distance(double ax, double ay, double bx, double by) { return std::hypot(ax - bx, ay - by); }

// The point of segment a-b nearest p.
std::pair<double, double> NearestOnSegment(TPoint a, TPoint b, TPoint p)
{
    const double ax = a.X, ay = a.Y;
    const double dx = b.X - ax, dy = b.Y - ay, length = dx * dx + dy * dy;
    const double t = length == 0 ? 0 : std::clamp(((p.X - ax) * dx + (p.Y - ay) * dy) / length, 0.0, 1.0);
    return {ax + t * dx, ay + t * dy};
}

// The corners a region offers, and its outline as segments between them.
std::vector<TPoint> Corners(const TShape& shape)
{
    if (shape.Kind == rsPoly) {
        std::vector<TPoint> corners;
        for (const THandle& handle : Handles(shape)) corners.push_back(handle.At);
        return corners;
    }
    const std::optional<TBounds> box = ElementBounds(shape);
    if (!box || shape.Kind != rsRect) {
        std::vector<TPoint> ring; // a circle's left, right, top and bottom
        for (const THandle& handle : Handles(shape)) ring.push_back(handle.At);
        return ring;
    }
    const auto x0 = static_cast<std::int32_t>(box->Left), x1 = static_cast<std::int32_t>(box->Right);
    const auto y0 = static_cast<std::int32_t>(box->Top), y1 = static_cast<std::int32_t>(box->Bottom);
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// The multiple of `spacing` nearest v, the higher of two as near.
std::int64_t Nearest(std::int64_t v, std::int64_t spacing)
{
    const std::int64_t below = (v >= 0 ? v / spacing : -((-v + spacing - 1) / spacing)) * spacing;
    return v - below < spacing - (v - below) ? below : below + spacing;
}

} // namespace

TSnapper::TSnapper(const TImageMap& map, const TRegionIndex& index, std::vector<std::int32_t> moving, TSnapRules rules)
    : map_(map), index_(index), moving_(std::move(moving)), rules_(rules)
{
}

std::optional<TPoint> TSnapper::NearestOnRegions(TPoint p, bool corners) const
{
    const double reach = rules_.Reach;
    const auto r = static_cast<std::int64_t>(std::ceil(reach));
    const TBounds near{std::int64_t{p.X} - r, std::int64_t{p.Y} - r, std::int64_t{p.X} + r, std::int64_t{p.Y} + r};
    std::optional<TPoint> best;
    double bestDistance = reach;
    const auto consider = [&](double x, double y) {
        const double distance = Distance(x, y, p.X, p.Y);
        if (distance > bestDistance) return;
        bestDistance = distance;
        best = TPoint{ClampedCoordinate(std::llround(x)), ClampedCoordinate(std::llround(y))};
    };
    for (const std::int32_t k : index_.Meeting(near)) {
        if (std::binary_search(moving_.begin(), moving_.end(), k)) continue;
        const TShape shape = map_.Shape(k);
        const std::vector<TPoint> points = Corners(shape);
        if (corners) {
            for (const TPoint c : points) consider(c.X, c.Y);
        } else if (shape.Kind == rsCircle) {
            const TCircle circle = CircleOf(shape.Points[0], shape.Points[1]);
            const double away = Distance(p.X, p.Y, static_cast<double>(circle.X), static_cast<double>(circle.Y));
            if (away > 0)
                consider(static_cast<double>(circle.X) + (p.X - static_cast<double>(circle.X)) * static_cast<double>(circle.Radius) / away,
                         static_cast<double>(circle.Y) + (p.Y - static_cast<double>(circle.Y)) * static_cast<double>(circle.Radius) / away);
        } else {
            for (std::size_t i = 0; i < points.size() && points.size() > 1; ++i) {
                const auto [x, y] = NearestOnSegment(points[i], points[(i + 1) % points.size()], p);
                consider(x, y);
            }
        }
    }
    return best;
}

TSnap TSnapper::Point(TPoint p) const
{
    if (const auto corner = NearestOnRegions(p, true)) return {TSnap::TKind::Corner, *corner};
    if (const auto edge = NearestOnRegions(p, false)) return {TSnap::TKind::Edge, *edge};
    TSnap snap{TSnap::TKind::None, p};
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
            if (best.Snap.Kind != TSnap::TKind::None &&
                (snap.Kind > best.Snap.Kind || (snap.Kind == best.Snap.Kind && distance >= bestDistance)))
                continue;
            best = {std::int64_t{snap.At.X} - corner.X, std::int64_t{snap.At.Y} - corner.Y, snap};
            bestDistance = distance;
        }
    return best;
}
