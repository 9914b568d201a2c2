/*
 * Moves regions by passing each point in use through a function, on a copy that leaves the given
 * region as it was. MovedRegion supplies a shift that stops at the 32-bit limits, and
 * MovesWithinRange tells beforehand whether any point would be stopped. The two must look at the
 * same points, or a move judged reversible might not be.
 */
#include "document/RegionMove.h"

#include <algorithm>
#include <limits>

namespace {

bool WithinRange(std::int64_t v)
{
    return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
}

} // namespace

std::int32_t ClampedCoordinate(std::int64_t v)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

TRegion MappedRegion(const TRegion& region, const std::function<TPoint(TPoint)>& place)
{
    TRegion mapped = region;
    const TShape slot(region.Element);
    for (std::size_t i = 0; i < slot.Points.size(); ++i) mapped.Element.Points[i] = place(slot.Points[i]);
    // The copy still shares the old outline, so a new one is built and put in its place.
    if (region.Element.Shape == rsPoly && region.Extra.Outline) {
        TOutlinePoints outline(*region.Extra.Outline);
        for (TPoint& p : outline) p = place(p);
        mapped.Extra.Outline = std::make_shared<const TOutlinePoints>(std::move(outline));
    }
    return mapped;
}

TRegion MovedRegion(const TRegion& region, std::int64_t dx, std::int64_t dy)
{
    return MappedRegion(region,
                        [=](TPoint p) { return TPoint{ClampedCoordinate(p.X + dx), ClampedCoordinate(p.Y + dy)}; });
}

bool MovesWithinRange(const TRegion& region, std::int64_t dx, std::int64_t dy)
{
    // From 2147483640, a move by 10 stops at 2147483647, and moving back gives 2147483637; such a
    // move is answered with false.
    const auto within = [=](TPoint p) { return WithinRange(p.X + dx) && WithinRange(p.Y + dy); };
    const TShape slot(region.Element);
    if (!std::all_of(slot.Points.begin(), slot.Points.end(), within)) return false;
    return region.Element.Shape != rsPoly || !region.Extra.Outline ||
           std::all_of(region.Extra.Outline->begin(), region.Extra.Outline->end(), within);
}
