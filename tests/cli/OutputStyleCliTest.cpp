/*
 * Builds a map over a small JPEG and checks what the html, page, check and dump commands make of
 * it in the classic, modern and svg styles. Each test calls Build first, which writes the picture
 * and the JSON and stores the map that the later commands read. Some tests then remove or spoil
 * the picture, which changes the findings without a new build, because check looks at the picture
 * file each time. The check command ends with 0 when it finds nothing and 3 when it has findings,
 * apart from 1 for a file it cannot read and 2 for a wrong call.
 */
#include "CliRun.h"
#include "PictureFixtures.h"
#include "TempDir.h"

#include "html/ImageMapHtml.h"
#include "html/PageScript.h"
#include "storage/MapFile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QImage>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// A map over a 64 x 48 JPEG with one region.
class OutputStyles : public testing::Test {
protected:
    TempDir dir;
    // Must stay below dir: members are initialised in the order they are declared, and this one
    // uses dir.
    std::string map = dir.Path("plan.lwm");

    // The text in extra is pasted in raw after the elements array, so it must be empty or start
    // with a comma. A second call in one test replaces the picture, the JSON and the map. A failed
    // assertion here leaves only this function, and the calling test goes on.
    void Build(const std::string& alt, const std::string& extra)
    {
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(qRgb(90, 160, 220));
        WriteJpeg(dir.Path("plan.jpg"), picture, TJpegKind::Colour);
        std::ofstream(dir.Path("plan.json")) << R"({"graphicFile": ")" << dir.Path("plan.jpg") << R"(",
            "mapName": "plan", "elements": [{"url": "r.html", "alt": ")"
                                             << alt << R"(", "points": [[2, 3], [14, 12]]}])" << extra << "}";
        ASSERT_EQ(Cli({"build", dir.Path("plan.json"), map}).code, 0);
    }
};

TEST_F(OutputStyles, HtmlPageAndDumpCarryTheExtension)
{
    Build("", R"(, "pictureAlt": "A plan", "lang": "fr")");
    const CliRun html = Cli({"html", "--style", "modern", map});
    ASSERT_EQ(html.code, 0) << html.err;
    // Only the first line is compared; lines end in CRLF. The map was built with the picture's
    // full path, yet the page names it relative to the map, and the width and height come from the
    // JPEG.
    EXPECT_EQ(html.out.substr(0, html.out.find("\r\n")),
              R"(<img src="plan.jpg" width="64" height="48" alt="A plan" usemap="#plan">)");
    EXPECT_NE(Cli({"page", "--style", "svg", map}).out.find("<html lang=\"fr\">"), std::string::npos);

    const auto dumped = nlohmann::json::parse(Cli({"dump", map}).out);
    EXPECT_EQ(dumped["pictureAlt"], "A plan");
    EXPECT_EQ(dumped["lang"], "fr");

    // The classic style is the same whatever the map holds beyond the record.
    const Tlzrw1 compressor;
    // The expected text is made by the library from the same stored map, so this checks that the
    // command adds nothing of its own.
    EXPECT_EQ(Cli({"html", "--style", "classic", map}).out, JoinLines(FragmentLines(*LoadMapFile(map, compressor))));
}

TEST_F(OutputStyles, CheckExitsThreeWithFindings)
{
    Build("", "");
    const CliRun found = Cli({"check", "--style", "modern", map});
    EXPECT_EQ(found.code, 3);
    // The finding about the map comes before those about regions, and regions count from 1.
    EXPECT_EQ(found.out, "map: missing-picture-alt: The picture has no description; give it one in Map "
                         "Properties.\nregion 1: missing-alt: It has no ALT text, which screen readers need.\n");

    // With a picture description only the region's finding is left.
    Build("", R"(, "pictureAlt": "A plan")");
    const CliRun classic = Cli({"check", map});
    EXPECT_EQ(classic.code, 3);
    EXPECT_EQ(classic.out, "region 1: missing-alt: It has no ALT text, which screen readers need.\n");

    std::filesystem::remove(dir.Path("plan.jpg"));
    // The prefix is 21 characters long, so this also proves that the missing picture is reported
    // first.
    EXPECT_EQ(Cli({"check", map}).out.substr(0, 21), "map: picture-missing:");
}

TEST_F(OutputStyles, CheckWithoutFindingsAndWrongCalls)
{
    Build("room", R"(, "pictureAlt": "A plan")");
    const CliRun clean = Cli({"check", "--style", "svg", map});
    EXPECT_EQ(clean.code, 0);
    EXPECT_EQ(clean.out, "");

    // In the third call --style takes the map's path as its value, so the style is unknown and no
    // map is left. The last call names two maps.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"check"}, {"check", "--style", "fancy", map}, {"html", "--style", map}, {"page", map, map}})
        EXPECT_EQ(Cli(args).code, 2) << args.size();
    // The call is well formed but its file does not exist, hence 1 and not 2.
    EXPECT_EQ(Cli({"check", dir.Path("none.lwm")}).code, 1);
}

TEST_F(OutputStyles, ResponsiveHighlightAndTheScriptFile)
{
    Build("room", R"(, "pictureAlt": "A plan")");
    const CliRun inlined = Cli({"html", "--style", "modern", "--responsive", "--highlight", map});
    ASSERT_EQ(inlined.code, 0) << inlined.err;
    EXPECT_NE(inlined.out.find("data-linkweave=\"scale\""), std::string::npos);
    EXPECT_NE(inlined.out.find("<path class=\"linkweave-outline\""), std::string::npos);
    EXPECT_NE(inlined.out.find("<script>\r\n"), std::string::npos);

    // The script's file is named from the current folder, and the page refers to it by that name.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path(""));
    const CliRun page = Cli({"page", "--script-file", "map.js", "--responsive", "--style", "modern", map});
    // The current folder belongs to the whole process, so it is put back before the assertion,
    // which would leave the test on failure.
    std::filesystem::current_path(before);
    ASSERT_EQ(page.code, 0) << page.err;
    EXPECT_NE(page.out.find("<script src=\"map.js\"></script>\r\n</main>"), std::string::npos);
    // With the script in its own file, the page must not carry it inline as well.
    EXPECT_EQ(page.out.find("<script>"), std::string::npos);
    // Opened as binary so that line ends are compared byte for byte with the script text.
    std::ifstream written(dir.Path("map.js"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), MapScriptText);

    // Nothing to refer to in a page that runs no script.
    EXPECT_EQ(Cli({"html", "--style", "svg", "--script-file", dir.Path("none.js"), map}).code, 0);
    EXPECT_FALSE(std::filesystem::exists(dir.Path("none.js")));
    // Writing the script over the map would destroy the input, so the command refuses with code 1.
    const CliRun overMap = Cli({"html", "--style", "modern", "--responsive", "--script-file", map, map});
    EXPECT_EQ(overMap.code, 1);
    EXPECT_EQ(overMap.err, map + " is the input file; it cannot be written over while it is read.\n");

    // Options that take a value swallow the next argument: in the second and last calls that is
    // the map's path, which leaves no map to read. The others lack a map, give an empty file name,
    // or use an unknown option.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"html", "--responsive"}, {"html", "--script-file", map}, {"html", "--script-file", "", map},
             {"page", "--scale", map}, {"check", "--style", "modern", "--responsive", "--style", map}})
        EXPECT_EQ(Cli(args).code, 2) << args[1];

    std::filesystem::remove(dir.Path("plan.jpg"));
    EXPECT_EQ(Cli({"check", "--style", "modern", "--responsive", map}).out,
              "map: picture-missing: The picture cannot be read, so its size cannot be written and the regions are "
              "not checked against it.\nmap: responsive-picture-missing: The map scales with the picture, but the "
              "picture cannot be found, so a page has no picture for the regions to follow.\n");
    // The file now exists but holds no picture, so the finding is about the unknown size and not
    // about a missing file.
    std::ofstream(dir.Path("plan.jpg")) << "no picture";
    EXPECT_NE(Cli({"check", "--style", "modern", "--responsive", map}).out.find("map: responsive-no-size: "),
              std::string::npos);
}

TEST_F(OutputStyles, TheMapsOwnDisplayOptionsTravelThroughBuildAndDump)
{
    // No display option is given on the command line below, so the scaling and the outline can
    // come only from the map. The colour is stored in lower case, and opacity 50 is written as 0.5
    // in the style.
    Build("room", R"(, "display": {"scale": true, "highlight": true, "colour": "#FF0000", "opacity": 50})");
    const auto dumped = nlohmann::json::parse(Cli({"dump", map}).out);
    EXPECT_EQ(dumped["display"], nlohmann::json::parse(R"({"scale": true, "highlight": true, "colour": "#ff0000",
                                                           "opacity": 50})"));
    const CliRun html = Cli({"html", "--style", "modern", map});
    EXPECT_NE(html.out.find("data-linkweave=\"scale\""), std::string::npos);
    EXPECT_NE(html.out.find("fill: #ff0000; fill-opacity: 0.5;"), std::string::npos);

    // The value has the wrong type; the message gives the path of the key within the JSON.
    std::ofstream(dir.Path("bad.json")) << R"({"display": {"opacity": "half"}})";
    const CliRun refused = Cli({"build", dir.Path("bad.json"), dir.Path("bad.lwm")});
    EXPECT_EQ(refused.code, 1);
    EXPECT_EQ(refused.err, dir.Path("bad.json") + ": display.opacity is not a whole number from 0 to 100.\n");
}

} // namespace
