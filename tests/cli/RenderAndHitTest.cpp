#include "CliRun.h"
#include "PictureFixtures.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include "picture/RegionPainter.h"

#include <QImage>

#include <fstream>
#include <memory>

namespace {

// A 40 x 30 GIF picture in two colours and a map over it: a rectangle
// (stored swapped), a circle, a crossed polygon, and a default link.
class RenderAndHit : public testing::Test {
protected:
    TempDir dir;
    std::string map = dir.Path("plan.lwm");

    void SetUp() override
    {
        std::vector<unsigned char> halves(40 * 30);
        for (std::size_t i = 0; i < halves.size(); ++i) halves[i] = i % 40 < 20 ? 0 : 1;
        WriteGif(dir.Path("plan.gif"), 40, 30, {qRgb(240, 240, 240), qRgb(40, 90, 160)}, {Frame(0, 0, 40, 30, halves)});
        std::ofstream(dir.Path("plan.json")) << R"({"graphicFile": ")" << dir.Path("plan.gif") << R"(",
            "mapName": "plan", "defaultURL": "index.html", "elements": [
            {"shape": "rect", "url": "r", "points": [[14, 12], [2, 3]]},
            {"shape": "circle", "url": "c", "points": [[20, 2], [30, 12]]},
            {"shape": "poly", "url": "p", "points": [[20, 16], [38, 16], [20, 28], [38, 28], [20, 16]]}]})";
        ASSERT_EQ(Cli({"build", dir.Path("plan.json"), map}).code, 0);
    }
};

TEST_F(RenderAndHit, HitAnswersEachLine)
{
    const CliRun run = Cli({"hit", map}, "2 3\n14.0 12\n8 20\n25 7\n29 18\n29 22\n 29.5 26 \n-3 -3\n");
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "1\n1\ndefault\n2\n3\ndefault\n3\ndefault\n");

    const CliRun bad = Cli({"hit", map}, "1 2\n1,2\n");
    EXPECT_EQ(bad.code, 1);
    EXPECT_EQ(bad.out, "default\n");
    EXPECT_EQ(bad.err, "line 2 is not a point \"x y\": 1,2.\n");
    EXPECT_EQ(Cli({"hit", map}, std::string(500, '1')).err, "line 1 is longer than 200 characters.\n");
    EXPECT_EQ(Cli({"hit"}).code, 2);
}

TEST_F(RenderAndHit, RenderMatchesTheGoldenPicture)
{
    ASSERT_EQ(Cli({"render", "--zoom", "2", map, dir.Path("plan.png")}).code, 0);
    const QImage rendered(QString::fromStdString(dir.Path("plan.png")));
    const QImage golden(QStringLiteral(LINKWEAVE_GOLDEN_DIR "/render_zoom2.png"));
    ASSERT_FALSE(golden.isNull());
    EXPECT_EQ(rendered.size(), QSize(80, 60));
    ASSERT_EQ(rendered.size(), golden.size());
    int differing = 0;
    for (int y = 0; y < golden.height(); ++y)
        for (int x = 0; x < golden.width(); ++x) differing += rendered.pixel(x, y) != golden.pixel(x, y);
    EXPECT_EQ(differing, 0) << "pixels that differ from the golden picture";
}

// Painted a part at a time, as the view repaints what is exposed, the regions
// look as they do painted whole: at frame edges, and with corners far beyond
// the view in every direction.
TEST(RegionPainting, EachFrameShowsItsPartOfTheWhole)
{
    auto map = std::make_unique<TMapDocumentState>();
    const auto add = [&](TRegionShape shape, std::initializer_list<std::pair<std::int32_t, std::int32_t>> points) {
        map->BeginElement(shape);
        for (auto [x, y] : points) map->AddPoint(x, y);
    };
    add(rsPoly, {{-2000000000, 5}, {2000000000, 20}, {30, 2000000000}, {12, 14}, {-2000000000, 5}});
    add(rsPoly, {{3, -1500000000}, {7, 1500000000}, {36, 25}, {3, -1500000000}});
    add(rsRect, {{-100000, -5}, {25, 1000000}});
    add(rsCircle, {{5, 5}, {35, 28}});
    const auto compare = [&](TZoom zoom) {
        const TRegionIndex index(map->Document);
        const QPoint wholeOrigin(-20, -20);
        QImage whole(160, 130, QImage::Format_RGB32);
        whole.fill(Qt::white);
        PaintRegions(whole, wholeOrigin, map->Document, index, zoom, Qt::red);
        for (int y = wholeOrigin.y(); y < wholeOrigin.y() + whole.height(); y += 19)
            for (int x = wholeOrigin.x(); x < wholeOrigin.x() + whole.width(); x += 23) {
                const QRect part = QRect(x, y, 29, 17) & QRect(wholeOrigin, whole.size());
                QImage frame(part.size(), QImage::Format_RGB32);
                frame.fill(Qt::white);
                PaintRegions(frame, part.topLeft(), map->Document, index, zoom, Qt::red);
                ASSERT_EQ(frame, whole.copy(part.translated(-wholeOrigin)))
                    << "the part at " << x << ", " << y << " at " << zoom.Factor();
            }
    };
    compare(3);
    // Below 1x a view pixel shows several picture pixels: small regions in
    // those at a frame's edge are painted too.
    for (std::int32_t x = 0; x < 400; x += 3) add(rsRect, {{x, x / 3}, {x + 1, x / 3 + 1}});
    compare(TZoom::Reduced(4));
}

// A circle is drawn as the circle its HTML gives (the centre halfway
// between its stored corners, the radius across to the first), whatever box
// its corners make: the same picture as the square circle of that centre
// and radius.
TEST(RegionPainting, ACircleIsDrawnAsItsHtmlGivesIt)
{
    const auto painted = [](TPoint a, TPoint b) {
        auto map = std::make_unique<TMapDocumentState>();
        map->BeginElement(rsCircle);
        map->AddPoint(a.X, a.Y);
        map->AddPoint(b.X, b.Y);
        QImage frame(50, 40, QImage::Format_RGB32);
        frame.fill(Qt::white);
        PaintRegions(frame, QPoint(0, 0), map->Document, TRegionIndex(map->Document), TZoom(1), Qt::red);
        return frame;
    };
    const struct {
        const char* name;
        TPoint a, b, squareA, squareB;
    } cases[] = {
        {"flat", {10, 20}, {30, 20}, {10, 10}, {30, 30}},
        {"tall and thin", {20, 2}, {21, 38}, {20, 20}, {20, 20}},
        {"wider than high", {5, 15}, {35, 25}, {5, 5}, {35, 35}},
        {"swapped", {30, 30}, {10, 10}, {30, 30}, {10, 10}},
    };
    for (const auto& c : cases) EXPECT_EQ(painted(c.a, c.b), painted(c.squareA, c.squareB)) << c.name;
    EXPECT_EQ(painted({10, 20}, {30, 20}).pixel(20, 10), qRgb(255, 0, 0)); // the top of the circle
}

// A region moved since the index was made (as a drag moves it) is painted
// where it now lies when it is named as moving, as a fresh index paints it,
// also in a frame that shows none of where it was.
TEST(RegionPainting, AMovingRegionIsPaintedWhereItLies)
{
    auto map = std::make_unique<TMapDocumentState>();
    for (const std::int32_t x : {10, 60}) {
        map->BeginElement(rsRect);
        map->AddPoint(x, 10);
        map->AddPoint(x + 20, 30);
    }
    const TRegionIndex before(map->Document);
    map->Document.Element(1).Points[0] = {100, 70};
    map->Document.Element(1).Points[1] = {130, 95};
    const auto painted = [&](const TRegionIndex& index, const std::vector<std::int32_t>& moving) {
        QImage frame(60, 50, QImage::Format_RGB32);
        frame.fill(Qt::white);
        PaintRegions(frame, QPoint(90, 60), map->Document, index, TZoom(1), Qt::red, 0, moving);
        return frame;
    };
    const QImage fresh = painted(TRegionIndex(map->Document), {});
    EXPECT_NE(painted(before, {}), fresh) << "the stale index alone misses it";
    EXPECT_EQ(painted(before, {1}), fresh);
    EXPECT_EQ(painted(before, {1, 2}), fresh);
}

// Below 1x the rendering is ceil(size x zoom) pixels; a picture's
// transparency stays in it, outside the regions.
TEST_F(RenderAndHit, RenderZoomedOutAndTransparent)
{
    for (const auto& [zoom, size] : {std::pair{"0.5", QSize(20, 15)}, {"0.25", QSize(10, 8)}, {"0.125", QSize(5, 4)}}) {
        ASSERT_EQ(Cli({"render", "--zoom", zoom, map, dir.Path("small.png")}).code, 0) << zoom;
        EXPECT_EQ(QImage(QString::fromStdString(dir.Path("small.png"))).size(), size) << zoom;
    }
    QImage half(40, 30, QImage::Format_ARGB32);
    half.fill(qRgba(0, 0, 0, 0));
    for (int y = 0; y < 30; ++y)
        for (int x = 20; x < 40; ++x) half.setPixel(x, y, qRgb(10, 200, 10));
    WritePng(dir.Path("half.png"), half, "rgba8");
    std::ofstream(dir.Path("half.json")) << R"({"graphicFile": ")" << dir.Path("half.png") << R"(",
        "elements": [{"shape": "rect", "url": "r", "points": [[2, 2], [10, 10]]}]})";
    ASSERT_EQ(Cli({"build", dir.Path("half.json"), dir.Path("half.lwm")}).code, 0);
    ASSERT_EQ(Cli({"render", dir.Path("half.lwm"), dir.Path("half-out.png")}).code, 0);
    const QImage rendered(QString::fromStdString(dir.Path("half-out.png")));
    EXPECT_EQ(qAlpha(rendered.pixel(30, 20)), 255);
    EXPECT_EQ(qAlpha(rendered.pixel(15, 20)), 0);
    EXPECT_EQ(rendered.pixel(2, 5), qRgb(255, 0, 0)); // the outline, opaque over the transparent part
}

TEST_F(RenderAndHit, RenderRefusals)
{
    EXPECT_EQ(Cli({"render", "--zoom", "9", map, dir.Path("x.png")}).code, 2);
    EXPECT_EQ(Cli({"render", map}).code, 2);
    std::ofstream(dir.Path("nopic.json")) << R"({"graphicFile": "plan.bmp", "elements": []})";
    ASSERT_EQ(Cli({"build", dir.Path("nopic.json"), dir.Path("nopic.lwm")}).code, 0);
    const CliRun refused = Cli({"render", dir.Path("nopic.lwm"), dir.Path("x.png")});
    EXPECT_EQ(refused.code, 1);
    EXPECT_EQ(refused.err, "Cannot open file plan.bmp (No such file or directory)\n");
    EXPECT_FALSE(std::filesystem::exists(dir.Path("x.png")));

    // A picture whose rendering would be too large is refused from its header,
    // naming the picture and the zoom; its data, which is short, is never read.
    WriteGif(dir.Path("wide.gif"), 5000, 5000, {qRgb(0, 0, 0), qRgb(255, 255, 255)}, {Frame(0, 0, 1, 1, {1})});
    std::ofstream(dir.Path("wide.json")) << R"({"graphicFile": ")" << dir.Path("wide.gif") << R"(", "elements": []})";
    ASSERT_EQ(Cli({"build", dir.Path("wide.json"), dir.Path("wide.lwm")}).code, 0);
    const CliRun large = Cli({"render", "--zoom", "7", dir.Path("wide.lwm"), dir.Path("x.png")});
    EXPECT_EQ(large.code, 1);
    EXPECT_EQ(large.err, dir.Path("wide.gif") + " is 5000 x 5000 pixels; at zoom 7 the rendering would be 35000 x "
                                                "35000, larger than the 100 megapixels and 32,767 pixels a side a "
                                                "rendering may have.\n");
    EXPECT_FALSE(std::filesystem::exists(dir.Path("x.png")));
}

// No command writes over a file it reads, by any name; the file stays as it was.
TEST_F(RenderAndHit, OutputsThatAreInputsAreRefused)
{
    std::ofstream(dir.Path("page.html")) << R"(<img src="plan.gif" usemap="#m"><map name="m">)"
                                            R"(<area shape="rect" coords="1,2,3,4" href="a"></map>)";
    std::filesystem::create_symlink(dir.Path("plan.gif"), dir.Path("alias.gif"));
    const std::string same = "; it cannot be written over while it is read.\n";
    const struct {
        std::vector<std::string> args;
        std::string written;
        std::string message;
    } cases[] = {
        {{"build", dir.Path("plan.json"), dir.Path("plan.json")}, dir.Path("plan.json"), " is the input file"},
        {{"import", dir.Path("page.html"), dir.Path("page.html")}, dir.Path("page.html"), " is the input file"},
        {{"import", "--map", "m", dir.Path("page.html"), dir.Path("page.html")}, dir.Path("page.html"),
         " is the input file"},
        {{"render", map, map}, map, " is the input file"},
        {{"render", "--zoom", "2", map, dir.Path("plan.gif")}, dir.Path("plan.gif"), " is the map's picture"},
        {{"render", map, dir.Path("alias.gif")}, dir.Path("alias.gif"), " is the map's picture"},
    };
    for (const auto& c : cases) {
        const auto before = ReadFileBytes(c.written);
        const CliRun run = Cli(c.args);
        EXPECT_EQ(run.code, 1) << c.args[0];
        EXPECT_EQ(run.err, c.written + c.message + same);
        EXPECT_EQ(ReadFileBytes(c.written), before) << c.args[0];
    }
}

} // namespace
