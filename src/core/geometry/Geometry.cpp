/*
 * Answers where an element lies and whether a point or a box touches it. ElementBounds gives the
 * box of the stored points, while CircleOf and FollowedBounds give the round circle a browser
 * makes of a circle's two points. TOutline::Of turns an element into corners or a circle, and
 * ElementContains runs its point test on that. ElementMeets rejects by bounds first, then tests by
 * kind, and falls back on ElementContains when no polygon edge meets the box. Rectangles and
 * circles must have two points, which is not checked here.
 */
#include "geometry/Geometry.h"

#include "geometry/Winding.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using Vertex = TVertex;

// What the edges add up to for one point: `crossings` is signed by the edges' direction, `onCurve`
// counts the edges the point lies on.
struct Winding {
    int crossings = 0;
    int onCurve = 0;
};

// The product is negative when `b` lies strictly between the others and zero when it equals one of
// them, so the order of `a` and `c` does not matter.
bool Between(double a, double b, double c) { return (a - b) * (c - b) <= 0; }

// Counts an edge's start but not its end, so a corner is counted for one of its two edges, not
// both. On a level edge any point but the end counts. The caller must have checked that y is
// within the edge's rows.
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
    // The lower row is left out, so a ray through a corner between two edges running on downwards
    // counts one of them, not both. Level edges, whose rows are equal, stop here too.
    if (y == y1) return;
    const double cross = EdgeCross(a, b, x, y);
    if (cross == 0) {
        // The point is on the slanting or upright edge itself; its end is left to the next edge,
        // which starts there.
        if (x != b.X || y != b.Y) ++winding.onCurve;
        return;
    }
    // The cross product's sign turns with the edge's direction, so comparing the two picks the
    // edges on one side of the point whichever way they run.
    if ((cross > 0 ? 1 : -1) != direction) winding.crossings += direction;
}

} // namespace

std::optional<TBounds> ElementBounds(const TShape& element)
{
    const auto box = [](TPoint a, TPoint b) {
        return TBounds{std::min<std::int64_t>(a.X, b.X), std::min<std::int64_t>(a.Y, b.Y),
                       std::max<std::int64_t>(a.X, b.X), std::max<std::int64_t>(a.Y, b.Y)};
    };
    if (element.Kind == rsRect || element.Kind == rsCircle) return box(element.Points[0], element.Points[1]);
    if (element.Kind != rsPoly || element.Points.empty()) return std::nullopt;
    TBounds bounds = box(element.Points[0], element.Points[0]);
    for (std::size_t i = 1; i < element.Points.size(); ++i) {
        const TBounds corner = box(element.Points[i], element.Points[i]);
        bounds = {std::min(bounds.Left, corner.Left), std::min(bounds.Top, corner.Top),
                  std::max(bounds.Right, corner.Right), std::max(bounds.Bottom, corner.Bottom)};
    }
    return bounds;
}

// The radius comes from the x coordinates alone, and halving drops the fraction, so the order of
// the points can matter: x 10 and 51 give centre 30 and radius 20, while 51 and 10 give centre 30
// and radius 21. The sums are 64-bit as two large coordinates could overflow 32.
TCircle CircleOf(TPoint p0, TPoint p1)
{
    const std::int64_t centreX = (std::int64_t{p0.X} + p1.X) / 2, centreY = (std::int64_t{p0.Y} + p1.Y) / 2;
    return {centreX, centreY, centreX > p0.X ? centreX - p0.X : p0.X - centreX};
}

std::optional<TBounds> FollowedBounds(const TShape& element)
{
    if (element.Kind != rsCircle) return ElementBounds(element);
    const TCircle circle = CircleOf(element.Points[0], element.Points[1]);
    return TBounds{circle.X - circle.Radius, circle.Y - circle.Radius, circle.X + circle.Radius, circle.Y + circle.Radius};
}

TOutline TOutline::Of(const TShape& element)
{
    TOutline outline;
    switch (element.Kind) {
    case rsRect: {
        const TPoint p0 = element.Points[0], p1 = element.Points[1];
        const double left = std::min(p0.X, p1.X), right = std::max(p0.X, p1.X);
        const double top = std::min(p0.Y, p1.Y), bottom = std::max(p0.Y, p1.Y);
        outline.Kind = TKind::Outline;
        outline.box_ = {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
        break;
    }
    case rsCircle: {
        const TCircle circle = CircleOf(element.Points[0], element.Points[1]);
        outline.Kind = TKind::Circle;
        outline.Centre = {static_cast<double>(circle.X), static_cast<double>(circle.Y)};
        outline.Radius = static_cast<double>(circle.Radius);
        break;
    }
    case rsPoly: {
        const std::int32_t corners = std::max(element.LastPoint(), 0);
        // Fewer than three corners enclose nothing, so the outline's kind is left as it was made.
        if (corners < 3) break;
        outline.Kind = TKind::Outline;
        // Polygons go by parity: a part the outline winds round twice counts as outside.
        outline.EvenOdd = true;
        outline.corners_ = element.Points.first(static_cast<std::size_t>(corners));
        break;
    }
    default: break; // no AREA is written for other shapes
    }
    // Bounds start from the first corner, not zero, so that outlines away from the origin get
    // tight ones. ElementContains uses them to reject points early.
    if (outline.Kind == TKind::Outline) {
        const TVertex first = outline.Corner(0);
        outline.Left = outline.Right = first.X;
        outline.Top = outline.Bottom = first.Y;
        for (std::size_t i = 1; i < outline.CornerCount(); ++i) {
            const TVertex v = outline.Corner(i);
            outline.Left = std::min(outline.Left, v.X), outline.Right = std::max(outline.Right, v.X);
            outline.Top = std::min(outline.Top, v.Y), outline.Bottom = std::max(outline.Bottom, v.Y);
        }
    }
    return outline;
}

std::vector<double> TOutline::CornerRows() const
{
    std::vector<double> rows;
    rows.reserve(CornerCount());
    for (std::size_t i = 0; i < CornerCount(); ++i) rows.push_back(Corner(i).Y);
    // unique drops only neighbours that are equal, so the rows must be sorted first: 200, 200, 260
    // becomes 200, 260.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

namespace {

// Whether segment a-b passes through `box` (Liang-Barsky clipping).
bool SegmentMeets(TPoint a, TPoint b, const TBounds& box)
{
    const double ax = a.X, ay = a.Y, dx = b.X - ax, dy = b.Y - ay;
    // The part of the segment still inside, from 0 at `a` to 1 at `b`. For (0, 0) to (10, 0) and a
    // box from x 4 to 6 around that row, the left side raises `enter` to 0.4 and the right lowers
    // `leave` to 0.6, so they meet.
    double enter = 0, leave = 1;
    const auto clip = [&](double p, double q) { // keeps t with p * t <= q
        // The segment runs parallel to this side: it is wholly on the inner side or wholly out,
        // and dividing by `p` is avoided.
        if (p == 0) return q >= 0;
        const double t = q / p;
        if (p < 0) enter = std::max(enter, t);
        else leave = std::min(leave, t);
        return enter <= leave;
    };
    return clip(-dx, ax - static_cast<double>(box.Left)) && clip(dx, static_cast<double>(box.Right) - ax) &&
           clip(-dy, ay - static_cast<double>(box.Top)) && clip(dy, static_cast<double>(box.Bottom) - ay);
}

} // namespace

bool ElementMeets(const TShape& element, const TBounds& box)
{
    // A circle is drawn as the circle it stands for, around its centre.
    const std::optional<TBounds> bounds = FollowedBounds(element);
    if (!bounds || !bounds->Meets(box)) return false;
    if (element.Kind == rsRect) return true;
    if (element.Kind == rsCircle) {
        const double cx = (static_cast<double>(bounds->Left) + static_cast<double>(bounds->Right)) / 2;
        const double cy = (static_cast<double>(bounds->Top) + static_cast<double>(bounds->Bottom)) / 2;
        // At least half a pixel, so that a circle of no extent does not divide by zero below.
        const double rx = std::max((static_cast<double>(bounds->Right) - static_cast<double>(bounds->Left)) / 2, 0.5);
        const double ry = std::max((static_cast<double>(bounds->Bottom) - static_cast<double>(bounds->Top)) / 2, 0.5);
        // Clamping the centre to the box gives the box's nearest point, here measured in radii.
        // With centre (300, 80), radius 40 and nearest point (330, 110), both are 0.75 and the
        // squares sum to 1.125: no meeting, though the bounds overlap.
        const double nx = (std::clamp(cx, static_cast<double>(box.Left), static_cast<double>(box.Right)) - cx) / rx;
        const double ny = (std::clamp(cy, static_cast<double>(box.Top), static_cast<double>(box.Bottom)) - cy) / ry;
        return nx * nx + ny * ny <= 1;
    }
    const auto points = element.Points;
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        if (SegmentMeets(points[i], points[i + 1], box)) return true;
    // No edge passes through: the box lies wholly inside the outline or outside it.
    return ElementContains(element, static_cast<double>(box.Left), static_cast<double>(box.Top));
}

bool ElementContains(const TShape& element, double x, double y)
{
    const TOutline outline = TOutline::Of(element);
    if (outline.Kind == TOutline::TKind::Circle) return outline.CircleHolds(x, y);
    if (outline.Kind == TOutline::TKind::Nothing || x < outline.Left || x > outline.Right || y < outline.Top ||
        y > outline.Bottom)
        return false;
    Winding winding;
    const std::size_t corners = outline.CornerCount();
    // The modulo joins the last corner to the first and so closes the outline.
    for (std::size_t i = 0; i < corners; ++i)
        AddEdge(winding, outline.Corner(i), outline.Corner((i + 1) % corners), x, y);
    const int count = outline.EvenOdd ? winding.crossings & 1 : winding.crossings;
    if (count != 0) return true;
    // On one edge: inside. On an even number of them (overlapping or crossing edges): outside.
    return winding.onCurve % 2 == 1;
}

std::optional<TBounds> Together(const std::optional<TBounds>& a, const std::optional<TBounds>& b)
{
    // With one box missing the result is the other, and with both missing it is nothing.
    if (!a || !b) return a ? a : b;
    return TBounds{std::min(a->Left, b->Left), std::min(a->Top, b->Top), std::max(a->Right, b->Right),
                   std::max(a->Bottom, b->Bottom)};
}

std::optional<TBounds> ShownBounds(const TShape& element)
{
    const std::optional<TBounds> drawn = ElementBounds(element);
    // A wide circle needs both boxes: points (0, 0) and (100, 20) are drawn in that box, but the
    // circle followed has radius 50 and reaches from y -40 to 60.
    return drawn ? Together(drawn, FollowedBounds(element)) : std::nullopt;
}
