/*
 * Compares what the three output styles write for an image map with exact expected text. Sample
 * builds one document and context; a test changes its own copy where needed and passes both to
 * StyledFragmentLines for the map alone or to StyledPageLines for the whole page. Displayed does
 * the same for the display options. Modern scales and highlights with the help of a script, svg
 * does both without one, and classic ignores these options. Several tests pick lines by index, so
 * a new region in Sample or a line added to the output moves what they expect.
 */
#include "html/ImageMapHtml.h"
#include "html/OutputStyle.h"
#include "html/PageScript.h"

#include "AddRegion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace {

// Five regions, each there for an edge case: swapped corners, a circle of odd size, an unknown
// shape, a polygon with an empty link and a region without a link. The expected texts depend on
// their order and their exact values.
struct Sample {
    TMapDocumentState state;
    // The description holds quotes and an ampersand so that every attribute made from it shows its
    // escaping. The empty text after it leaves the language to the "en" at the end.
    TOutputContext context{{"Plan of \"A & B\"", ""}, TPictureSize{200, 150}, "en"};

    Sample()
    {
        TImageMap& d = state.Document;
        StoreText(d.GraphicFile, "/pics/site plan.gif");
        StoreText(d.MapName, "plan");
        StoreText(d.DefaultURL, "index.html");
        // The corners are given bottom right first, so the styles have to sort them: modern writes
        // 10,20,30,40 and svg x=10, y=20 with a width and height of 20.
        TMapElement& rect = AddRegion(state, rsRect, {{30, 40}, {10, 20}});
        StoreText(rect.URL, "a.html?x=1&y=2");
        StoreText(rect.AltText, "Say \"hi\" <now>");
        StoreText(rect.MouseOverText, "Tom's room");
        StoreText(rect.TargetFrame, "_top");
        // A box 5 wide halves to whole numbers: the centre is (10 + 15) / 2 = 12 and the radius 5
        // / 2 = 2, both rounded down.
        StoreText(AddRegion(state, rsCircle, {{10, 10}, {15, 15}}).URL, "c.html");
        AddRegion(state, static_cast<TRegionShape>(9), {{0, 0}, {1, 1}}); // no browser knows it
        // The last point repeats the first to close the polygon, and modern and svg drop it when
        // writing. The URL stays empty without NoLink, which is still a link: it comes out as
        // href="".
        StoreText(AddRegion(state, rsPoly, {{-1, 2}, {30, -4}, {5, 60}, {-1, 2}}).AltText, "empty link");
        TMapElement& closed = AddRegion(state, rsRect, {{0, 0}, {5, 5}});
        StoreText(closed.AltText, "closed");
        StoreText(closed.MouseOverText, "Closed");
        StoreText(closed.TargetFrame, "_top");
        // CurrentIndex is the region added last, so this has to follow the AddRegion call for the
        // closed rectangle and come before any further one.
        d.Extra(state.CurrentIndex).NoLink = true;
    }
    std::string Fragment(TOutputStyle style) const
    {
        // JoinLines ends each line with CR LF, the last one too, which is why the expected texts
        // end in \r\n.
        return JoinLines(StyledFragmentLines(style, state.Document, context));
    }
};

TEST(OutputStyle, ModernFragment)
{
    // The picture keeps only its file name, without the folder. The region of unknown shape gets
    // no area. The closed one keeps its title but loses its ALT text and target, which belong to a
    // link. The default area comes last and takes the picture's description as its alt.
    EXPECT_EQ(Sample().Fragment(TOutputStyle::Modern),
              "<img src=\"site plan.gif\" width=\"200\" height=\"150\" alt=\"Plan of &quot;A &amp; B&quot;\" "
              "usemap=\"#plan\">\r\n"
              "<map name=\"plan\">\r\n"
              "  <area shape=\"rect\" coords=\"10,20,30,40\" href=\"a.html?x=1&amp;y=2\" "
              "alt=\"Say &quot;hi&quot; &lt;now&gt;\" title=\"Tom's room\" target=\"_top\">\r\n"
              "  <area shape=\"circle\" coords=\"12,12,2\" href=\"c.html\" alt=\"\">\r\n"
              "  <area shape=\"poly\" coords=\"-1,2,30,-4,5,60\" href=\"\" alt=\"empty link\">\r\n"
              "  <area shape=\"rect\" coords=\"0,0,5,5\" title=\"Closed\">\r\n"
              "  <area shape=\"default\" href=\"index.html\" alt=\"Plan of &quot;A &amp; B&quot;\">\r\n"
              "</map>\r\n");
}

TEST(OutputStyle, SvgFragmentPaintsTheFirstRegionLast)
{
    // In an image map the first area that contains the point wins, but in SVG the shape painted
    // last lies on top. The regions are therefore written in reverse, with the default link as a
    // rectangle over the whole picture beneath them all. A region without a link becomes a g
    // element, so that its title still shows.
    EXPECT_EQ(Sample().Fragment(TOutputStyle::Svg),
              "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 200 150\" width=\"200\" height=\"150\" "
              "style=\"max-width: 100%; height: auto\" aria-label=\"Plan of &quot;A &amp; B&quot;\">\r\n"
              "  <image href=\"site plan.gif\" width=\"200\" height=\"150\" aria-hidden=\"true\"/>\r\n"
              "  <a href=\"index.html\" aria-label=\"Plan of &quot;A &amp; B&quot;\"><rect width=\"200\" "
              "height=\"150\" fill=\"transparent\"/></a>\r\n"
              "  <g><title>Closed</title><rect x=\"0\" y=\"0\" width=\"5\" height=\"5\" fill=\"transparent\"/></g>\r\n"
              "  <a href=\"\" aria-label=\"empty link\"><polygon points=\"-1,2 30,-4 5,60\" fill-rule=\"evenodd\" "
              "fill=\"transparent\"/></a>\r\n"
              "  <a href=\"c.html\"><circle cx=\"12\" cy=\"12\" r=\"2\" fill=\"transparent\"/></a>\r\n"
              "  <a href=\"a.html?x=1&amp;y=2\" aria-label=\"Say &quot;hi&quot; &lt;now&gt;\" target=\"_top\">"
              "<title>Tom's room</title><rect x=\"10\" y=\"20\" width=\"20\" height=\"20\" fill=\"transparent\"/>"
              "</a>\r\n"
              "</svg>\r\n");
}

TEST(OutputStyle, ClassicWritesNohrefForARegionWithoutALink)
{
    // Unlike modern, classic keeps the target and the ALT text of a region without a link, and
    // turns the mouse-over text into status bar handlers.
    EXPECT_EQ(StyledFragmentLines(TOutputStyle::Classic, Sample().state.Document, {})[8],
              "   <AREA SHAPE=\"RECT\" COORDS=\"0,0,5,5\" NOHREF TARGET=\"_top\" OnMouseOver=\"window.status='Closed'; "
              "return true\" OnMouseOut=\"window.status=''; return true\" ALT=\"closed\">");
}

TEST(OutputStyle, WithoutPictureSizeOrDescription)
{
    Sample sample;
    // An empty context takes away the picture's size, its description and the language together,
    // so the img is left with just its source and its map.
    sample.context = {};
    EXPECT_EQ(StyledFragmentLines(TOutputStyle::Modern, sample.state.Document, sample.context)[0],
              "<img src=\"site plan.gif\" usemap=\"#plan\">");
    // The view box spans the regions from (0, 0): the polygon reaches down to 60.
    EXPECT_EQ(StyledFragmentLines(TOutputStyle::Svg, sample.state.Document, sample.context)[0],
              "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 30 60\" width=\"30\" height=\"60\" "
              "style=\"max-width: 100%; height: auto\">");
}

TEST(OutputStyle, Html5PageAroundTheFragment)
{
    Sample sample;
    // The extension's language wins over the "en" the context was built with.
    sample.context.Extension.Lang = "pt-BR";
    for (const TOutputStyle style : {TOutputStyle::Modern, TOutputStyle::Svg}) {
        std::vector<std::string> page = StyledPageLines(style, sample.state.Document, sample.context);
        const std::vector<std::string> fragment = StyledFragmentLines(style, sample.state.Document, sample.context);
        // The page adds 11 lines before the fragment, down to the h1, and 3 after it, from the
        // closing main on. This has to hold before the iterator arithmetic below, which cuts out
        // the fragment and leaves the 14 lines to compare.
        ASSERT_EQ(page.size(), fragment.size() + 14);
        EXPECT_EQ(std::vector<std::string>(page.begin() + 11, page.end() - 3), fragment);
        page.erase(page.begin() + 11, page.end() - 3);
        EXPECT_EQ(JoinLines(page), "<!DOCTYPE html>\r\n"
                                   "<html lang=\"pt-BR\">\r\n"
                                   "<head>\r\n"
                                   "<meta charset=\"utf-8\">\r\n"
                                   "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r\n"
                                   "<meta name=\"generator\" content=\"Talvex Linkweave\">\r\n"
                                   "<title>plan</title>\r\n"
                                   "</head>\r\n"
                                   "<body>\r\n"
                                   "<main>\r\n"
                                   "<h1>plan</h1>\r\n"
                                   "</main>\r\n"
                                   "</body>\r\n"
                                   "</html>\r\n");
    }
    // Classic stays the original page whatever the context holds.
    EXPECT_EQ(StyledPageLines(TOutputStyle::Classic, sample.state.Document, sample.context),
              PageLines(sample.state.Document));
}

TEST(OutputStyle, NamesAndLanguages)
{
    // A style's name has to lead back to the same style. Names are matched by case, so "Modern"
    // with a capital finds nothing.
    for (const TOutputStyle style : {TOutputStyle::Classic, TOutputStyle::Modern, TOutputStyle::Svg})
        EXPECT_EQ(OutputStyleNamed(OutputStyleName(style)), style);
    EXPECT_EQ(OutputStyleNamed("Modern"), std::nullopt);

    // The part from the dot or the at sign on is dropped and the underscore becomes a hyphen, so
    // "pt_BR.UTF-8" gives "pt-BR". What is left and is no language tag, such as "C", "POSIX", the
    // empty text or "x'y", falls back to "en".
    const std::pair<const char*, const char*> locales[] = {
        {"pt_BR.UTF-8", "pt-BR"}, {"de_DE@euro", "de-DE"}, {"fr", "fr"}, {"C", "en"},
        {"POSIX", "en"},          {"", "en"},              {"C.UTF-8", "en"}, {"x'y", "en"},
        {"sr_RS@latin", "sr-RS"}, {"abcdefghij_XX", "en"}, // a language of 10 letters is no tag
    };
    for (const auto& [locale, tag] : locales) EXPECT_EQ(LanguageTagOfLocale(locale), tag) << locale;
}

// Control characters never reach a page as they are, in any style or in
// the page around it: the classic style leaves them out, the others write
// references, NUL left out.
TEST(OutputStyle, ControlCharactersAreLeftOut)
{
    Sample sample;
    TImageMap& d = sample.state.Document;
    // The explicit length keeps the text after the NUL; built from the bare literal, the string
    // would end at "pl".
    StoreText(d.MapName, std::string("pl\0an", 5));
    StoreText(d.GraphicFile, "/pics/p\x01.gif");
    // The literal is split because a hex escape takes every hex digit that follows: unsplit, the
    // "de" of "dex" would be read as part of the escape.
    StoreText(d.DefaultURL, "in\x7f" "dex.html");
    sample.context.Extension.PictureAlt = "a\x1b plan";
    StoreText(d.Element(1).URL, std::string("a\0.html", 7));
    StoreText(d.Element(1).TargetFrame, "_\x02top");
    StoreText(d.Element(1).AltText, "a\x1froom");
    StoreText(d.Element(1).MouseOverText, "\x03Tom");
    for (const TOutputStyle style : {TOutputStyle::Classic, TOutputStyle::Modern, TOutputStyle::Svg}) {
        for (const std::string& text :
             {sample.Fragment(style), JoinLines(StyledPageLines(style, d, sample.context))}) {
            // Text that holds no control characters passes through the filter unchanged. The line
            // ends are in the text as well, so the filter has to let CR and LF through.
            EXPECT_EQ(text, WithoutControlCharacters(text)) << OutputStyleName(style);
            EXPECT_NE(text.find("plan"), std::string::npos);
            // Only the first region's URL can give "a.html", and only once its NUL is gone without
            // leaving a gap or a reference.
            EXPECT_NE(text.find("a.html"), std::string::npos);
            // The byte 0x1f is 31 in decimal. Both sides are booleans, so this asks for the
            // reference in modern and svg and for its absence in classic.
            EXPECT_EQ(text.find("a&#31;room") != std::string::npos, style != TOutputStyle::Classic)
                << OutputStyleName(style);
        }
    }
}

} // namespace

// Every style writes a region's other attributes after its own, escaped,
// leaving out those it writes from the map's fields.
TEST(OutputStyle, OtherAttributesInEveryStyle)
{
    TMapDocumentState state;
    StoreText(state.Document.MapName, "plan");
    StoreText(AddRegion(state, rsRect, {{0, 0}, {5, 5}}).URL, "a.html");
    // The value of id needs escaping. The other two collide with what some styles write
    // themselves: onmouseover with classic's status bar handlers, title with modern's title
    // attribute.
    state.Document.Extra(1).Attributes = {{"id", "n&\"1\""}, {"onmouseover", "hi()"}, {"title", "kept"}};
    TOutputContext context;
    // The map's name comes from MapName, so an attribute called "name" has to be dropped, or the
    // tag would carry it twice.
    context.Extension.MapAttributes = {{"class", "big"}, {"name", "never"}};
    // Captures by reference and writes the fragment anew on each call, so the change to the region
    // further down is seen by the last check.
    const auto line = [&](TOutputStyle style, std::size_t at) { return StyledFragmentLines(style, state.Document, context)[at]; };
    EXPECT_EQ(line(TOutputStyle::Classic, 5),
              "   <AREA SHAPE=\"RECT\" COORDS=\"0,0,5,5\" HREF=\"a.html\" id=\"n&amp;&quot;1&quot;\" onmouseover=\"hi()\" "
              "title=\"kept\">");
    EXPECT_EQ(line(TOutputStyle::Classic, 4), "<MAP NAME=\"plan\" class=\"big\">");
    EXPECT_EQ(line(TOutputStyle::Modern, 1), "<map name=\"plan\" class=\"big\">");
    // The title is dropped here even though the region has no mouse-over text, since modern counts
    // title among its own attributes.
    EXPECT_EQ(line(TOutputStyle::Modern, 2), "  <area shape=\"rect\" coords=\"0,0,5,5\" href=\"a.html\" alt=\"\" "
                                             "id=\"n&amp;&quot;1&quot;\" onmouseover=\"hi()\">");
    // Svg writes a mouse-over text as a title element, not as an attribute, so the region's own
    // title attribute is free to stay.
    EXPECT_EQ(line(TOutputStyle::Svg, 2), "  <a href=\"a.html\" id=\"n&amp;&quot;1&quot;\" onmouseover=\"hi()\" title=\"kept\">"
                                          "<rect x=\"0\" y=\"0\" width=\"5\" height=\"5\" fill=\"transparent\"/></a>");
    // With a mouse-over text classic writes its own handlers, and not the region's.
    StoreText(state.Document.Element(1).MouseOverText, "Hi");
    EXPECT_EQ(line(TOutputStyle::Classic, 5).find("hi()"), std::string::npos);
}

namespace {

// The sample with display options, a small fixture of its lines.
std::vector<std::string> Displayed(TOutputStyle style, const TMapDisplay& display, const std::string& scriptFile = "")
{
    // Starts from a fresh Sample each time, so that two calls differ in nothing but their
    // arguments. With an empty scriptFile the script is written into the fragment; otherwise a
    // script element points to that file.
    Sample sample;
    sample.context.Extension.Display = display;
    sample.context.ScriptFile = scriptFile;
    return StyledFragmentLines(style, sample.state.Document, sample.context);
}

} // namespace

TEST(OutputStyle, AModernMapThatScalesLetsItsPictureShrinkAndRunsTheScript)
{
    const std::vector<std::string> lines = Displayed(TOutputStyle::Modern, {true, false});
    EXPECT_EQ(lines[0], "<img src=\"site plan.gif\" width=\"200\" height=\"150\" alt=\"Plan of &quot;A &amp; B&quot;\" "
                        "usemap=\"#plan\" data-linkweave=\"scale\" style=\"max-width: 100%; height: auto\">");
    // The areas keep the picture's own coordinates, so that without script the map works at that size.
    const std::vector<std::string> plain = Displayed(TOutputStyle::Modern, {});
    // The map's end divides the fragment: up to it the lines after the img must equal those of a
    // map without options, and what follows is the script element.
    const auto mapEnd = std::find(lines.begin(), lines.end(), "</map>");
    ASSERT_NE(mapEnd, lines.end());
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, mapEnd + 1), std::vector<std::string>(plain.begin() + 1, plain.end()));
    EXPECT_EQ(*(mapEnd + 1), "<script>");
    EXPECT_EQ(lines.back(), "</script>");
    std::string script;
    // Skips the opening script tag and stops before the closing one. A line feed is put back after
    // each line, so the result matches only if MapScriptText ends in one too.
    for (auto line = mapEnd + 2; line != lines.end() - 1; ++line) script += *line + "\n";
    EXPECT_EQ(script, MapScriptText);

    // The file name goes into an attribute, so its quotes are escaped.
    EXPECT_EQ(Displayed(TOutputStyle::Modern, {true, false}, "map \"1\".js").back(),
              "<script src=\"map &quot;1&quot;.js\"></script>");
}

TEST(OutputStyle, TheScriptStaysSmallAndCannotEndItsElementEarly)
{
    // The script is copied into each page that does not name a script file, so its size counts
    // every time.
    EXPECT_LE(MapScriptText.size(), 2048u);
    std::string lower(MapScriptText);
    // HTML finds the end tag in any case, so the search runs on a lower-case copy. The cast
    // matters because tolower is undefined for negative values, which a plain char can hold.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(lower.find("</script"), std::string::npos);
    // This opening of a comment can put an HTML parser into a state in which a later end tag no
    // longer closes the script.
    EXPECT_EQ(lower.find("<!--"), std::string::npos);
}

TEST(OutputStyle, AModernMapThatHighlightsPutsItsPictureMapAndOverlayInOneBox)
{
    // The box is positioned so that the overlay can lie over the picture. As a block the img
    // leaves no gap for a text line below it, which would make the box taller than the picture.
    // With scaling, box and picture both get the width limit.
    const struct {
        const char* name;
        TMapDisplay display;
        std::string box, img;
    } cases[] = {
        {"highlight alone", {false, true}, "<span style=\"position: relative; display: inline-block\">",
         "data-linkweave=\"fixed\" style=\"display: block\">"},
        {"highlight and scale", {true, true},
         "<span style=\"position: relative; display: inline-block; max-width: 100%\">",
         "data-linkweave=\"scale\" style=\"display: block; max-width: 100%; height: auto\">"},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> lines = Displayed(TOutputStyle::Modern, c.display);
        EXPECT_EQ(lines[0], c.box) << c.name;
        EXPECT_TRUE(lines[1].ends_with(c.img)) << c.name << ": " << lines[1];
        // The lines run in the order box, img, map, overlay, end of the box, script, so the
        // overlay is found right after the map's end.
        const auto overlay = std::find(lines.begin(), lines.end(), "</map>") + 1;
        ASSERT_LT(overlay + 1, lines.end()) << c.name;
        // The view box is the picture's own 200 x 150, so region coordinates fit the overlay as
        // they are. Without a kept aspect ratio it stretches with the picture in both directions.
        EXPECT_TRUE(overlay->starts_with("<svg viewBox=\"0 0 200 150\" preserveAspectRatio=\"none\" aria-hidden=\"true\""))
            << c.name;
        // The path has no d attribute yet, so it draws nothing in the page as written.
        EXPECT_TRUE(overlay->ends_with("<path class=\"linkweave-outline\" fill-rule=\"evenodd\"/></svg>")) << c.name;
        EXPECT_EQ(*(overlay + 1), "</span>") << c.name;
        EXPECT_EQ(*(overlay + 2), "<script>") << c.name;
    }
}

TEST(OutputStyle, HighlightColourAndOpacity)
{
    // Opacity is a percentage, written as a fraction without trailing zeros: 5 gives 0.05 and 100
    // gives 1. Colours keep all six digits, as black shows. The first case pins the defaults for
    // both.
    const std::pair<TMapDisplay, const char*> cases[] = {
        {{false, true}, "fill: #1a73e8; fill-opacity: 0.3; stroke: #1a73e8;"},
        {{false, true, 0xff0000, 5}, "fill: #ff0000; fill-opacity: 0.05; stroke: #ff0000;"},
        {{false, true, 0x000000, 100}, "fill: #000000; fill-opacity: 1; stroke: #000000;"},
        {{false, true, 0xabcdef, 0}, "fill: #abcdef; fill-opacity: 0; stroke: #abcdef;"},
        {{false, true, 0xabcdef, 75}, "fill: #abcdef; fill-opacity: 0.75; stroke: #abcdef;"},
    };
    for (const auto& [display, expected] : cases)
        EXPECT_NE(HighlightStyle(display, ".x", "").find(expected), std::string::npos) << expected;
    // The second argument selects the shapes at rest, the third those to light up. The fade
    // applies only where the reader has not asked for less motion, and with forced colours the
    // system's Highlight colour replaces the map's own.
    const std::string style = HighlightStyle({false, true}, ".x", ".x:hover");
    EXPECT_NE(style.find(" .x:hover { opacity: 1 }"), std::string::npos);
    EXPECT_NE(style.find("@media (prefers-reduced-motion: no-preference) { .x { transition: opacity 0.15s } }"),
              std::string::npos);
    EXPECT_NE(style.find("@media (forced-colors: active) { .x { fill: none; stroke: Highlight } }"), std::string::npos);
}

TEST(OutputStyle, AnSvgMapThatHighlightsStylesItsShapes)
{
    const std::vector<std::string> plain = Displayed(TOutputStyle::Svg, {true, false});
    EXPECT_EQ(plain, Displayed(TOutputStyle::Svg, {})); // an svg map always scales, and runs no script
    std::vector<std::string> lines = Displayed(TOutputStyle::Svg, {false, true});
    // Highlighting adds exactly one line, the style element right after the svg tag.
    ASSERT_EQ(lines.size(), plain.size() + 1);
    EXPECT_EQ(lines[0], "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 200 150\" width=\"200\" height=\"150\" "
                        "class=\"linkweave-highlight\" style=\"max-width: 100%; height: auto\" "
                        "aria-label=\"Plan of &quot;A &amp; B&quot;\">");
    // The default link's rectangle is written without an x, so rect[x] passes over it and the
    // whole picture does not light up. Regions write their x even when it is 0. Focus is asked of
    // links alone, as a plain g does not take it.
    EXPECT_EQ(lines[1], "  " + HighlightStyle({false, true}, ".linkweave-highlight > :is(a, g) > :is(rect[x], circle, polygon)",
                                              ".linkweave-highlight > :is(a:hover, a:focus, g:hover) > "
                                              ":is(rect[x], circle, polygon)"));
    // With the svg tag and the style line gone, the rest has to equal the map without
    // highlighting: the shapes themselves do not change.
    lines.erase(lines.begin(), lines.begin() + 2);
    EXPECT_EQ(lines, std::vector<std::string>(plain.begin() + 1, plain.end()));
}

TEST(OutputStyle, ClassicIsTheSameWhateverTheDisplayOptions)
{
    const TOutputStyle style = TOutputStyle::Classic;
    // Colour, opacity and a script file are all set, so that any of them leaking into classic
    // would show.
    EXPECT_EQ(Displayed(style, {true, true, 0xff0000, 80}, "map.js"), Displayed(style, {}));
    Sample sample;
    sample.context.Extension.Display = {true, true};
    sample.context.WidthControl = true;
    // PageLines takes the document alone, so equality proves that nothing from the context reaches
    // the page.
    EXPECT_EQ(StyledPageLines(style, sample.state.Document, sample.context), PageLines(sample.state.Document));
}

TEST(OutputStyle, ThePreviewsWidthControlComesBeforeTheMap)
{
    Sample sample;
    sample.context.WidthControl = true;
    const std::vector<std::string> page = StyledPageLines(TOutputStyle::Svg, sample.state.Document, sample.context);
    ASSERT_GT(page.size(), 12u);
    // The heading is the last of the 11 lines that open the page, so the control takes index 11,
    // where the fragment starts without it.
    EXPECT_EQ(page[10], "<h1>plan</h1>");
    EXPECT_TRUE(page[11].starts_with("<p><label for=\"linkweave-width\">Page width</label> <input type=\"range\""));
    const auto svg = std::find_if(page.begin(), page.end(), [](const std::string& l) { return l.starts_with("<svg"); });
    // An svg map runs no script of its own, so the script that ends just before it belongs to the
    // width control.
    EXPECT_EQ(*(svg - 1), "</script>");
}
