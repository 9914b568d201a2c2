/*
 * Checks how wiki image map text is read into areas, links and picture options, and which text is
 * refused with which message. Two parameterised tests put one line at a time below a fixed picture
 * line: one compares the parsed area and link, the other the text of the exception. The plain
 * tests then cover the picture line itself, comments, and the scaling of coords to the size shown.
 * Reading and showing are separate steps here: ReadWikiImageMap gives the map, and WikiHref,
 * WikiShownSize and WikiShownCoords work out what the wiki would write from it.
 */
#include "formats/WikiImageMap.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* Base = "https://wiki.example.org/wiki/";

// What the extension makes of one line after the picture line: the area's
// shape, coords and href and title, or the refusal.
struct TWikiLineCase {
    // Goes below the picture line unchanged, so tabs and doubled blanks in it are part of the
    // case.
    const char* line;
    const char* shape; // "default" for the default link
    // Expected after rounding to whole pixels: 10.5 becomes 11 and 1.04e1 becomes 10. Empty for
    // the default link, which has no area to compare.
    std::vector<std::int64_t> coords;
    const char* href;
    const char* title;
};

// googletest prints a failing parameter through this operator, so the report shows the wiki line
// rather than raw bytes.
std::ostream& operator<<(std::ostream& out, const TWikiLineCase& c) { return out << c.line; }

class WikiLine : public testing::TestWithParam<TWikiLineCase> {};

TEST_P(WikiLine, ReadsAsTheExtension)
{
    const TWikiLineCase& c = GetParam();
    const TWikiImageMap map = ReadWikiImageMap(std::string("File:Plan.png\n") + c.line, "plan.wiki");
    const bool isDefault = std::string_view(c.shape) == "default";
    // ASSERT rather than EXPECT, because the lines below index Areas[0]. A default line must leave
    // no area behind, as its link is kept apart in Default.
    ASSERT_EQ(map.Areas.size(), isDefault ? 0u : 1u);
    const TWikiLink& link = isDefault ? *map.Default : map.Areas[0].Link;
    if (!isDefault) {
        EXPECT_EQ(map.Areas[0].Shape, c.shape);
        // Full and shown size are the same here, so the scale is 1 and rounding alone can change a
        // number.
        EXPECT_EQ(WikiShownCoords(map.Areas[0], {600, 400}, {600, 400}), c.coords);
    }
    EXPECT_EQ(WikiHref(link, Base), c.href);
    // External links and bare fragments such as #History do not use the base at all, so the second
    // base is tried just for page links.
    if (!link.External && !link.Target.starts_with('#')) { // the base without its last slash reads the same
        EXPECT_EQ(WikiHref(link, "https://wiki.example.org/wiki"), c.href);
    }
    EXPECT_EQ(link.Title, c.title);
}

// Some rows fix what is tolerated: a fifth number after rect is kept, a poly may have a single
// pair, numbers after default are ignored, and letters directly after ]] do not join the title.
// Negative numbers pass for poly, while the refusals below show that rect takes none.
INSTANTIATE_TEST_SUITE_P(
    Lines, WikiLine,
    testing::Values(
        TWikiLineCase{"rect 0 0 50 50 [[Kitchen]]", "rect", {0, 0, 50, 50}, "https://wiki.example.org/wiki/Kitchen", "Kitchen"},
        TWikiLineCase{"circle  50\t50 20 [[main_page|  Home ]]", "circle", {50, 50, 20},
                      "https://wiki.example.org/wiki/Main_page", "Home"},
        TWikiLineCase{"poly 10 10 90 10 50 -5 [https://example.org/a A place]", "poly", {10, 10, 90, 10, 50, -5},
                      "https://example.org/a", "A place"},
        TWikiLineCase{"rect 1 2 3 4 [mailto:desk@example.org]", "rect", {1, 2, 3, 4}, "mailto:desk@example.org",
                      "mailto:desk@example.org"},
        TWikiLineCase{"rect 0 0 5 5 [[#History]]", "rect", {0, 0, 5, 5}, "#History", "#History"},
        TWikiLineCase{"rect 0 0 5 5 [[kitchen_sink#Taps and tubs|x]]", "rect", {0, 0, 5, 5},
                      "https://wiki.example.org/wiki/Kitchen_sink#Taps_and_tubs", "x"},
        TWikiLineCase{"rect 0 0 10.5 1.04e1 [[café au lait]]", "rect", {0, 0, 11, 10},
                      "https://wiki.example.org/wiki/Caf%C3%A9_au_lait", "Café au lait"},
        TWikiLineCase{"rect 0 0 5 5 7 [[A]]s", "rect", {0, 0, 5, 5, 7}, "https://wiki.example.org/wiki/A", "A"},
        TWikiLineCase{"poly 1 2 [[Talk:Plans (2024)]]", "poly", {1, 2},
                      "https://wiki.example.org/wiki/Talk:Plans_(2024)", "Talk:Plans (2024)"},
        TWikiLineCase{"default [[Main Page]]", "default", {}, "https://wiki.example.org/wiki/Main_Page", "Main Page"},
        TWikiLineCase{"default 1 2 3 [//example.org/x]", "default", {}, "//example.org/x", "//example.org/x"}));

struct TRefusedCase {
    const char* line;
    const char* reason;
};

std::ostream& operator<<(std::ostream& out, const TRefusedCase& c) { return out << c.line; }

class WikiRefusal : public testing::TestWithParam<TRefusedCase> {};

TEST_P(WikiRefusal, NamesTheLineAndTheReason)
{
    // The comment, the picture line and the blank line come first, so the bad line is the fourth.
    // The reported number must count lines that hold no area too.
    const std::string text = std::string("# a comment\nFile:Plan.png|300px\n\n") + GetParam().line + "\n";
    try {
        ReadWikiImageMap(text, "plan.wiki");
        // Reached when nothing was thrown. ADD_FAILURE only records the failure and does not
        // throw, so the handler below does not run for it.
        ADD_FAILURE() << "read";
    } catch (const std::exception& error) {
        EXPECT_EQ(std::string(error.what()).substr(0, 17), "plan.wiki, line 4");
        EXPECT_NE(std::string(error.what()).find(GetParam().reason), std::string::npos) << error.what();
    }
}

// The reasons fall into groups: too few or odd numbers, numbers in a form not accepted, unknown
// shape words (case matters, so Rect fails), and links that are absent, malformed or point to a
// name the wiki does not allow.
INSTANTIATE_TEST_SUITE_P(
    Lines, WikiRefusal,
    testing::Values(TRefusedCase{"rect 0 0 5 [[A]]", "needs 4 numbers; the line has 3"},
                    TRefusedCase{"circle 5 5 [[A]]", "needs 3 numbers"},
                    TRefusedCase{"rect -1 0 5 5 [[A]]", "\"-1\" is not a coordinate"},
                    TRefusedCase{"rect 0 0 1e10 5 [[A]]", "\"1e10\" is not a coordinate"},
                    TRefusedCase{"rect 0 0 0x10 5 [[A]]", "\"0x10\" is not a coordinate"},
                    TRefusedCase{"poly 1 2 3 [[A]]", "come in pairs; the line has 3"},
                    TRefusedCase{"square 0 0 5 5 [[A]]", "\"square\" is no shape"},
                    TRefusedCase{"Rect 0 0 5 5 [[A]]", "\"Rect\" is no shape"},
                    TRefusedCase{"rect 0 0 5 5 Kitchen", "has no link"},
                    TRefusedCase{"rect 0 0 5 5 [[A|b]", "no link the wiki reads"},
                    TRefusedCase{"rect 0 0 5 5 [javascript:alert(1) x]", "no link the wiki reads"},
                    TRefusedCase{"rect 0 0 5 5 [[A<b]]", "links to nothing the wiki can name"},
                    TRefusedCase{"rect 0 0 5 5 [[A%20b]]", "links to nothing the wiki can name"},
                    TRefusedCase{"rect 0 0 5 5 [https://example.org", "links to nothing the wiki can name"},
                    TRefusedCase{"desc top-middle", "\"top-middle\" is no place for the description link"}));

TEST(WikiImageMap, PictureLineCommentsAndDesc)
{
    const TWikiImageMap map = ReadWikiImageMap(
        "<imagemap>\n  # Rooms of the ground floor  \nImage:floor_plan.png|thumb|upright|alt=Plan of the floor|"
        "The ground floor\ndesc none\n#end\n</imagemap>",
        "p");
    EXPECT_EQ(map.Picture, "Floor plan.png");
    EXPECT_EQ(map.Caption, "The ground floor");
    EXPECT_EQ(map.Alt, "Plan of the floor");
    EXPECT_TRUE(map.Options.Thumb);
    EXPECT_EQ(map.Desc, "none");
    // "#end", with no blank after the sign, is a comment as well.
    ASSERT_EQ(map.Comments.size(), 2u);
    EXPECT_EQ(map.Comments[0].Line, 2u); // counted from the file's first line
    EXPECT_EQ(map.Comments[0].Text, "Rooms of the ground floor");

    // A picture line needs a file prefix with a name after it and no brackets; the area below is
    // valid, so the first line alone causes the refusal.
    for (const char* first : {"Plan.png|300px", "Category:Plan.png", "File:", "[[File:Plan.png]]"}) {
        EXPECT_THROW(ReadWikiImageMap(std::string(first) + "\nrect 0 0 1 1 [[A]]", "p"), std::exception) << first;
    }
    EXPECT_THROW(ReadWikiImageMap("# only a comment\n", "p"), std::exception);
}

// The size the wiki shows the picture at, and the coords it writes there.
TEST(WikiImageMap, ScaledPicture)
{
    const auto shown = [](const char* options, TPictureSize full) {
        const TWikiImageMap map = ReadWikiImageMap(std::string("File:P.png|") + options, "p");
        const TPictureSize size = WikiShownSize(map.Options, full);
        return std::pair{size.Width, size.Height};
    };
    EXPECT_EQ(shown("300px", {600, 400}), (std::pair<std::int64_t, std::int64_t>{300, 200}));
    // A height alone sets the width by proportion: 600 * 100 / 400 = 150.
    EXPECT_EQ(shown("x100px", {600, 400}), (std::pair<std::int64_t, std::int64_t>{150, 100}));
    // With both given the picture must fit inside the box. A width of 400 would need a height of
    // about 267, so the height of 100 decides.
    EXPECT_EQ(shown("400x100px", {600, 400}), (std::pair<std::int64_t, std::int64_t>{150, 100}));
    EXPECT_EQ(shown("thumb", {1000, 500}), (std::pair<std::int64_t, std::int64_t>{WikiThumbWidth, WikiThumbWidth / 2}));
    EXPECT_EQ(shown("thumb|upright=0.5", {1000, 500}), (std::pair<std::int64_t, std::int64_t>{150, 75}));
    EXPECT_EQ(shown("frameless|900px", {600, 400}), (std::pair<std::int64_t, std::int64_t>{600, 400})); // never larger
    EXPECT_EQ(shown("900px", {600, 400}), (std::pair<std::int64_t, std::int64_t>{900, 600}));
    // A framed picture ignores the width asked for and keeps its full size.
    EXPECT_EQ(shown("frame|200px", {600, 400}), (std::pair<std::int64_t, std::int64_t>{600, 400}));

    const TWikiImageMap map = ReadWikiImageMap("File:P.png|300px\nrect 10 20 31 41 [[A]]\npoly -3 5 1 1 [[B]]", "p");
    const TPictureSize size = WikiShownSize(map.Options, {600, 400});
    // At half size 31 gives 15.5 and 41 gives 20.5, which round up to 16 and 21.
    EXPECT_EQ(WikiShownCoords(map.Areas[0], {600, 400}, size), (std::vector<std::int64_t>{5, 10, 16, 21}));
    // Halves round away from zero on both sides: -1.5 becomes -2, 2.5 becomes 3 and 0.5 becomes 1.
    EXPECT_EQ(WikiShownCoords(map.Areas[1], {600, 400}, size), (std::vector<std::int64_t>{-2, 3, 1, 1}));
}

} // namespace
