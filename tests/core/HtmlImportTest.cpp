/*
 * Runs HTML pages held in strings through the importer and compares the map, notes and refusals
 * that come back with exact expected values. Most tests go through Import, which turns a string
 * into bytes under one fixed path, or through Refusal, which turns a thrown exception into text so
 * that failures compare like results. An import yields a record with the regions, an extension
 * with what the record has no place for, and notes that tell the user what was changed or left
 * out. The wording of notes and refusals is compared too, so rewording a message in the importer
 * means changing it here.
 */
#include "import/HtmlImport.h"

#include "Encoded.h"
#include "TempDir.h"

#include "html/ImageMapHtml.h"
#include "html/Markup.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

// The fixed path matters to the expected values: a relative picture such as plan.gif comes out as
// /site/pages/plan.gif, and refusals begin with this path. An empty `map` leaves the choice of map
// to the importer.
TImportedMap Import(const std::string& page, const std::string& map = {})
{
    return ImportHtmlMap(Bytes(page), "/site/pages/plan.html", map);
}

// Gives the exception's message, or the word "imported" when nothing was thrown, so one string
// comparison covers both outcomes. A test that expects success compares with that word.
std::string Refusal(const std::string& page, const std::string& map = {})
{
    try {
        Import(page, map);
    } catch (const std::exception& error) {
        return error.what();
    }
    return "imported";
}

using TPoints = std::vector<std::pair<std::int32_t, std::int32_t>>;

// Copies the used points of an element's slot as pairs, which gtest can compare and print whole.
TPoints Points(const TMapElement& element)
{
    TPoints points;
    // LastPoint is the index of the last used point, not a count, so the loop includes it: a
    // rectangle with LastPoint 1 gives two pairs.
    for (std::int32_t i = 0; i <= element.LastPoint; ++i) points.emplace_back(element.Points[i].X, element.Points[i].Y);
    return points;
}

// Covers how shape names are matched (any case, short and long forms), how coords are split and
// rounded, and what becomes of an area whose numbers don't make a shape.
TEST(HtmlImport, ShapesAndCoords)
{
    const auto imported = Import(R"(<img src="plan.gif" usemap="#m"><map name="m">
        <area shape="RECT" coords="40,30,10,10.5" href="r">
        <area shape="circ" coords="50.4, 60.6, 9.5" href="c">
        <area shape="polygon" coords="1,2 30,2 30,40 7" href="p">
        <area coords="1,2,3" href="too few">
        <area shape="circle" coords="5,5,-2" href="no radius">
        </map>)");
    const TImageMap& map = *imported.Record;
    // Five areas give four elements: the one with three numbers is left out, and the circle with a
    // negative radius still takes a place.
    ASSERT_EQ(map.ElementCount, 4);
    EXPECT_EQ(map.Element(1).Shape, rsRect);
    EXPECT_EQ(Points(map.Element(1)), (TPoints{{40, 30}, {10, 11}})); // as given, rounded
    EXPECT_EQ(map.Element(2).Shape, rsCircle);
    EXPECT_EQ(Points(map.Element(2)), (TPoints{{40, 51}, {60, 71}})); // centre 50,61, radius 10
    EXPECT_EQ(map.Element(3).Shape, rsPoly);
    EXPECT_EQ(Points(map.Element(3)), (TPoints{{1, 2}, {30, 2}, {30, 40}, {1, 2}})); // odd 7 dropped
    // The radius of -2 is taken as 0, so both corners of the circle's box fall on its centre, 5,5.
    EXPECT_EQ(Points(map.Element(4)), (TPoints{{5, 5}, {5, 5}}));
    // Notes number the areas by their place in the page, left-out ones included, so the circle
    // that is element 4 in the record is "area 5" here. The odd 7 dropped from area 3 gives no
    // note.
    EXPECT_EQ(Texts(imported.Notes), (std::vector<std::string>{
                                  "area 1: its coords hold fractions, rounded to whole pixels.",
                                  "area 2: its coords hold fractions, rounded to whole pixels.",
                                  "area 4: its coords hold 3 numbers, fewer than the 4 its shape needs, so a "
                                  "browser finds no shape in it; it was left out.",
                                  "area 5: its circle has a radius of 0 or less, which a browser ignores."}));
}

// Covers the way from an attribute's text to a stored field: character references are decoded, the
// status text is read out of a script, and what is too long is cut with a note.
TEST(HtmlImport, TextsEntitiesQuotesAndScripts)
{
    const auto imported = Import(R"(<img src="plan.gif" usemap="#m"><map name="m">
        <area coords="0,0,9,9" href="a.html?x=1&amp;y=2" target=_top alt='Say "hi" &lt;3 &eacute;'
              onmouseover="window.status='Tom\'s \u00e9'; return true" title="ignored">
        <area coords="0,0,9,9" href="b.html" title="A title &amp; more">
        <area coords="0,0,9,9" alt=")" + std::string(300, 'x') + R"(" title="€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€">
        </map>)");
    const TImageMap& map = *imported.Record;
    EXPECT_EQ(ReadText(map.Element(1).URL), "a.html?x=1&y=2");
    EXPECT_EQ(ReadText(map.Element(1).TargetFrame), "_top");
    EXPECT_EQ(ReadText(map.Element(1).AltText), "Say \"hi\" <3 \xC3\xA9");
    EXPECT_EQ(ReadText(map.Element(1).MouseOverText), "Tom's \xC3\xA9");
    // Without a script that sets the status text, the title fills the mouse-over field.
    EXPECT_EQ(ReadText(map.Element(2).MouseOverText), "A title & more");
    EXPECT_EQ(ReadText(map.Element(3).AltText), std::string(255, 'x'));
    // A euro sign takes three bytes in UTF-8, so 16 of them make 48 bytes and a 17th would make
    // 51, past the limit of 50.
    std::string sixteenEuros;
    for (int i = 0; i < 16; ++i) sixteenEuros += "\xE2\x82\xAC";
    EXPECT_EQ(ReadText(map.Element(3).MouseOverText), sixteenEuros); // whole characters, 48 of the 50 bytes
    EXPECT_EQ(Texts(imported.Notes), (std::vector<std::string>{
                                  "area 3: its ALT text is longer than the 255 bytes a map holds; it was cut to 255.",
                                  "area 3: its mouse-over text is longer than the 50 bytes a map holds; it was cut "
                                  "to 48."}));
}

// Covers how a map is chosen when none is asked for, how it is tied to a picture, and how the
// picture's address becomes a path.
TEST(HtmlImport, WhichMapAndItsPicture)
{
    const std::string page = R"(<map name="first"><area coords="0,0,1,1"></map>
        <IMG SRC="img/site%20plan.gif?v=2" USEMAP="#second">
        <img src="https://example.org/other.jpg" usemap="third">
        <map id="second"><area coords="0,0,2,2"><area coords="0,0,3,3"></map>
        <map name="empty"></map>
        <img src="/pictures/x.gif" usemap="#first">)";
    // The first picture names "second", so that map is imported although "first" stands earlier in
    // the page.
    const auto named = Import(page);
    EXPECT_EQ(ReadText(named.Record->MapName), "second");
    // The path is joined to the page's folder, %20 becomes a space, and the query after "?" is
    // dropped, since the result has to name a file.
    EXPECT_EQ(ReadText(named.Record->GraphicFile), "/site/pages/img/site plan.gif");
    // Asking for a map by name also changes the picture: it is the one tied to that map, here the
    // last on the page. A path from the root is not joined to the page's folder.
    EXPECT_EQ(ReadText(Import(page, "first").Record->GraphicFile), "/pictures/x.gif");

    // The list follows the order of the maps in the page and passes over the one named "empty",
    // which has no areas. Hence two entries from three maps.
    const std::vector<TPageMap> maps = PageMaps(Bytes(page), "plan.html");
    // An ASSERT, because the lines below index the list and would read past its end if it were
    // shorter.
    ASSERT_EQ(maps.size(), 2u);
    EXPECT_EQ(maps[0].Name, "first");
    EXPECT_EQ(maps[0].Picture, "/pictures/x.gif");
    EXPECT_EQ(maps[1].AreaCount, 2u);

    // The only picture points to a map that does not exist. The first map is taken instead, and it
    // gets no picture, so two separate notes are due.
    const auto unnamed = Import(R"(<img src="http://example.org/a.gif" usemap="#nowhere">
        <map name="only"><area coords="0,0,1,1" href="x"></map>)");
    EXPECT_EQ(ReadText(unnamed.Record->MapName), "only");
    EXPECT_EQ(Texts(unnamed.Notes), (std::vector<std::string>{
                                 "map: no picture names an image map; the page's first, \"only\", was taken.",
                                 "map: no picture names this map; it was imported without one."}));
    // A full web address is kept as written instead of being joined to the page's folder.
    EXPECT_EQ(ReadText(Import(R"(<img src="http://example.org/a.gif" usemap="#m"><map name="m">
        <area coords="0,0,1,1"></map>)").Record->GraphicFile), "http://example.org/a.gif");
}

// The description is the alt of the first IMG that names the map,
// decoded as the page's other values and cut to what a map holds.
TEST(HtmlImport, ThePicturesDescription)
{
    // Plain ASCII, so it can follow a part of the page written in Shift_JIS and still be read in
    // that encoding.
    const std::string map = "<map name=m><area coords=0,0,1,1 href=a></map>";
    const std::string page = "<img src=a.gif usemap=#other alt=Other><img src=b.gif alt='Caf&eacute; &amp; plan' usemap=#m>"
                             "<img src=c.gif usemap=#m alt=Third>" + map;
    const TImportedMap imported = Import(page);
    EXPECT_EQ(imported.Extension.PictureAlt, "Caf\xC3\xA9 & plan");
    // Pictures are counted from 0, so b.gif, the second on the page, is 1.
    EXPECT_EQ(imported.Picture, std::optional<std::size_t>(1));
    EXPECT_EQ(Import(Encoded("<meta charset=shift_jis><img src=t.gif usemap=#m alt=\"東京\">", "SHIFT_JIS") + map)
                  .Extension.PictureAlt,
              "東京");
    EXPECT_EQ(Import("<img src=t.gif usemap=#m>" + map).Extension.PictureAlt, "");
    // Cut at a character's end, with the note the map's other fields get.
    const TImportedMap cut = Import("<img src=t.gif usemap=#m alt=\"" + std::string(999, 'x') + "\xC3\xA9\">" + map);
    // The 999 letters and the two bytes of é make 1001. The limit of 1000 falls inside the é, so
    // the whole character goes and 999 bytes stay.
    EXPECT_EQ(cut.Extension.PictureAlt, std::string(999, 'x'));
    EXPECT_EQ(Texts(cut.Notes), std::vector<std::string>{"map: the picture's description is longer than the 1000 bytes a "
                                                         "map holds; it was cut to 999."});
}

// The page's language is its html element's lang, cut to what a map holds.
TEST(HtmlImport, ThePagesLanguage)
{
    const std::string body = "<img src=a.gif usemap=#m><map name=m><area coords=0,0,1,1 href=a></map>";
    // The paragraph's own lang must not replace the html element's.
    EXPECT_EQ(Import("<!doctype html><html lang=pt-BR><p lang=fr>" + body).Extension.Lang, "pt-BR");
    // A lang on another element doesn't stand in for a missing one on html, so the field stays
    // empty.
    EXPECT_EQ(Import("<p lang=fr>" + body).Extension.Lang, "");
    // What a map would not keep is left out at once, with a note.
    const TImportedMap odd = Import("<html lang=en_GB>" + body);
    // The underscore makes the whole value unfit, and the field is emptied rather than trimmed to
    // "en".
    EXPECT_EQ(odd.Extension.Lang, "");
    EXPECT_EQ(Texts(odd.Notes), std::vector<std::string>{"map: the page's language \"en_GB\" holds more than the "
                                                         "letters, digits and hyphens of a language tag; it was left out."});
    // Forty letters pass the check on characters, so only the length rule applies here and cuts
    // them to 35.
    const TImportedMap cut = Import("<html lang=\"" + std::string(40, 'x') + "\">" + body);
    EXPECT_EQ(cut.Extension.Lang, std::string(35, 'x'));
    EXPECT_EQ(Texts(cut.Notes), std::vector<std::string>{"map: the page's language is longer than the 35 bytes a map "
                                                         "holds; it was cut to 35."});
}

// The default area fills the map's default URL instead of becoming a region. Its place among the
// other areas matters, because a browser takes the first area that fits and the default one fits
// everywhere.
TEST(HtmlImport, TheDefaultArea)
{
    const auto last = Import(R"(<img src="p.gif" usemap="#m"><map name="m"><area coords="0,0,1,1" href="a"><area shape="default" href="d"></map>)");
    EXPECT_EQ(ReadText(last.Record->DefaultURL), "d");
    // Two areas give one element, as the default area is not counted.
    EXPECT_EQ(last.Record->ElementCount, 1);
    const auto first = Import(R"(<img src="p.gif" usemap="#m"><map name="m"><area shape="default" href="d"><area coords="0,0,1,1" href="a">
        <area shape="DEFAULT" href="e"></map>)");
    // The first default area wins: "d" stays and the later "e" doesn't overwrite it.
    EXPECT_EQ(ReadText(first.Record->DefaultURL), "d");
    // Default areas count in the numbering of notes, so the second one is "area 3" although the
    // record has a single element.
    ASSERT_EQ(Texts(first.Notes).size(), 2u);
    EXPECT_EQ(Texts(first.Notes)[0], "area 1: the default area comes before other areas, so in the page it wins over "
                              "them; the map writes it last, where they win over it.");
    EXPECT_EQ(Texts(first.Notes)[1], "area 3: a second default area, which a browser never reaches; it was left out.");
}

// A browser follows an area's href, an empty one too, whatever else the
// area says; an area without one is no link.
TEST(HtmlImport, EachKindOfLink)
{
    const auto imported = Import(R"(<img src="p.gif" usemap="#m"><map name="m">
        <area coords="0,0,1,1" href="a.html"><area coords="0,0,1,1" href=""><area coords="0,0,1,1">
        <area coords="0,0,1,1" nohref><area coords="0,0,1,1" nohref href="b.html"><area shape="default" nohref></map>)");
    const TImageMap& map = *imported.Record;
    // Rows 2 and 3 show why NoLink is needed beside the URL: an empty href and a missing one both
    // give an empty URL, but only the missing one is no link. Row 5 shows that href wins over
    // nohref.
    const struct {
        std::string url;
        bool noLink;
    } expected[] = {{"a.html", false}, {"", false}, {"", true}, {"", true}, {"b.html", false}};
    ASSERT_EQ(map.ElementCount, 5);
    // Elements are counted from 1 and the table from 0, hence k - 1.
    for (std::int32_t k = 1; k <= 5; ++k) {
        EXPECT_EQ(ReadText(map.Element(k).URL), expected[k - 1].url) << k;
        EXPECT_EQ(map.Extra(k).NoLink, expected[k - 1].noLink) << k;
    }
    // The sixth area is the default one. Without an href it leaves the default URL empty and adds
    // no element.
    EXPECT_EQ(map.DefaultURL.Length, 0);
    EXPECT_EQ(Texts(imported.Notes), std::vector<std::string>{
                                  "area 6: the default area has no link (href); the map has no default URL."});
}

namespace {

// The coords of a circle drawn with `corners` corners.
std::string RoundCoords(int corners, double radius)
{
    std::string coords;
    for (int i = 0; i < corners; ++i) {
        const double angle = i * 2 * 3.14159265358979 / corners;
        coords += std::to_string(radius + 10 + radius * std::cos(angle)) + "," +
                  std::to_string(radius + 10 + radius * std::sin(angle)) + ",";
    }
    return coords;
}

} // namespace

// An outline is kept whole up to the corners a polygon holds, its slot
// holding a simplification; past them it is simplified, with a note.
TEST(HtmlImport, ManyCornersAreKeptWhole)
{
    const auto page = [](const std::string& coords) {
        return R"(<img src="p.gif" usemap="#m"><map name="m"><area shape="poly" coords=")" + coords + R"(" href="x"></map>)";
    };
    // With 720 corners on a radius of 1000, neighbours lie almost 9 pixels apart, so rounding to
    // whole pixels doesn't make two of them fall together.
    const auto imported = Import(page(RoundCoords(720, 1000)));
    // Shape gives the whole outline, while Element gives the slot with its simplified corners. The
    // 720 corners and the closing repeat of the first make 721 points.
    const TShape ring = imported.Record->Shape(1);
    EXPECT_EQ(ring.Points.size(), 721u);
    EXPECT_EQ(ring.Points.front(), ring.Points.back());
    EXPECT_LE(imported.Record->Element(1).LastPoint, SlotCorners);
    EXPECT_EQ(Texts(imported.Notes), std::vector<std::string>{"area 1: its coords hold fractions, rounded to whole pixels."});

    // The larger radius keeps neighbours about 3 pixels apart, so the corners stay distinct after
    // rounding and the count really passes the limit.
    const auto past = Import(page(RoundCoords(MaxCorners + 50, 5000)));
    // The extra 1 allows for the closing point, which repeats the first corner and doesn't count
    // toward the limit.
    EXPECT_LE(past.Record->Shape(1).Points.size(), static_cast<std::size_t>(MaxCorners) + 1);
    ASSERT_EQ(Texts(past.Notes).size(), 2u);
    // Searching backwards from position 0 can match only at the start, so this tests a prefix. The
    // rest of the note holds figures that depend on how the simplification went.
    EXPECT_EQ(Texts(past.Notes)[1].rfind("area 1: its polygon of 10050 corners was simplified to ", 0), 0u) << Texts(past.Notes)[1];
    // Reads the distance out of the note: the number starts five characters after the start of the
    // last "than ", and stod stops where the number ends.
    const double moved = std::stod(Texts(past.Notes)[1].substr(Texts(past.Notes)[1].rfind("than ") + 5));
    EXPECT_LT(moved, 1.5);
}

// Control characters from character references are kept as a browser keeps
// them, NUL read as U+FFFD; links lose tab and newlines and show the rest
// percent-encoded, as a browser's URL parser reads them; a picture's path
// loses them, with a note.
TEST(HtmlImport, ControlCharactersAsBrowsersKeepThem)
{
    const auto imported = Import(R"(<img src="p%00lan.gif" usemap="#m"><map name="m">
<area coords="0,0,5,5" href=" a&#1;&#9;.ht&#10;ml&#12;&#x85;&#x2028; " alt="a&#x1b;room&#x80;&#x9f;" title="t&#127;&#0;">
<area shape=default href="&#13;d.html&#10;"></map>)");
    const TImageMap& record = *imported.Record;
    // The %00 is decoded to a NUL and then left out, so the path closes up to plan.gif.
    EXPECT_EQ(ReadText(record.GraphicFile), "/site/pages/plan.gif");
    // Traced through: the outer spaces, the tab and the newline vanish, character 1 becomes %01
    // and the form feed %0C. Reference x85 is read as the ellipsis of windows-1252 and stays as it
    // is, while U+2028 is written as its three UTF-8 bytes.
    EXPECT_EQ(ReadText(record.Element(1).URL), "a%01.html%0C…%E2%80%A8");
    EXPECT_EQ(ReadText(record.DefaultURL), "d.html");
    // &#x80; and &#x9f; are windows-1252's characters to the parser; raw C1 controls stay.
    EXPECT_EQ(ReadText(record.Element(1).AltText), "a\x1broom\xE2\x82\xAC\xC5\xB8");
    EXPECT_EQ(ReadText(record.Element(1).MouseOverText), "t\x7f\xEF\xBF\xBD");
    // Raw ones too, in links percent-encoded; a page's own plane-15 characters stay.
    const auto raw = Import("<map name=m><area coords=0,0,5,5 alt=\"\xC2\x85\x01\x7f\" href=\"\xC2\x9F\x0B" "x\"></map>");
    EXPECT_EQ(ReadText(raw.Record->Element(1).AltText), "\xC2\x85\x01\x7f");
    // The raw control U+009F is two bytes in UTF-8, and each is percent-encoded on its own.
    EXPECT_EQ(ReadText(raw.Record->Element(1).URL), "%C2%9F%0Bx");
    const auto own = Import("<map name=m><area coords=0,0,5,5 alt=\"\xF3\xB0\x80\x81\xF3\xB0\x82\x9F\"></map>");
    EXPECT_EQ(ReadText(own.Record->Element(1).AltText), "\xF3\xB0\x80\x81\xF3\xB0\x82\x9F");
    // Only the picture's path gives a note. The characters dropped from or encoded in the links
    // pass without one.
    EXPECT_EQ(Texts(imported.Notes), (std::vector<std::string>{
                                  "map: the picture's path holds control characters, which no file's name holds; they "
                                  "were left out."}));
}

// Pages that would make the parser's work grow with the square of what
// they hold are refused before it starts, naming the bound.
TEST(HtmlImport, PagesPastTheParsersBoundsAreRefused)
{
    // This map imports without trouble by itself, so a refusal in the cases below can come only
    // from what is added after it.
    const std::string map = R"(<img src="p.gif" usemap="#m"><map name="m"><area coords="0,0,5,5" href="a"></map>)";
    const auto repeated = [](const std::string& piece, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) text += piece;
        return text;
    };
    // The names run from a0 to a100, which makes 101 attributes, one past the bound.
    std::string attributes = "<div";
    for (int i = 0; i < 101; ++i) attributes += " a" + std::to_string(i);
    // Each round closes a division while 500 bold elements are open in it, and the "x" after it
    // makes the parser open them again. The ids differ because a parser keeps only three identical
    // formatting elements to reopen. With about 95,000 tags in all, the page stays under the bound
    // of 200,000, so only the time budget can stop it.
    std::string reopened;
    for (int round = 0; round < 190; ++round) {
        reopened += "<div>";
        for (int i = 0; i < 500; ++i) reopened += "<b id=" + std::to_string(round * 500 + i) + ">";
        reopened += "</div>x";
    }
    const std::string page = "/site/pages/plan.html";
    const std::string beyond = ", more than this editor reads (a bound that keeps reading a page quick; no real page "
                               "comes near it).";
    // Several rows come in pairs on either side of a rule. 513 divisions are refused and 512 pass.
    // 600 tables left open stay flat, because a table tag directly inside a table ends the open
    // one, but 200 tables within cells add a table, a row and a cell each and so go past 512.
    const struct {
        const char* name;
        std::string page;
        std::string refusal; // empty: imported
    } cases[] = {
        {"513 nested divisions", map + repeated("<div>", 513), page + " nests its elements more than 512 deep" + beyond},
        {"512 nested divisions", map + repeated("<div>", 512), ""},
        {"nested spans, fonts and bold", map + repeated("<span><font><b>", 200), page + " nests its elements more than 512 deep" + beyond},
        {"list items and definitions in turn", map + repeated("<li><dd>", 300), page + " nests its elements more than 512 deep" + beyond},
        {"divisions left open in tables", map + repeated("<div><table></div>", 300), page + " nests its elements more than 512 deep" + beyond},
        {"paragraphs, list items and cells left open", map + "<ul>" + repeated("<li><b>x</b>", 2000) + "</ul><table>" +
             repeated("<tr><td>a<td>b", 2000) + "</table>" + repeated("<p><font>text", 2000), ""},
        // Left open, as old pages leave them, these nest no deeper in the parser's tree.
        {"520 links left open", map + repeated("<a href=x>link ", 520), ""},
        {"600 headings left open", map + repeated("<h1>title", 300) + repeated("<h3>title", 300), ""},
        {"600 buttons left open", map + repeated("<button>go", 600), ""},
        {"600 nobr left open", map + repeated("<nobr>text", 600), ""},
        {"600 forms left open", map + repeated("<form><input>", 600), ""},
        {"600 tables left open", map + repeated("<table>", 600), ""},
        {"but tables in 200 cells nest", map + repeated("<table><tr><td>", 200), page + " nests its elements more than 512 deep" + beyond},
        {"and links in 600 divisions", map + repeated("<div><a href=x>", 600), page + " nests its elements more than 512 deep" + beyond},
        {"nesting in scripts and comments", map + "<script>" + repeated("<div>", 1000) + "</script><!--" +
             repeated("<div>", 1000) + "-->", ""},
        {"an area of 1000001 corners", map + "<map name=n><area shape=poly coords=\"" + repeated("0,0,", 1000001) + "\"></map>",
         page + " has an area of more than 1000000 corners" + beyond},
        {"101 attributes on a tag", map + attributes + ">", page + " has a tag with more than 100 attributes" + beyond},
        {"too many tags", map + repeated("<br>", 200001), page + " has more than 200000 tags" + beyond},
        // What the measure cannot see, the parse's own budget stops: bold
        // text the parser opens again after each division, ever deeper.
        {"formatting reopened ever deeper", map + reopened,
         page + " takes longer than 1.5 s to read, more than this editor allows for a page."},
    };
    for (const auto& c : cases) {
        const std::string refusal = Refusal(c.page);
        EXPECT_EQ(refusal, c.refusal.empty() ? "imported" : c.refusal) << c.name;
    }
}

// Bytes in another encoding, as a test writes them: `utf8` converted by iconv.

// Pages in the encodings they declare, read as browsers read them: the
// byte-order mark first, then the meta the prescan finds (its label as the
// Encoding standard lists labels), then UTF-8 bytes as UTF-8, else
// windows-1252. The texts are stored as UTF-8.
TEST(HtmlImport, PagesInTheirOwnEncodings)
{
    // With 1,100 dots in the title, a meta placed after it starts beyond the first 1,024 bytes
    // that the prescan reads.
    const std::string padding = "<title>" + std::string(1100, '.') + "</title>";
    const auto page = [](const std::string& head, const std::string& alt) {
        return "<html><head>" + head + "</head><body><img src=p.gif usemap=#m><map name=m>"
               "<area coords=0,0,5,5 href=a.html alt=\"" + alt + "\"></map></body></html>";
    };
    // Rows in other encodings convert the whole page, tags included. Those with \xE9 or \x80 hold
    // the raw bytes instead. Byte 80 is the euro sign in windows-1252 and a control character in
    // ISO-8859-1, so the latin1 row tells the two apart.
    const struct {
        const char* name;
        std::string bytes;
        std::string alt; // as stored, UTF-8
    } cases[] = {
        {"Shift_JIS, meta charset", Encoded(page("<meta charset=shift_jis>", "東京の地図"), "CP932"), "東京の地図"},
        {"x-sjis in http-equiv", Encoded(page("<meta http-equiv=Content-Type content='text/html; CHARSET=x-sjis'>", "地図"), "CP932"), "地図"},
        {"windows-1251", Encoded(page("<META CHARSET=\"windows-1251\">", "Карта"), "WINDOWS-1251"), "Карта"},
        {"ISO-8859-2", Encoded(page("<meta charset='ISO-8859-2'>", "Mapa Łodzi"), "ISO-8859-2"), "Mapa Łodzi"},
        {"EUC-JP", Encoded(page("<meta charset=euc-jp>", "地図"), "EUC-JP"), "地図"},
        {"GBK", Encoded(page("<meta charset=gbk>", "地图"), "GBK"), "地图"},
        {"latin1 means windows-1252", page("<meta charset=latin1>", "caf\xE9 \x80"), "café €"},
        {"a byte-order mark wins over the meta", "\xEF\xBB\xBF" + page("<meta charset=windows-1251>", "café"), "café"},
        {"UTF-8 without a declaration", page("", "café"), "café"},
        {"neither declared nor UTF-8: windows-1252", page("", "caf\xE9"), "café"},
        {"a meta in a comment does not count", page("<!-- <meta charset=koi8-r> -->", "caf\xE9"), "café"},
        // Past the prescan's 1,024 bytes, the first meta that declares an encoding changes it.
        {"a meta past the first 1,024 bytes", Encoded(page(padding + "<meta charset=windows-1251>", "Карта"), "WINDOWS-1251"), "Карта"},
        {"an http-equiv past them", Encoded(page(padding + "<meta http-equiv=content-type content='text/html;charset=koi8-r'>", "Карта"), "KOI8-R"), "Карта"},
        {"the first that declares one, an unknown label passed over",
         Encoded(page(padding + "<meta charset=nonsense><meta charset=windows-1251><meta charset=koi8-r>", "Карта"), "WINDOWS-1251"), "Карта"},
        {"one the prescan found is kept", Encoded(page("<meta charset=windows-1251>" + padding + "<meta charset=koi8-r>", "Карта"), "WINDOWS-1251"), "Карта"},
        {"a byte-order mark wins over a late meta", "\xEF\xBB\xBF" + page(padding + "<meta charset=windows-1251>", "café"), "café"},
    };
    for (const auto& c : cases) {
        const auto imported = ImportHtmlMap(Bytes(c.bytes), "/site/page.html", {});
        EXPECT_EQ(ReadText(imported.Record->Element(1).AltText), c.alt) << c.name;
        // The message after << is evaluated only when the check fails, which means there is a
        // note, so front() isn't called on an empty list.
        EXPECT_TRUE(Texts(imported.Notes).empty()) << c.name << ": " << Texts(imported.Notes).front();
    }
    // A byte the encoding has no character for: U+FFFD, and a note that names the area.
    const std::string shiftJis = Encoded(page("<meta charset=shift_jis>", "XY"), "CP932");
    std::string broken = shiftJis;
    // The bytes are put in after the conversion, since no UTF-8 text would convert to them. 82
    // starts a two-byte character and FF can't finish one.
    broken.replace(broken.find("XY"), 2, "\x82\xFF");
    const auto unmapped = ImportHtmlMap(Bytes(broken), "/site/page.html", {});
    EXPECT_EQ(Texts(unmapped.Notes), std::vector<std::string>{"area 1: its ALT text holds bytes that Shift_JIS has no character "
                                                       "for; they show as \xEF\xBF\xBD."});
    // A lone surrogate in a UTF-16 page is one U+FFFD, and the rest of the page reads on in step.
    std::string utf16 = "\xFF\xFE" + Encoded("<img src=p.gif usemap=#b><map name=a><area coords=0,0,5,5 alt=\"xy\"></map>"
                                              "<map name=b><area coords=0,0,9,9 alt=\"z\"></map>", "UTF-16LE");
    // The lengths are given because a plain literal would end at its first NUL. In little-endian
    // order 00 D8 is the unit D800, half of a surrogate pair, and the "y" after it isn't the other
    // half. The "x" sought is the first in the page, so the right character is replaced.
    utf16.replace(utf16.find(std::string("x\0", 2)), 2, std::string("\x00\xD8", 2));
    // The picture uses map b, which stands after the damaged text, so reading "z" shows that the
    // units after it are still paired correctly. The next check asks for map a to see the damage
    // itself.
    EXPECT_EQ(ReadText(ImportHtmlMap(Bytes(utf16), "/site/page.html", {}).Record->Element(1).AltText), "z");
    EXPECT_EQ(ReadText(ImportHtmlMap(Bytes(utf16), "/site/page.html", "a").Record->Element(1).AltText), "\xEF\xBF\xBDy");
    // The Encoding standard lists this label under the encoding named replacement, and that name,
    // not the label, appears in the message.
    EXPECT_EQ(Refusal("<meta charset=iso-2022-kr><map name=m><area coords=0,0,1,1></map>"),
              "/site/pages/plan.html is in the encoding replacement, which browsers read as nothing at all.");
}

// Which map a picture's usemap ties it to, as browsers find it: the first
// map in document order whose name or id is the text after "#"; none for an
// empty one. The imported map is the one the first such picture uses.
TEST(HtmlImport, WhichMapAUsemapFinds)
{
    // In each row the page's first map is named "a" and is never the one sought, so a result of
    // "a" can come only from falling back to the first map. Default areas suffice to make the maps
    // importable.
    const struct {
        const char* name;
        std::string page;
        std::string map; // the imported map's name; empty: the page's first map, with a note
    } cases[] = {
        {"by name", R"(<img src=p.gif usemap="#b"><map name=a><area shape=default></map><map name=b><area shape=default></map>)", "b"},
        {"by id", R"(<img src=p.gif usemap="#b"><map name=a><area shape=default></map><map id=b><area shape=default></map>)", "b"},
        {"by id where the name differs", R"(<img src=p.gif usemap="#b"><map name=a><area shape=default></map><map name=c id=b><area shape=default></map>)", "c"},
        {"the first in document order, by id or by name",
         R"(<img src=p.gif usemap="#b"><map name=a><area shape=default></map><map id=b name=x><area shape=default></map><map name=b><area shape=default></map>)", "x"},
        {"the case counts", R"(<img src=p.gif usemap="#B"><map name=a><area shape=default></map><map name=b><area shape=default></map>)", ""},
        {"an empty name finds nothing", R"(<img src=p.gif usemap="#"><map name=a><area shape=default></map><map name=""><area shape=default></map>)", ""},
        {"an empty name finds no empty id", R"(<img src=p.gif usemap="#"><map name=a><area shape=default></map><map id=""><area shape=default></map>)", ""},
        {"the text after the first #", R"(<img src=p.gif usemap="page.html#b"><map name=a><area shape=default></map><map name=b><area shape=default></map>)", "b"},
    };
    for (const auto& c : cases) {
        const auto imported = Import(c.page);
        EXPECT_EQ(ReadText(imported.Record->MapName), c.map.empty() ? "a" : c.map) << c.name;
        // Compares two truths, so it fails when the note is missing after a fallback and also when
        // it appears although a map was found. The test for an empty list has to come before
        // front().
        EXPECT_EQ(!Texts(imported.Notes).empty() && Texts(imported.Notes).front().starts_with("map: no picture names an image map"),
                  c.map.empty())
            << c.name;
    }
}

// A map whose only area is the default one is a map: its default link, no regions.
TEST(HtmlImport, AMapOfTheDefaultAreaAlone)
{
    // The three variants have no coords, usable coords and too few. A default area covers the
    // whole picture, so its coords play no part, and too few of them give neither a note nor a
    // refusal.
    for (const std::string coords : {"", " coords=\"0,0,5,5\"", " coords=\"1\""}) {
        const auto imported = Import(R"(<img src=p.gif usemap="#m"><map name=m><area shape=default)" + coords +
                                     R"( href="d.html"></map>)");
        EXPECT_EQ(imported.Record->ElementCount, 0) << coords;
        EXPECT_EQ(ReadText(imported.Record->DefaultURL), "d.html") << coords;
        EXPECT_TRUE(Texts(imported.Notes).empty()) << coords;
    }
}

// A map named with a leading "#" is found as Chromium finds it, and written
// back so that the page's usemap finds it again.
TEST(HtmlImport, HashNamedMaps)
{
    const auto imported = Import(R"(<img src="plan.gif" usemap="#myMap"><map name="#myMap"><area coords="0,0,5,5" href="a"></map>)");
    EXPECT_EQ(ReadText(imported.Record->MapName), "#myMap");
    EXPECT_EQ(ReadText(imported.Record->GraphicFile), "/site/pages/plan.gif");
    // A name that already starts with "#" doesn't get a second one, while a plain name gets its
    // "#" as the next check shows. The picture's full path is written relative to the page again.
    EXPECT_EQ(ImgLine(*imported.Record), "<IMG SRC=\"plan.gif\" USEMAP=\"#myMap\" BORDER=\"0\">");
    EXPECT_EQ(UsemapOf("plain"), "#plain");
    // Asked for by its own name, or without its "#".
    for (const std::string asked : {"#myMap", "myMap"})
        EXPECT_EQ(ReadText(Import(R"(<map name="#myMap"><area coords="0,0,5,5"></map>)", asked).Record->MapName), "#myMap")
            << asked;
}

// Pictures the editor cannot open are named in a note; a map without one
// usable area is refused like a page without a map.
TEST(HtmlImport, PicturesElsewhereAndEmptyMaps)
{
    const std::string map = R"(<map name="m"><area coords="0,0,5,5" href="a"></map>)";
    // Imports the same map with a given picture address and hands back only the notes.
    const auto notes = [&](const std::string& src) { return Texts(Import(R"(<img src=")" + src + R"(" usemap="#m">)" + map).Notes); };
    // Begins with the quote that closes the address, because each expected note is the opening
    // words, the address and then this text.
    const std::string cannot = "\", which this editor cannot open; locate a copy of the picture.";
    EXPECT_EQ(notes("http://example.org/p.gif"), std::vector<std::string>{"map: its picture is the web address \"http://example.org/p.gif" + cannot});
    EXPECT_EQ(notes("/img/p.gif"), std::vector<std::string>{"map: its picture is a path from the web site's root \"/img/p.gif" + cannot});
    EXPECT_EQ(notes("C:\\pics\\p.gif"), std::vector<std::string>{"map: its picture is a path on a Windows drive \"C:\\pics\\p.gif" + cannot});
    // A backslash alone doesn't make a Windows path. Without a drive letter the address is
    // relative, its backslash is read as a slash, and no note is due.
    EXPECT_TRUE(notes("img\\spacer").empty());
    EXPECT_EQ(ReadText(Import(R"(<img src="img\spacer" usemap="#m">)" + map).Record->GraphicFile), "/site/pages/img/spacer");
    // Both areas have too few numbers: two where a rectangle needs four and a circle three. With
    // every area left out, the import is refused.
    EXPECT_EQ(Refusal(R"(<img src=p.gif usemap=#m><map name=m><area coords="1,2"><area shape=circle coords=1,2></map>)"),
              "/site/pages/plan.html: the map \"m\" has no area a browser finds a shape in, so it would make an empty map.");
}

// Each message names the page and the reason, so these texts are what tells one refusal from
// another.
TEST(HtmlImport, Refusals)
{
    // The map exists but has no areas, and it is treated like a page without a map.
    EXPECT_EQ(Refusal("<p>no map here</p><map name=m></map>"), "/site/pages/plan.html has no image map with areas.");
    EXPECT_EQ(Refusal(R"(<map name="m"><area coords="0,0,1,1"></map>)", "other"),
              "/site/pages/plan.html has no image map named \"other\".");
    // The regions go five past the limit, which gives the 10005 in the message. The default area
    // and the one with a single number are added to show that neither is counted.
    std::string many = R"(<map name="big">)";
    for (int i = 0; i < MaxRegions + 5; ++i) many += R"(<area coords="0,0,1,1">)";
    many += R"(<area shape="default" href="d"><area coords="1"></map>)";
    EXPECT_EQ(Refusal(many), "/site/pages/plan.html: the map \"big\" has 10005 areas, more than the 10000 a map holds.");
    // The length of 9 is passed because the literal holds NULs: six characters of text, two NULs
    // and one more byte.
    EXPECT_EQ(Refusal(std::string("GIF89a\0\0\x01", 9)), "/site/pages/plan.html is not a text file: it holds NUL bytes.");

    // The file is never created, so reading it has to fail with an exception rather than give an
    // empty result.
    TempDir dir;
    EXPECT_THROW(ImportHtmlFile(dir.Path("none.html"), {}), std::exception);
}

// Pasted HTML needs no whole page: areas outside any map count as well, and the result is a plain
// list of regions.
TEST(HtmlImport, RegionsFromPastedHtml)
{
    const auto pasted = RegionsFromHtml(Bytes(R"(   <AREA SHAPE="RECT" COORDS="1,2,3,4" HREF="a.html">
   <AREA SHAPE="default" HREF="d.html">
<map><area shape=circle coords="5,5,2" alt="c"></map>)"), "The clipboard");
    // Three areas give two regions, since the default one has no shape of its own to paste.
    ASSERT_EQ(pasted.Regions.size(), 2u);
    EXPECT_EQ(pasted.Regions[0].Element.Shape, rsCircle); // the maps' areas first, then the loose ones
    EXPECT_TRUE(pasted.Regions[0].Extra.NoLink);
    EXPECT_EQ(ReadText(pasted.Regions[1].Element.URL), "a.html");
    EXPECT_THROW(RegionsFromHtml(Bytes("<p>text</p>"), "The clipboard"), std::exception);
}

} // namespace

// The regions are spread over the record and a list beyond it, and Element has to reach both by
// one running number.
TEST(HtmlImport, AMapOfMoreAreasThanTheRecordHolds)
{
    std::string page = R"(<img src="p.gif" usemap="#m"><map name="m">)";
    // Each area is a strip 10 pixels to the right of the one before, with its number in the link,
    // so a region stored in the wrong place shows in both its link and its position.
    for (int i = 0; i < 300; ++i)
        page += "<area coords=\"" + std::to_string(i * 10) + ",0," + std::to_string(i * 10 + 9) + ",9\" href=\"r" +
                std::to_string(i + 1) + "\">";
    const auto imported = Import(page + "</map>");
    ASSERT_EQ(imported.Record->ElementCount, 300);
    EXPECT_EQ(ReadText(imported.Record->Element(300).URL), "r300");
    // Area 300 is written with i = 299, so its left edge is 2990.
    EXPECT_EQ(imported.Record->Element(300).Points[0].X, 2990);
    // Of the 300 regions 200 lie beyond the record, which leaves the first 100 in the record
    // itself.
    EXPECT_EQ(imported.Record->RegionsBeyond().size(), 200u);
}

// The attributes no field stands for are kept in the page's order, and the
// map element's too; those that give a field are not.
TEST(HtmlImport, OtherAttributesAreKept)
{
    // The raw string needs its own delimiter, because go()" inside it would end a plain one.
    const auto imported = Import(R"html(<map name="m" id="m1" class="big"><area id=a1 shape=rect coords=0,0,5,5 href=a
        ALT=x data-Hit="1 &amp; 2" title="T" onclick="go()" nohref target=_top>
        <area coords=0,0,5,5 onmouseover="window.status='S'; return true" title="kept" rel=next></map>)html");
    const TImageMap& map = *imported.Record;
    // Names come back in lower case and values decoded, so data-Hit gives data-hit with "1 & 2".
    // The alt, title, target and nohref are missing, as fields stand for them.
    EXPECT_EQ(map.Extra(1).Attributes, (TAttributeList{{"id", "a1"}, {"data-hit", "1 & 2"}, {"onclick", "go()"}}));
    // With both an onmouseover and a title on the area, both stay in the list, unlike the lone
    // title of the first area.
    EXPECT_EQ(map.Extra(2).Attributes, (TAttributeList{{"onmouseover", "window.status='S'; return true"},
                                                       {"title", "kept"}, {"rel", "next"}}));
    EXPECT_EQ(imported.Extension.MapAttributes, (TAttributeList{{"id", "m1"}, {"class", "big"}}));
    // Ties each region to the area it came from, counted from 0, while the notes count areas from
    // 1.
    EXPECT_EQ(imported.Sources, (std::vector<std::size_t>{0, 1}));
}
