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

TEST(Reshape, HandlesAreTheCornersWithoutTheClosingCopy)
{
    EXPECT_EQ(HandlePoints(Element(rsRect, {{1, 2}, {30, 40}})), (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(HandlePoints(Element(rsCircle, {{1, 2}, {30, 31}})), (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(HandlePoints(Element(rsPoly, {{0, 0}, {9, 0}, {9, 9}, {0, 0}})), (std::vector<std::int32_t>{0, 1, 2}));
    // A polygon from another program that does not repeat its first corner.
    EXPECT_EQ(HandlePoints(Element(rsPoly, {{0, 0}, {9, 0}, {9, 9}})), (std::vector<std::int32_t>{0, 1, 2}));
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

TEST(Reshape, TheFirstCornerTakesItsClosingCopyAlong)
{
    const TMapElement polygon = Element(rsPoly, {{0, 0}, {9, 0}, {9, 9}, {0, 0}});
    EXPECT_EQ(Points(WithPointAt(polygon, 0, {2, 3})),
              (std::vector<std::pair<std::int32_t, std::int32_t>>{{2, 3}, {9, 0}, {9, 9}, {2, 3}}));
    EXPECT_EQ(Points(WithPointAt(polygon, 2, {5, 5})),
              (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 0}, {9, 0}, {5, 5}, {0, 0}}));
}
