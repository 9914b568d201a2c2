/*
 * Takes an image map out of an HTML page, edits it and puts it back, checking that the bytes
 * around the map survive. The sample pages differ in encoding, line ends, quoting and letter case,
 * because a rewritten tag has to follow its page in these. A test hands its edit to the helpers,
 * which import, change and splice in that order. It then compares the resulting page, the notes or
 * the thrown message with text written out here. The last test does the same with the pages in a
 * folder, where it can compare only what lies outside the map and one moved coordinate.
 */
#include "import/PageSplice.h"

#include "base/Exception.h"
#include "import/HtmlImport.h"

#include "Bracketing.h"
#include "Encoded.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace {

// Expects text with bare \n line ends: a \r\n already there would become \r\r\n. Working byte by
// byte is also right for Shift_JIS, because the second byte of its two-byte characters is 0x40 or
// higher and so cannot be mistaken for \n.
std::string WithCrLf(const std::string& text)
{
    std::string lines;
    for (const char c : text) lines += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return lines;
}

// Passed along with the bytes of a page as its path. It opens the refusal messages, and its folder
// is why /site/plan.gif is written as plan.gif in an inserted fragment.
const std::string PagePath = "/site/plan.html";

// The page with its map `mapName` as import reads it, changed by `edit`
// and `extend`, put back.
TSplicedPage SplicedPage(const std::string& page, const std::function<void(TImageMap&)>& edit,
                         const std::string& mapName, const std::function<void(TMapExtension&)>& extend)
{
    // Import and splice get the same bytes, so the edits below are the only difference between the
    // map and its page.
    TImportedMap imported = ImportHtmlMap(Bytes(page), PagePath, mapName);
    // An empty std::function throws when called, and both callbacks are empty by default, so each
    // is tested first.
    if (edit) edit(*imported.Record);
    if (extend) extend(imported.Extension);
    return SpliceMap(Bytes(page), PagePath, mapName, *imported.Record, imported.Extension);
}

std::string Spliced(const std::string& page, const std::function<void(TImageMap&)>& edit = {},
                    const std::string& mapName = {}, const std::function<void(TMapExtension&)>& extend = {})
{
    // Only the page is kept here; a test that needs the notes calls SplicedPage itself.
    const TSplicedPage spliced = SplicedPage(page, edit, mapName, extend);
    return std::string(spliced.Page.begin(), spliced.Page.end());
}

// The import runs inside the try as well, so a message may come from either step. If nothing
// throws, the result is "spliced", which matches no expected message and makes the comparison fail
// readably.
std::string Refusal(const std::string& page, const std::function<void(TImageMap&)>& edit)
{
    try {
        Spliced(page, edit);
    } catch (const std::exception& error) {
        return error.what();
    }
    return "spliced";
}

// Elements count from 1. The points move right by 5 and keep their Y, so a rectangle 0,0,10,10
// becomes 5,0,15,10.
void MoveFirst(TImageMap& map)
{
    for (TPoint& point : map.Element(1).Points) point = {point.X + 5, point.Y};
}

// The bytes \xE9 and \x80 are é and € in windows-1252 and are not valid UTF-8 where they stand. A
// splice that wrote UTF-8 into this page, or read it as such, would change them.
const std::string Cp1252Page = WithCrLf(
    "<!DOCTYPE html>\n<html><head><meta charset=\"windows-1252\"><title>Caf\xE9</title></head><body>\n"
    "<img src=\"plan.gif\" usemap=\"#plan\">\n"
    "<map name=\"plan\">\n"
    "  <area shape=\"rect\" coords=\"0,0,10,10\" href=\"caf\xE9.html\" alt=\"Caf\xE9 \x80\">\n"
    "  <area shape=\"circle\" coords=\"50,50,5\" href=\"b.html\" alt=\"B\">\n"
    "</map>\n</body></html>\n");

// The text is encoded first and given its CR LF line ends afterwards. The character 表 matters
// here: its second byte in Shift_JIS is 0x5C, the ASCII backslash, so code that looks at single
// bytes can misread it.
const std::string ShiftJisPage = WithCrLf(Encoded(
    "<html><head><meta charset=\"shift_jis\"></head><body>\n"
    "<p>東京の地図 <img src=\"t.gif\" usemap=\"#tokyo\"></p>\n"
    "<map name=\"tokyo\">\n"
    "\t<area shape=\"rect\" coords=\"0,0,10,10\" href=\"a.html\" alt=\"東京駅\">\n"
    "\t<area shape=\"rect\" coords=\"20,0,30,10\" href=\"b.html\" alt=\"表\">\n"
    "</map></body></html>\n", "SHIFT_JIS"));

// The areas use single quotes and end in " />", while the img tag uses double quotes. A new or
// changed area has to follow the areas, not the picture.
const std::string XhtmlPage =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<html xmlns=\"http://www.w3.org/1999/xhtml\"><body>\n"
    "<img src=\"p.png\" usemap=\"#m\" alt=\"\" />\n"
    "<map id=\"m\" name=\"m\">\n"
    "    <area shape='rect' coords='0,0,10,10' href='a.html' alt='A' />\n"
    "    <area shape='rect' coords='20,0,30,10' href='b.html' alt='B' />\n"
    "</map>\n</body></html>\n";

// The script holds a string that looks like a map named b, ahead of the real one, and it must not
// be taken for a map. In the real map b, the star and the area with only two coordinates are not
// among the map's regions, so region 2 is the circle.
const std::string TwoMapsPage =
    "<html><head><script>var html = '<map name=\"b\"><area coords=\"1,1,2,2\" href=\"x\"></map>';</script></head>\n"
    "<body><img src=a.gif usemap=#a><img src=b.gif usemap=\"#b\">\n"
    "<map name=a><area coords=0,0,5,5 href=a1></map>\n"
    "<MAP NAME=\"b\">\n"
    "<!-- the first -->\n"
    "<AREA SHAPE=\"RECT\" COORDS=\"0,0,10,10\" HREF=\"b1.html\" id=\"first\" class=\"spot\" data-x=\"1\" onclick=\"go(1)\">\n"
    "<area shape=\"star\" coords=\"5,5,9\" href=\"unknown.html\">\n"
    "<area coords=\"1,2\" href=\"ignored.html\">\n"
    "<AREA SHAPE=\"CIRCLE\" COORDS=\"40,40,8\" HREF=\"b2.html\" TITLE=\"Two\"><!-- after two -->\n"
    "<area shape=\"default\" href=\"d.html\">\n"
    "</MAP></body></html>\n";

// Raw control characters, which the parser reads through a stand-in of another length.
const std::string ControlsPage = "<p>a\x01\x02 b\xC2\x85\x7f</p><map name=m>\x1b<area coords=0,0,5,5 href=a alt=\"\x1b\xC2\x9F\">"
                                 "\x03<area coords=9,9,12,12 href=b></map>\x04";

// Everything before the map's start tag and after its end tag as it was.
void ExpectOnlyTheMapChanged(const std::string& before, const std::string& after, const std::string& mapName,
                             const std::string& what)
{
    // Positions are taken from the page before the change, since the map's own length may differ
    // afterwards. The part in front is compared from the start and the part behind is compared
    // from the end.
    const TPageTags tags = ReadPage(Bytes(before), what);
    // No name is the page's first map, as import and splice take it.
    const TMapTag* map = mapName.empty() ? (tags.Maps.empty() ? nullptr : &tags.Maps.front()) : MapNamed(tags, mapName);
    // A failed ASSERT leaves only this helper; the calling test goes on with its next page.
    ASSERT_TRUE(map) << what;
    const std::size_t start = map->Map.Source.Start;
    // A map without an end tag has EndTag.End at 0 and is taken to end with its last area.
    const std::size_t end = map->EndTag.End > 0 ? map->EndTag.End : map->Areas.back().Source.End;
    const std::size_t tail = before.size() - end;
    // Guards the subtraction below, which would wrap around for a page shorter than the tail. It
    // also keeps the two compared parts from overlapping: with start 10 and tail 20, the new page
    // needs at least 30 bytes.
    ASSERT_GE(after.size(), start + tail) << what;
    EXPECT_EQ(before.substr(0, start), after.substr(0, start)) << what;
    EXPECT_EQ(before.substr(end), after.substr(after.size() - tail)) << what;
}

} // namespace

// A save without a change gives the page back byte for byte, whatever it holds.
TEST(PageSplice, NoChangeGivesThePageBack)
{
    // In the last case the page holds 300 bytes of ALT text, but import cuts it to the 255 a map
    // holds. The page must still come back with all 300, so an unchanged tag cannot simply be
    // written anew from the record.
    const struct {
        const char* name;
        std::string page;
        std::string map;
    } cases[] = {
        {"windows-1252, CR LF", Cp1252Page, {}},
        {"Shift_JIS, CR LF", ShiftJisPage, {}},
        {"XHTML", XhtmlPage, {}},
        {"two maps, the second", TwoMapsPage, "b"},
        {"two maps, the first", TwoMapsPage, "a"},
        {"a byte-order mark", "\xEF\xBB\xBF<map name=m><area coords=0,0,5,5 href=a alt=\"\xC3\xA9\"></map>", {}},
        {"control characters before and in the map", ControlsPage, {}},
        {"an ALT text longer than a map holds",
         "<map name=m><area coords=0,0,5,5 href=a alt=\"" + std::string(300, 'x') + "\"></map>", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Spliced(c.page, {}, c.map), c.page) << c.name;
}

TEST(PageSplice, AMovedAreaChangesOnlyItsTag)
{
    // Takes the page by value, so the shared sample stays as it is. Only the first occurrence is
    // replaced. If `from` is missing, find gives npos and replace throws, so a mistyped
    // expectation cannot pass unnoticed.
    const auto replaced = [](std::string page, const std::string& from, const std::string& to) {
        return page.replace(page.find(from), from.size(), to);
    };
    // The é and the € must come back as the single bytes \xE9 and \x80, although the tag around
    // them has new coordinates.
    EXPECT_EQ(Spliced(Cp1252Page, MoveFirst),
              replaced(Cp1252Page, "coords=\"0,0,10,10\" href=\"caf\xE9.html\" alt=\"Caf\xE9 \x80\"",
                       "coords=\"5,0,15,10\" href=\"caf\xE9.html\" alt=\"Caf\xE9 \x80\""));
    EXPECT_EQ(Spliced(ShiftJisPage, MoveFirst),
              replaced(ShiftJisPage, "coords=\"0,0,10,10\"", "coords=\"5,0,15,10\""));
    // Its own style: capitals, and its other attributes after the fields.
    EXPECT_EQ(Spliced(TwoMapsPage, MoveFirst, "b"),
              replaced(TwoMapsPage,
                       "<AREA SHAPE=\"RECT\" COORDS=\"0,0,10,10\" HREF=\"b1.html\" id=\"first\" class=\"spot\" data-x=\"1\" onclick=\"go(1)\">",
                       "<AREA SHAPE=\"rect\" COORDS=\"5,0,15,10\" HREF=\"b1.html\" ALT=\"\" id=\"first\" class=\"spot\" data-x=\"1\" onclick=\"go(1)\">"));
    // The control characters around it stay where they were; its own are written as references, as the writers write them.
    EXPECT_EQ(Spliced(ControlsPage, MoveFirst),
              replaced(ControlsPage, "<area coords=0,0,5,5 href=a alt=\"\x1b\xC2\x9F\">",
                       "<area shape=\"rect\" coords=\"5,0,10,5\" href=\"a\" alt=\"&#27;\xC2\x9F\">"));
    // Single quotes and the closing " />" have to survive the move.
    EXPECT_EQ(Spliced(XhtmlPage, MoveFirst),
              replaced(XhtmlPage, "coords='0,0,10,10'", "coords='5,0,15,10'"));
}

// A classic page shows the mouse-over text in the status bar: the handler
// takes the new text; a handler that does more keeps its code, and the text
// goes in a title.
TEST(PageSplice, AMouseOverTextOfAClassicPage)
{
    // The raw string lets the quotes of the markup stand without escapes. The first handler does
    // nothing but set the status and return true; the second also calls go(), which is what makes
    // the two end differently.
    const std::string page = R"html(<MAP NAME="m">
   <AREA SHAPE="RECT" COORDS="0,0,5,5" HREF="a" OnMouseOver="window.status='Old'; return true" OnMouseOut="window.status=''; return true">
   <AREA SHAPE="RECT" COORDS="9,9,15,15" HREF="b" OnMouseOver="window.status='Two'; go(); return true">
</MAP>)html";
    const std::string changed = Spliced(page, [](TImageMap& map) {
        StoreText(map.Element(1).MouseOverText, "It's new");
        StoreText(map.Element(2).MouseOverText, "Three");
    });
    // The apostrophe of the new text lies inside a script string in single quotes, so it needs a
    // backslash there; \\' in this literal is that one backslash and the apostrophe. The
    // onmouseout handler keeps its code.
    EXPECT_NE(changed.find("HREF=\"a\" ALT=\"\" onmouseover=\"window.status='It\\'s new'; return true\" "
                           "onmouseout=\"window.status=''; return true\">"), std::string::npos) << changed;
    // The handler still says 'Two', since its code is kept whole; the new text appears only in the
    // TITLE.
    EXPECT_NE(changed.find("TITLE=\"Three\" onmouseover=\"window.status='Two'; go(); return true\">"), std::string::npos)
        << changed;
    // Reading the page again must undo the backslash, or each save would add to the text.
    EXPECT_EQ(ReadText(ImportHtmlMap(Bytes(changed), PagePath, {}).Record->Element(1).MouseOverText), "It's new");
}

TEST(PageSplice, TextsTheEncodingCannotHoldAreReferences)
{
    // Ü exists in windows-1252 as the byte \xDC, while → and 東 do not exist there. They become
    // references to their code points, U+2192 as &#8594; and U+6771 as &#26481;.
    const std::string cp1252 = Spliced(Cp1252Page, [](TImageMap& map) { StoreText(map.Element(2).AltText, "Über → 東"); });
    // The literal is split after \xDC because b and e are hex digits too, and the escape would
    // swallow them.
    EXPECT_NE(cp1252.find("alt=\"\xDC" "ber &#8594; &#26481;\""), std::string::npos) << cp1252;
    // Here 地図 can be encoded and € cannot, so one text mixes Shift_JIS bytes with &#8364;.
    const std::string shiftJis = Spliced(ShiftJisPage, [](TImageMap& map) { StoreText(map.Element(2).AltText, "地図 €"); });
    EXPECT_NE(shiftJis.find(Encoded("alt=\"地図 &#8364;\"", "SHIFT_JIS")), std::string::npos);
    // And the page reads back with the new texts.
    EXPECT_EQ(ReadText(ImportHtmlMap(Bytes(shiftJis), PagePath, {}).Record->Element(2).AltText), "地図 €");
}

TEST(PageSplice, NewAndRemovedAreas)
{
    // The new region is a copy of the second with another link, moved right by 100, so 20,0,30,10
    // becomes 120,0,130,10. It keeps the ALT text it was copied with, which is why alt='B' appears
    // twice in the expected XHTML page.
    const auto added = [](TImageMap& map) {
        TRegion region = map.Region(2);
        StoreText(region.Element.URL, "c.html");
        region.Element.Points[0].X += 100;
        region.Element.Points[1].X += 100;
        // The two old regions stay first and in order, so their tags are expected back unchanged
        // and the new tag after them.
        std::vector<TRegion> regions = {map.Region(1), map.Region(2), region};
        map.SetRegions(regions);
    };
    EXPECT_EQ(Spliced(XhtmlPage, added),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<html xmlns=\"http://www.w3.org/1999/xhtml\"><body>\n"
              "<img src=\"p.png\" usemap=\"#m\" alt=\"\" />\n"
              "<map id=\"m\" name=\"m\">\n"
              "    <area shape='rect' coords='0,0,10,10' href='a.html' alt='A' />\n"
              "    <area shape='rect' coords='20,0,30,10' href='b.html' alt='B' />\n"
              "    <area shape='rect' coords='120,0,130,10' href='c.html' alt='B' />\n"
              "</map>\n</body></html>\n");
    // Areas written one after another get the new one the same way.
    EXPECT_EQ(Spliced("<map name=m><area coords=0,0,5,5 href=a><area coords=20,0,30,10 href=b></map>", added),
              "<map name=m><area coords=0,0,5,5 href=a><area coords=20,0,30,10 href=b>"
              "<area shape=\"rect\" coords=\"120,0,130,10\" href=\"c.html\" alt=\"\"></map>");
    const auto firstRemoved = [](TImageMap& map) {
        std::vector<TRegion> regions = {map.Region(2)};
        map.SetRegions(regions);
    };
    std::string expected = Cp1252Page;
    // The expected page loses the whole line, from its indent up to and including the \n. The \r
    // in front of the \n goes with it, so no blank line may remain.
    const std::size_t line = expected.find("  <area shape=\"rect\"");
    expected.erase(line, expected.find('\n', line) + 1 - line);
    EXPECT_EQ(Spliced(Cp1252Page, firstRemoved), expected);
    // The left-out areas and the comments stay where they were.
    const std::string twoMaps = Spliced(TwoMapsPage, firstRemoved, "b");
    // The line of the removed area is gone, so the comment before it is now directly followed by
    // the star.
    EXPECT_NE(twoMaps.find("<!-- the first -->\n<area shape=\"star\""), std::string::npos) << twoMaps;
    EXPECT_NE(twoMaps.find("<area coords=\"1,2\" href=\"ignored.html\">"), std::string::npos) << twoMaps;
    EXPECT_EQ(twoMaps.find("b1.html"), std::string::npos) << twoMaps;
}

TEST(PageSplice, RenameAndDefaultLink)
{
    const std::string renamed = Spliced(TwoMapsPage, [](TImageMap& map) { StoreText(map.MapName, "plan b"); }, "b");
    std::string expected = TwoMapsPage;
    // The 11 is the length of usemap="#b" with its quotes, and the 8 below is that of NAME="b".
    // The search for NAME is case-sensitive, so it passes over the lower-case name in the script,
    // which must stay as it was.
    expected.replace(expected.find("usemap=\"#b\""), 11, "usemap=\"#plan b\"");
    expected.replace(expected.find("NAME=\"b\""), 8, "NAME=\"plan b\"");
    EXPECT_EQ(renamed, expected);
    // The usemap may hold an address before the #. Only the part after the # is the map's name, so
    // plan.html and the single quotes stay, while the unquoted name of the map tag gains double
    // quotes.
    const std::string addressed = "<img src=a.gif usemap='plan.html#m' alt=x><map name=m><area coords=0,0,5,5 href=a></map>";
    EXPECT_EQ(Spliced(addressed, [](TImageMap& map) { StoreText(map.MapName, "n"); }),
              "<img src=a.gif usemap='plan.html#n' alt=x><map name=\"n\"><area coords=0,0,5,5 href=a></map>");
    // This map already has a default area, whose link is replaced; the & must be written as &amp;.
    const std::string linked = Spliced(TwoMapsPage, [](TImageMap& map) { StoreText(map.DefaultURL, "e&f.html"); }, "b");
    EXPECT_NE(linked.find("<area shape=\"default\" href=\"e&amp;f.html\">"), std::string::npos) << linked;
    // This page has no default area, so one is added behind the last area, with the same indent,
    // quotes and tag ending.
    const std::string added = Spliced(XhtmlPage, [](TImageMap& map) { StoreText(map.DefaultURL, "d.html"); });
    EXPECT_NE(added.find("alt='B' />\n    <area shape='default' href='d.html' />\n</map>"), std::string::npos) << added;
    // With the last area removed, the default area follows the one before it.
    const std::string lastGone = Spliced(XhtmlPage, [](TImageMap& map) {
        StoreText(map.DefaultURL, "d.html");
        std::vector<TRegion> regions = {map.Region(1)};
        map.SetRegions(regions);
    });
    EXPECT_NE(lastGone.find("alt='A' />\n    <area shape='default' href='d.html' />\n</map>"), std::string::npos) << lastGone;
}

// The picture's description goes into the alt of the IMG that names the
// map, in that tag's style, and reads back; the page else stays as it was.
TEST(PageSplice, TheDescriptionGoesIntoThePicturesAlt)
{
    const std::string areas = "<map name=m><area coords=0,0,5,5 href=a></map>";
    const std::string cp1252 = "<meta charset=windows-1252><IMG SRC='p.gif' ALT='Caf\xE9 &amp; plan' USEMAP='#m'>" + areas;
    const std::string shiftJis = Encoded("<meta charset=shift_jis><p>地図<img src=\"t.gif\" usemap=\"#m\" alt=\"東京\"></p>", "SHIFT_JIS") + areas;
    // Descriptions are given in UTF-8 whatever the page's encoding. In the first case the tag
    // holds \xE9 and &amp;, which read as the same text as the description, so the tag must not be
    // rewritten. In the second, both kinds of quote become references, even the double ones that
    // the single-quoted value could have held.
    const struct {
        const char* name;
        std::string page, description, expected; // an empty `expected`: the page as it was
    } cases[] = {
        {"unchanged, its references and case kept", cp1252, "Caf\xC3\xA9 & plan", {}},
        {"changed, in its quote, case and encoding", cp1252, "\xC3\x9c" "ber \xE2\x86\x92 'x' & \"y\"",
         "<meta charset=windows-1252><IMG SRC='p.gif' ALT='\xDC" "ber &#8594; &#39;x&#39; &amp; &quot;y&quot;' USEMAP='#m'>" + areas},
        {"changed in Shift_JIS", shiftJis, "地図 €",
         Encoded("<meta charset=shift_jis><p>地図<img src=\"t.gif\" usemap=\"#m\" alt=\"地図 &#8364;\"></p>", "SHIFT_JIS") + areas},
        {"emptied: the alt stays, empty", "<img src=p.gif alt=\"Plan\" usemap=#m>" + areas, "",
         "<img src=p.gif alt=\"\" usemap=#m>" + areas},
        {"added after the last attribute", "<IMG SRC=p.gif USEMAP=#m>" + areas, "Plan",
         "<IMG SRC=p.gif USEMAP=#m ALT=\"Plan\">" + areas},
        {"added in XHTML", "<img src='p.png' usemap='#m' />" + areas, "Plan",
         "<img src='p.png' usemap='#m' alt='Plan' />" + areas},
        {"an alt without a value given one", "<img src=p.gif alt usemap=#m>" + areas, "Plan",
         "<img src=p.gif alt=\"Plan\" usemap=#m>" + areas},
        {"the first picture of the map alone", "<img src=a.gif usemap=#m alt=A><img src=b.gif usemap=#m alt=B>" + areas,
         "C", "<img src=a.gif usemap=#m alt=\"C\"><img src=b.gif usemap=#m alt=B>" + areas},
    };
    for (const auto& c : cases) {
        const std::string spliced =
            Spliced(c.page, {}, {}, [&](TMapExtension& extension) { extension.PictureAlt = c.description; });
        EXPECT_EQ(spliced, c.expected.empty() ? c.page : c.expected) << c.name;
        // The description must read back equal even where the page holds references or another
        // encoding, and an emptied alt must read back as an empty text.
        EXPECT_EQ(ImportHtmlMap(Bytes(spliced), PagePath, {}).Extension.PictureAlt, c.description) << c.name;
    }
    // Renamed too: both go into the one tag.
    EXPECT_EQ(Spliced("<img src=p.gif usemap=#m>" + areas, [](TImageMap& map) { StoreText(map.MapName, "n"); }, {},
                      [](TMapExtension& extension) { extension.PictureAlt = "Plan"; }),
              "<img src=p.gif usemap=\"#n\" alt=\"Plan\"><map name=\"n\"><area coords=0,0,5,5 href=a></map>");
}

// What the page does not take is said once, and only when the map differs
// from what the page says.
TEST(PageSplice, TheOutcomeSaysWhatThePageKeepsOfItsOwn)
{
    // The two pages differ only in the picture, which decides whether a description has a place to
    // go.
    const std::string page = "<img src=p.gif usemap=#m alt=Plan><map name=m><area coords=0,0,5,5 href=a></map>";
    const std::string alone = "<map name=m><area coords=0,0,5,5 href=a></map>";
    // Neither the areas nor the map name change here, so a note can come only from what `extend`
    // sets.
    const auto notes = [](const std::string& page, const std::function<void(TMapExtension&)>& extend) {
        return Texts(SplicedPage(page, {}, {}, extend).Notes);
    };
    const std::string ownScript = "The page keeps its own script and language: the Page Language and the Modern "
                                  "and SVG Pages options of Map Properties are saved only in map files and new pages.";
    EXPECT_EQ(notes(page, [](TMapExtension&) {}), std::vector<std::string>{});
    EXPECT_EQ(notes(page, [](TMapExtension& extension) { extension.Display.Highlight = true; }),
              std::vector<std::string>{ownScript});
    // Two settings differ, the language and the opacity, and still one note is expected for both.
    EXPECT_EQ(notes(page, [](TMapExtension& extension) {
                  extension.Lang = "de";
                  extension.Display.HighlightOpacity = 50;
              }),
              std::vector<std::string>{ownScript});
    EXPECT_EQ(notes(alone, [](TMapExtension& extension) { extension.PictureAlt = "Plan"; }),
              std::vector<std::string>{"No picture of the page names the map, so its picture description is saved "
                                       "only in map files and new pages."});
    // Without a picture to carry it, the description must not alter the page at all; the note is
    // its only trace.
    EXPECT_EQ(Spliced(alone, {}, {}, [](TMapExtension& extension) { extension.PictureAlt = "Plan"; }), alone);
}

TEST(PageSplice, PagesThatCannotTakeTheMapBack)
{
    // The template code stands within an attribute of the map itself, where moving the area would
    // mean writing that tag again.
    const std::string php = "<map name=m><area coords=0,0,5,5 href=\"<?php echo $a; ?>\"></map>";
    EXPECT_EQ(Refusal(php, MoveFirst), "/site/plan.html cannot take the map back: its map holds template code "
                                       "(\"<?\"), which a server fills in. Save the map as a map file instead.");
    // The first 60 characters end within the word "template", so this checks the kind of refusal
    // and not the marker it quotes.
    EXPECT_EQ(Refusal("<map name=m><area coords=0,0,5,5 href=\"{{ url }}\"></map>", MoveFirst).substr(0, 60),
              "/site/plan.html cannot take the map back: its map holds temp");
    // The two bytes in front are the byte-order mark of UTF-16LE. In this encoding a zero byte
    // follows each ASCII character, so a search for the bytes of a tag finds nothing.
    const std::string utf16 = "\xFF\xFE" + Encoded("<map name=m><area coords=0,0,5,5 href=a></map>", "UTF-16LE");
    EXPECT_EQ(Refusal(utf16, MoveFirst), "/site/plan.html cannot take the map back: its encoding, UTF-16LE, hides "
                                         "where its tags lie in its bytes. Save the map as a map file instead.");
}

// What the user reads of a refusal or a note: the page's own words (its
// name, a value from it) as they stand, each sentence and clause of the
// program's a form that a translation replaces whole.
TEST(PageSplice, MessagesAreFormsAroundThePagesOwnWords)
{
    // Catches only Exception, whose message can be read through TBracketing; another exception
    // type ends the test as a failure. In the expected texts TMessage[...] encloses each
    // translatable form and # precedes a number, while the page's path stands bare.
    const auto refusal = [](const std::function<void()>& read) {
        try {
            read();
        } catch (const Exception& error) {
            return error.Message().Read(TBracketing());
        }
        return std::string("read");
    };
    const std::string php = "<map name=m><area coords=0,0,5,5 href=\"<?php echo $a; ?>\"></map>";
    std::string deep = "<map name=m><area coords=0,0,5,5></map>";
    // The 513 divs are never closed, so they nest one deeper than the bound of 512 in the message.
    for (int i = 0; i < 513; ++i) deep += "<div>";
    // The 300 bytes exceed the 255 a map holds, but import only cuts the text and adds a note,
    // unlike the two cases that throw.
    const std::string longAlt = "<map name=m><area coords=0,0,5,5 alt=\"" + std::string(300, 'a') + "\"></map>";
    const struct {
        std::string read, expected;
    } cases[] = {
        {refusal([&] { Spliced(php, MoveFirst); }),
         "TMessage[/site/plan.html cannot take the map back: TMessage[its map holds template code (\"<?\"), which a "
         "server fills in]. Save the map as a map file instead.]"},
        {refusal([&] { ImportHtmlMap(Bytes(deep), PagePath, {}); }),
         "TMessage[TMessage[/site/plan.html nests its elements more than #512 deep], more than this editor reads (a "
         "bound that keeps reading a page quick; no real page comes near it).]"},
        {ImportHtmlMap(Bytes(longAlt), PagePath, {}).Notes.back().Read(TBracketing()),
         "TMessage[area #1: TMessage[TMessage[its ALT text] is longer than the #255 bytes a map holds; it was cut to "
         "#255.]]"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.read, c.expected);
}

TEST(PageSplice, APageWithoutTheMapGetsTheFragment)
{
    const std::string page = "<html><body>\r\n<p>Plan</p>\r\n</body></html>\r\n";
    TImageMap map;
    StoreText(map.MapName, "plan");
    StoreText(map.GraphicFile, "/site/plan.gif");
    std::vector<TRegion> regions(1);
    // LastPoint is an index, so 1 means two points. The first keeps its default of 0,0 and the
    // second is set to 4,4, which gives coords 0,0,4,4.
    regions[0].Element.LastPoint = 1;
    regions[0].Element.Points[1] = {4, 4};
    // The quote inside the value must be written as &quot;, or it would end the attribute early.
    regions[0].Extra.Attributes = {{"class", "x\"y"}};
    map.SetRegions(regions);
    // The last argument allows inserting. The fragment is then expected just before </body>, with
    // the CR LF line ends of the page; with false, the same call must throw.
    const TSplicedPage spliced = SpliceMap(Bytes(page), PagePath, "plan", map, {}, true);
    EXPECT_TRUE(spliced.Inserted);
    EXPECT_EQ(std::string(spliced.Page.begin(), spliced.Page.end()),
              "<html><body>\r\n<p>Plan</p>\r\n<img src=\"plan.gif\" usemap=\"#plan\">\r\n<map name=\"plan\">\r\n"
              "  <area shape=\"rect\" coords=\"0,0,4,4\" href=\"\" alt=\"\" class=\"x&quot;y\">\r\n</map>\r\n</body></html>\r\n");
    EXPECT_THROW(SpliceMap(Bytes(page), PagePath, "plan", map, {}, false), std::exception);
}

// The pages the fuzz targets start from: each goes back unchanged, and with
// its first area moved changes only inside its map.
TEST(PageSplice, TheProjectsPages)
{
    // The build has to define LINKWEAVE_SOURCE_DIR as a string. If the folder is missing, the
    // iterator throws and the test fails.
    const std::filesystem::path folder = std::filesystem::path(LINKWEAVE_SOURCE_DIR) / "fuzz/corpus/html_import";
    int tried = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Binary mode keeps the line ends as they are on Windows too; otherwise the comparison
        // would not be of the file's real bytes.
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string page{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        std::vector<TPageMap> maps;
        try {
            maps = PageMaps(Bytes(page), entry.path().string());
        } catch (const std::exception&) {
            continue; // a page past the bounds, there to be refused
        }
        for (const TPageMap& map : maps) {
            // Import is tried alone first. If it succeeds, the splices below run outside any try,
            // so a map that can be imported but not put back fails the test instead of being
            // skipped.
            try {
                ImportHtmlMap(Bytes(page), PagePath, map.Name);
            } catch (const std::exception&) {
                continue; // a map import refuses, as it should
            }
            ++tried;
            EXPECT_EQ(Spliced(page, {}, map.Name), page) << entry.path() << " " << map.Name;
            const std::string moved = Spliced(page, MoveFirst, map.Name);
            ExpectOnlyTheMapChanged(page, moved, map.Name, entry.path().string());
            const TImportedMap before = ImportHtmlMap(Bytes(page), PagePath, map.Name);
            const TImportedMap after = ImportHtmlMap(Bytes(moved), PagePath, map.Name);
            // Checks that the move really reached the page; the comparison before it would also
            // pass if nothing had changed.
            EXPECT_EQ(after.Record->Element(1).Points[1].X, before.Record->Element(1).Points[1].X + 5) << entry.path();
        }
    }
    // Without this, a folder that is empty or holds only refused pages would let the test pass
    // without checking anything.
    EXPECT_GE(tried, 1);
}
