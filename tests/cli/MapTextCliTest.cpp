/*
 * Writes small map texts to a temporary folder, runs the command line on them and compares exit
 * codes, output and error text. A map goes in as JSON through build or as image map text through
 * import, and comes back out through export or dump, so the checks also cross the stored map file.
 * A call with wrong arguments ends with code 2, and an input that is refused ends with code 1.
 */
#include "CliRun.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace {

// The temporary stream is destroyed at the end of the statement, which flushes and closes the file
// before a command opens it.
void WriteText(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// The circle is given by two opposite corners of its box, so (100,100) and (140,140) mean centre
// (120,120) and radius 20. Only the first region has an alt text.
const char* const PlanJson = R"({
  "graphicFile": "plan.png", "mapName": "plan", "defaultURL": "https://wiki.example.org/wiki/Main_Page",
  "elements": [
    {"shape": "rect", "url": "https://wiki.example.org/wiki/Kitchen", "alt": "The kitchen", "points": [[10, 10], [60, 40]]},
    {"shape": "circle", "url": "https://example.org/garden", "points": [[100, 100], [140, 140]]}
  ]
})";

TEST(CliMapText, ExportInEachForm)
{
    TempDir dir;
    WriteText(dir.Path("plan.json"), PlanJson);
    ASSERT_EQ(Cli({"build", dir.Path("plan.json"), dir.Path("plan.lwm")}).code, 0);
    // Addresses under the base become page links with underscores turned to spaces, so Main_Page
    // gives [[Main Page]]. The garden address lies outside the base and stays an external link.
    const CliRun wiki = Cli({"export", "--format", "wiki", "--wiki-base", "https://wiki.example.org/wiki/", dir.Path("plan.lwm")});
    EXPECT_EQ(wiki.code, 0);
    EXPECT_EQ(wiki.out, "<imagemap>\nFile:plan.png\nrect 10 10 60 40 [[Kitchen|The kitchen]]\n"
                        "circle 120 120 20 [https://example.org/garden]\ndefault [[Main Page]]\n</imagemap>\n");
    // This form gives a circle by its centre and a point on its edge: 120 + 20 = 140 across.
    EXPECT_EQ(Cli({"export", "--format", "ncsa", dir.Path("plan.lwm")}).out,
              "rect https://wiki.example.org/wiki/Kitchen \"The kitchen\" 10,10 60,40\n"
              "circle https://example.org/garden 120,120 140,120\ndefault https://wiki.example.org/wiki/Main_Page\n");
    // This form gives the centre and the radius itself, and leaves the alt text out.
    EXPECT_EQ(Cli({"export", "--format", "cern", dir.Path("plan.lwm")}).out,
              "rect (10,10) (60,40) https://wiki.example.org/wiki/Kitchen\ncircle (120,120) 20 https://example.org/garden\n"
              "default https://wiki.example.org/wiki/Main_Page\n");
    // No format, an unknown format, and an option that export does not take.
    for (const auto& args : std::vector<std::vector<std::string>>{{"export", dir.Path("plan.lwm")},
                                                                  {"export", "--format", "svg", dir.Path("plan.lwm")},
                                                                  {"export", "--format", "wiki", "--base", "x", dir.Path("plan.lwm")}})
        EXPECT_EQ(Cli(args).code, 2);
}

TEST(CliMapText, ImportRecognisesTheFormByContent)
{
    TempDir dir;
    WriteText(dir.Path("rooms.txt"), "<imagemap>\nFile:Floor plan.png|400px|The floor\n# the rooms\n"
                                     "rect 0 0 50 50 [[Kitchen]]\nrect 50 0 100 50 [[#Hall]]\n</imagemap>\n");
    // An empty file is enough here, since the import succeeds without picture data. The space in
    // the text's file name matches the underscore on disk.
    WriteText(dir.Path("Floor_plan.png"), "");
    const CliRun imported = Cli({"import", dir.Path("rooms.txt"), dir.Path("rooms.lwm")});
    ASSERT_EQ(imported.code, 0) << imported.err;
    // A comment in the text is reported but does not fail the import. Lines count from 1, with the
    // opening tag as the first.
    EXPECT_EQ(imported.err, "line 3: comment: the rooms\n");
    const auto rooms = nlohmann::json::parse(Cli({"dump", dir.Path("rooms.lwm")}).out);
    EXPECT_EQ(rooms["graphicFile"], dir.Path("Floor_plan.png"));
    EXPECT_EQ(rooms["elements"][0]["url"], "Kitchen");
    EXPECT_EQ(rooms["elements"][1]["url"], "#Hall");
    EXPECT_EQ(rooms["pictureAlt"], "The floor");
    // With a base the page name becomes a full address; without one, above, it stays as written.
    ASSERT_EQ(Cli({"import", "--wiki-base", "https://w.example/wiki/", dir.Path("rooms.txt"), dir.Path("w.lwm")}).code, 0);
    EXPECT_EQ(nlohmann::json::parse(Cli({"dump", dir.Path("w.lwm")}).out)["elements"][0]["url"],
              "https://w.example/wiki/Kitchen");

    WriteText(dir.Path("plan.map"), "rect /a 1,1 9,9\npoint /p 20,20\n");
    const CliRun server = Cli({"import", dir.Path("plan.map"), dir.Path("s.lwm")});
    ASSERT_EQ(server.code, 0) << server.err;
    // A point has no shape of its own in the map, so it is stored as a circle and the user is
    // told.
    EXPECT_NE(server.err.find("line 2: a point"), std::string::npos);
    EXPECT_EQ(nlohmann::json::parse(Cli({"dump", dir.Path("s.lwm")}).out)["elements"][1]["shape"], "circle");

    WriteText(dir.Path("bad.wiki"), "File:A.png\nrect 0 0 5 [[A]]\n");
    const CliRun refused = Cli({"import", dir.Path("bad.wiki"), dir.Path("b.lwm")});
    EXPECT_EQ(refused.code, 1);
    EXPECT_EQ(refused.err, dir.Path("bad.wiki") + ", line 2: the shape needs 4 numbers; the line has 3.\n");
    // A refused import must leave no output file behind.
    EXPECT_FALSE(std::filesystem::exists(dir.Path("b.lwm")));
    // The same file imported without trouble above; naming a map with --map is what makes it fail.
    EXPECT_EQ(Cli({"import", "--map", "m", dir.Path("plan.map"), dir.Path("x.lwm")}).code, 1);
}

} // namespace
