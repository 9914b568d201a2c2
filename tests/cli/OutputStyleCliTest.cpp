/*
 * Runs the command line against a map in a temporary directory and checks exit codes and output of
 * the html, page, dump and check commands. Build writes a JPEG and a JSON description that points
 * to it, then has the build command turn the two into the map. Each test therefore calls Build
 * before it uses the map, and may call it again to replace the map with another.
 */
#include "CliRun.h"
#include "PictureFixtures.h"
#include "TempDir.h"

#include "html/ImageMapHtml.h"
#include "storage/MapFile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QImage>

#include <fstream>

namespace {

// A map over a 64 x 48 JPEG with one region.
class OutputStyles : public testing::Test {
protected:
    TempDir dir;
    // Initialised from dir, so it must stay declared after it.
    std::string map = dir.Path("plan.lwm");

    // Both strings are pasted into the JSON as they are, so they must already be escaped for it.
    // The second lands between the elements array and the closing brace: it is either empty or
    // starts with a comma.
    void Build(const std::string& alt, const std::string& extra)
    {
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(qRgb(90, 160, 220));
        WriteJpeg(dir.Path("plan.jpg"), picture, TJpegKind::Colour);
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // when the build command reads it.
        std::ofstream(dir.Path("plan.json")) << R"({"graphicFile": ")" << dir.Path("plan.jpg") << R"(",
            "mapName": "plan", "elements": [{"url": "r.html", "alt": ")"
                                             << alt << R"(", "points": [[2, 3], [14, 12]]}])" << extra << "}";
        // A failure here returns from Build alone; the calling test still runs on.
        ASSERT_EQ(Cli({"build", dir.Path("plan.json"), map}).code, 0);
    }
};

TEST_F(OutputStyles, HtmlPageAndDumpCarryTheExtension)
{
    Build("", R"(, "pictureAlt": "A plan", "lang": "fr")");
    const CliRun html = Cli({"html", "--style", "modern", map});
    ASSERT_EQ(html.code, 0) << html.err;
    EXPECT_EQ(html.out.substr(0, html.out.find("\r\n")),
              R"(<img src="plan.jpg" width="64" height="48" alt="A plan" usemap="#plan">)");
    EXPECT_NE(Cli({"page", "--style", "svg", map}).out.find("<html lang=\"fr\">"), std::string::npos);

    const auto dumped = nlohmann::json::parse(Cli({"dump", map}).out);
    EXPECT_EQ(dumped["pictureAlt"], "A plan");
    EXPECT_EQ(dumped["lang"], "fr");

    // The classic style is the same whatever the map holds beyond the record.
    const Tlzrw1 compressor;
    EXPECT_EQ(Cli({"html", "--style", "classic", map}).out, JoinLines(FragmentLines(*LoadMapFile(map, compressor))));
}

TEST_F(OutputStyles, CheckExitsThreeWithFindings)
{
    Build("", "");
    const CliRun found = Cli({"check", "--style", "modern", map});
    EXPECT_EQ(found.code, 3);
    EXPECT_EQ(found.out, "map: missing-picture-alt: The picture has no description; give it one in Map "
                         "Properties.\nregion 1: missing-alt: It has no ALT text, which screen readers need.\n");

    // The new map has a picture description, so the region's finding is the one left to report.
    Build("", R"(, "pictureAlt": "A plan")");
    const CliRun classic = Cli({"check", map});
    EXPECT_EQ(classic.code, 3);
    EXPECT_EQ(classic.out, "region 1: missing-alt: It has no ALT text, which screen readers need.\n");

    // The map stays and its picture goes. The 21 characters are the length of the expected prefix;
    // the rest of the message is not compared.
    std::filesystem::remove(dir.Path("plan.jpg"));
    EXPECT_EQ(Cli({"check", map}).out.substr(0, 21), "map: picture-missing:");
}

TEST_F(OutputStyles, CheckWithoutFindingsAndWrongCalls)
{
    Build("room", R"(, "pictureAlt": "A plan")");
    const CliRun clean = Cli({"check", "--style", "svg", map});
    EXPECT_EQ(clean.code, 0);
    EXPECT_EQ(clean.out, "");

    // Usage errors give 2: no map, an unknown style, a --style that takes the map's path as its
    // value, and two maps.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"check"}, {"check", "--style", "fancy", map}, {"html", "--style", map}, {"page", map, map}})
        EXPECT_EQ(Cli(args).code, 2) << args.size();
    // A well-formed call on a map that does not exist gives 1, distinct from 2 for usage and 3 for
    // findings.
    EXPECT_EQ(Cli({"check", dir.Path("none.lwm")}).code, 1);
}

} // namespace
