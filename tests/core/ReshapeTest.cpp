#include "geometry/Reshape.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <vector>

namespace {

TMapElement Element(TRegionShape shape, std::initializer_list<TPoint> points)
{
    TMapElement element{};
    element.Shape = shape;
    element.LastPoint = static_cast<std::int32_t>(points.size()) - 1;
    std::int32_t i = 0;
    for (const TPoint p : points) element.Points[i++] = p;
    return element;
}

std::vector<std::pair<std::int32_t, std::int32_t>> Points(const TMapElement& element)
{
    std::vector<std::pair<std::int32_t, std::int32_t>> points;
    for (std::int32_t i = 0; i <= element.LastPoint; ++i) points.emplace_back(element.Points[i].X, element.Points[i].Y);
    return points;
}

} // namespace

std::vector<std::pair<std::int32_t, std::int32_t>> HandlePlaces(const TMapElement& element)
{
    std::vector<std::pair<std::int32_t, std::int32_t>> places;
    for (const THandle& handle : Handles(element)) places.emplace_back(handle.At.X, handle.At.Y);
    return places;
}

using Places = std::vector<std::pair<std::int32_t, std::int32_t>>;

TEST(Reshape, EachShapeHasItsHandles)
{
    // Corners and the middles of the sides, whichever way the corners were stored.
    EXPECT_EQ(HandlePlaces(Element(rsRect, {{30, 40}, {10, 20}})),
              (Places{{30, 40}, {10, 40}, {10, 20}, {30, 20}, {20, 40}, {10, 30}, {20, 20}, {30, 30}}));
    EXPECT_EQ(HandlePlaces(Element(rsCircle, {{10, 10}, {30, 30}})), (Places{{10, 20}, {30, 20}, {20, 10}, {20, 30}}));
    EXPECT_EQ(HandlePlaces(Element(rsPoly, {{0, 0}, {9, 0}, {9, 9}, {0, 0}})), (Places{{0, 0}, {9, 0}, {9, 9}}));
    // A polygon from another program that does not repeat its first corner.
    EXPECT_EQ(HandlePlaces(Element(rsPoly, {{0, 0}, {9, 0}, {9, 9}})), (Places{{0, 0}, {9, 0}, {9, 9}}));
    EXPECT_TRUE(Handles(Element(static_cast<TRegionShape>(7), {{0, 0}, {9, 9}})).empty());
}

TEST(Reshape, DraggingAHandle)
{
    const TMapElement box = Element(rsRect, {{10, 20}, {30, 40}});
    EXPECT_EQ(Points(WithHandleAt(box, 2, {35, 50})), (Places{{10, 20}, {35, 50}})); // a corner
    EXPECT_EQ(Points(WithHandleAt(box, 5, {35, 50})), (Places{{10, 20}, {35, 40}})); // the right side's middle
    EXPECT_EQ(Points(WithHandleAt(box, 4, {35, 5})), (Places{{10, 5}, {30, 40}}));   // the top side's middle
    // A circle keeps its centre and takes the radius along the handle's axis.
    const TMapElement circle = Element(rsCircle, {{10, 10}, {30, 30}});
    EXPECT_EQ(Points(WithHandleAt(circle, 1, {45, 99})), (Places{{-5, -5}, {45, 45}}));
    EXPECT_EQ(Points(WithHandleAt(circle, 2, {99, 20})), (Places{{19, 19}, {21, 21}})); // at least radius 1
    const TMapElement polygon = Element(rsPoly, {{0, 0}, {9, 0}, {9, 9}, {0, 0}});
    EXPECT_EQ(Points(WithHandleAt(polygon, 0, {2, 3})), (Places{{2, 3}, {9, 0}, {9, 9}, {2, 3}}));
    EXPECT_EQ(Points(WithHandleAt(polygon, 2, {5, 5})), (Places{{0, 0}, {9, 0}, {5, 5}, {0, 0}}));
}

TEST(Reshape, MovingShiftsEveryPointAndStopsAtTheRecordsRange)
{
    const TMapElement polygon = Element(rsPoly, {{0, 0}, {9, 0}, {9, 9}, {0, 0}});
    EXPECT_EQ(Points(MovedElement(polygon, -5, 3)),
              (std::vector<std::pair<std::int32_t, std::int32_t>>{{-5, 3}, {4, 3}, {4, 12}, {-5, 3}}));
    const std::int32_t top = std::numeric_limits<std::int32_t>::max();
    const TMapElement box = MovedElement(Element(rsRect, {{top - 1, 0}, {top, 5}}), 10, -1);
    EXPECT_EQ(Points(box), (std::vector<std::pair<std::int32_t, std::int32_t>>{{top, -1}, {top, 4}}));
}

TEST(Reshape, CornersAreInsertedOnEdgesAndRemovedWithTheClosingCopyKept)
{
    const TMapElement square = Element(rsPoly, {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
    EXPECT_EQ(CornerCount(square), 4);
    const struct {
        TPoint at;
        std::int32_t edge;
    } near[] = {{{5, 1}, 0}, {{9, 5}, 1}, {{1, 6}, 3}, {{5, 5}, -1}, {{13, 0}, -1}, {{12, 0}, 0}};
    for (const auto& n : near) EXPECT_EQ(EdgeNear(square, n.at, 2.0), n.edge) << n.at.X << ", " << n.at.Y;
    EXPECT_EQ(Points(WithCornerInserted(square, 3, {0, 5})), (Places{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 5}, {0, 0}}));
    EXPECT_EQ(Points(WithCornerInserted(square, 0, {5, 0})), (Places{{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}));
    EXPECT_EQ(Points(WithCornerRemoved(square, 0)), (Places{{10, 0}, {10, 10}, {0, 10}, {10, 0}}));
    EXPECT_EQ(Points(WithCornerRemoved(square, 2)), (Places{{0, 0}, {10, 0}, {0, 10}, {0, 0}}));
}
