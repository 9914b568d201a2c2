/*
 * Decides whether an element's area holds a whole box, with a test for each kind of shape. A
 * rectangle compares sides and a circle tests the box's corners through ElementContains. A polygon
 * must first hold the box within its bounds, and only then goes to Boost.Geometry. Other kinds
 * cover nothing.
 */
#include "geometry/Covers.h"

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

namespace {

namespace bg = boost::geometry;
using TGeoPoint = bg::model::d2::point_xy<double>;
using TGeoPolygon = bg::model::polygon<TGeoPoint>;

bool PolygonCovers(std::span<const TPoint> corners, const TBounds& box)
{
    TGeoPolygon outline, inner;
    for (const TPoint p : corners) bg::append(outline.outer(), TGeoPoint(p.X, p.Y));
    // Closes the ring and turns it the way Boost expects, so corners may come in either direction;
    // is_valid would refuse them otherwise.
    bg::correct(outline);
    if (!bg::is_valid(outline)) return false;
    for (const auto& [x, y] : {std::pair{box.Left, box.Top}, {box.Right, box.Top}, {box.Right, box.Bottom}, {box.Left, box.Bottom}})
        bg::append(inner.outer(), TGeoPoint(double(x), double(y)));
    bg::correct(inner);
    // covered_by lets the box touch the outline, where within would want it strictly inside.
    return bg::covered_by(inner, outline);
}

} // namespace

bool ElementCovers(const TShape& element, const TBounds& box)
{
    const auto holds = [&](const TBounds& outer) {
        return outer.Left <= box.Left && outer.Top <= box.Top && outer.Right >= box.Right && outer.Bottom >= box.Bottom;
    };
    if (element.Kind == rsRect && element.Points.size() >= 2) return holds(*ElementBounds(element));
    // A circle holds the box where it holds its corners, as a browser follows it there.
    if (element.Kind == rsCircle && element.Points.size() >= 2) {
        // A circle is convex, so with the four corners inside, no point between them can lie
        // outside.
        const auto within = [&](std::int64_t x, std::int64_t y) {
            return ElementContains(element, static_cast<double>(x), static_cast<double>(y));
        };
        return within(box.Left, box.Top) && within(box.Right, box.Top) && within(box.Right, box.Bottom) &&
               within(box.Left, box.Bottom);
    }
    // Most polygons fall short of the box by their corners alone, which spares the clipping.
    const auto bounds = ElementBounds(element);
    return element.Kind == rsPoly && element.Corners().size() >= 3 && bounds && holds(*bounds) &&
           PolygonCovers(element.Corners(), box);
}
