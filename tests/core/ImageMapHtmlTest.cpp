/*
 * Checks the HTML written for an image map, from the COORDS value of a single shape up to the
 * fragment and the whole preview page. The shapes run as a table of cases, with Coords choosing
 * the function for each. The other tests start from SampleMap, change the copy they get and
 * compare the lines, joined with CR LF or picked by index. Those indexes depend on the fixed order
 * of lines in the fragment.
 */
#include "html/ImageMapHtml.h"

#include "AddRegion.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstring>
#include <memory>

namespace {

// The expected value includes its quotation marks, as the functions return them. A polygon's
// points end with a copy of the first, the way a finished one is stored.
struct CoordsCase {
    const char* name;
    TRegionShape shape;
    std::vector<TPoint> points; // points 0..LastPoint
    std::string coords;
};

std::string Coords(const CoordsCase& c)
{
    switch (c.shape) {
    case rsRect: return RectCoords(c.points[0], c.points[1]);
    case rsCircle: return CircleCoords(c.points[0], c.points[1]);
    // Leaves out the last point, the closing copy. There must be at least one point, since size()
    // - 1 would wrap around on none; a single point gives an empty span and so empty coords.
    default: return PolyCoords(std::span(c.points).first(c.points.size() - 1));
    }
}

// Test output names the case, not its bytes.
void PrintTo(const CoordsCase& c, std::ostream* os) { *os << c.name; }

class CoordsCases : public testing::TestWithParam<CoordsCase> {};

TEST_P(CoordsCases, Value) { EXPECT_EQ(Coords(GetParam()), GetParam().coords); }

// A rectangle gives the smaller and then the larger value on each axis, whichever corner came
// first. A circle's centre is halved toward zero, (10 + 15) / 2 = 12, and the radius is the
// distance from there to the first point: 2 from 10, but 3 from 15. At the 32-bit extremes the
// centre is 0 and the radius 2147483648, which no longer fits in 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Shapes, CoordsCases,
    testing::Values(CoordsCase{"RectFromLowerRight", rsRect, {{30, 40}, {10, 20}}, "\"10,20,30,40\""},
                    CoordsCase{"RectFromLowerLeft", rsRect, {{10, 40}, {30, 20}}, "\"10,20,30,40\""},
                    CoordsCase{"RectFromUpperRight", rsRect, {{30, 20}, {10, 40}}, "\"10,20,30,40\""},
                    CoordsCase{"RectFromUpperLeft", rsRect, {{10, 20}, {30, 40}}, "\"10,20,30,40\""},
                    CoordsCase{"RectNegative", rsRect, {{-5, 3}, {7, -9}}, "\"-5,-9,7,3\""},
                    CoordsCase{"Circle", rsCircle, {{10, 10}, {15, 15}}, "\"12,12,2\""},
                    CoordsCase{"CircleReversed", rsCircle, {{15, 15}, {10, 10}}, "\"12,12,3\""},
                    CoordsCase{"CircleTruncatesTowardZero", rsCircle, {{5, 0}, {-8, 13}}, "\"-1,6,6\""},
                    CoordsCase{"CircleAtThe32BitExtremes", rsCircle, {{-2147483647 - 1, 0}, {2147483647, 0}},
                               "\"0,0,2147483648\""},
                    CoordsCase{"TriangleWithoutTheClosingCopy", rsPoly, {{1, 2}, {30, -4}, {5, 60}, {1, 2}},
                               "\"1,2,30,-4,5,60\""},
                    CoordsCase{"PolygonOfOnePoint", rsPoly, {{7, 8}, {7, 8}}, "\"7,8\""},
                    CoordsCase{"PolygonBeingBegun", rsPoly, {{7, 8}}, "\"\""}),
    [](const auto& info) { return info.param.name; });

std::unique_ptr<TImageMap> SampleMap()
{
    auto state = std::make_unique<TMapDocumentState>();
    // Returns the new element by reference, so its texts can be stored in the same statement.
    const auto add = [&](TRegionShape shape, std::vector<TPoint> points) -> TMapElement& {
        return AddRegion(*state, shape, points);
    };
    TImageMap& d = state->Document;
    StoreText(d.GraphicFile, "C:\\My Pictures\\site plan.gif");
    StoreText(d.MapName, "plan");
    StoreText(add(rsRect, {{30, 40}, {10, 20}}).URL, "only.html");
    TMapElement& all = add(rsCircle, {{10, 10}, {15, 15}});
    StoreText(all.URL, "a.html?x=1&y=2");
    StoreText(all.TargetFrame, "_blank");
    StoreText(all.MouseOverText, "Tom's \"room\"");
    StoreText(all.AltText, "<b>room</b>");
    add(static_cast<TRegionShape>(9), {{0, 0}, {1, 1}}); // foreign shape: no line
    StoreText(add(rsPoly, {{-1, 2}, {30, -4}, {5, 60}, {-1, 2}}).URL, "");
    // The document belongs to the local state, which ends with this function, so the caller gets a
    // copy of its own.
    return std::make_unique<TImageMap>(d);
}

TEST(ImageMapHtml, FragmentAsAWhole)
{
    const auto map = SampleMap();
    // The picture appears by file name alone, without its directory. Texts left empty add no
    // attribute, but HREF is written even when empty, and without a default URL there is no
    // default line.
    EXPECT_EQ(JoinLines(FragmentLines(*map)),
              "<!-- Created by Talvex Linkweave 1.1 -->\r\n"
              "<IMG SRC=\"site plan.gif\" USEMAP=\"#plan\" BORDER=\"0\">\r\n"
              "\r\n"
              "<!-- Begin Client-Side Image Map -->\r\n"
              "<MAP NAME=\"plan\">\r\n"
              "   <AREA SHAPE=\"RECT\" COORDS=\"10,20,30,40\" HREF=\"only.html\">\r\n"
              "   <AREA SHAPE=\"CIRCLE\" COORDS=\"12,12,2\" HREF=\"a.html?x=1&y=2\" TARGET=\"_blank\" "
              "OnMouseOver=\"window.status='Tom's \"room\"'; return true\" OnMouseOut=\"window.status=''; return true\" "
              "ALT=\"<b>room</b>\">\r\n"
              "   <AREA SHAPE=\"POLY\" COORDS=\"-1,2,30,-4,5,60\" HREF=\"\">\r\n"
              "</MAP>\r\n"
              "<!-- End Image Map -->\r\n");
}

TEST(ImageMapHtml, PageAsAWholeWithADefaultArea)
{
    auto map = SampleMap();
    // Lowering the count is enough to hide the later regions; their data stays in the record.
    map->ElementCount = 1;
    StoreText(map->DefaultURL, "index.html");
    StoreText(map->GraphicFile, "/home/u/pics/plan.jpg");
    EXPECT_EQ(JoinLines(PageLines(*map)),
              "<HTML>\r\n"
              "<HEAD>\r\n"
              "<TITLE>  Talvex Linkweave Map Preview\r\n"
              "</TITLE>\r\n"
              "<META NAME=\"GENERATOR\" CONTENT=\"Talvex Linkweave\">\r\n"
              "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\">\r\n"
              "</HEAD>\r\n"
              "<BODY>\r\n"
              "\r\n"
              "<!-- Created by Talvex Linkweave 1.3 -->\r\n"
              "<IMG SRC=\"plan.jpg\" USEMAP=\"#plan\" BORDER=\"0\">\r\n"
              "\r\n"
              "<!-- Begin Client-Side Image Map -->\r\n"
              "<MAP NAME=\"plan\">\r\n"
              "   <AREA SHAPE=\"RECT\" COORDS=\"10,20,30,40\" HREF=\"only.html\">\r\n"
              "   <AREA SHAPE=\"default\" HREF=\"index.html\">\r\n"
              "</MAP>\r\n"
              "<!-- End Image Map -->\r\n"
              "\r\n"
              "</BODY>\r\n"
              "</HTML>\r\n");
}

TEST(ImageMapHtml, LongNamesStandWhole)
{
    auto map = SampleMap();
    const std::string name(255, 'n'), url(255, 'u');
    StoreText(map->MapName, name);
    StoreText(map->DefaultURL, url);
    const auto lines = FragmentLines(*map);
    EXPECT_EQ(lines[1], "<IMG SRC=\"site plan.gif\" USEMAP=\"#" + name + "\" BORDER=\"0\">");
    EXPECT_EQ(lines[4], "<MAP NAME=\"" + name + "\">");
    // The closing tag and the end comment follow the default area, so it is third from the end
    // however many regions there are.
    EXPECT_EQ(lines[lines.size() - 3], "   <AREA SHAPE=\"default\" HREF=\"" + url + "\">");
}

TEST(ImageMapHtml, WindowsTextsGoOutAsUtf8)
{
    auto map = SampleMap();
    // The bytes and the length are set directly, without StoreText. A lone E9 is not valid UTF-8;
    // it is read as the Windows character and goes out as C3 A9.
    map->MapName.Length = 4;
    std::memcpy(map->MapName.Chars, "Caf\xE9", 4);
    EXPECT_EQ(FragmentLines(*map)[4], "<MAP NAME=\"Caf\xC3\xA9\">");
}

} // namespace
