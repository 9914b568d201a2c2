/*
 * Lists the points by which a region can be dragged and builds changed copies of it, leaving the
 * region passed in as it was. WithHandleAt reads the numbering that Handles gives out, so the
 * order there and in the two role tables must agree. EdgeNear names an edge by its starting
 * corner, which is what WithCornerInserted takes. Indices must fit the region as it stands, as
 * they are used unchecked.
 */
#include "geometry/Reshape.h"

#include "geometry/Simplify.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// A closed polygon stores its first corner again as its last point.
bool ClosedPolygon(const TShape& shape)
{
    const std::int32_t last = shape.LastPoint();
    // A lone point equals itself, so it takes at least two points to count as closed.
    return shape.Kind == rsPoly && last >= 1 && shape.Points[0] == shape.Points[static_cast<std::size_t>(last)];
}

// The region's polygon with its points changed by `change`, stored as SetPolygonPoints stores them.
template <class Change>
TRegion WithPolygonPoints(const TRegion& region, Change change)
{
    const TShape shape(region);
    TOutlinePoints points(shape.Points.begin(), shape.Points.end());
    // Closedness is read from the untouched shape: once `change` has moved the first corner, the
    // copy would no longer match it.
    change(points, ClosedPolygon(shape));
    TRegion changed = region;
    SetPolygonPoints(changed, std::move(points));
    return changed;
}

// Added in 64 bits, as two 32-bit coordinates may overflow; halves go towards zero, so -3 and 0
// give -1.
std::int32_t Middle(std::int32_t a, std::int32_t b) { return ClampedCoordinate((std::int64_t{a} + b) / 2); }

// Which stored coordinate a rectangle's handle drags along each axis: 0 or 1
// for that point's, -1 for none. Corners first, then the sides' middles.
struct BoxRole {
    int x, y;
};
// Handle 1, {1, 0}, drags the second point's X and the first point's Y; handle 5, {1, -1}, only
// the second point's X.
constexpr BoxRole RectangleRoles[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {-1, 0}, {1, -1}, {-1, 1}, {0, -1}};
// A circle's handles: left, right, top, bottom; the axis they measure along.
constexpr bool CircleAlongX[] = {true, true, false, false};

} // namespace

std::vector<THandle> Handles(const TShape& element)
{
    std::vector<THandle> handles;
    if (element.Kind == rsPoly) {
        const std::int32_t count = element.LastPoint() + (ClosedPolygon(element) ? 0 : 1);
        for (std::int32_t i = 0; i < count; ++i) handles.push_back({element.Points[static_cast<std::size_t>(i)], i});
        return handles;
    }
    if (element.Points.size() < 2) return handles;
    const TPoint p0 = element.Points[0], p1 = element.Points[1];
    if (element.Kind == rsRect) {
        const std::int32_t xs[] = {p0.X, p1.X}, ys[] = {p0.Y, p1.Y};
        for (std::int32_t i = 0; i < 8; ++i) {
            const BoxRole role = RectangleRoles[i];
            handles.push_back({{role.x < 0 ? Middle(p0.X, p1.X) : xs[role.x], role.y < 0 ? Middle(p0.Y, p1.Y) : ys[role.y]}, i});
        }
    } else if (element.Kind == rsCircle) {
        const std::int32_t cx = Middle(p0.X, p1.X), cy = Middle(p0.Y, p1.Y);
        // A circle's corners may be stored in either order, so the sides are sorted to keep handle
        // 0 on the left.
        const std::int32_t left = std::min(p0.X, p1.X), right = std::max(p0.X, p1.X);
        const std::int32_t top = std::min(p0.Y, p1.Y), bottom = std::max(p0.Y, p1.Y);
        handles = {{{left, cy}, 0}, {{right, cy}, 1}, {{cx, top}, 2}, {{cx, bottom}, 3}};
    }
    return handles;
}

TRegion WithHandleAt(const TRegion& region, std::int32_t index, TPoint to)
{
    if (region.Element.Shape == rsPoly)
        return WithPolygonPoints(region, [&](TOutlinePoints& points, bool closed) {
            points[static_cast<std::size_t>(index)] = to;
            if (index == 0 && closed) points.back() = to;
        });
    TRegion changedRegion = region;
    TMapElement& changed = changedRegion.Element;
    TPoint& p0 = changed.Points[0];
    TPoint& p1 = changed.Points[1];
    if (changed.Shape == rsRect) {
        // The points are not reordered when one is dragged past the other, so the same index keeps
        // moving the same stored coordinate throughout a drag.
        const BoxRole role = RectangleRoles[index];
        if (role.x >= 0) (role.x == 0 ? p0 : p1).X = to.X;
        if (role.y >= 0) (role.y == 0 ? p0 : p1).Y = to.Y;
    } else if (changed.Shape == rsCircle) {
        const std::int32_t cx = Middle(p0.X, p1.X), cy = Middle(p0.Y, p1.Y);
        // Only the distance along the handle's axis counts, on either side of the centre, and it
        // is at least 1. With corners (0, 0) and (10, 10) the centre is (5, 5); handle 1 dragged
        // to X 12 gives radius 7 and corners (-2, -2) and (12, 12).
        const std::int64_t radius =
            std::max<std::int64_t>(std::abs(CircleAlongX[index] ? std::int64_t{to.X} - cx : std::int64_t{to.Y} - cy), 1);
        p0 = TPoint{ClampedCoordinate(cx - radius), ClampedCoordinate(cy - radius)};
        p1 = TPoint{ClampedCoordinate(cx + radius), ClampedCoordinate(cy + radius)};
    }
    return changedRegion;
}

std::int32_t CornerCount(const TShape& element)
{
    if (element.Kind != rsPoly) return 0;
    return std::max(element.LastPoint() + (ClosedPolygon(element) ? 0 : 1), 0);
}

std::int32_t EdgeNear(const TShape& element, TPoint p, double reach)
{
    const std::int32_t corners = CornerCount(element);
    std::int32_t nearest = -1;
    double best = reach;
    for (std::int32_t i = 0; i < corners; ++i) {
        const TPoint a = element.Points[static_cast<std::size_t>(i)];
        // Wrapping round gives the edge from the last corner to the first, whether or not the
        // closing copy is stored.
        const TPoint b = element.Points[static_cast<std::size_t>((i + 1) % corners)];
        const double ax = a.X, ay = a.Y, px = p.X, py = p.Y;
        const double dx = b.X - ax, dy = b.Y - ay, length = dx * dx + dy * dy;
        // `length` is the squared length, and t is how far along the edge the nearest point lies,
        // held between its ends. For the edge (0, 0) to (10, 0) and p (4, 3), t is 40 / 100 and
        // the distance 3. An edge without length is measured to its corner.
        const double t = length == 0 ? 0 : std::clamp(((px - ax) * dx + (py - ay) * dy) / length, 0.0, 1.0);
        const double ex = ax + t * dx - px, ey = ay + t * dy - py;
        const double distance = std::sqrt(ex * ex + ey * ey);
        if (distance < best || (nearest < 0 && distance <= reach)) { // the first edge of equals
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

TRegion WithCornerInserted(const TRegion& region, std::int32_t corner, TPoint p)
{
    return WithPolygonPoints(region, [&](TOutlinePoints& points, bool) {
        // In a closed A B C A, inserting after corner 2 lands before the closing copy, so the
        // outline stays closed.
        points.insert(points.begin() + corner + 1, p);
    });
}

TRegion WithCornerRemoved(const TRegion& region, std::int32_t corner)
{
    return WithPolygonPoints(region, [&](TOutlinePoints& points, bool closed) {
        points.erase(points.begin() + corner);
        // Without its first corner, A B C D A becomes B C D A; the stale copy at the end is
        // overwritten to give B C D B.
        if (closed && corner == 0) points.back() = points.front();
    });
}
