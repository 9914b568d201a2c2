#include "geometry/Reshape.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

std::int32_t Clamped(std::int64_t v)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// The stored points in use: two for a box, LastPoint + 1 for a polygon.
std::int32_t PointsInUse(const TMapElement& element)
{
    if (element.Shape == rsRect || element.Shape == rsCircle) return 2;
    return std::clamp(element.LastPoint + 1, 0, MaxPoints);
}

// A closed polygon stores its first corner again as its last point.
bool ClosedPolygon(const TMapElement& element)
{
    const std::int32_t last = element.LastPoint;
    return element.Shape == rsPoly && last >= 1 && last < MaxPoints && element.Points[0].X == element.Points[last].X &&
           element.Points[0].Y == element.Points[last].Y;
}

std::int32_t Middle(std::int32_t a, std::int32_t b) { return Clamped((std::int64_t{a} + b) / 2); }

// Which stored coordinate a rectangle's handle drags along each axis: 0 or 1
// for that point's, -1 for none. Corners first, then the sides' middles.
struct BoxRole {
    int x, y;
};
constexpr BoxRole RectangleRoles[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {-1, 0}, {1, -1}, {-1, 1}, {0, -1}};
// A circle's handles: left, right, top, bottom; the axis they measure along.
constexpr bool CircleAlongX[] = {true, true, false, false};

} // namespace

std::vector<THandle> Handles(const TMapElement& element)
{
    std::vector<THandle> handles;
    const TPoint p0 = element.Points[0], p1 = element.Points[1];
    if (element.Shape == rsRect) {
        const std::int32_t xs[] = {p0.X, p1.X}, ys[] = {p0.Y, p1.Y};
        for (std::int32_t i = 0; i < 8; ++i) {
            const BoxRole role = RectangleRoles[i];
            handles.push_back({{role.x < 0 ? Middle(p0.X, p1.X) : xs[role.x], role.y < 0 ? Middle(p0.Y, p1.Y) : ys[role.y]}, i});
        }
    } else if (element.Shape == rsCircle) {
        const std::int32_t cx = Middle(p0.X, p1.X), cy = Middle(p0.Y, p1.Y);
        const std::int32_t left = std::min(p0.X, p1.X), right = std::max(p0.X, p1.X);
        const std::int32_t top = std::min(p0.Y, p1.Y), bottom = std::max(p0.Y, p1.Y);
        handles = {{{left, cy}, 0}, {{right, cy}, 1}, {{cx, top}, 2}, {{cx, bottom}, 3}};
    } else if (element.Shape == rsPoly) {
        std::int32_t count = PointsInUse(element);
        if (ClosedPolygon(element)) --count;
        for (std::int32_t i = 0; i < count; ++i) handles.push_back({element.Points[i], i});
    }
    return handles;
}

TMapElement WithHandleAt(const TMapElement& element, std::int32_t index, TPoint to)
{
    TMapElement changed = element;
    TPoint& p0 = changed.Points[0];
    TPoint& p1 = changed.Points[1];
    if (element.Shape == rsRect) {
        const BoxRole role = RectangleRoles[index];
        if (role.x >= 0) (role.x == 0 ? p0 : p1).X = to.X;
        if (role.y >= 0) (role.y == 0 ? p0 : p1).Y = to.Y;
    } else if (element.Shape == rsCircle) {
        const std::int32_t cx = Middle(p0.X, p1.X), cy = Middle(p0.Y, p1.Y);
        const std::int64_t radius =
            std::max<std::int64_t>(std::abs(CircleAlongX[index] ? std::int64_t{to.X} - cx : std::int64_t{to.Y} - cy), 1);
        p0 = TPoint{Clamped(cx - radius), Clamped(cy - radius)};
        p1 = TPoint{Clamped(cx + radius), Clamped(cy + radius)};
    } else {
        changed.Points[index] = to;
        if (index == 0 && ClosedPolygon(element)) changed.Points[element.LastPoint] = to;
    }
    return changed;
}

std::int32_t CornerCount(const TMapElement& element)
{
    return element.Shape == rsPoly ? static_cast<std::int32_t>(Handles(element).size()) : 0;
}

std::int32_t EdgeNear(const TMapElement& element, TPoint p, double reach)
{
    const std::int32_t corners = CornerCount(element);
    std::int32_t nearest = -1;
    double best = reach;
    for (std::int32_t i = 0; i < corners; ++i) {
        const TPoint a = element.Points[i], b = element.Points[(i + 1) % corners];
        const double ax = a.X, ay = a.Y, px = p.X, py = p.Y;
        const double dx = b.X - ax, dy = b.Y - ay, length = dx * dx + dy * dy;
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

TMapElement WithCornerInserted(const TMapElement& element, std::int32_t corner, TPoint p)
{
    TMapElement changed = element;
    const std::int32_t last = element.LastPoint;
    std::copy_backward(element.Points + corner + 1, element.Points + last + 1, changed.Points + last + 2);
    changed.Points[corner + 1] = p;
    changed.LastPoint = last + 1;
    return changed;
}

TMapElement WithCornerRemoved(const TMapElement& element, std::int32_t corner)
{
    TMapElement changed = element;
    const bool closed = ClosedPolygon(element);
    const std::int32_t last = element.LastPoint;
    std::copy(element.Points + corner + 1, element.Points + last + 1, changed.Points + corner);
    changed.LastPoint = last - 1;
    if (closed && corner == 0) changed.Points[changed.LastPoint] = changed.Points[0];
    return changed;
}

TMapElement MovedElement(const TMapElement& element, std::int64_t dx, std::int64_t dy)
{
    TMapElement moved = element;
    for (std::int32_t i = 0; i < PointsInUse(element); ++i)
        moved.Points[i] = TPoint{Clamped(element.Points[i].X + dx), Clamped(element.Points[i].Y + dy)};
    return moved;
}
