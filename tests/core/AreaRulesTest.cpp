/*
 * Checks how the attributes of an HTML image map's areas are read: coordinate lists, shape
 * keywords, the status text set by a script handler, and links. Each test runs a table of inputs
 * through one function and prints the input when a result differs. The tests share no state, so a
 * new rule needs only a new row.
 */
#include "import/AreaRules.h"

#include <gtest/gtest.h>

namespace {

TEST(AreaRules, CoordsAsBrowsersReadThem)
{
    const struct {
        const char* coords;
        std::vector<double> numbers;
    } cases[] = {
        {"10,20,30,40", {10, 20, 30, 40}},
        {" 10 , 20 ;30\t\n40 ", {10, 20, 30, 40}},     // whitespace, commas and semicolons, runs as one
        {",,;10;;,20", {10, 20}},                        // leading separators
        {"x10,y20,px30", {10, 20, 30}},                  // junk before a number is skipped
        {"10%,50%", {10, 50}},                           // what follows a number is ignored
        {"1.5,-2.25,.5,-.5", {1.5, -2.25, 0.5, -0.5}},
        {"1e2,3E-1", {100, 0.3}},
        {"-,.,abc,--5", {0, 0, 0, 0}},                   // a token without a number gives 0
        {"1e400,-1e39,3", {0, 0, 3}},                    // beyond a float
        {"+5", {5}},                                     // "+" is junk before 5
        {"0x1A", {0}},
        {"", {}},
        {" ; , ", {}},
    };
    // The comparison is exact, so "3E-1" has to give the very double that 0.3 does; multiplying 3
    // by 0.1 would miss it by the last bit.
    for (const auto& c : cases) EXPECT_EQ(ParseCoords(c.coords), c.numbers) << c.coords;
}

TEST(AreaRules, ShapesIgnoringAsciiCase)
{
    const std::pair<const char*, TAreaShape> cases[] = {
        {"rect", TAreaShape::Rect},       {"RECTANGLE", TAreaShape::Rect},  {"", TAreaShape::Rect},
        {"oval", TAreaShape::Rect},       {"Circle", TAreaShape::Circle},   {"CIRC", TAreaShape::Circle},
        {"poly", TAreaShape::Poly},       {"PolyGon", TAreaShape::Poly},    {"DEFAULT", TAreaShape::Default},
        {"circle ", TAreaShape::Rect},    {"\xC4\xB0rect", TAreaShape::Rect}, // no trimming, ASCII only
    };
    // Unknown and empty keywords fall back to a rectangle, so a trailing space is enough to lose
    // the circle.
    for (const auto& [keyword, shape] : cases) EXPECT_EQ(AreaShapeNamed(keyword), shape) << keyword;
}

TEST(AreaRules, StatusBarTextOfAClassicHandler)
{
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"window.status='Kitchen'; return true", "Kitchen"},
        {"window.status = \"Tom's\"; return true", "Tom's"},
        {R"(window.status='It\'s \"x\" \\ \x41\u00e9\n'; return true)", "It's \"x\" \\ A\xC3\xA9\n"},
        {"window.status='unclosed", "unclosed"},
        {"alert(1)", std::nullopt},
        {"window.status=msg", std::nullopt},
    };
    for (const auto& [handler, text] : cases) EXPECT_EQ(StatusText(handler), text) << handler;
}

// Links as a browser's URL parser reads them; the rest of the text as written.
TEST(AreaRules, LinksAsBrowsersCleanThem)
{
    // Some literals are split because a hex escape takes in all hex digits that follow: "\x01c"
    // would be the single character 1C.
    const std::pair<std::string, std::string> cases[] = {
        {"a\tb\nc\rd.html", "abcd.html"},
        {" \x01 room.html\f \x1f", "room.html"},
        {"a\fb\x01" "c\x7f", "a%0Cb%01c%7F"},
        {"a\xC2\x85" "b\xE2\x80\xA8" "c\xE2\x80\xA9", "a%C2%85b%E2%80%A8c%E2%80%A9"},
        {"caf\xC3\xA9 et th\xC3\xA9.html?q=\xC2\xA0", "caf\xC3\xA9 et th\xC3\xA9.html?q=\xC2\xA0"},
        {"\xE2\x80\xA7", "\xE2\x80\xA7"},
        {"", ""},
    };
    for (const auto& [href, link] : cases) EXPECT_EQ(CleanedLink(href), link) << href;
}

} // namespace
