/*
 * Runs whole command lines in process through Cli and checks exit codes, printed text and the
 * files left behind. Exit code 0 stands for success, 1 for an operation that failed and 2 for a
 * wrong call, which prints the usage. Each test works in its own TempDir and chains commands
 * through files there: what build or import writes is read back by dump, and edited dumps go
 * through build again. Expected error texts are mostly compared whole, so a change of wording in
 * the program has to be made here too.
 */
#include "CliRun.h"
#include "TempDir.h"
#include "html/ImageMapHtml.h"
#include "storage/MapFile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace {

// The 50,004 bytes are more than one 32,768-byte piece, so both modes must carry data across a
// buffer boundary, and the differing tail shows that the end is not lost.
TEST(Cli, CompressAndDecompressRoundTrip)
{
    TempDir dir;
    const std::vector<std::uint8_t> data = Bytes(std::string(50000, 'q') + "tail");
    WriteFileBytes(dir.Path("data"), data);
    for (const bool fast : {false, true}) {
        std::vector<std::string> args = {"compress", dir.Path("data"), dir.Path("data.lwm")};
        // The option goes right after the command name, ahead of the two paths.
        if (fast) args.insert(args.begin() + 1, "--fast");
        EXPECT_EQ(Cli(args).code, 0);
        // The first byte tells the two bodies apart: 0x21 is the "!" of the LZH signature, 0x57
        // the "W" of the LZRW1/KH one.
        EXPECT_EQ(ReadFileBytes(dir.Path("data.lwm"))[0], fast ? 0x57 : 0x21);
        EXPECT_EQ(Cli({"decompress", dir.Path("data.lwm"), dir.Path("back")}).code, 0);
        EXPECT_EQ(ReadFileBytes(dir.Path("back")), data);
    }
}

TEST(Cli, FailuresAndWrongCalls)
{
    TempDir dir;
    // Six bytes are fewer than the 8 a container header takes.
    WriteFileBytes(dir.Path("pic.gif"), Bytes("GIF89a"));
    const CliRun failed = Cli({"decompress", dir.Path("pic.gif"), dir.Path("out")});
    EXPECT_EQ(failed.code, 1);
    EXPECT_EQ(failed.err, dir.Path("pic.gif") + " is no compressed file: it has no valid header.\n");

    // No command, an unknown one, a path too few, an option that must not count as a path, and a
    // path too many. None of the named files is created here, so code 2 rather than 1 means the
    // call is judged by its arguments.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {}, {"frobnicate"}, {"compress", "a"}, {"compress", "--fast", "a"}, {"decompress", "a", "b", "c"}}) {
        const CliRun wrong = Cli(args);
        // The argument count is printed as well because "compress" occurs twice in the list.
        EXPECT_EQ(wrong.code, 2) << (args.empty() ? "" : args[0]) << " " << args.size();
        EXPECT_NE(wrong.err.find("usage: linkweave-cli"), std::string::npos);
    }
}


// A rectangle with its corners swapped, a closed polygon without the optional texts, and a shape
// given as a bare number. In the raw string the doubled backslashes are JSON escapes, so the path
// holds single ones.
const char* const SampleJson = R"({
  "graphicFile": "C:\\pics\\plan.gif", "mapName": "plan", "defaultURL": "index.html",
  "elements": [
    {"shape": "rect", "url": "a.html", "target": "_top", "alt": "A & B", "mouseOver": "go", "points": [[30, 40], [10, 20]]},
    {"shape": "poly", "url": "p.html", "points": [[-1, 2], [30, 4], [5, 60], [-1, 2]]},
    {"shape": 7, "url": "foreign", "points": [[0, 0]]}
  ]
})";

// The temporary stream is destroyed at the end of the statement, which flushes and closes the file
// before a command reads it.
void WriteText(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// The html and page commands must print just what FragmentLines and PageLines give for the same
// file loaded directly, so the expected pages need not be spelled out here.
TEST(Cli, BuildDumpHtmlAndPage)
{
    TempDir dir;
    WriteText(dir.Path("doc.json"), SampleJson);
    ASSERT_EQ(Cli({"build", dir.Path("doc.json"), dir.Path("plan.lwm")}).code, 0);
    Tlzrw1 compressor;
    const auto document = LoadMapFile(dir.Path("plan.lwm"), compressor);
    EXPECT_EQ(Cli({"html", dir.Path("plan.lwm")}).out, JoinLines(FragmentLines(*document)));
    EXPECT_EQ(Cli({"page", dir.Path("plan.lwm")}).out, JoinLines(PageLines(*document)));

    const CliRun dump = Cli({"dump", dir.Path("plan.lwm")});
    ASSERT_EQ(dump.code, 0);
    const auto dumped = nlohmann::json::parse(dump.out);
    // The corners come back in the order given, not sorted into top left and bottom right.
    EXPECT_EQ(dumped["elements"][0]["points"], nlohmann::json::parse("[[30, 40], [10, 20]]"));
    // A shape without a name stays a number, and a target left out of the input is dumped as an
    // empty text.
    EXPECT_EQ(dumped["elements"][2]["shape"], 7);
    EXPECT_EQ(dumped["elements"][1]["target"], "");
    EXPECT_EQ(dumped["graphicFile"], "C:\\pics\\plan.gif");

    // dump, then build: the same meaningful bytes, so the same dump again.
    WriteText(dir.Path("again.json"), dump.out);
    ASSERT_EQ(Cli({"build", dir.Path("again.json"), dir.Path("again.lwm")}).code, 0);
    EXPECT_EQ(Cli({"dump", dir.Path("again.lwm")}).out, dump.out);
}

// A map of more regions than the record holds, every seventh without a
// link, and polygons of more corners than a slot holds before and after the
// record's last slot: build, then dump, gives them all back, and hit finds
// one past the record's last slot.
TEST(Cli, ALargeMapRoundTrips)
{
    TempDir dir;
    nlohmann::json elements = nlohmann::json::array();
    // Region k covers x from 10k to 10k + 9 and y from 0 to 9, so no two rectangles overlap and a
    // point names one region.
    for (int k = 0; k < 300; ++k) {
        elements.push_back({{"shape", "rect"}, {"url", std::string("r").append(std::to_string(k + 1))}, {"points", {{k * 10, 0}, {k * 10 + 9, 9}}}});
        if (k % 7 == 0) elements.back().update({{"url", ""}, {"noLink", true}});
    }
    // Neither 50 nor 200 is a multiple of 7, so both polygons keep their links.
    for (const int k : {50, 200}) {
        nlohmann::json saw = nlohmann::json::array();
        // A zigzag: for k = 50 it runs (500, 20), (509, 21), (500, 22) and so on down to y = 3019.
        // It starts below the rectangles, so it cannot take the hits tested at y = 5.
        for (int i = 0; i < 3000; ++i) saw.push_back({k * 10 + i % 2 * 9, 20 + i});
        // Repeating the first corner closes the polygon, which makes 3,001 points.
        saw.push_back(saw.front());
        elements[k].update({{"shape", "poly"}, {"points", saw}});
    }
    const std::string json = nlohmann::json{{"mapName", "row"}, {"elements", elements}}.dump();
    WriteText(dir.Path("row.json"), json);
    ASSERT_EQ(Cli({"build", dir.Path("row.json"), dir.Path("row.lwm")}).code, 0);
    const auto dumped = nlohmann::json::parse(Cli({"dump", dir.Path("row.lwm")}).out);
    ASSERT_EQ(dumped["elements"].size(), 300u);
    for (std::size_t k = 0; k < 300; ++k) {
        EXPECT_EQ(dumped["elements"][k]["url"], elements[k]["url"]) << k;
        // A missing noLink counts as false.
        EXPECT_EQ(dumped["elements"][k].value("noLink", false), k % 7 == 0) << k;
        EXPECT_EQ(dumped["elements"][k]["points"], elements[k]["points"]) << k;
    }
    // Answers count from 1: x = 2505 lies in region k = 250, covering 2500 to 2509, hence 251. The
    // second point lies in region k = 0, which has no link and is found all the same.
    EXPECT_EQ(Cli({"hit", dir.Path("row.lwm")}, "2505 5\n5 5\n").out, "251\n1\n");
}

// Texts that are too long are cut and the build succeeds; whatever else does not fit is refused
// with a message naming the place, and no map is written.
TEST(Cli, BuildCutsTextsAndRefusesWhatTheRecordCannotHold)
{
    TempDir dir;
    WriteText(dir.Path("long.json"), R"({"mapName": ")" + std::string(300, 'n') +
                                         R"(", "elements": [{"url": "u", "mouseOver": ")" + std::string(80, 'm') +
                                         R"(", "points": [[1, 2], [3, 4]]}]})");
    ASSERT_EQ(Cli({"build", dir.Path("long.json"), dir.Path("long.lwm")}).code, 0);
    const auto dumped = nlohmann::json::parse(Cli({"dump", dir.Path("long.lwm")}).out);
    // 300 letters are cut to 255 for the map name, and 80 to 50 for mouseOver.
    EXPECT_EQ(dumped["mapName"], std::string(255, 'n'));
    EXPECT_EQ(dumped["elements"][0]["mouseOver"], std::string(50, 'm'));
    // Other control characters are kept, as pages keep them.
    WriteText(dir.Path("controls.json"), R"({"elements": [{"alt": "\u001b[1m\u0085", "points": [[0, 0]]}]})");
    ASSERT_EQ(Cli({"build", dir.Path("controls.json"), dir.Path("controls.lwm")}).code, 0);
    // U+0085 comes back as its two UTF-8 bytes, C2 85.
    EXPECT_EQ(nlohmann::json::parse(Cli({"dump", dir.Path("controls.lwm")}).out)["elements"][0]["alt"], "\x1b[1m\xC2\x85");

    std::string many = R"({"elements": [)";
    // The loop includes MaxRegions itself, so it writes one element more than allowed.
    for (int i = 0; i <= MaxRegions; ++i) many += std::string(i ? "," : "") + R"({"points": [[0, 0]]})";
    const std::string deep(200000, '[');
    std::string tooMany = R"({"elements": [{})";
    // With the first {} this makes 20,001 elements, and the enclosing object brings the count to
    // 20,002, one over the limit. The elements have no points either, so the expected message also
    // proves that objects are counted before elements are checked.
    for (int i = 1; i <= 2 * MaxRegions; ++i) tooMany += R"(,{})";
    std::string tooManyLists = "[[]";
    // The outer list, the first inner one and those added here come to 3,020,002, one more than
    // the limit in the expected message.
    for (std::int64_t i = 1; i < 1 + MaxRegions + MaxMapCorners + std::int64_t{MaxRegions} * (MaxPoints + 1); ++i)
        tooManyLists += ",[]";
    const std::string file = dir.Path("bad.json");
    const std::string range = "must be a whole number from -2147483648 to 2147483647.\n";
    // The name only labels a failed check. An empty error means that just the start of the message
    // is compared, as the rest is the JSON parser's own wording.
    const struct {
        const char* name;
        std::string json;
        std::string error;
    } cases[] = {
        {"10,001 elements", many + "]}", file + ": elements must be a list of at most 10000 elements.\n"},
        {"20,001 elements, counted before they are read", tooMany + "]}",
         file + " holds more than 20001 objects, more than a document of 10000 regions has.\n"},
        {"more lists than points", tooManyLists + "]",
         file + " holds more than 3020001 lists, more than a document within the map's capacity has.\n"},
        {"no points", R"({"elements": [{"url": "x"}]})", file + ": element 1: points must be a list of 1 to 200 points.\n"},
        {"a shape out of range", R"({"elements": [{"shape": 300, "points": [[0, 0]]}]})",
         file + ": element 1: shape must be \"rect\", \"circle\", \"poly\" or a whole number from 0 to 255.\n"},
        {"a text that is no text", R"({"elements": [{"alt": 5, "points": [[0, 0]]}]})",
         file + ": element 1: alt must be a text.\n"},
        {"noLink that is no flag", R"({"elements": [{"noLink": 1, "points": [[0, 0]]}]})",
         file + ": element 1: noLink must be true or false.\n"},
        {"noLink with a link", R"({"elements": [{"url": "a.html", "noLink": true, "points": [[0, 0]]}]})",
         file + ": element 1: a region with noLink has no url.\n"},
        {"y above 32 bits", R"({"elements": [{"points": [[0, 0], [0, 4294967296]]}]})",
         file + ": element 1, point 2: y " + range},
        {"x as the largest unsigned number", R"({"elements": [{"points": [[18446744073709551615, 0]]}]})",
         file + ": element 1, point 1: x " + range},
        {"x below 32 bits", R"({"elements": [{"points": [[-2147483649, 0]]}]})", file + ": element 1, point 1: x " + range},
        {"a fraction", R"({"elements": [{"points": [[1.5, 0]]}]})", file + ": element 1, point 1: x " + range},
        {"a point of three numbers", R"({"elements": [{"points": [[1, 2, 3]]}]})",
         file + ": element 1, point 1: a point must be [x, y].\n"},
        {"a number too large for JSON", R"({"elements": [{"points": [[1e400, 0]]}]})",
         file + " is not valid JSON: number overflow parsing '1e400'\n"},
        {"elements nested deeply", R"({"elements": )" + deep,
         file + " nests its arrays and objects more than 64 deep, more than a document has.\n"},
        {"points nested deeply", R"({"elements": [{"points": )" + deep,
         file + " nests its arrays and objects more than 64 deep, more than a document has.\n"},
        {"deep nesting closed", R"({"elements": [{"points": )" + deep + std::string(200000, ']') + "}]}",
         file + " nests its arrays and objects more than 64 deep, more than a document has.\n"},
        {"a NUL in a text", R"({"mapName": "a\u0000b"})",
         file + ": mapName holds the control character U+0000, which no page may hold.\n"},
        {"a NUL in an element's text", R"({"elements": [{"alt": "a\u0000", "points": [[0, 0]]}]})",
         file + ": element 1: alt holds the control character U+0000, which no page may hold.\n"},
        {"no JSON", "{", ""},
    };
    // All cases share one input and one output name, so a map left behind by one case would make
    // the later ones fail as well.
    for (const auto& c : cases) {
        WriteText(file, c.json);
        const CliRun run = Cli({"build", file, dir.Path("bad.lwm")});
        EXPECT_EQ(run.code, 1) << c.name;
        if (!c.error.empty()) {
            EXPECT_EQ(run.err, c.error) << c.name;
        } else {
            // Searching backwards from position 0 can match only at the start, so this tests the
            // prefix.
            EXPECT_EQ(run.err.rfind(file + " is not valid JSON: ", 0), 0u) << c.name << ": " << run.err;
        }
        EXPECT_FALSE(std::filesystem::exists(dir.Path("bad.lwm"))) << c.name;
    }

    const CliRun folder = Cli({"build", dir.Path(""), dir.Path("bad.lwm")});
    EXPECT_EQ(folder.err, dir.Path("") + " is not a regular file.\n");
    const CliRun missing = Cli({"build", dir.Path("none.json"), dir.Path("bad.lwm")});
    // The words in brackets are the system's own text for the error.
    EXPECT_EQ(missing.err, "Cannot open file " + dir.Path("none.json") + " (No such file or directory)\n");
}

TEST(Cli, DecompressKeepsToTheDeclaredSizeAndItsBound)
{
    TempDir dir;
    // Equal bytes pack into a container far smaller than the limits below, so the refusal must
    // come from the declared size, not from the size of the container file.
    WriteFileBytes(dir.Path("data"), std::vector<std::uint8_t>(100000, 'a'));
    ASSERT_EQ(Cli({"compress", dir.Path("data"), dir.Path("data.lwm")}).code, 0);
    const CliRun refused = Cli({"decompress", "--max-size", "99999", dir.Path("data.lwm"), dir.Path("out")});
    EXPECT_EQ(refused.code, 1);
    EXPECT_EQ(refused.err,
              dir.Path("data.lwm") + " : this container declares 100000 bytes, more than the 99999 bytes allowed.\n");
    EXPECT_FALSE(std::filesystem::exists(dir.Path("out")));
    // The bound is inclusive: 99,999 refuses 100,000 declared bytes, while 100,000 lets them
    // through.
    EXPECT_EQ(Cli({"decompress", "--max-size", "100000", dir.Path("data.lwm"), dir.Path("out")}).code, 0);
    EXPECT_EQ(ReadFileBytes(dir.Path("out")).size(), 100000u);
    // A negative number, a number with a suffix and an empty text are wrong calls, hence 2 rather
    // than 1.
    for (const char* wrong : {"-1", "1k", ""})
        EXPECT_EQ(Cli({"decompress", "--max-size", wrong, dir.Path("data.lwm"), dir.Path("out")}).code, 2) << wrong;
}

} // namespace

namespace {

TEST(Cli, ImportWritesTheMapAndItsNotes)
{
    TempDir dir;
    // The first two areas name no shape and are taken as rectangles, which need four numbers; the
    // second has one.
    WriteText(dir.Path("page.html"), R"(<img src="plan.gif" usemap="#m"><map name="m">
        <area coords="1,2,3,4" href="a.html"><area coords="1" href="b.html"></map>
        <map name="other"><area shape="circle" coords="5,5,5" href="c.html"></map>)");
    // Without --map the page's first map is taken. Leaving an area out is only a note on the error
    // stream, so the code stays 0.
    const CliRun imported = Cli({"import", dir.Path("page.html"), dir.Path("m.lwm")});
    EXPECT_EQ(imported.code, 0);
    EXPECT_EQ(imported.err, "area 2: its coords hold 1 number, fewer than the 4 its shape needs, so a browser "
                            "finds no shape in it; it was left out.\n");
    const auto dumped = nlohmann::json::parse(Cli({"dump", dir.Path("m.lwm")}).out);
    // The relative src is resolved against the page's folder.
    EXPECT_EQ(dumped["graphicFile"], dir.Path("plan.gif"));
    EXPECT_EQ(dumped["elements"].size(), 1u);
    ASSERT_EQ(Cli({"import", "--map", "other", dir.Path("page.html"), dir.Path("o.lwm")}).code, 0);
    EXPECT_EQ(nlohmann::json::parse(Cli({"dump", dir.Path("o.lwm")}).out)["elements"][0]["shape"], "circle");

    const CliRun refused = Cli({"import", "--map", "none", dir.Path("page.html"), dir.Path("n.lwm")});
    EXPECT_EQ(refused.code, 1);
    EXPECT_EQ(refused.err, dir.Path("page.html") + " has no image map named \"none\".\n");
    EXPECT_FALSE(std::filesystem::exists(dir.Path("n.lwm")));
    // In the second call --map takes the page's path as its value, which leaves one path where two
    // are needed.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"import", dir.Path("page.html")}, {"import", "--map", dir.Path("page.html"), dir.Path("x.lwm")}})
        EXPECT_EQ(Cli(args).code, 2);
}

} // namespace

namespace {

std::string FileText(const std::string& path)
{
    const std::vector<std::uint8_t> bytes = ReadFileBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

TEST(Cli, SplicePutsTheMapBackIntoItsPage)
{
    TempDir dir;
    // The first area has an id and neither shape nor alt, which makes it visible below whether it
    // was rewritten or left as it stood.
    const std::string page = "<p>Plan</p>\n<img src=\"plan.gif\" usemap=\"#m\">\n<map name=\"m\">\n"
                             "  <area coords=\"1,2,3,4\" href=\"a.html\" id=\"a\">\n"
                             "  <area shape=\"circle\" coords=\"5,5,5\" href=\"c.html\">\n</map>\n";
    WriteText(dir.Path("page.html"), page);
    ASSERT_EQ(Cli({"import", dir.Path("page.html"), dir.Path("m.lwm")}).code, 0);
    // As imported, the page goes back as it was; the edited map changes only its own area.
    ASSERT_EQ(Cli({"splice", dir.Path("m.lwm"), dir.Path("page.html"), dir.Path("same.html")}).code, 0);
    // The whole text is compared, so even spacing and missing attributes must survive.
    EXPECT_EQ(FileText(dir.Path("same.html")), page);
    auto document = nlohmann::json::parse(Cli({"dump", dir.Path("m.lwm")}).out);
    // The id travels with the element as a name and value pair, so splice can write it back.
    EXPECT_EQ(document["elements"][0]["attributes"], nlohmann::json::parse(R"([["id", "a"]])"));
    document["elements"][0]["points"] = nlohmann::json::parse("[[1, 2], [13, 4]]");
    document["mapName"] = "plan";
    WriteText(dir.Path("m.json"), document.dump());
    ASSERT_EQ(Cli({"build", dir.Path("m.json"), dir.Path("e.lwm")}).code, 0);
    // The map is now named "plan" while the page still has "m", so --map says which one to
    // replace. With only two paths the page itself is overwritten; the call above with a third
    // path wrote there instead.
    const CliRun spliced = Cli({"splice", "--map", "m", dir.Path("e.lwm"), dir.Path("page.html")});
    EXPECT_EQ(spliced.code, 0) << spliced.err;
    // The edited area is written anew and so gains shape and an empty alt, while the circle keeps
    // its line unchanged. The picture's usemap follows the new map name.
    EXPECT_EQ(FileText(dir.Path("page.html")),
              "<p>Plan</p>\n<img src=\"plan.gif\" usemap=\"#plan\">\n<map name=\"plan\">\n"
              "  <area shape=\"rect\" coords=\"1,2,13,4\" href=\"a.html\" alt=\"\" id=\"a\">\n"
              "  <area shape=\"circle\" coords=\"5,5,5\" href=\"c.html\">\n</map>\n");
    // A page without the map gets it, with a note; one that cannot take it is left alone.
    WriteText(dir.Path("empty.html"), "<body></body>");
    // Without --map the map's own name, "plan", is looked for in the page.
    const CliRun inserted = Cli({"splice", dir.Path("e.lwm"), dir.Path("empty.html")});
    EXPECT_EQ(inserted.err, dir.Path("empty.html") + ": it has no image map named \"plan\"; the picture and the "
                            "map went in before its </body>.\n");
    // Found at 0 means the page starts with this text. The picture's full path has become relative
    // to the page again.
    EXPECT_EQ(FileText(dir.Path("empty.html")).find("<body><img src=\"plan.gif\" usemap=\"#plan\">\n<map name=\"plan\">"), 0u);
    // The href of the area to be replaced is PHP code; the splice is refused and the file must
    // keep its exact text.
    const std::string php = "<map name=\"plan\"><area coords=\"1,2,3,4\" href=\"<?= $a ?>\"></map>";
    WriteText(dir.Path("t.php"), php);
    const CliRun refused = Cli({"splice", dir.Path("e.lwm"), dir.Path("t.php")});
    EXPECT_EQ(refused.code, 1);
    EXPECT_EQ(FileText(dir.Path("t.php")), php);
    EXPECT_EQ(Cli({"splice", dir.Path("e.lwm")}).code, 2);
    // A description goes into the picture's alt; the display options stay out, with a note.
    document["pictureAlt"] = "Plan";
    document["display"] = nlohmann::json::parse(R"({"highlight": true})");
    WriteText(dir.Path("d.json"), document.dump());
    ASSERT_EQ(Cli({"build", dir.Path("d.json"), dir.Path("d.lwm")}).code, 0);
    // The earlier splice renamed the page's map to "plan", so it is found here without --map.
    const CliRun described = Cli({"splice", dir.Path("d.lwm"), dir.Path("page.html")});
    EXPECT_EQ(described.err, dir.Path("page.html") + ": The page keeps its own script and language: the Page Language "
                             "and the Modern and SVG Pages options of Map Properties are saved only in map files and "
                             "new pages.\n");
    EXPECT_EQ(FileText(dir.Path("page.html")).find("<p>Plan</p>\n<img src=\"plan.gif\" usemap=\"#plan\" alt=\"Plan\">\n"), 0u);
}

} // namespace
