// Arranging, snapping and band-selecting several regions.
#include "geometry/Arrange.h"
#include "geometry/Geometry.h"
#include "geometry/RegionIndex.h"
#include "geometry/Snap.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// LastPoint is the index of the last point and not a count, so two points give 1.
TRegion Region(TRegionShape shape, std::initializer_list<TPoint> points)
{
    TRegion region;
    region.Element.Shape = shape;
    region.Element.LastPoint = static_cast<std::int32_t>(points.size()) - 1;
    std::int32_t i = 0;
    for (const TPoint p : points) region.Element.Points[i++] = p;
    return region;
}

using Box = std::array<std::int64_t, 4>;

// The bounds are dereferenced unchecked, so the region must have points. An array is used because
// it compares as a whole and gtest can print it.
Box BoxOf(const TRegion& region)
{
    const TBounds b = *ElementBounds(TShape(region));
    return {b.Left, b.Top, b.Right, b.Bottom};
}

// The reference first, then a rectangle, a circle and a polygon of other sizes.
std::vector<TRegion> Four()
{
    // The second rectangle is stored with its corners the wrong way round, so the tests also cover
    // boxes that have to be put in order first. The polygon repeats its first point at the end.
    return {Region(rsRect, {{10, 10}, {50, 30}}), Region(rsRect, {{120, 90}, {100, 50}}),
            Region(rsCircle, {{200, 100}, {260, 160}}), Region(rsPoly, {{300, 0}, {380, 0}, {340, 60}, {300, 0}})};
}

std::vector<Box> Boxes(const std::vector<TRegion>& regions)
{
    std::vector<Box> boxes;
    for (const TRegion& region : regions) boxes.push_back(BoxOf(region));
    return boxes;
}

} // namespace

TEST(Arrange, EachAlignmentLinesTheBoxesUpWithTheFirst)
{
    // The reference spans 10 to 50 across and 10 to 30 down. Lined up on the right, the rectangle
    // of width 20 becomes 30 to 50; on the horizontal centre, 30, the circle of width 60 becomes 0
    // to 60. Results may be negative and are not clipped.
    const struct {
        TAlign align;
        std::vector<Box> boxes; // the rectangle's, the circle's and the polygon's
    } cases[] = {
        {TAlign::Left, {{10, 50, 30, 90}, {10, 100, 70, 160}, {10, 0, 90, 60}}},
        {TAlign::Right, {{30, 50, 50, 90}, {-10, 100, 50, 160}, {-30, 0, 50, 60}}},
        {TAlign::Top, {{100, 10, 120, 50}, {200, 10, 260, 70}, {300, 10, 380, 70}}},
        {TAlign::Bottom, {{100, -10, 120, 30}, {200, -30, 260, 30}, {300, -30, 380, 30}}},
        {TAlign::HorizontalCentres, {{20, 50, 40, 90}, {0, 100, 60, 160}, {-10, 0, 70, 60}}},
        {TAlign::VerticalCentres, {{100, 0, 120, 40}, {200, -10, 260, 50}, {300, -10, 380, 50}}},
    };
    for (const auto& c : cases) {
        const std::vector<Box> boxes = Boxes(Aligned(Four(), c.align));
        // The reference itself must not move.
        EXPECT_EQ(boxes.front(), (Box{10, 10, 50, 30})) << static_cast<int>(c.align);
        EXPECT_EQ(std::vector<Box>(boxes.begin() + 1, boxes.end()), c.boxes) << static_cast<int>(c.align);
    }
}

TEST(Arrange, DistributingLeavesEqualGapsBetweenTheEnds)
{
    // Across: 50 to 107, 127 to 183, 243 to 300; down the boxes overlap by equal amounts.
    EXPECT_EQ(Boxes(Distributed(Four(), TAxis::Horizontal)),
              (std::vector<Box>{{10, 10, 50, 30}, {107, 50, 127, 90}, {183, 100, 243, 160}, {300, 0, 380, 60}}));
    // The order is by position, not by place in the list: the polygon at the top and the circle at
    // the bottom stay. The heights add up to 180 in a span of 160, so each gap is -20/3, and the
    // first rectangle starts at 60 - 6.67, rounded to 53.
    EXPECT_EQ(Boxes(Distributed(Four(), TAxis::Vertical)),
              (std::vector<Box>{{10, 53, 50, 73}, {100, 67, 120, 107}, {200, 100, 260, 160}, {300, 0, 380, 60}}));
    const std::vector<TRegion> four = Four();
    const std::vector<TRegion> two(four.begin(), four.begin() + 2);
    // With two regions both are ends, and there is nothing between them to move.
    EXPECT_EQ(Boxes(Distributed(two, TAxis::Horizontal)), Boxes(two));
}

TEST(Arrange, SameSizeResizesRectanglesCirclesAndPolygonsTheirOwnWay)
{
    // The width to match is the reference's 40.
    const std::vector<TRegion> wide = SameSize(Four(), TAxis::Horizontal);
    EXPECT_EQ(BoxOf(wide[1]), (Box{100, 50, 140, 90})); // keeps its left side
    EXPECT_EQ(BoxOf(wide[2]), (Box{210, 110, 250, 150})); // round about its centre
    const TShape scaled(wide[3]);
    // The width shrinks from 80 to 40 about x = 340, so 300 becomes 320 and 380 becomes 360, while
    // the heights stay. The closing point is scaled along with the first, or the outline would
    // come open.
    EXPECT_EQ(std::vector<TPoint>(scaled.Points.begin(), scaled.Points.end()),
              (std::vector<TPoint>{{320, 0}, {360, 0}, {340, 60}, {320, 0}})); // about its box's centre
    const std::vector<TRegion> high = SameSize(Four(), TAxis::Vertical);
    // Keeps its top side and takes the reference's height of 20.
    EXPECT_EQ(BoxOf(high[1]), (Box{100, 50, 120, 70}));
    // A circle takes the new size in both directions, or it would no longer be round.
    EXPECT_EQ(BoxOf(high[2]), (Box{220, 120, 240, 140}));
    const TShape flattened(high[3]);
    EXPECT_EQ(std::vector<TPoint>(flattened.Points.begin(), flattened.Points.end()),
              (std::vector<TPoint>{{300, 20}, {380, 20}, {340, 40}, {300, 20}}));
}

namespace {

TImageMap SnapMap()
{
    TImageMap map;
    map.SetRegions(std::vector<TRegion>{Region(rsRect, {{100, 100}, {200, 150}}),
                                        Region(rsCircle, {{280, 280}, {320, 320}})});
    return map;
}

} // namespace

TEST(Snap, CornersThenOutlinesThenThePicturesEdgeThenTheGrid)
{
    const TImageMap map = SnapMap();
    // The index is built from the map as it stands, so the regions have to be set first.
    const TRegionIndex index(map);
    TSnapRules rules;
    rules.Reach = 5;
    rules.GridSpacing = 10;
    rules.Picture = {{400, 400}};
    using K = TSnap::TKind;
    // For the ring, 313, 286 lies about 19.1 from the centre 300, 300; stretched to the radius 20
    // it gives 313.6, 285.3, rounded to 314, 285. At the picture's left side only x snaps to the
    // edge, and y goes to the grid on its own.
    const struct {
        const char* name;
        TPoint p;
        // Numbers of the regions being dragged, counted from 1. With the rectangle among them its
        // corner is no target, and the same spot is reached as a grid point, which only the kind
        // reveals.
        std::vector<std::int32_t> moving;
        TSnapRules rules;
        K kind;
        TPoint at;
    } cases[] = {
        {"a rectangle's corner", {103, 98}, {}, rules, K::Corner, {100, 100}},
        {"a rectangle's side", {150, 103}, {}, rules, K::Edge, {150, 100}},
        {"a circle's top", {300, 277}, {}, rules, K::Corner, {300, 280}},
        {"a circle's ring", {313, 286}, {}, rules, K::Edge, {314, 285}},
        {"the picture's left side, the grid down", {2, 57}, {}, rules, K::PictureEdge, {0, 60}},
        {"the picture's last pixels", {397, 398}, {}, rules, K::PictureEdge, {399, 399}},
        {"the grid", {33, 57}, {}, rules, K::Grid, {30, 60}},
        {"not to a region being moved", {103, 98}, {1}, rules, K::Grid, {100, 100}},
        {"beyond reach, no grid", {33, 57}, {}, TSnapRules{5, 0, std::nullopt}, K::None, {33, 57}},
    };
    for (const auto& c : cases) {
        const TSnap snap = TSnapper(map, index, c.moving, c.rules).Point(c.p);
        EXPECT_EQ(snap.Kind, c.kind) << c.name;
        EXPECT_EQ(snap.At, c.at) << c.name;
    }
    // A box snaps by the corner pulled first: its bottom right to the rectangle's top left.
    const TSnapper::TBoxSnap box = TSnapper(map, index, {}, rules).Box({47, 52, 97, 98});
    EXPECT_EQ(box.Snap.Kind, K::Corner);
    EXPECT_EQ(box.Dx, 3);
    // From 98 down to 100. Snapping the top left corner to the grid would have given -2 instead.
    EXPECT_EQ(box.Dy, 2);
}

TEST(SelectionBand, WhollyInsideOrTouching)
{
    TImageMap map;
    map.SetRegions(std::vector<TRegion>{Region(rsRect, {{10, 10}, {20, 20}}), Region(rsCircle, {{30, 10}, {50, 30}}),
                                        Region(rsPoly, {{60, 10}, {80, 10}, {60, 30}, {60, 10}})});
    const TRegionIndex index(map);
    // With touching false a region has to lie wholly inside the band; the results are region
    // numbers counted from 1.
    const auto band = [&](TBounds box, bool touching) { return RegionsInBand(map, index, box, touching); };
    EXPECT_EQ(band({0, 0, 55, 35}, false), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(band({0, 0, 55, 35}, true), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(band({45, 25, 65, 35}, false), (std::vector<std::int32_t>{}));
    // The band's corner 45, 25 is about 7.1 from the circle's centre at 40, 20, within its radius
    // of 10. In the case below, 49, 29 is about 12.7 away, although it is inside the circle's box.
    EXPECT_EQ(band({45, 25, 65, 35}, true), (std::vector<std::int32_t>{2, 3}));
    // Boxes that meet, figures that do not: the circle's box corner, the triangle's empty half.
    EXPECT_EQ(band({49, 29, 55, 35}, true), (std::vector<std::int32_t>{}));
    EXPECT_EQ(band({75, 25, 85, 35}, true), (std::vector<std::int32_t>{}));
    // No edge of the triangle crosses this band and no corner lies in it, so testing edges alone
    // would miss it.
    EXPECT_EQ(band({65, 12, 70, 14}, true), (std::vector<std::int32_t>{3})); // inside the triangle
}

// A circle stored with a box that is not square is taken as the circle it is
// drawn as, the one its HTML gives, not its stored box.
TEST(SelectionBand, ACircleIsTakenAsItsCircle)
{
    TImageMap map;
    map.SetRegions(std::vector<TRegion>{Region(rsCircle, {{10, 60}, {50, 60}})}); // centre 30, 60, radius 20
    const TRegionIndex index(map);
    const auto band = [&](TBounds box, bool touching) { return RegionsInBand(map, index, box, touching); };
    // The stored box is a flat line at y = 60, but the circle reaches up to y = 40, where this
    // band meets it.
    EXPECT_EQ(band({28, 40, 32, 45}, true), (std::vector<std::int32_t>{1}));
    // Holds the whole stored box, but not the circle, which runs from 40 to 80 down.
    EXPECT_EQ(band({5, 55, 55, 65}, false), (std::vector<std::int32_t>{}));
    // Exactly the circle's box: sides that coincide count as inside.
    EXPECT_EQ(band({10, 40, 50, 80}, false), (std::vector<std::int32_t>{1}));
}
