#include "geometry/Reshape.h"
#include "geometry/Simplify.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <vector>

namespace {

// The points go in just as given, so a polygon that should be closed must repeat its first point
// in the list. The list has to fit in the element's Points array.
TRegion Element(TRegionShape shape, std::initializer_list<TPoint> points)
{
    TRegion region;
    TMapElement& element = region.Element;
    element.Shape = shape;
    // LastPoint is an index and not a count: four points give 3.
    element.LastPoint = static_cast<std::int32_t>(points.size()) - 1;
    std::int32_t i = 0;
    for (const TPoint p : points) element.Points[i++] = p;
    return region;
}

// The points a region's shape reads: a polygon's whole outline.
std::vector<std::pair<std::int32_t, std::int32_t>> Points(const TRegion& region)
{
    std::vector<std::pair<std::int32_t, std::int32_t>> points;
    for (const TPoint p : TShape(region).Points) points.emplace_back(p.X, p.Y);
    return points;
}

} // namespace

// The order of the result matters as much as the places, because the position in it is the handle
// index used in the dragging test.
std::vector<std::pair<std::int32_t, std::int32_t>> HandlePlaces(const TRegion& region)
{
    std::vector<std::pair<std::int32_t, std::int32_t>> places;
    for (const THandle& handle : Handles(TShape(region))) places.emplace_back(handle.At.X, handle.At.Y);
    return places;
}

using Places = std::vector<std::pair<std::int32_t, std::int32_t>>;

// For a rectangle, handles 0 to 3 are the corners and 4 to 7 the middles of the sides. They follow
// the stored points: with {30, 40} stored first, handle 0 is at (30, 40) and handle 2 at (10, 20),
// the point stored second.
TEST(Reshape, EachShapeHasItsHandles)
{
    // Corners and the middles of the sides, whichever way the corners were stored.
    EXPECT_EQ(HandlePlaces(Element(rsRect, {{30, 40}, {10, 20}})),
              (Places{{30, 40}, {10, 40}, {10, 20}, {30, 20}, {20, 40}, {10, 30}, {20, 20}, {30, 30}}));
    // The stored box gives centre (20, 20) and radius 10, and the handles come in the order left,
    // right, top, bottom.
    EXPECT_EQ(HandlePlaces(Element(rsCircle, {{10, 10}, {30, 30}})), (Places{{10, 20}, {30, 20}, {20, 10}, {20, 30}}));
    // Four stored points give three handles, as the closing copy is no corner of its own.
    EXPECT_EQ(HandlePlaces(Element(rsPoly, {{0, 0}, {9, 0}, {9, 9}, {0, 0}})), (Places{{0, 0}, {9, 0}, {9, 9}}));
    // A polygon from another program that does not repeat its first corner.
    EXPECT_EQ(HandlePlaces(Element(rsPoly, {{0, 0}, {9, 0}, {9, 9}})), (Places{{0, 0}, {9, 0}, {9, 9}}));
    // A shape value with no handles gives an empty list.
    EXPECT_TRUE(Handles(TShape(Element(static_cast<TRegionShape>(7), {{0, 0}, {9, 9}}))).empty());
}

TEST(Reshape, DraggingAHandle)
{
    const TRegion box = Element(rsRect, {{10, 20}, {30, 40}});
    EXPECT_EQ(Points(WithHandleAt(box, 2, {35, 50})), (Places{{10, 20}, {35, 50}})); // a corner
    // A side's middle moves along one axis: X goes from 30 to 35, while the 50 asked for in Y is
    // ignored.
    EXPECT_EQ(Points(WithHandleAt(box, 5, {35, 50})), (Places{{10, 20}, {35, 40}})); // the right side's middle
    EXPECT_EQ(Points(WithHandleAt(box, 4, {35, 5})), (Places{{10, 5}, {30, 40}}));   // the top side's middle
    // A circle keeps its centre and takes the radius along the handle's axis.
    const TRegion circle = Element(rsCircle, {{10, 10}, {30, 30}});
    // The centre is (20, 20), so X = 45 makes the radius 25 and the box runs from -5 to 45. The 99
    // in Y has no effect.
    EXPECT_EQ(Points(WithHandleAt(circle, 1, {45, 99})), (Places{{-5, -5}, {45, 45}}));
    EXPECT_EQ(Points(WithHandleAt(circle, 2, {99, 20})), (Places{{19, 19}, {21, 21}})); // at least radius 1
    const TRegion polygon = Element(rsPoly, {{0, 0}, {9, 0}, {9, 9}, {0, 0}});
    // Corner 0 takes the closing copy along, or the outline would come open.
    EXPECT_EQ(Points(WithHandleAt(polygon, 0, {2, 3})), (Places{{2, 3}, {9, 0}, {9, 9}, {2, 3}}));
    EXPECT_EQ(Points(WithHandleAt(polygon, 2, {5, 5})), (Places{{0, 0}, {9, 0}, {5, 5}, {0, 0}}));
}

TEST(Reshape, MovingShiftsEveryPointAndStopsAtTheRecordsRange)
{
    const TRegion polygon = Element(rsPoly, {{0, 0}, {9, 0}, {9, 9}, {0, 0}});
    EXPECT_EQ(Points(MovedRegion(polygon, -5, 3)),
              (std::vector<std::pair<std::int32_t, std::int32_t>>{{-5, 3}, {4, 3}, {4, 12}, {-5, 3}}));
    const std::int32_t top = std::numeric_limits<std::int32_t>::max();
    // Each coordinate stops at the range by itself: top - 1 and top both end at top after a shift
    // of 10, so the box loses its width, while Y still moves by -1.
    const TRegion box = MovedRegion(Element(rsRect, {{top - 1, 0}, {top, 5}}), 10, -1);
    EXPECT_EQ(Points(box), (std::vector<std::pair<std::int32_t, std::int32_t>>{{top, -1}, {top, 4}}));
}

TEST(Reshape, CornersAreInsertedOnEdgesAndRemovedWithTheClosingCopyKept)
{
    const TRegion square = Element(rsPoly, {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
    EXPECT_EQ(CornerCount(TShape(square)), 4);
    // With a reach of 2.0, (12, 0) is exactly 2 from the corner at (10, 0) and still counts. Edges
    // 0 and 1 are equally near there, and the lower number is given. (13, 0) is 3 away, which
    // gives -1.
    const struct {
        TPoint at;
        std::int32_t edge;
    } near[] = {{{5, 1}, 0}, {{9, 5}, 1}, {{1, 6}, 3}, {{5, 5}, -1}, {{13, 0}, -1}, {{12, 0}, 0}};
    for (const auto& n : near) EXPECT_EQ(EdgeNear(TShape(square), n.at, 2.0), n.edge) << n.at.X << ", " << n.at.Y;
    // Edge 3 runs from the last corner to the closing copy, so the new corner goes between those
    // two.
    EXPECT_EQ(Points(WithCornerInserted(square, 3, {0, 5})), (Places{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 5}, {0, 0}}));
    EXPECT_EQ(Points(WithCornerInserted(square, 0, {5, 0})), (Places{{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}));
    // With corner 0 gone, (10, 0) is the first corner and the closing copy has to become (10, 0)
    // too.
    EXPECT_EQ(Points(WithCornerRemoved(square, 0)), (Places{{10, 0}, {10, 10}, {0, 10}, {10, 0}}));
    EXPECT_EQ(Points(WithCornerRemoved(square, 2)), (Places{{0, 0}, {10, 0}, {0, 10}, {0, 0}}));
}

namespace {

// A polygon of `corners` corners round a circle, closed by a copy of the first.
TRegion Round(int corners)
{
    TOutlinePoints points;
    for (int i = 0; i < corners; ++i) {
        const double angle = 6.283185307179586 * i / corners;
        points.push_back({static_cast<std::int32_t>(std::lround(1000 + 900 * std::cos(angle))),
                          static_cast<std::int32_t>(std::lround(1000 + 900 * std::sin(angle)))});
    }
    points.push_back(points.front());
    TRegion region;
    SetPolygonPoints(region, points);
    return region;
}

} // namespace

// A polygon past its slot's corners keeps its whole outline through every
// change, and its slot a simplification of at most 199 corners; one that
// comes back within the slot's corners is held by the slot alone.
TEST(Reshape, AnOutlinePastTheSlotStaysWhole)
{
    // 201 corners are two more than the slot takes, so the two removals at the end bring the
    // polygon back within it.
    const TRegion round = Round(201);
    // An assertion that ends the test, as the lines below dereference the outline.
    ASSERT_TRUE(round.Extra.Outline);
    EXPECT_EQ(round.Extra.Outline->size(), 202u);
    EXPECT_LE(round.Element.LastPoint, SlotCorners);
    EXPECT_EQ(CornerCount(TShape(round)), 201);
    // Reading the element alone gives the simplification. It is closed, so its number of corners
    // equals its LastPoint.
    EXPECT_EQ(CornerCount(TShape(round.Element)), round.Element.LastPoint);

    const TRegion moved = MovedRegion(round, 7, -3);
    EXPECT_EQ(TShape(moved).Points[200], (TPoint{round.Extra.Outline->at(200).X + 7, round.Extra.Outline->at(200).Y - 3}));
    EXPECT_EQ(moved.Element.LastPoint, round.Element.LastPoint);
    EXPECT_EQ(moved.Element.Points[5], (TPoint{round.Element.Points[5].X + 7, round.Element.Points[5].Y - 3}));

    const TRegion dragged = WithHandleAt(round, 0, {0, 0});
    EXPECT_EQ(TShape(dragged).Points.front(), (TPoint{0, 0}));
    EXPECT_EQ(TShape(dragged).Points.back(), (TPoint{0, 0}));
    EXPECT_EQ(dragged.Element.Points[0], (TPoint{0, 0})) << "a far corner stays in the simplification";

    const TRegion added = WithCornerInserted(round, 10, {1, 1});
    EXPECT_EQ(CornerCount(TShape(added)), 202);
    // After the first removal the old corner 1 is corner 0, so removing 0 twice takes the first
    // two corners and leaves the old corner 2 in front.
    const TRegion fits = WithCornerRemoved(WithCornerRemoved(round, 0), 0);
    EXPECT_FALSE(fits.Extra.Outline);
    // 199 corners and the closing copy fill the indexes 0 to 199.
    EXPECT_EQ(fits.Element.LastPoint, 199);
    EXPECT_EQ(fits.Element.Points[0], round.Extra.Outline->at(2));
    EXPECT_EQ(fits.Element.Points[199], round.Extra.Outline->at(2));
}

// A long outline cut down in n log n: the corners that span the least go
// first, so a shape's own corners outlast the points along its sides.
TEST(Simplify, FewestCorners)
{
    std::vector<TPoint> square;
    for (std::int32_t i = 0; i < 25; ++i) square.push_back({i * 4, 0});
    for (std::int32_t i = 0; i < 25; ++i) square.push_back({100, i * 4});
    for (std::int32_t i = 0; i < 25; ++i) square.push_back({100 - i * 4, 100});
    for (std::int32_t i = 0; i < 25; ++i) square.push_back({0, 100 - i * 4});
    const TSimplified corners = FewestCorners(square, 4);
    EXPECT_EQ(corners.Corners, (std::vector<TPoint>{{0, 0}, {100, 0}, {100, 100}, {0, 100}}));
    EXPECT_NEAR(corners.MostMoved, 0, 1e-9);

    std::vector<TPoint> saw;
    for (std::int32_t i = 0; i < 1000; ++i) saw.push_back({i, i % 2 * 3});
    saw.push_back({999, 50});
    const TSimplified cut = FewestCorners(saw, 50);
    EXPECT_LE(cut.Corners.size(), 50u);
    EXPECT_GT(cut.MostMoved, 0);
    EXPECT_LE(cut.MostMoved, 3);
    // A subset of the outline's corners, in its order.
    auto at = saw.begin();
    for (const TPoint corner : cut.Corners) {
        at = std::find(at, saw.end(), corner);
        ASSERT_NE(at, saw.end());
    }
    EXPECT_EQ(FewestCorners(saw, 2000).Corners, saw);
    EXPECT_EQ(FewestCorners(saw, 1).Corners.size(), 3u);
}
