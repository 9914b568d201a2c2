#include "geometry/Geometry.h"

#include <algorithm>
#include <vector>

namespace {

struct Vertex {
    double X, Y;
};

// Browsers test a point against the outline the way the Skia graphics
// library does: a winding count over the edges, where a point lying exactly
// on an edge is counted apart ("on curve") instead of crossing it.
struct Winding {
    int crossings = 0;
    int onCurve = 0;
};

bool Between(double a, double b, double c) { return (a - b) * (c - b) <= 0; }

bool OnCurve(double x, double y, Vertex start, Vertex end)
{
    if (start.Y == end.Y) return Between(start.X, x, end.X) && x != end.X;
    return x == start.X && y == start.Y;
}

void AddEdge(Winding& winding, Vertex a, Vertex b, double x, double y)
{
    double y0 = a.Y, y1 = b.Y;
    int direction = 1;
    if (y0 > y1) {
        std::swap(y0, y1);
        direction = -1;
    }
    if (y < y0 || y > y1) return;
    if (OnCurve(x, y, a, b)) {
        ++winding.onCurve;
        return;
    }
    if (y == y1) return;
    const double cross = (b.X - a.X) * (y - a.Y) - (b.Y - a.Y) * (x - a.X);
    if (cross == 0) {
        if (x != b.X || y != b.Y) ++winding.onCurve;
        return;
    }
    if ((cross > 0 ? 1 : -1) != direction) winding.crossings += direction;
}

bool OutlineContains(const std::vector<Vertex>& outline, bool evenOdd, double x, double y)
{
    double left = outline[0].X, right = left, top = outline[0].Y, bottom = top;
    for (const Vertex& v : outline) {
        left = std::min(left, v.X), right = std::max(right, v.X);
        top = std::min(top, v.Y), bottom = std::max(bottom, v.Y);
    }
    if (x < left || x > right || y < top || y > bottom) return false;
    Winding winding;
    for (std::size_t i = 0; i < outline.size(); ++i)
        AddEdge(winding, outline[i], outline[(i + 1) % outline.size()], x, y);
    const int count = evenOdd ? winding.crossings & 1 : winding.crossings;
    if (count != 0) return true;
    // On one edge: inside. On an even number of them (overlapping or crossing edges): outside.
    return winding.onCurve % 2 == 1;
}

Vertex At(TPoint p) { return {static_cast<double>(p.X), static_cast<double>(p.Y)}; }

} // namespace

std::optional<TBounds> ElementBounds(const TMapElement& element)
{
    const auto box = [](TPoint a, TPoint b) {
        return TBounds{std::min<std::int64_t>(a.X, b.X), std::min<std::int64_t>(a.Y, b.Y),
                       std::max<std::int64_t>(a.X, b.X), std::max<std::int64_t>(a.Y, b.Y)};
    };
    if (element.Shape == rsRect || element.Shape == rsCircle) return box(element.Points[0], element.Points[1]);
    if (element.Shape != rsPoly || element.LastPoint < 0 || element.LastPoint >= MaxPoints) return std::nullopt;
    TBounds bounds = box(element.Points[0], element.Points[0]);
    for (std::int32_t i = 1; i <= element.LastPoint; ++i) {
        const TBounds corner = box(element.Points[i], element.Points[i]);
        bounds = {std::min(bounds.Left, corner.Left), std::min(bounds.Top, corner.Top),
                  std::max(bounds.Right, corner.Right), std::max(bounds.Bottom, corner.Bottom)};
    }
    return bounds;
}

TCircle CircleOf(TPoint p0, TPoint p1)
{
    const std::int64_t centreX = (std::int64_t{p0.X} + p1.X) / 2, centreY = (std::int64_t{p0.Y} + p1.Y) / 2;
    return {centreX, centreY, centreX > p0.X ? centreX - p0.X : p0.X - centreX};
}

bool ElementContains(const TMapElement& element, double x, double y)
{
    const TPoint p0 = element.Points[0], p1 = element.Points[1];
    switch (element.Shape) {
    case rsRect: {
        const double left = std::min(p0.X, p1.X), right = std::max(p0.X, p1.X);
        const double top = std::min(p0.Y, p1.Y), bottom = std::max(p0.Y, p1.Y);
        return OutlineContains({{left, top}, {right, top}, {right, bottom}, {left, bottom}}, false, x, y);
    }
    case rsCircle: {
        const TCircle circle = CircleOf(p0, p1);
        const auto radius = static_cast<double>(circle.Radius);
        const double dx = x - static_cast<double>(circle.X), dy = y - static_cast<double>(circle.Y);
        return radius > 0 && dx * dx + dy * dy <= radius * radius;
    }
    case rsPoly: {
        // The writer leaves out the copy of the first corner that closes the ring.
        const std::int32_t corners = std::clamp(element.LastPoint, 0, MaxPoints);
        if (corners < 3) return false;
        std::vector<Vertex> outline;
        for (std::int32_t i = 0; i < corners; ++i) outline.push_back(At(element.Points[i]));
        return OutlineContains(outline, true, x, y);
    }
    default: return false; // no AREA is written for other shapes
    }
}

THit HitTest(const TMapDocument& document, double x, double y)
{
    for (std::int32_t k = 1; k <= document.ElementCount; ++k)
        if (ElementContains(document.Element(k), x, y)) return {THit::TKind::Region, k};
    if (document.DefaultURL.Length > 0) return {THit::TKind::Default, 0};
    return {};
}
