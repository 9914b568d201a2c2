// SVG files as pictures: drawn by librsvg at the size a browser gives them,
// and the documents refused before they cost anything.
#include "CliRun.h"
#include "TempDir.h"

#include "picture/LoadGraphic.h"

#include <gtest/gtest.h>

#include <QImage>

#include <functional>

namespace {

// Every call writes the same picture.svg, so the file left behind is the one SizeFailure reads
// next. Exceptions from LoadGraphic pass through to the caller.
QImage Loaded(const TempDir& dir, const std::string& svg)
{
    WriteFileBytes(dir.Path("picture.svg"), Bytes(svg));
    QImage picture;
    LoadGraphic(dir.Path("picture.svg"), picture);
    return picture;
}

// What `read` raises, or "read" when it raises nothing.
std::string FailureOf(const std::function<void()>& read)
{
    try {
        // A document that loads when it should be refused gives "read", which contains none of the
        // expected messages, so the comparison fails and shows it.
        read();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "read";
}

// The picture is dropped; only the message matters. The file stays in the folder for SizeFailure.
std::string LoadFailure(const TempDir& dir, const std::string& svg)
{
    return FailureOf([&] { Loaded(dir, svg); });
}

// What reading only the size of the last picture Loaded says.
std::string SizeFailure(const TempDir& dir)
{
    return FailureOf([&] { ReadPictureSize(dir.Path("picture.svg")); });
}

std::string Repeated(const std::string& text, int times)
{
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

} // namespace

TEST(SvgPicture, TheSizeABrowserGivesIt)
{
    TempDir dir;
    // At 96 pixels to the inch, 1in is 96 pixels and 48pt is 48 x 96 / 72 = 64. Without a width
    // and height in absolute units the viewBox gives the size, and without a viewBox it is 300 x
    // 150, the default size browsers use.
    const struct {
        const char* root;
        QSize size;
    } cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80" viewBox="0 0 12 8">)", {120, 80}},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="1in" height="48pt">)", {96, 64}},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="5 5 64 32">)", {64, 32}},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="100%" viewBox="0 0 40 30">)", {40, 30}},
        {R"(<svg xmlns="http://www.w3.org/2000/svg">)", {300, 150}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Loaded(dir, std::string(c.root) + "</svg>").size(), c.size) << c.root;
}

TEST(SvgPicture, DrawnThroughItsViewBox)
{
    TempDir dir;
    // The viewBox's 400 x 200 units on 200 x 100 pixels: the square covers pixels 50 to 99.
    const QImage picture = Loaded(dir, R"(<?xml version="1.0"?>
<!-- a comment first -->
<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 400 200">
  <rect width="400" height="200" fill="#fff"/><rect x="100" y="50" width="100" height="100" fill="#00f"/>
</svg>)");
    // Stops here on a wrong size, as the pixel reads below need these bounds.
    ASSERT_EQ(picture.size(), QSize(200, 100));
    // The white rectangle covers the whole picture, which comes in a format without alpha.
    EXPECT_EQ(picture.format(), QImage::Format_RGB32);
    // One pixel just inside and one just outside at two opposite corners, so a shift or scale that
    // is off by one pixel shows. Downwards, units 50 to 150 become pixels 25 to 74.
    EXPECT_EQ(picture.pixel(50, 25), qRgb(0, 0, 255));
    EXPECT_EQ(picture.pixel(99, 74), qRgb(0, 0, 255));
    EXPECT_EQ(picture.pixel(100, 75), qRgb(255, 255, 255));
    EXPECT_EQ(picture.pixel(49, 24), qRgb(255, 255, 255));
}

TEST(SvgPicture, HostileDocumentsAreRefusedOrDrawnHarmless)
{
    TempDir dir;
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)";
    std::string laughs = R"(<?xml version="1.0"?><!DOCTYPE svg [<!ENTITY lol "lol">)";
    // Each entity holds ten of the one before, and the first refers to plain lol, so lol9 would
    // expand to 10^9 copies of three letters, about 3 GB, from a very short document.
    for (int i = 1; i < 10; ++i)
        laughs += "<!ENTITY lol" + std::to_string(i) + " \"" + Repeated("&lol" + (i > 1 ? std::to_string(i - 1) : "") + ";", 10) + "\">";
    laughs += "]>" + svg + "<text>&lol9;</text></svg>";
    // Each document breaks one limit. The 40000 x 10 picture is small in area but too long on one
    // side, while 20000 x 20000 is 400 megapixels. The width 4294967296 is 2^32, which would
    // become 0 if cut to 32 bits, and the height 1e30 is reported as 2^53, so the message stays
    // finite.
    const struct {
        const char* what;
        std::string document;
        const char* failure;
    } cases[] = {
        {"billion laughs", laughs, "entit"}, // libxml2 stops it, or the declarations are refused
        {"deep nesting", svg + Repeated("<g>", 200) + Repeated("</g>", 200) + "</svg>", "deeper than the 128 levels"},
        {"many elements", svg + Repeated("<rect/>", 250'001) + "</svg>", "more than the 250000 elements"},
        {"a huge size", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40000" height="10"/>)",
         "declares a picture of 40000 x 10 pixels"},
        {"a huge area", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20000" height="20000"/>)",
         "larger than the 100 megapixels"},
        {"a size past 32 bits", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4294967296" height="1e30"/>)",
         "declares a picture of 4294967296 x 9007199254740992 pixels"},
        {"broken XML", svg + "<rect></svg>", "cannot be read as SVG"},
        {"another XML root", R"(<html><svg/></html>)", "is no picture of a kind"},
    };
    for (const auto& c : cases) {
        // Must run before SizeFailure, because it writes the document that both read.
        const std::string failure = LoadFailure(dir, c.document);
        EXPECT_NE(failure.find(c.failure), std::string::npos) << c.what << ": " << failure;
        // Reading only the size has to refuse the same documents with the same words, so a caller
        // that asks for the size first meets the limits too.
        EXPECT_EQ(SizeFailure(dir), failure) << c.what;
    }

    // Another file, named by path and by address, is never drawn.
    QImage red(10, 10, QImage::Format_RGB32);
    red.fill(Qt::red);
    // The picture lies beside picture.svg, so the relative name would find it if references were
    // followed. Without this file the checks below would pass for the wrong reason.
    ASSERT_TRUE(red.save(QString::fromStdString(dir.Path("red.png"))));
    // Each name is tried through an image element and, with a fragment added, through a use
    // element.
    for (const std::string& href : {std::string("red.png"), "file://" + dir.Path("red.png")}) {
        const QImage drawn =
            Loaded(dir, R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="10" )"
                        R"(height="10"><image width="10" height="10" xlink:href=")" +
                            href + R"("/><use xlink:href=")" + href + R"(#x"/></svg>)");
        // Nothing else is drawn in the document, so the middle pixel stays transparent unless the
        // other file was loaded.
        EXPECT_EQ(qAlpha(drawn.pixel(5, 5)), 0) << href;
    }
}

TEST(SvgPicture, TheCommandLineTracesAndRendersOne)
{
    TempDir dir;
    WriteFileBytes(dir.Path("plan.svg"), Bytes(R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50">
<rect width="100" height="50" fill="white"/><rect x="10" y="10" width="30" height="20" fill="red"/></svg>)"));
    // The point (20,20) lies inside the red rectangle, which runs from (10,10) to (10 + 30, 10 +
    // 20) = (40,30). This command lists each corner once, while trace-all repeats the first corner
    // to close the outline.
    const CliRun traced = Cli({"trace", dir.Path("plan.svg"), "20", "20"});
    EXPECT_EQ(traced.out, "[[10,10],[10,30],[40,30],[40,10]]\n") << traced.err;
    EXPECT_NE(Cli({"trace-all", dir.Path("plan.svg")}).out.find("[[10,10],[10,30],[40,30],[40,10],[10,10]]"),
              std::string::npos);

    // Rendered at 4x, drawn at 4x: the edge at 10.5 falls between view pixels 41 and 42.
    WriteFileBytes(dir.Path("edge.svg"), Bytes(R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
                                               R"(<rect x="10.5" width="20" height="20" fill="#00f"/></svg>)"));
    WriteFileBytes(dir.Path("edge.json"), Bytes(R"({"graphicFile": ")" + dir.Path("edge.svg") +
                                                R"(", "mapName": "e", "defaultURL": "", "elements": []})"));
    ASSERT_EQ(Cli({"build", dir.Path("edge.json"), dir.Path("edge.lwm")}).code, 0);
    ASSERT_EQ(Cli({"render", "--zoom", "4", dir.Path("edge.lwm"), dir.Path("edge.png")}).code, 0);
    const QImage rendered(QString::fromStdString(dir.Path("edge.png")));
    ASSERT_EQ(rendered.size(), QSize(160, 80));
    // 10.5 x 4 = 42, so the edge is sharp there. A picture drawn at 1x and then enlarged would
    // spread the half-covered pixel 10 over view pixels 40 to 43, and both checks would fail.
    EXPECT_EQ(qAlpha(rendered.pixel(41, 40)), 0);
    EXPECT_EQ(rendered.pixel(42, 40), qRgb(0, 0, 255));
}
