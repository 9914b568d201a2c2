#include "geometry/Covers.h"
#include "geometry/Geometry.h"
#include "geometry/HitPoints.h"
#include "geometry/RegionIndex.h"
#include "geometry/RowSpans.h"

#include "AddRegion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <iomanip>
#include <memory>
#include <random>
#include <ostream>
#include <vector>

namespace {

// Only as many points as the shape needs. A polygon lists its first corner again as its last.
struct Region {
    TRegionShape shape;
    std::vector<TPoint> points; // stored points 0..LastPoint
};

// A browser's answer at a point of a map: the region number, 0 for the
// default link, -1 for nothing. Each row was checked in Chromium.
struct HitCase {
    const char* name;
    std::vector<Region> regions;
    bool defaultUrl;
    double x, y;
    int expected;
};

// googletest finds this by argument-dependent lookup and prints the name; without it a failing
// case would be shown as raw bytes.
void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

// The record's slot that holds `region`.
TMapElement Slot(const Region& region)
{
    TMapElement element{};
    element.Shape = region.shape;
    element.LastPoint = static_cast<std::int32_t>(region.points.size()) - 1;
    for (std::size_t i = 0; i < region.points.size(); ++i) element.Points[i] = region.points[i];
    return element;
}

std::unique_ptr<TImageMap> Map(const HitCase& c)
{
    auto document = std::make_unique<TImageMap>();
    for (const Region& region : c.regions) document->Element(++document->ElementCount) = Slot(region);
    if (c.defaultUrl) StoreText(document->DefaultURL, "default.html");
    return document;
}

// Folds kind and number into the single value that HitCase expects.
int Answer(const THit& hit)
{
    return hit.Kind == THit::TKind::Region ? hit.Region : hit.Kind == THit::TKind::Default ? 0 : -1;
}

class HitCases : public testing::TestWithParam<HitCase> {};

TEST_P(HitCases, FollowsWhatABrowserFollows)
{
    const auto map = Map(GetParam());
    EXPECT_EQ(Answer(HitTest(*map, TRegionIndex(*map), GetParam().x, GetParam().y)), GetParam().expected);
}

const Region Rect{rsRect, {{20, 20}, {10, 10}}}; // stored with its corners swapped
const Region Circle{rsCircle, {{45, 45}, {55, 55}}}; // centre (50, 50), radius 5
const Region Square{rsPoly, {{70, 10}, {90, 10}, {90, 30}, {70, 30}, {70, 10}}};
// The outline crosses itself at (40, 40), leaving one lobe above and one below. (25, 40) lies
// between them, in neither.
const Region Bowtie{rsPoly, {{20, 20}, {60, 20}, {20, 60}, {60, 60}, {20, 20}}};
// From (80, 75) a line to the right meets two sides, both at x = 85. An even count means outside,
// although the outline runs round that point.
const Region Star{rsPoly, {{70, 70}, {90, 70}, {70, 90}, {80, 60}, {90, 90}, {70, 70}}};

// The case names become test names, so they must be unique and made of letters, digits and
// underscores only.
INSTANTIATE_TEST_SUITE_P(
    Browser, HitCases,
    testing::Values(
        HitCase{"RectInside", {Rect}, false, 15, 15, 1},
        HitCase{"RectTopLeftCorner", {Rect}, false, 10, 10, 1},
        HitCase{"RectBottomRightCorner", {Rect}, false, 20, 20, 1},
        HitCase{"RectRightEdge", {Rect}, false, 20, 15, 1},
        HitCase{"RectJustOutside", {Rect}, false, 9.9, 15, -1},
        HitCase{"RectOfZeroWidthInside", {{rsRect, {{30, 30}, {30, 40}}}}, false, 30, 35, -1},
        HitCase{"CircleOnItsRim", {Circle}, false, 55, 50, 1},
        HitCase{"CircleJustOutside", {Circle}, false, 55.1, 50, -1},
        HitCase{"CircleOfRadiusZero", {{rsCircle, {{10, 10}, {10, 10}}}}, false, 10, 10, -1},
        HitCase{"PolygonCorner", {Square}, false, 90, 30, 1},
        HitCase{"PolygonEdge", {Square}, false, 80, 30, 1},
        HitCase{"SelfCrossingLobe", {Bowtie}, false, 40, 25, 1},
        HitCase{"SelfCrossingOutsideLobes", {Bowtie}, false, 25, 40, -1},
        HitCase{"SelfCrossingAtTheCrossing", {Bowtie}, false, 40, 40, -1},
        HitCase{"StarCentreIsOutsideByEvenOdd", {Star}, false, 80, 75, -1},
        HitCase{"StarPoint", {Star}, false, 80, 80, 1},
        HitCase{"PolygonOfTwoCorners", {{rsPoly, {{5, 90}, {25, 90}, {5, 90}}}}, false, 15, 90, -1},
        HitCase{"FirstOfTwoOverlappingWins", {Square, {rsRect, {{60, 0}, {100, 40}}}}, false, 80, 20, 1},
        HitCase{"SecondWhereOnlyItLies", {Square, {rsRect, {{60, 0}, {100, 40}}}}, false, 65, 20, 2},
        HitCase{"ForeignShapeIsNoArea", {{static_cast<TRegionShape>(7), {{0, 0}, {100, 100}}}}, true, 50, 50, 0},
        HitCase{"DefaultOutsideEveryRegion", {Rect}, true, 50, 50, 0},
        HitCase{"NothingWithoutDefault", {Rect}, false, 50, 50, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ElementBounds, CoversEveryStoredPoint)
{
    TMapElement element{};
    element.Shape = rsPoly;
    element.LastPoint = 3;
    element.Points[0] = {5, -3};
    // The smallest 32-bit value is written as a difference because 2147483648 does not fit an int
    // before the minus sign is applied.
    element.Points[1] = {-2147483647 - 1, 8};
    element.Points[2] = {9, 2147483647};
    element.Points[3] = {5, -3};
    const auto bounds = ElementBounds(TShape(element));
    ASSERT_TRUE(bounds);
    EXPECT_EQ(bounds->Left, -2147483648LL);
    EXPECT_EQ(bounds->Top, -3);
    EXPECT_EQ(bounds->Right, 9);
    EXPECT_EQ(bounds->Bottom, 2147483647);
    // A shape number that stands for no known figure has no bounds at all.
    element.Shape = 9;
    EXPECT_FALSE(ElementBounds(TShape(element)));
}

// Whether a shape covers the box (0, 0)-(100, 80) whole, as an SVG drawing's
// background does.
TEST(ElementCovers, EveryPointOfTheBox)
{
    const struct {
        const char* what;
        Region region;
        bool covers;
    } cases[] = {
        {"the box itself", {rsRect, {{100, 80}, {0, 0}}}, true},
        {"a pixel short", {rsRect, {{0, 0}, {99, 80}}}, false},
        {"a circle round its corners", {rsCircle, {{-15, -25}, {115, 105}}}, true},
        {"a circle within its corners", {rsCircle, {{-5, -10}, {105, 90}}}, false},
        {"a larger square", {rsPoly, {{-1, -1}, {101, -1}, {101, 81}, {-1, 81}, {-1, -1}}}, true},
        // Every corner of the box inside, but a notch from the top cuts it through.
        {"a notched square", {rsPoly, {{-1, -1}, {40, -1}, {50, 90}, {60, -1}, {101, -1}, {101, 81}, {-1, 81}, {-1, -1}}},
         false},
        {"a polygon that crosses itself", {rsPoly, {{-1, -1}, {101, 81}, {101, -1}, {-1, 81}, {-1, -1}}}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(ElementCovers(TShape(Slot(c.region)), {0, 0, 100, 80}), c.covers) << c.what;
}

// Long self-crossing outlines: 199 corners drawn at random, many on one
// spot or one line, near the window tested; and some reaching far out, where
// the products of the winding test round.
std::vector<Region> TangledPolygons()
{
    std::vector<Region> polygons;
    std::mt19937 random(5);
    for (int n = 0; n < 30; ++n) {
        Region polygon{rsPoly, {}};
        // The last ten of the thirty polygons may reach far out.
        const bool farOut = n >= 20;
        for (int i = 0; i < MaxPoints - 1; ++i) {
            const bool far = farOut && random() % 3 == 0;
            // Near coordinates run from -5 to 35, slightly past the tested window of -2 to 32 on
            // both sides. Far ones take all 32 bits of the random number, negative values
            // included.
            const std::int32_t x = far ? static_cast<std::int32_t>(random()) : static_cast<std::int32_t>(random() % 41) - 5;
            const std::int32_t y = far ? static_cast<std::int32_t>(random()) : static_cast<std::int32_t>(random() % 41) - 5;
            polygon.points.push_back({x, y});
        }
        // The closing corner fills the last place: MaxPoints - 1 drawn corners and this one make
        // MaxPoints.
        polygon.points.push_back(polygon.points.front());
        polygons.push_back(polygon);
    }
    return polygons;
}

// RowSpans gives exactly the points ElementContains holds, on every row of
// shapes whose outlines run along rows, cross themselves, double back on
// an edge, reach far out, or hold nothing; and rows found alike are.
TEST(RowSpans, AreThePointsElementContainsHolds)
{
    std::vector<Region> shapes = {
        {rsRect, {{30, 25}, {3, 4}}},
        {rsRect, {{5, 5}, {5, 20}}},
        {rsCircle, {{4, 3}, {27, 26}}},
        {rsCircle, {{9, 9}, {10, 10}}},
        {rsPoly, {{2, 2}, {30, 28}, {30, 2}, {2, 28}, {2, 2}}},          // a bow tie
        {rsPoly, {{1, 1}, {20, 1}, {20, 10}, {10, 10}, {10, 1}, {1, 20}, {1, 1}}}, // an edge along another
        {rsPoly, {{0, 0}, {7, 30}, {14, 0}, {21, 30}, {28, 0}, {28, 15}, {0, 15}, {0, 0}}},
        {rsPoly, {{-2147483647 - 1, 3}, {2147483647, 17}, {15, 2147483647}, {-2147483647 - 1, 3}}},
        {rsPoly, {{0, -1}, {1, 40}, {2, -1}, {7, 40}, {9, -1}, {30, 33}, {0, -1}}}, // slow slants, many rows alike
        {rsPoly, {{0, 0}, {20, 0}, {20, 10}, {25, 10}, {20, 10}, {20, 20}, {0, 20}, {0, 0}}}, // one row unlike the rest
        {rsPoly, {{3, 3}, {9, 9}, {3, 3}}},
        {rsCircle, {{-2147483647 - 1, 10}, {2147483647, 12}}},
        {rsCircle, {{15, -2147483647 - 1}, {16, 2147483647}}},
    };
    for (const Region& polygon : TangledPolygons()) shapes.push_back(polygon);
    for (std::size_t n = 0; n < shapes.size(); ++n) {
        const TMapElement element = Slot(shapes[n]);
        for (std::int64_t y = -2; y <= 32; ++y) {
            std::vector<TSpan> expected;
            for (std::int64_t x = -2; x <= 32; ++x) {
                if (!ElementContains(TShape(element), static_cast<double>(x), static_cast<double>(y))) continue;
                if (!expected.empty() && expected.back().Last + 1 == x) expected.back().Last = x;
                else expected.push_back({x, x});
            }
            ASSERT_EQ(RowSpans(TShape(element), y, -2, 32), expected) << "shape " << n << ", row " << y;
        }
        // The rows SameRowsThrough finds alike hold the same points.
        const TRowScanner alike{TShape(element)};
        for (std::int64_t y = -2; y <= 32; ++y) {
            const std::int64_t through = std::min<std::int64_t>(alike.SameRowsThrough(y), 40);
            ASSERT_GE(through, y);
            for (std::int64_t next = y + 1; next <= through; ++next)
                ASSERT_EQ(RowSpans(TShape(element), next, -2, 32), RowSpans(TShape(element), y, -2, 32))
                    << "shape " << n << ", rows " << y << " and " << next;
        }
        // One scanner for many rows, down, up and jumping, as the checks and the hit test use one.
        const TRowScanner scanner{TShape(element)};
        for (const std::int64_t y : {-2, 3, 4, 5, 17, 9, 9, 10, 32, 0, 28, 29, -1, 30}) {
            std::vector<TSpan> spans;
            scanner.Scan(y, -2, 32, spans);
            ASSERT_EQ(spans, RowSpans(TShape(element), y, -2, 32)) << "shape " << n << ", row " << y << ", one scanner";
        }
    }
}

} // namespace

namespace {

// A map past the record with every shape, circles whose stored corners are
// no square, reversed rectangles, foreign shapes, and last a rectangle from
// one 32-bit extreme to the other.
TImageMap ManyShapes()
{
    std::mt19937 random(11);
    const auto coordinate = [&] { return static_cast<std::int32_t>(random() % 700) - 50; };
    std::vector<TMapElement> regions(300, TMapElement{});
    for (TMapElement& region : regions) {
        region.Shape = static_cast<std::uint8_t>(random() % 4 == 3 ? 7 : random() % 3);
        region.LastPoint = region.Shape == rsPoly ? static_cast<std::int32_t>(3 + random() % 8) : 1;
        for (std::int32_t p = 0; p <= region.LastPoint; ++p) region.Points[p] = {coordinate(), coordinate()};
    }
    regions[0].Shape = rsCircle;
    regions[0].Points[0] = {100, 100};
    regions[0].Points[1] = {300, 110}; // a radius of 100, far above and below its corners
    regions[299].Shape = rsRect;
    regions[299].Points[0] = {INT32_MAX, INT32_MAX};
    regions[299].Points[1] = {INT32_MIN, INT32_MIN};
    TImageMap map;
    map.SetRegions(PlainRegions(regions));
    return map;
}

} // namespace

// The index answers as a look at every region does.
TEST(RegionIndex, FindsWhatEveryRegionWouldSay)
{
    std::mt19937 random(12);
    const TImageMap map = ManyShapes();
    const TRegionIndex index(map);
    for (int i = 0; i < 20000; ++i) {
        const double x = static_cast<double>(random() % 8000) / 10 - 100, y = static_cast<double>(random() % 8000) / 10 - 100;
        std::int32_t first = 0;
        for (std::int32_t k = 1; k <= map.ElementCount && first == 0; ++k)
            if (ElementContains(map.Shape(k), x, y)) first = k;
        ASSERT_EQ(HitTest(map, index, x, y).Region, first) << x << ", " << y;
    }
    EXPECT_EQ(HitTest(map, index, 200, 20).Region, 1) << "the circle, above its stored corners";
    EXPECT_EQ(index.Meeting({-10, -10, 10, 10}).back(), 300);
}

// Many points at once get the answers that each would get alone: on the
// grid, row by row, with many to a row and rows asked in no order; off it;
// and far out; on a map where some regions repeat earlier ones, the last
// rectangle among them, with a default link.
TEST(HitTestPoints, AnswerAsEachPointAlone)
{
    TImageMap map = ManyShapes();
    for (const std::int32_t k : {5, 17, 1, 299, 40}) map.SetRegion(map.ElementCount - 1 - k % 7, map.Region(k));
    StoreText(map.DefaultURL, "default.html");
    const TRegionIndex index(map);
    std::mt19937 random(13);
    std::vector<TVertex> points;
    for (int i = 0; i < 20000; ++i) {
        const double x = static_cast<double>(random() % 800) - 100, y = static_cast<double>(random() % 40) * 20 - 100;
        points.push_back({x, y});
        if (i % 10 == 0) points.push_back({x + 0.5, y - 0.25});
    }
    points.insert(points.end(), {{-1e300, 5}, {3e9, 3e9}, {std::nan(""), 1}});
    const std::vector<THit> answers = HitTestPoints(map, index, points);
    ASSERT_EQ(answers.size(), points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const THit alone = HitTest(map, index, points[i].X, points[i].Y);
        ASSERT_EQ(Answer(answers[i]), Answer(alone)) << points[i].X << ", " << points[i].Y;
    }
}

// Every point of a small picture, every quarter of a pixel and tenths on
// every tenth of a row, asked in no order, get the answer they get alone:
// on combs, upright (rows alike) and leaning (no two rows alike, some
// edges through whole numbers on every other row); where a band of rows
// ends at a corner; where one row differs from the rows around it; where
// edges cross, overlap or lie along rows; where corners lie far out; and
// on a map of them all, where earlier regions hide later ones.
// 62 edges from the top to the bottom, each through (15, 15) or (15.5, 15):
// more cross on row 15 than following them one by one would be worth.
Region Fan()
{
    Region fan{rsPoly, {}};
    for (int i = 0; i <= 30; ++i) fan.points.insert(fan.points.end(), {{i, -1}, {30 - i, 31}});
    fan.points.push_back(fan.points.front());
    return fan;
}

TEST(HitTestPoints, AnswerAsEachPointAloneOnEveryPointOfAPicture)
{
    std::vector<Region> shapes = {
        {rsPoly, {{-1, 30}, {0, -1}, {1, 30}, {2, -1}, {3, 30}, {5, -1}, {9, 30}, {-1, 30}}},
        {rsPoly, {{16, 30}, {0, -2}, {18, 30}, {20, 30}, {4, -2}, {22, 30}, {24, 30}, {8, -2}, {26, 30}, {16, 30}}},
        {rsPoly, {{0, 0}, {10, 12}, {20, 0}, {30, 20}, {30, 30}, {10, 13}, {0, 30}, {0, 0}}},
        {rsPoly, {{0, 0}, {20, 0}, {20, 10}, {25, 10}, {20, 10}, {20, 20}, {0, 20}, {0, 0}}},
        {rsPoly, {{2, 2}, {30, 28}, {30, 2}, {2, 28}, {2, 2}}},
        {rsPoly, {{1, 1}, {20, 1}, {20, 10}, {10, 10}, {10, 1}, {1, 20}, {1, 1}}},
        {rsPoly, {{0, 0}, {10, 20}, {0, 0}, {20, 0}, {10, 20}, {30, 20}, {0, 0}}},
        {rsPoly, {{3, 3}, {9, 9}, {3, 3}}},
        {rsRect, {{25, 3}, {4, 28}}},
        {rsCircle, {{4, 3}, {27, 26}}},
        {rsPoly, {{-2147483647 - 1, 3}, {2147483647, 17}, {15, 2147483647}, {-2147483647 - 1, 3}}},
        // A comb closed by an edge back across its teeth, and five edges through one point of row 15.
        {rsPoly, {{-1, 30}, {0, -1}, {1, 30}, {2, -1}, {3, 30}, {4, -1}, {5, 30}, {6, -1}, {-1, 30}}},
        {rsPoly, {{5, -1}, {25, 31}, {10, -1}, {20, 31}, {15, -1}, {15, 31}, {20, -1}, {10, 31}, {25, -1}, {5, 31}, {5, -1}}},
        Fan(),
    };
    for (const Region& polygon : TangledPolygons()) shapes.push_back(polygon);
    std::vector<std::vector<Region>> maps;
    for (const Region& shape : shapes) maps.push_back({shape});
    maps.push_back(shapes);
    // Whole points, quarters (answered on the map four times as large) and
    // tenths (answered one by one).
    std::vector<TVertex> points;
    for (int y = -12; y <= 132; ++y)
        for (int x = -12; x <= 132; ++x) points.push_back({x / 4.0, y / 4.0});
    for (int y = -30; y <= 330; ++y)
        for (int x = -30; x <= 330; x += 3) points.push_back({x / 10.0, y / 10.0});
    std::shuffle(points.begin(), points.end(), std::mt19937(3));
    for (std::size_t n = 0; n < maps.size(); ++n) {
        const auto map = Map({"", maps[n], false, 0, 0, 0});
        const TRegionIndex index(*map);
        const std::vector<THit> answers = HitTestPoints(*map, index, points);
        for (std::size_t i = 0; i < points.size(); ++i)
            ASSERT_EQ(Answer(answers[i]), Answer(HitTest(*map, index, points[i].X, points[i].Y)))
                << "map " << n << ", " << points[i].X << ", " << points[i].Y;
    }
}

// Points with decimals on and beside the edges of outlines that do not
// cross themselves, where a search among the edges answers them: on each
// edge as doubles put it on every tenth of a row, and a step of the last
// bit to either side, get the answer they get alone. Among them two edges
// along the same line, whose points lie on both and so outside.
TEST(HitTestPoints, AnswerAsEachPointAloneOnAndBesideEdgesInDecimals)
{
    const std::vector<Region> shapes = {
        {rsPoly, {{10, 0}, {20, 10}, {10, 20}, {0, 10}, {10, 0}}},
        {rsPoly, {{0, 0}, {5, 20}, {0, 0}, {30, 0}, {30, 20}, {0, 0}}},
        {rsPoly, {{0, 0}, {7, 20}, {13, 0}, {19, 20}, {3, 20}, {0, 0}}},
    };
    for (const Region& shape : shapes) {
        std::vector<TVertex> points;
        for (int k = 1; k < 200; ++k) {
            const double y = k / 10.0;
            for (std::size_t i = 0; i + 1 < shape.points.size(); ++i) {
                const TPoint a = shape.points[i], b = shape.points[i + 1];
                if (a.Y == b.Y) continue;
                const double x = a.X + (b.X - a.X) * (y - a.Y) / (b.Y - a.Y);
                for (const double beside : {x, std::nextafter(x, -1e9), std::nextafter(x, 1e9)}) points.push_back({beside, y});
            }
        }
        const auto map = Map({"", {shape}, false, 0, 0, 0});
        const TRegionIndex index(*map);
        const std::vector<THit> answers = HitTestPoints(*map, index, points);
        for (std::size_t i = 0; i < points.size(); ++i)
            ASSERT_EQ(Answer(answers[i]), Answer(HitTest(*map, index, points[i].X, points[i].Y)))
                << std::setprecision(17) << points[i].X << ", " << points[i].Y;
    }
}

// Fans of 198 edges over 1,000 rows, from the top to the bottom and back:
// their lower corners at random, so that edges cross on every row, or
// mirrored, so that every two cross near the middle row and no others do.
// Each point gets the answer it gets alone: every point of the picture,
// asked twice in no order, whose rows are answered in parts on several
// threads; and the points of one column, whose rows one part answers
// through all the ways of following the edges, one after another.
TEST(HitTestPoints, AnswerAsEachPointAloneWhereEdgesCrossOnEveryRow)
{
    std::mt19937 random(9);
    std::vector<Region> fans(2, Region{rsPoly, {}});
    for (int i = 0; i < 99; ++i) {
        fans[0].points.insert(fans[0].points.end(), {{i / 3, -1}, {static_cast<int>(random() % 40), 1000}});
        fans[1].points.insert(fans[1].points.end(), {{i * 2 / 5, -1}, {40 - i * 2 / 5, 1000}});
    }
    for (Region& fan : fans) fan.points.push_back(fan.points.front());
    std::vector<TVertex> picture, column;
    for (int y = -1; y <= 1001; ++y) {
        column.push_back({20, static_cast<double>(y)});
        for (int x = -1; x <= 41; ++x) picture.insert(picture.end(), 2, {static_cast<double>(x), static_cast<double>(y)});
    }
    std::shuffle(picture.begin(), picture.end(), std::mt19937(4));
    for (const std::vector<Region>& regions : {std::vector{fans[0]}, std::vector{fans[1]}, fans}) {
        const auto map = Map({"", regions, false, 0, 0, 0});
        const TRegionIndex index(*map);
        for (const std::vector<TVertex>& points : {picture, column}) {
            const std::vector<THit> answers = HitTestPoints(*map, index, points);
            for (std::size_t i = 0; i < points.size(); ++i)
                ASSERT_EQ(Answer(answers[i]), Answer(HitTest(*map, index, points[i].X, points[i].Y)))
                    << regions.size() << " regions, " << points[i].X << ", " << points[i].Y;
        }
    }
}
