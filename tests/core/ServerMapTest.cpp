/*
 * Checks the reading of server-side image map files in their NCSA and CERN forms. ReadServerMap
 * turns the text into areas and notes or throws, and ServerMapTarget answers a click on the
 * result: the first area that holds it, else the nearest point, else the default. Both sample maps
 * draw the same areas, so one table of clicks tests both, and ServerFormOf has to tell them apart
 * by their text.
 */
#include "formats/ServerMap.h"

#include <gtest/gtest.h>

namespace {

// One map in both forms: a rect over part of another (the first wins), a
// circle, a polygon; the NCSA one adds points, which win over the default.
constexpr const char* Ncsa = R"(# Ground floor
rect /hall "The hall" 10,10 50,50
RECT /under 20,20 40,40
circle /pond 100,100 100,120
poly /garden 200,0 300,0 250,80

point /north 400,10
point /south 400,300
default /elsewhere
)";

// The circle is written with its radius, 20, where the NCSA map names a point on the edge,
// 100,120, at that same distance. With no points here, a miss goes to the default.
constexpr const char* Cern = R"(rect (10,10) (50,50) /hall
rectangle (20,20) (40,40) /under
circle ( 100 , 100 ) 20 /pond
polygon (200,0) (300,0) (250,80) /garden
default /elsewhere
)";

struct TClick {
    double x, y;
    const char* ncsa; // where the NCSA map sends it ("" for no content)
    const char* cern;
};

TEST(ServerMap, FirstMatchThenNearestPointThenDefault)
{
    const TServerMap ncsa = ReadServerMap(TServerForm::Ncsa, Ncsa, "plan.map");
    const TServerMap cern = ReadServerMap(TServerForm::Cern, Cern, "plan.map");
    EXPECT_EQ(ncsa.Areas[0].Text, "The hall");
    // From 390,200 the squared distance to /south is 100 + 10000 and to /north 100 + 36100, so
    // /south wins. The click at 224,41 misses the garden, whose edge lies at y = 38.4 there.
    const TClick clicks[] = {
        {10, 10, "/hall", "/hall"},        // a corner is inside
        {30, 30, "/hall", "/hall"},        // the first area holding the click
        {50, 51, "/north", "/elsewhere"},  // just outside
        {100, 120, "/pond", "/pond"},      // on the circle's edge
        {114, 114, "/pond", "/pond"},      // 14 * sqrt(2) < 20
        {115, 116, "/north", "/elsewhere"},
        {250, 80, "/garden", "/garden"},   // the polygon's tip
        {225, 40, "/garden", "/garden"},   // on its edge
        {224, 41, "/north", "/elsewhere"},
        {390, 200, "/south", "/elsewhere"}, // the nearer point
    };
    for (const TClick& click : clicks) {
        EXPECT_EQ(ServerMapTarget(ncsa, click.x, click.y).value_or(""), click.ncsa) << click.x << "," << click.y;
        EXPECT_EQ(ServerMapTarget(cern, click.x, click.y).value_or(""), click.cern) << click.x << "," << click.y;
    }
}

// The three rects share a corner and grow, so the clicks fall to them in turn. A nocontent target
// gives no value, and a relative URL is resolved against the base.
TEST(ServerMap, SpecialAnswersAndBase)
{
    const TServerMap map = ReadServerMap(TServerForm::Ncsa,
                                         "base http://example.org/maps/plan.map\n"
                                         "rect nocontent 0,0 10,10\n"
                                         "rect rooms/hall.html 0,0 20,20\n"
                                         "rect /top.html 0,0 30,30\n"
                                         "default nocontent\n",
                                         "plan.map");
    EXPECT_EQ(ServerMapTarget(map, 5, 5), std::nullopt);
    EXPECT_EQ(ServerMapTarget(map, 15, 15), "http://example.org/maps/rooms/hall.html");
    EXPECT_EQ(ServerMapTarget(map, 25, 25), "http://example.org/top.html");
    EXPECT_EQ(ServerMapTarget(map, 35, 35), std::nullopt);
}

// Lines read as mod_imagemap reads them, however odd.
TEST(ServerMap, TheServersReadingOfLines)
{
    const TServerMap map = ReadServerMap(TServerForm::Ncsa,
                                         "poly /decimals 1.5,2 30,4 5,60\n"  // its skip stops in the fraction
                                         "rect /one 5,5\n"                   // needs two corners
                                         "oval /o 1,1 5,5\n"                 // no keyword it knows
                                         "circle /none\n"                    // no coordinates
                                         "poly /spaced 1,2  3,4 5 6\n",
                                         "plan.map");
    ASSERT_EQ(map.Areas.size(), 2u);
    EXPECT_EQ(map.Areas[0].Points.size(), 1u);
    EXPECT_EQ(map.Areas[1].Url, "/spaced");
    EXPECT_EQ(map.Areas[1].Points, (std::vector<std::pair<double, double>>{{1, 2}, {3, 4}, {5, 6}}));
    EXPECT_EQ(Texts(map.Notes).size(), 3u);
    EXPECT_NE(Texts(map.Notes)[1].find("line 3:"), std::string::npos);

    std::string many = "poly /many";
    for (int i = 0; i < 150; ++i) many.append(" ").append(std::to_string(i)).append(",").append(std::to_string(i % 7));
    EXPECT_EQ(ReadServerMap(TServerForm::Ncsa, many, "m").Areas[0].Points.size(), MaxServerCorners);
}

TEST(ServerMap, RefusesWhatTheServerCannotRead)
{
    // Gives the exception's message, or "read" when nothing was thrown, so that a text wrongly
    // accepted contains none of the phrases expected below.
    const auto refusal = [](TServerForm form, const std::string& text) {
        try {
            ReadServerMap(form, text, "plan.map");
        } catch (const std::exception& error) {
            return std::string(error.what());
        }
        return std::string("read");
    };
    EXPECT_EQ(refusal(TServerForm::Ncsa, "# plan\nrect\n").substr(0, 16), "plan.map, line 2");
    EXPECT_NE(refusal(TServerForm::Ncsa, "rect /a 1,1 2,2 " + std::string(9000, ' ') + "x\n").find("8191 bytes"),
              std::string::npos);
    // The CERN form is the stricter: an unknown keyword or a rect short of a corner ends the
    // reading, where the NCSA lines above were passed over.
    EXPECT_NE(refusal(TServerForm::Cern, "square (1,1) (2,2) /a").find("no keyword of a CERN map file"),
              std::string::npos);
    EXPECT_NE(refusal(TServerForm::Cern, "rect (1,1) /a").find("two corners"), std::string::npos);
    EXPECT_NE(refusal(TServerForm::Cern, "circle (1,1) 5").find("one URL"), std::string::npos);
    EXPECT_NE(refusal(TServerForm::Ncsa, "rect /a 1e12,1 2,2").find("beyond"), std::string::npos);
}

TEST(ServerMap, FormByContent)
{
    EXPECT_EQ(ServerFormOf(Ncsa), TServerForm::Ncsa);
    EXPECT_EQ(ServerFormOf(Cern), TServerForm::Cern);
    // A default line is written alike in both forms, so the point line has to decide.
    EXPECT_EQ(ServerFormOf("default /x\n\npoint /p 1,2"), TServerForm::Ncsa);
    EXPECT_EQ(ServerFormOf("<html><map>"), std::nullopt);
}

} // namespace
