// Regions from an SVG drawing's shapes, measured against librsvg's drawing
// of each shape alone, and the texts, notes and refusals around them.
#include "CliRun.h"
#include "Overlap.h"
#include "TempDir.h"

#include "import/SvgShapes.h"
#include "picture/SvgPicture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QImage>
#include <QPainter>
#include <QPolygonF>

namespace {

// Drawing both masks at four times the size makes an edge that is off by a fraction of a pixel
// count as a fraction, not as a whole pixel or nothing.
constexpr int Scale = 4;

// The bytes as a file would hold them, with no terminating zero.
std::vector<std::uint8_t> Text(const std::string& svg) { return {svg.begin(), svg.end()}; }

// Reads the same bytes twice: as a tree, from which the regions are taken, and as a picture, which
// gives the size in pixels that the regions are to fit. Nothing is rendered here, so the regions
// stay independent of the drawing they are measured against.
TImportedRegions Imported(const std::string& svg)
{
    const std::vector<std::uint8_t> bytes = Text(svg);
    const TSvgTree tree = ParseSvgDocument(bytes, "drawing.svg");
    const auto picture = TSvgPicture::Read(bytes, *tree, "drawing.svg");
    return RegionsFromSvg(*tree, "drawing.svg", {double(picture->Size().width()), double(picture->Size().height())});
}

// The pixels of a mask at Scale times the picture's size.
QImage Mask(QSize size)
{
    QImage mask(size * Scale, QImage::Format_Grayscale8);
    // QImage leaves new pixels uninitialised, so the mask has to be cleared before anything is
    // drawn on it or compared.
    mask.fill(0);
    return mask;
}

// The region as a browser follows it, drawn at Scale.
QImage RegionMask(const TRegion& region, QSize size)
{
    QImage mask = Mask(size);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    // Region coordinates are in pixels of the picture; scaling the painter puts them on the larger
    // mask without changing the figures themselves.
    painter.scale(Scale, Scale);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    const TShape shape(region);
    // For a rectangle and a circle the first two points are opposite corners of the box; a
    // polygon's points are read through Corners() instead.
    const QPointF a(shape.Points[0].X, shape.Points[0].Y), b(shape.Points[1].X, shape.Points[1].Y);
    if (shape.Kind == rsRect) painter.drawRect(QRectF(a, b));
    else if (shape.Kind == rsCircle) painter.drawEllipse(QRectF(a, b));
    else {
        QPolygonF polygon;
        for (const TPoint p : shape.Corners()) polygon << QPointF(p.X, p.Y);
        painter.drawPolygon(polygon, Qt::OddEvenFill);
    }
    return mask;
}

// librsvg's drawing at Scale, as a mask of where it covers.
QImage DrawnMask(const std::string& svg, QSize& size)
{
    const auto picture = TSvgPicture::Read(Text(svg), "drawing.svg");
    size = picture->Size();
    // The rectangle is given in scaled pixels, so a picture of 240 by 180 is asked for as 960 by
    // 720 at scale 4.
    const QImage drawn = picture->Render(QRect(QPoint(0, 0), size * Scale), Scale);
    QImage mask = Mask(size);
    // Only the alpha counts, so the fill colour does not matter and black on a transparent ground
    // works. A pixel at least half covered is taken as inside. With one byte to a pixel in this
    // format, the column is also the index into the line.
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) mask.scanLine(y)[x] = qAlpha(drawn.pixel(x, y)) > 127 ? 255 : 0;
    return mask;
}

std::string Drawing(const std::string& root, const std::string& body)
{
    return R"~(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )~" + root + ">" +
           body + "</svg>";
}

} // namespace

TEST(SvgShapes, EachShapeLiesWhereLibrsvgDrawsIt)
{
    const std::string size = R"~(width="240" height="180")~";
    // Each drawing holds one visible shape. For the sliced viewBox the scale is the larger of
    // 240/100 and 180/50, 3.6, and the content is 360 wide; aligned right it starts at -120, so
    // the rectangle runs from -84 to 132 and both masks show only the part inside the picture. For
    // the viewBox in the middle the scale is the smaller of 2.4 and 0.9, with 75 pixels free on
    // each side.
    const struct {
        const char* what;
        std::string svg;
        // The kind left after the transforms. Shifts and even scaling keep a rectangle or circle
        // what it is: the used circle ends up at 144, 108 with radius 42, and the nested svg
        // scales its rectangle by 4 to 40, 50 and 120 by 80. Turning, skewing, curves and rounded
        // corners need a polygon.
        TRegionShape kind;
    } cases[] = {
        {"nested transforms", Drawing(size, R"~(<g transform="translate(120 90)"><g transform="rotate(25)">)~"
                                            R"~(<g transform="scale(1.5 0.8)"><rect x="-50" y="-40" width="100" height="80"/>)~"
                                            R"~(</g></g></g>)~"), rsPoly},
        {"arcs of both flags", Drawing(size, R"~(<path d="M40 100 A60 40 0 1 1 160 100 a30 30 0 0 1 -40 40 )~"
                                             R"~(A50 50 -20 0 0 40 100 z"/>)~"), rsPoly},
        {"curves", Drawing(size, R"~(<path d="M20 150 C20 20 120 20 120 90 S220 160 220 60 Q 200 170 120 170 T20 150z"/>)~"),
         rsPoly},
        {"use of a group", Drawing(size, R"~(<defs><g id="mark"><circle cx="40" cy="40" r="35"/></g></defs>)~"
                                         R"~(<use xlink:href="#mark" x="80" y="50" transform="scale(1.2)"/>)~"), rsCircle},
        {"use of a skewed ellipse", Drawing(size, R"~(<defs><ellipse id="e" cx="60" cy="50" rx="55" ry="30" )~"
                                                  R"~(transform="skewX(20)"/></defs><use href="#e" x="40" y="40"/>)~"), rsPoly},
        {"viewBox sliced at the far corner",
         Drawing(size + R"~( viewBox="0 0 100 50" preserveAspectRatio="xMaxYMax slice")~",
                 R"~(<rect x="10" y="5" width="60" height="40" rx="12"/>)~"), rsPoly},
        {"viewBox met in the middle", Drawing(size + R"~( viewBox="-50 -50 100 200")~",
                                              R"~(<polygon points="-40,-40 40,-30 0,120 -30,60"/>)~"), rsPoly},
        {"a nested svg", Drawing(size, R"~(<svg x="20" y="30" width="160" height="120" viewBox="0 0 40 30">)~"
                                       R"~(<rect x="5" y="5" width="30" height="20"/></svg>)~"), rsRect},
    };
    for (const auto& c : cases) {
        const TImportedRegions imported = Imported(c.svg);
        // Stops the test before Regions[0] is read from an empty list.
        ASSERT_EQ(imported.Regions.size(), 1u) << c.what;
        EXPECT_EQ(imported.Regions[0].Element.Shape, c.kind) << c.what;
        QSize pictureSize;
        const QImage drawn = DrawnMask(c.svg, pictureSize);
        // Not 1, because a polygon only approximates arcs and curves.
        EXPECT_GE(MaskOverlap(drawn, RegionMask(imported.Regions[0], pictureSize)), 0.98) << c.what;
    }
}

TEST(SvgShapes, LinksTextsAndWhatIsLeftOut)
{
    // Each line of the body tries one rule, and the notes name shapes by these lines, so adding or
    // removing a line shifts the numbers expected below. The style sheet at the end would take the
    // fill from the rectangles if it were applied; they are still expected as regions.
    const TImportedRegions imported = Imported(Drawing(R"~(width="100" height="100")~", R"~(<rect width="100%" height="100%" fill="white"/>
<a href=" https://example.org/room " target="_blank" aria-label="Wing"><rect id="r1" class="room" x="1" y="1" width="9" height="9"><title> Room one </title></rect>
  <circle cx="50" cy="50" r="5"/></a>
<rect x="20" y="20" width="5" height="5" aria-label="Store"/>
<rect width="5" height="5" fill="none"/>
<rect width="5" height="5" style="fill: none; stroke: black"/>
<g style="display:none"><rect width="5" height="5"/><circle r="3"/></g>
<g visibility="hidden"><rect width="5" height="5"/><rect visibility="visible" x="60" y="60" width="5" height="5"/></g>
<rect width="0" height="5"/>
<defs><rect width="5" height="5"/></defs>
<path d="M0 0 L10 0 L10 10 Z M20 20 L60 20 L60 60 L20 60 Z 04"/>
<style>rect { fill: none }</style>)~")); // the path ends at the stray number
    // The topmost shape first; the background left out.
    ASSERT_EQ(imported.Regions.size(), 6u);
    // Texts are read by their stored length, not up to a zero byte.
    const auto text = [](const auto& field) { return std::string(field.Chars, field.Length); };
    // The list runs against the drawing order, so index 5 is the first shape drawn after the
    // background and index 0 is the path, drawn last.
    const TRegion& room = imported.Regions[5];
    // The spaces around the href are gone.
    EXPECT_EQ(text(room.Element.URL), "https://example.org/room");
    EXPECT_EQ(text(room.Element.TargetFrame), "_blank");
    // The shape's own title, trimmed, wins over the label of the link around it.
    EXPECT_EQ(text(room.Element.AltText), "Room one");
    EXPECT_EQ(room.Extra.Attributes, (TAttributeList{{"id", "r1"}, {"class", "room"}}));
    EXPECT_EQ(text(imported.Regions[4].Element.AltText), "Wing"); // the link's label
    EXPECT_FALSE(imported.Regions[4].Extra.NoLink);
    EXPECT_EQ(text(imported.Regions[3].Element.AltText), "Store");
    EXPECT_TRUE(imported.Regions[3].Extra.NoLink);
    EXPECT_EQ(imported.Regions[2].Element.Shape, rsRect); // a stroke alone draws it
    EXPECT_EQ(imported.Regions[1].Element.Points[0].X, 60); // visible inside a hidden group
    // The triangle covers 50 square units and the square 1600, so the square from 20, 20 to 60, 60
    // is the one kept.
    const TShape path(imported.Regions[0]);
    EXPECT_EQ(path.Corners().size(), 4u); // the larger outline
    EXPECT_EQ(path.Points[0].X, 20);
    ASSERT_EQ(Texts(imported.Notes).size(), 4u);
    EXPECT_EQ(Texts(imported.Notes)[0], "drawing.svg: the rect on line 1 covers the whole drawing and has no link; it was "
                                        "taken as the background and left out");
    EXPECT_NE(Texts(imported.Notes)[1].find("the path on line 11 has 2 outlines"), std::string::npos) << Texts(imported.Notes)[1];
    // The five are the rectangle with fill none, the two shapes under display none, the hidden
    // rectangle and the one of width 0. The rectangle in defs is not counted, as it is only a
    // definition.
    EXPECT_EQ(Texts(imported.Notes)[2], "drawing.svg: 5 shapes that draw nothing (display none, hidden, no fill and no stroke, "
                                 "or no size) left out");
    EXPECT_NE(Texts(imported.Notes)[3].find("its style sheet is not read"), std::string::npos);
}

// Uses of uses multiply: ten levels of ten uses each would be ten billion
// shapes. The reading stops at a bound, with a note.
// Past the regions a map holds, the shapes drawn last, over the others, are the ones kept.
TEST(SvgShapes, PastTheRegionsAMapHoldsTheTopmostAreKept)
{
    std::string body;
    // The loop includes MaxRegions, so there is one link too many. The remainder by 90 keeps each
    // small square inside the picture of 100 pixels.
    for (int i = 0; i <= MaxRegions; ++i)
        body.append("<a href=\"r").append(std::to_string(i)).append(".html\"><rect x=\"").append(std::to_string(i % 90))
            .append("\" width=\"5\" height=\"5\"/></a>");
    const TImportedRegions imported = Imported(Drawing(R"~(width="100" height="100")~", body));
    ASSERT_EQ(imported.Regions.size(), static_cast<std::size_t>(MaxRegions));
    EXPECT_EQ(ReadText(imported.Regions.front().Element.URL), std::string("r").append(std::to_string(MaxRegions)).append(".html"));
    // r0 was drawn first and lies under the others, so it is the one dropped.
    EXPECT_EQ(ReadText(imported.Regions.back().Element.URL), "r1.html");
    EXPECT_EQ(Texts(imported.Notes), std::vector<std::string>{"drawing.svg: 1 shape past the 10000 regions a map holds left out"});
}

TEST(SvgShapes, UsesThatMultiplyAreBounded)
{
    std::string body = R"~(<defs><rect id="u0" width="1" height="1"/>)~";
    // Each group uses only the one below it ten times, so there is no cycle to detect: u1 stands
    // for 10 rectangles, u2 for 100, and u6 already for a million.
    for (int level = 1; level <= 10; ++level) {
        body += "<g id=\"u" + std::to_string(level) + "\">";
        for (int i = 0; i < 10; ++i) body += "<use href=\"#u" + std::to_string(level - 1) + "\"/>";
        body += "</g>";
    }
    const TImportedRegions imported = Imported(Drawing(R"~(width="10" height="10")~", body + R"~(</defs><use href="#u10"/>)~"));
    // Hitting the bound still yields a full map of what was read so far, rather than a refusal.
    EXPECT_EQ(imported.Regions.size(), static_cast<std::size_t>(MaxRegions));
    ASSERT_FALSE(Texts(imported.Notes).empty());
    EXPECT_NE(Texts(imported.Notes).front().find("its use references make more than 1000000 elements"), std::string::npos)
        << Texts(imported.Notes).front();
}

TEST(SvgShapes, TheCommandLineImportsADrawingAsAMapOverIt)
{
    TempDir dir;
    WriteFileBytes(dir.Path("plan.svg"), Text(Drawing(R"~(width="100" height="50" viewBox="0 0 200 100")~",
                                                      R"~(<rect id="paper" width="200" height="100" fill="#eee"/>)~"
                                                      R"~(<a href="a.html"><rect x="20" y="20" width="60" height="40"/></a>)~"
                                                      R"~(<rect fill="none" width="5" height="5"/>)~")));
    const CliRun run = Cli({"import", dir.Path("plan.svg"), dir.Path("plan.lwm")});
    // Notes about shapes left out go to the error stream but do not make the import fail.
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.err.find("1 shape that draws nothing"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("the rect \"paper\" covers the whole drawing"), std::string::npos) << run.err;
    const nlohmann::json map = nlohmann::json::parse(Cli({"dump", dir.Path("plan.lwm")}).out);
    EXPECT_EQ(map["graphicFile"], dir.Path("plan.svg"));
    EXPECT_EQ(map["mapName"], "plan");
    ASSERT_EQ(map["elements"].size(), 1u);
    EXPECT_EQ(map["elements"][0]["url"], "a.html");
    // The viewBox of 200 by 100 is shown at 100 by 50, so coordinates halve: 20, 20 to 80, 60
    // becomes 10, 10 to 40, 30.
    EXPECT_EQ(map["elements"][0]["points"], nlohmann::json::parse("[[10,10],[40,30]]"));

    // One short entity is enough: the declaration itself is refused, however little it would
    // expand to.
    WriteFileBytes(dir.Path("laughs.svg"),
                   Text(R"~(<?xml version="1.0"?><!DOCTYPE svg [<!ENTITY a "aaaaaaaa">]><svg xmlns="http://www.w3.org/2000/svg">&a;</svg>)~"));
    const CliRun refused = Cli({"import", dir.Path("laughs.svg"), dir.Path("laughs.lwm")});
    EXPECT_EQ(refused.code, 1);
    EXPECT_NE(refused.err.find("declares XML entities"), std::string::npos) << refused.err;
}
