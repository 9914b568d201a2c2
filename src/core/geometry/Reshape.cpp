#include "geometry/Reshape.h"

#include <algorithm>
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

} // namespace

std::vector<std::int32_t> HandlePoints(const TMapElement& element)
{
    std::int32_t count = PointsInUse(element);
    if (ClosedPolygon(element)) --count;
    std::vector<std::int32_t> handles(static_cast<std::size_t>(std::max(count, 0)));
    for (std::int32_t i = 0; i < count; ++i) handles[static_cast<std::size_t>(i)] = i;
    return handles;
}

TMapElement MovedElement(const TMapElement& element, std::int64_t dx, std::int64_t dy)
{
    TMapElement moved = element;
    for (std::int32_t i = 0; i < PointsInUse(element); ++i)
        moved.Points[i] = TPoint{Clamped(element.Points[i].X + dx), Clamped(element.Points[i].Y + dy)};
    return moved;
}

TMapElement WithPointAt(const TMapElement& element, std::int32_t index, TPoint to)
{
    TMapElement changed = element;
    changed.Points[index] = to;
    if (index == 0 && ClosedPolygon(element)) changed.Points[element.LastPoint] = to;
    return changed;
}
