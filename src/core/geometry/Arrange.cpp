/*
 * Lines up, spaces out and resizes several regions by their bounding boxes. Each public function
 * copies its input, measures boxes with BoxOf and writes results back at the same index, so order
 * and count are kept. Low, High and MovedAlong take the axis as a parameter, which lets one piece
 * of code serve both directions. Boxes and distances are 64-bit, so sums and differences of 32-bit
 * coordinates cannot overflow.
 */
#include "geometry/Arrange.h"

#include "geometry/Geometry.h"
#include "geometry/Reshape.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Says along which axis Aligned moves the regions: x for these three, y for the others.
bool Horizontal(TAlign align)
{
    return align == TAlign::Left || align == TAlign::Right || align == TAlign::HorizontalCentres;
}

// Where the aligned side or centre of `box` lies along its axis (centres doubled, to stay whole).
std::int64_t Line(const TBounds& box, TAlign align)
{
    switch (align) {
    case TAlign::Left: return box.Left;
    case TAlign::Right: return box.Right;
    case TAlign::Top: return box.Top;
    case TAlign::Bottom: return box.Bottom;
    case TAlign::HorizontalCentres: return box.Left + box.Right;
    case TAlign::VerticalCentres: return box.Top + box.Bottom;
    }
    return 0;
}

std::int64_t Low(const TBounds& box, TAxis axis) { return axis == TAxis::Horizontal ? box.Left : box.Top; }
std::int64_t High(const TBounds& box, TAxis axis) { return axis == TAxis::Horizontal ? box.Right : box.Bottom; }

TRegion MovedAlong(const TRegion& region, TAxis axis, std::int64_t by)
{
    return axis == TAxis::Horizontal ? MovedRegion(region, by, 0) : MovedRegion(region, 0, by);
}

std::optional<TBounds> BoxOf(const TRegion& region) { return ElementBounds(TShape(region)); }

// `box` must be the region's own box. A shape that none of the branches handles comes back as an
// unchanged copy.
TRegion Resized(const TRegion& region, const TBounds& box, TAxis axis, std::int64_t size)
{
    TRegion resized = region;
    TMapElement& element = resized.Element;
    const bool alongX = axis == TAxis::Horizontal;
    auto coordinate = [alongX](TPoint& p) -> std::int32_t& { return alongX ? p.X : p.Y; };
    if (element.Shape == rsRect) {
        // The two corners may be stored in either order, so the one with the greater coordinate is
        // moved; when both are equal it is the second.
        TPoint& far = coordinate(element.Points[0]) > coordinate(element.Points[1]) ? element.Points[0] : element.Points[1];
        coordinate(far) = ClampedCoordinate(Low(box, axis) + size);
    } else if (element.Shape == rsCircle) {
        const TCircle circle = CircleOf(element.Points[0], element.Points[1]);
        // Halving drops the odd pixel: a size of 25 gives radius 12 and a box 24 wide. Both axes
        // are set, so the circle stays round whichever axis was asked for.
        const std::int64_t radius = size / 2;
        element.Points[0] = {ClampedCoordinate(circle.X - radius), ClampedCoordinate(circle.Y - radius)};
        element.Points[1] = {ClampedCoordinate(circle.X + radius), ClampedCoordinate(circle.Y + radius)};
    } else if (element.Shape == rsPoly && High(box, axis) > Low(box, axis)) {
        const double centre = (static_cast<double>(Low(box, axis)) + static_cast<double>(High(box, axis))) / 2;
        // For a box from 10 to 30 and a size of 40, the centre is 20 and the scale 2, so corners
        // at 10 and 30 go to 0 and 40.
        const double scale = static_cast<double>(size) / static_cast<double>(High(box, axis) - Low(box, axis));
        return MappedRegion(region, [&](TPoint p) {
            const double v = centre + ((alongX ? p.X : p.Y) - centre) * scale;
            (alongX ? p.X : p.Y) = ClampedCoordinate(std::llround(v));
            return p;
        });
    }
    return resized;
}

} // namespace

std::vector<TRegion> Aligned(const std::vector<TRegion>& regions, TAlign align)
{
    std::vector<TRegion> aligned = regions;
    const std::optional<TBounds> reference = regions.empty() ? std::nullopt : BoxOf(regions.front());
    if (!reference) return aligned;
    const std::int64_t line = Line(*reference, align);
    const bool centres = align == TAlign::HorizontalCentres || align == TAlign::VerticalCentres;
    for (TRegion& region : aligned)
        if (const std::optional<TBounds> box = BoxOf(region)) {
            const std::int64_t by = centres ? (line - Line(*box, align)) / 2 : line - Line(*box, align);
            region = MovedAlong(region, Horizontal(align) ? TAxis::Horizontal : TAxis::Vertical, by);
        }
    return aligned;
}

std::vector<TRegion> Distributed(const std::vector<TRegion>& regions, TAxis axis)
{
    std::vector<TRegion> distributed = regions;
    // Each box keeps the index of its region, so the sort leaves the caller's order alone.
    std::vector<std::pair<TBounds, std::size_t>> boxes;
    for (std::size_t i = 0; i < regions.size(); ++i)
        if (const std::optional<TBounds> box = BoxOf(regions[i])) boxes.emplace_back(*box, i);
    if (boxes.size() < 3) return distributed;
    // Stable, so boxes that start at the same coordinate keep the order they were given in.
    std::stable_sort(boxes.begin(), boxes.end(),
                     [axis](const auto& a, const auto& b) { return Low(a.first, axis) < Low(b.first, axis); });
    // The end is the far side of the box that starts last, even if an earlier box reaches further.
    const std::int64_t start = Low(boxes.front().first, axis), end = High(boxes.back().first, axis);
    std::int64_t extents = 0;
    for (const auto& [box, i] : boxes) extents += High(box, axis) - Low(box, axis);
    // Boxes 0 to 10, 12 to 22 and 50 to 60 leave 60 - 30 = 30 for two gaps of 15, so the middle
    // one moves to 25. The gap is negative when the boxes together are longer than the span; they
    // then overlap evenly.
    const double gap = static_cast<double>(end - start - extents) / static_cast<double>(boxes.size() - 1);
    std::int64_t before = 0; // the extents of the boxes before this one
    for (std::size_t n = 0; n < boxes.size(); ++n) {
        const auto& [box, i] = boxes[n];
        // Rounds the total of the gaps so far and not each gap, so errors do not add up and the
        // last box lands where it was.
        const std::int64_t low = start + before + std::llround(gap * static_cast<double>(n));
        distributed[i] = MovedAlong(regions[i], axis, low - Low(box, axis));
        before += High(box, axis) - Low(box, axis);
    }
    return distributed;
}

std::vector<TRegion> SameSize(const std::vector<TRegion>& regions, TAxis axis)
{
    std::vector<TRegion> sized = regions;
    const std::optional<TBounds> reference = regions.empty() ? std::nullopt : BoxOf(regions.front());
    if (!reference) return sized;
    const std::int64_t size = High(*reference, axis) - Low(*reference, axis);
    // Starts at 1 because the reference already has the size; a circle resized to its own odd
    // width would shrink.
    for (std::size_t i = 1; i < sized.size(); ++i)
        if (const std::optional<TBounds> box = BoxOf(regions[i])) sized[i] = Resized(regions[i], *box, axis, size);
    return sized;
}
