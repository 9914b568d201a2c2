#include "geometry/ScaledMap.h"

#include "geometry/Geometry.h"

#include <limits>
#include <memory>

namespace {

// Times `scale` into `to`, or false where that does not fit.
bool Scale(std::int64_t value, std::int64_t scale, std::int32_t& to)
{
    const std::int64_t scaled = value * scale;
    if (scaled < std::numeric_limits<std::int32_t>::min() || scaled > std::numeric_limits<std::int32_t>::max())
        return false;
    to = static_cast<std::int32_t>(scaled);
    return true;
}

bool ScalePoint(TPoint& point, std::int64_t scale)
{
    return Scale(point.X, scale, point.X) && Scale(point.Y, scale, point.Y);
}

// A circle's box on the copy: one whose centre and radius are the circle's times `scale`.
bool ScaleCircle(TMapElement& element, std::int64_t scale)
{
    const TCircle circle = CircleOf(element.Points[0], element.Points[1]);
    const auto corner = [&](std::int64_t toward, TPoint& point) {
        return Scale(circle.X + toward * circle.Radius, scale, point.X) &&
               Scale(circle.Y + toward * circle.Radius, scale, point.Y);
    };
    return corner(-1, element.Points[0]) && corner(1, element.Points[1]);
}

} // namespace

std::optional<TImageMap> ScaledMap(const TImageMap& document, int bits)
{
    const std::int64_t scale = std::int64_t{1} << bits;
    TImageMap scaled = document;
    for (std::int32_t k = 1; k <= scaled.ElementCount; ++k) {
        TMapElement& element = scaled.Element(k);
        if (element.Shape == rsCircle && !ScaleCircle(element, scale)) return std::nullopt;
        // A rectangle is its first two points, whatever its last point says.
        const std::int32_t last = element.Shape == rsRect ? 1 : element.Shape == rsPoly ? element.LastPoint : -1;
        for (std::int32_t i = 0; i <= last && i < MaxPoints; ++i)
            if (!ScalePoint(element.Points[i], scale)) return std::nullopt;
        TRegionExtra& extra = scaled.Extra(k);
        if (!extra.Outline) continue;
        auto outline = std::make_shared<TOutlinePoints>(*extra.Outline);
        for (TPoint& point : *outline)
            if (!ScalePoint(point, scale)) return std::nullopt;
        extra.Outline = std::move(outline);
    }
    return scaled;
}
