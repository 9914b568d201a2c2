#include "geometry/Geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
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

Vertex At(TPoint p) { return {static_cast<double>(p.X), static_cast<double>(p.Y)}; }

// Containment along row y: the edges of the outline that reach the row are
// kept once, and any x on it is then tested against those alone. Edges that
// miss the row add nothing to a winding count, so every test gives what a
// test against the whole outline gives.
class TRowTest {
public:
    TRowTest(const TMapElement& element, double y) : y_(y)
    {
        const TPoint p0 = element.Points[0], p1 = element.Points[1];
        switch (element.Shape) {
        case rsRect: {
            const double left = std::min(p0.X, p1.X), right = std::max(p0.X, p1.X);
            const double top = std::min(p0.Y, p1.Y), bottom = std::max(p0.Y, p1.Y);
            const Vertex outline[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
            KeepOutline(outline, false);
            break;
        }
        case rsCircle: {
            const TCircle circle = CircleOf(p0, p1);
            kind_ = TKind::Circle;
            centre_ = {static_cast<double>(circle.X), static_cast<double>(circle.Y)};
            radius_ = static_cast<double>(circle.Radius);
            break;
        }
        case rsPoly: {
            // The writer leaves out the copy of the first corner that closes the ring.
            const std::int32_t corners = std::clamp(element.LastPoint, 0, MaxPoints);
            if (corners < 3) break;
            std::array<Vertex, MaxPoints> outline;
            for (std::int32_t i = 0; i < corners; ++i) outline[i] = At(element.Points[i]);
            KeepOutline(std::span(outline.data(), corners), true);
            break;
        }
        default: break; // no AREA is written for other shapes
        }
    }

    bool Contains(double x) const
    {
        if (kind_ == TKind::Circle) {
            const double dx = x - centre_.X, dy = y_ - centre_.Y;
            return radius_ > 0 && dx * dx + dy * dy <= radius_ * radius_;
        }
        if (kind_ == TKind::Nothing || x < left_ || x > right_) return false;
        Winding winding;
        for (std::size_t i = 0; i < edgeCount_; ++i) AddEdge(winding, edges_[i].a, edges_[i].b, x, y_);
        const int count = evenOdd_ ? winding.crossings & 1 : winding.crossings;
        if (count != 0) return true;
        // On one edge: inside. On an even number of them (overlapping or crossing edges): outside.
        return winding.onCurve % 2 == 1;
    }

    // Roughly the x where the outline meets the row: every point where
    // containment along the row can change lies within one of them.
    std::vector<double> Events() const
    {
        if (kind_ == TKind::Circle) {
            const double dy = y_ - centre_.Y;
            if (dy * dy > radius_ * radius_) return {};
            const double half = std::sqrt(radius_ * radius_ - dy * dy);
            return {centre_.X - half, centre_.X + half};
        }
        std::vector<double> events;
        for (std::size_t i = 0; i < edgeCount_; ++i) {
            const Vertex a = edges_[i].a, b = edges_[i].b;
            if (a.Y == b.Y) events.insert(events.end(), {a.X, b.X});
            else events.push_back(a.X + (y_ - a.Y) * (b.X - a.X) / (b.Y - a.Y));
        }
        return events;
    }

private:
    struct Edge {
        Vertex a, b;
    };

    void KeepOutline(std::span<const Vertex> outline, bool evenOdd)
    {
        double top = outline[0].Y, bottom = top;
        left_ = right_ = outline[0].X;
        for (const Vertex& v : outline) {
            left_ = std::min(left_, v.X), right_ = std::max(right_, v.X);
            top = std::min(top, v.Y), bottom = std::max(bottom, v.Y);
        }
        if (y_ < top || y_ > bottom) return;
        kind_ = TKind::Outline;
        evenOdd_ = evenOdd;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vertex a = outline[i], b = outline[(i + 1) % outline.size()];
            if (y_ >= std::min(a.Y, b.Y) && y_ <= std::max(a.Y, b.Y)) edges_[edgeCount_++] = {a, b};
        }
    }

    enum class TKind { Nothing, Outline, Circle } kind_ = TKind::Nothing;
    double y_;
    bool evenOdd_ = false;
    double left_ = 0, right_ = 0;
    std::array<Edge, MaxPoints> edges_; // the first edgeCount_ reach the row
    std::size_t edgeCount_ = 0;
    Vertex centre_{};
    double radius_ = 0;
};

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

bool ElementContains(const TMapElement& element, double x, double y) { return TRowTest(element, y).Contains(x); }

std::vector<TSpan> RowSpans(const TMapElement& element, std::int64_t y, std::int64_t left, std::int64_t right)
{
    std::vector<TSpan> spans;
    if (left > right) return spans;
    // The points to test one by one: the ends, and around every event, a
    // step wider than rounding could move it.
    const TRowTest row(element, static_cast<double>(y));
    std::vector<std::int64_t> tested = {left, right};
    for (const double event : row.Events()) {
        if (!(event >= static_cast<double>(left) - 2 && event <= static_cast<double>(right) + 2)) continue;
        const auto low = static_cast<std::int64_t>(std::floor(event));
        for (std::int64_t x = low - 1; x <= low + 2; ++x)
            if (x >= left && x <= right) tested.push_back(x);
    }
    std::sort(tested.begin(), tested.end());
    tested.erase(std::unique(tested.begin(), tested.end()), tested.end());
    const auto add = [&](std::int64_t first, std::int64_t last) {
        if (!spans.empty() && spans.back().Last + 1 == first) spans.back().Last = last;
        else spans.push_back({first, last});
    };
    for (std::size_t i = 0; i < tested.size(); ++i) {
        const std::int64_t x = tested[i];
        if (row.Contains(static_cast<double>(x))) add(x, x);
        // No event lies between two tested points further apart: one test serves them all.
        if (i + 1 < tested.size() && tested[i + 1] > x + 1 && row.Contains(static_cast<double>(x + 1)))
            add(x + 1, tested[i + 1] - 1);
    }
    return spans;
}

THit HitTest(const TMapDocument& document, double x, double y)
{
    for (std::int32_t k = 1; k <= document.ElementCount; ++k)
        if (ElementContains(document.Element(k), x, y)) return {THit::TKind::Region, k};
    if (document.DefaultURL.Length > 0) return {THit::TKind::Default, 0};
    return {};
}
