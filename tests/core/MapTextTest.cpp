#include "formats/MapTextImport.h"

#include "AddRegion.h"
#include "Bracketing.h"

#include "base/Exception.h"

#include "formats/ServerMap.h"
#include "formats/WikiImageMap.h"
#include "geometry/Geometry.h"
#include "geometry/RegionIndex.h"
#include "html/ImageMapHtml.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* Base = "https://wiki.example.org/wiki/";

std::span<const std::uint8_t> Bytes(const std::string& text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// A floor plan of 400 x 300: regions that overlap, a circle, a concave
// polygon, links under the wiki base and elsewhere.
TImageMap FloorPlan()
{
    TMapDocumentState state;
    StoreText(state.Document.GraphicFile, "/plans/floor plan.png");
    StoreText(state.Document.DefaultURL, std::string(Base) + "Main_Page");
    const auto add = [&](TRegionShape shape, std::vector<TPoint> points, const std::string& url, const char* alt) {
        TMapElement& element = AddRegion(state, shape, points);
        StoreText(element.URL, url);
        StoreText(element.AltText, alt);
    };
    add(rsRect, {{20, 20}, {120, 90}}, std::string(Base) + "Kitchen", "The kitchen");
    add(rsCircle, {{150, 40}, {210, 100}}, "https://example.org/garden", "Garden");
    add(rsPoly, {{40, 150}, {160, 130}, {200, 260}, {60, 280}, {40, 150}}, std::string(Base) + "Hall", "");
    add(rsRect, {{260, 160}, {100, 60}}, "https://example.org/x?y=1&z=2", "Overlap");
    add(rsPoly, {{250, 150}, {390, 150}, {390, 290}, {320, 200}, {250, 290}, {250, 150}},
        std::string(Base) + "Talk:Plans_(2024)", "Plans");
    return state.Document;
}

// Where a browser following the map's HTML goes at (x, y); nothing where
// it stays (no link, no default).
std::optional<std::string> BrowserTarget(const TImageMap& map, const TRegionIndex& index, int x, int y)
{
    const THit hit = HitTest(map, index, x, y);
    if (hit.Kind == THit::TKind::Default) return ReadText(map.DefaultURL);
    if (hit.Kind == THit::TKind::None || map.Extra(hit.Region).NoLink) return std::nullopt;
    return ReadText(map.Element(hit.Region).URL);
}

// Every third point of the picture, edges included; (0, 0) is no click to
// a server, so it is left out.
template <typename Check>
void ForGrid(Check check)
{
    for (int y = 0; y <= 300; y += 3)
        for (int x = 0; x <= 400; x += 3)
            if (x || y) check(x, y);
}

void ExpectSameTargets(const TImageMap& original, const TImageMap& back, const char* form)
{
    const TRegionIndex before(original), after(back);
    int differences = 0;
    ForGrid([&](int x, int y) {
        if (BrowserTarget(original, before, x, y) != BrowserTarget(back, after, x, y) && ++differences < 5)
            ADD_FAILURE() << form << " at " << x << "," << y;
    });
}

std::string Text(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(MapText, WikiRoundTrip)
{
    const TImageMap map = FloorPlan();
    std::vector<TMessage> notes;
    const std::string wiki = Text(WikiImageMapLines(map, {}, TPictureSize{400, 300}, Base, notes));
    EXPECT_TRUE(notes.empty());
    const TImportedText back = ImportMapText(Bytes(wiki), "", Base);
    EXPECT_EQ(back.Kind, TMapTextKind::Wiki);
    ExpectSameTargets(map, *back.Record, "wiki");
    EXPECT_EQ(ReadText(back.Record->Element(1).AltText), "The kitchen");
    EXPECT_EQ(ReadText(back.Record->Element(3).AltText), "Hall"); // the page's name, as the wiki shows it
    // Written again, the areas read the same (the picture's name now as the wiki spells it).
    std::vector<std::string> again = WikiImageMapLines(*back.Record, {}, TPictureSize{400, 300}, Base, notes);
    std::vector<std::string> first = WikiImageMapLines(map, {}, TPictureSize{400, 300}, Base, notes);
    EXPECT_EQ(again[1], "File:Floor_plan.png|400px");
    again.erase(again.begin() + 1);
    first.erase(first.begin() + 1);
    EXPECT_EQ(again, first);
}

// The server's own answer for each click, against the browser's for the map.
void ExpectServerFollowsBrowser(const TImageMap& map, TServerForm form, const char* name)
{
    std::vector<TMessage> notes;
    const std::string text = Text(ServerMapLines(form, map, notes));
    const TServerMap server = ReadServerMap(form, text, name);
    const TRegionIndex index(map);
    int differences = 0;
    ForGrid([&](int x, int y) {
        std::optional<std::string> target = ServerMapTarget(server, x, y);
        if (target == "referer") target = ""; // the page the click came from
        if (target != BrowserTarget(map, index, x, y) && ++differences < 5)
            ADD_FAILURE() << name << " at " << x << "," << y << ": " << target.value_or("(stays)");
    });
    const TImportedText back = ImportMapText(Bytes(text), "", "");
    EXPECT_EQ(back.Kind, form == TServerForm::Ncsa ? TMapTextKind::Ncsa : TMapTextKind::Cern);
    ExpectSameTargets(map, *back.Record, name);
}

TEST(MapText, ServerRoundTrips)
{
    TImageMap map = FloorPlan();
    ExpectServerFollowsBrowser(map, TServerForm::Cern, "CERN");
    // NCSA says "no link" and "the page itself" too.
    map.ReserveSlots(7);
    map.ElementCount = 7;
    map.Element(6) = map.Element(1);
    map.Element(6).Points[0] = {300, 20};
    map.Element(6).Points[1] = {380, 80};
    map.Extra(6).NoLink = true;
    StoreText(map.Element(6).URL, "");
    map.Element(7) = map.Element(6);
    map.Element(7).Points[1] = {390, 140};
    ExpectServerFollowsBrowser(map, TServerForm::Ncsa, "NCSA");
}

TEST(MapText, WhatAFormCannotSayIsNoted)
{
    TImageMap map = FloorPlan();
    map.Extra(1).NoLink = true;
    StoreText(map.Element(1).URL, "");
    StoreText(map.Element(2).URL, "javascript:void(0)");
    StoreText(map.Element(4).URL, "");
    StoreText(map.Element(5).AltText, "Plans [draft]");
    StoreText(map.Element(3).TargetFrame, "plans");
    std::vector<TMessage> notes;
    const std::vector<std::string> wiki = WikiImageMapLines(map, {"Plan | ground floor", ""}, std::nullopt, Base, notes);
    EXPECT_EQ(wiki, (std::vector<std::string>{
                        "<imagemap>", "File:floor plan.png|Plan &#124; ground floor",
                        "poly 40 150 160 130 200 260 60 280 [[Hall]]",
                        "poly 250 150 390 150 390 290 320 200 250 290 [[Talk:Plans (2024)|Plans [draft]]",
                        "default [[Main Page]]", "</imagemap>"}));
    ASSERT_EQ(notes.size(), 5u);
    EXPECT_EQ(notes[0].Text().substr(0, 9), "region 1:");
    EXPECT_NE(notes[1].Text().find("javascript:void(0)"), std::string::npos);
    EXPECT_EQ(notes[2].Text(), "region 3: its target frame \"plans\" cannot be written in this format; its link opens "
                               "where the picture is shown.");
    notes.clear();
    StoreText(map.GraphicFile, "plans/plan[1].png");
    WikiImageMapLines(map, {}, std::nullopt, Base, notes);
    EXPECT_EQ(notes.front().Text().substr(0, 29), "picture: \"plan[1].png\" cannot");

    notes.clear();
    // The server's menu text ends at its first double quote: the menu shows the ALT text with apostrophes.
    StoreText(map.Element(2).AltText, "The \"east\" garden");
    const std::vector<std::string> ncsa = ServerMapLines(TServerForm::Ncsa, map, notes);
    EXPECT_EQ(ncsa.front(), "rect nocontent \"The kitchen\" 20,20 120,90");
    EXPECT_EQ(ncsa[3], "rect referer \"Overlap\" 260,160 100,60");
    EXPECT_EQ(ncsa.back(), "default https://wiki.example.org/wiki/Main_Page");
    const TServerMap server = ReadServerMap(TServerForm::Ncsa, Text(ncsa), "NCSA");
    ASSERT_EQ(server.Areas.size(), 5u);
    EXPECT_EQ(server.Areas[1].Text, "The 'east' garden");
    EXPECT_EQ(server.Areas[1].Points.size(), 2u); // its circle read past the text
    ASSERT_EQ(Texts(notes).size(), 2u);
    EXPECT_EQ(Texts(notes)[0].substr(0, 32), "region 2: its ALT text's \" would");
    EXPECT_EQ(Texts(notes)[1].substr(0, 29), "region 3: its target frame \"p");
    notes.clear();
    EXPECT_EQ(ServerMapLines(TServerForm::Cern, map, notes).size(), 4u); // no link and the page itself left out
    // and the target frame, and the ALT texts, which CERN has no place for
    ASSERT_EQ(notes.size(), 5u);
    EXPECT_EQ(notes[1].Text(), "region 2: its ALT text \"The \"east\" garden\" cannot be written in this format; it "
                               "was left out.");

    // A mouse-over text has a place in none of them, but a wiki title where there is no ALT text.
    StoreText(map.Element(5).MouseOverText, "Drafts");
    const std::string leftOut = "region 5: its mouse-over text \"Drafts\" cannot be written in this format; it was left out.";
    for (const TServerForm form : {TServerForm::Ncsa, TServerForm::Cern}) {
        notes.clear();
        ServerMapLines(form, map, notes);
        EXPECT_EQ(Texts(notes).back(), leftOut);
    }
    notes.clear();
    WikiImageMapLines(map, {}, std::nullopt, Base, notes);
    EXPECT_EQ(Texts(notes).back(), leftOut);
    // Texts are judged as written: an ALT text of control characters alone leaves the title to the
    // mouse-over text, and a target frame of them is no frame.
    StoreText(map.Element(5).AltText, "\x01\x02");
    StoreText(map.Element(5).TargetFrame, "\x02");
    notes.clear();
    const std::vector<std::string> titled = WikiImageMapLines(map, {}, std::nullopt, Base, notes);
    EXPECT_NE(Text(titled).find("|Drafts]]"), std::string::npos);
    for (const std::string& note : Texts(notes)) EXPECT_EQ(note.find("region 5:"), std::string::npos) << note;
}

TEST(MapText, KindByContent)
{
    EXPECT_EQ(MapTextKindOf("Some text\n<imagemap>\nFile:A.png\n</imagemap>"), TMapTextKind::Wiki);
    EXPECT_EQ(MapTextKindOf("\n# rooms\n  image : A.png|200px\nrect 0 0 1 1 [[A]]"), TMapTextKind::Wiki);
    EXPECT_EQ(MapTextKindOf("rect /a 0,0 5,5"), TMapTextKind::Ncsa);
    EXPECT_EQ(MapTextKindOf("circle (5,5) 2 /a"), TMapTextKind::Cern);
    try {
        ImportMapText(Bytes("# plan\n<html><body>hello</body></html>\n"), "plan.txt", "");
        ADD_FAILURE() << "imported";
    } catch (const std::exception& error) {
        EXPECT_EQ(std::string(error.what()).substr(0, 17), "plan.txt, line 2:");
    }
    EXPECT_THROW(ImportMapText(Bytes(std::string("rect /a 0,0 5,5\0", 16)), "plan.map", ""), std::exception);
    EXPECT_THROW(ImportMapText(Bytes("rect /a 0,0 5,5\n" + std::string(300'000, 'x')), "plan.map", ""), std::exception);
}

// A fault names the file as it is, its line in the reader's digits and the
// rest in forms; the pasted text is named in a form of its own.
TEST(MapText, FaultsAndNotesAreFormsAroundTheFileAndItsValues)
{
    const struct {
        std::string text, path, english, read;
    } cases[] = {
        {"# only comments\n", "", "The pasted text holds no map: it is empty, or only comments.",
         "TMessage[TMessage[The pasted text] holds no map: it is empty, or only comments.]"},
        {"rect (0,0) (1,1) /a\nfoo (1,1) /b", "plan.map",
         "plan.map, line 2: \"foo\" is no keyword of a CERN map file; a line starts with rect, circle, poly or default.",
         "TMessage[plan.map, line #2: TMessage[\"foo\" is no keyword of a CERN map file; a line starts with rect, circle, "
         "poly or default.]]"},
        {"File:A.png\npoly [[A]]", "plan.wiki", "plan.wiki, line 2: the shape needs 1 numbers; the line has 0.",
         "TMessage[plan.wiki, line #2: TMessage[the shape needs #1 numbers; the line has #0.] (one)]"},
        {"File:A.png\nrect 0 0 5 5 [[A|" + std::string(300, 't') + "]]", "plan.wiki",
         "line 2: its title is longer than the 255 bytes a map holds; it was cut to 255.",
         "TMessage[line #2: TMessage[TMessage[its title] is longer than the #255 bytes a map holds; it was cut to #255.]]"},
    };
    for (const auto& c : cases) {
        try {
            const TImportedText imported = ImportMapText(Bytes(c.text), c.path, Base);
            ASSERT_EQ(imported.Notes.size(), 1u) << c.english;
            EXPECT_EQ(imported.Notes[0].Text(), c.english);
            EXPECT_EQ(imported.Notes[0].Read(TBracketing()), c.read);
        } catch (const Exception& error) {
            EXPECT_EQ(error.what(), c.english);
            EXPECT_EQ(error.Message().Read(TBracketing()), c.read);
        }
    }
}

// Image maps written in the style of public wikis' (made for this test):
// what they import to is what the wiki shows, scaled back to full size.
TEST(MapText, WikiStyleMaps)
{
    const std::string solar = R"(<imagemap>
Image:Solar system scale.jpg|500px|alt=The Sun and planets|The Sun and planets, sizes to scale
circle 140 310 120 [[Sun]]
circle 330 310 8 [[Mercury (planet)|Mercury]]
circle 372.5 310 19.5 [[Venus]]
rect 0 0 1000 40 [[Solar System#Planets|Planets]]
default [[Solar System]]
desc bottom-left
</imagemap>)";
    const TImportedText sun = ImportMapText(Bytes(solar), "", Base);
    const TImageMap& map = *sun.Record;
    ASSERT_EQ(map.ElementCount, 4);
    EXPECT_EQ(map.Element(1).Points[0], (TPoint{20, 190}));
    EXPECT_EQ(map.Element(1).Points[1], (TPoint{260, 430}));
    EXPECT_EQ(map.Element(3).Points[0], (TPoint{353, 290})); // 372.5 and 19.5 rounded half away from zero
    EXPECT_EQ(ReadText(map.Element(4).URL), "https://wiki.example.org/wiki/Solar_System#Planets");
    EXPECT_EQ(ReadText(map.DefaultURL), "https://wiki.example.org/wiki/Solar_System");
    EXPECT_EQ(ReadText(map.GraphicFile), "Solar_system_scale.jpg");
    EXPECT_EQ(sun.Extension.PictureAlt, "The Sun and planets");
    const TWikiImageMap wiki = ReadWikiImageMap(solar, "solar");
    const TPictureSize shown = WikiShownSize(wiki.Options, {1000, 620});
    EXPECT_EQ(shown.Width, 500);
    EXPECT_EQ(WikiShownCoords(wiki.Areas[0], {1000, 620}, shown), (std::vector<std::int64_t>{70, 155, 60}));

    const std::string districts = "<imagemap>\nFile:Districts of Exampleland.svg|thumb|300px|Districts (click one)\n"
                                  "# North\npoly 12 40 160 22 210 118 95 170 20 130 [[North District]]\n"
                                  "# South, traced by hand\n"
                                  "poly 95 170 210 118 260 300 80 310\t[[South District|South]]\n"
                                  "rect 270 10 390 60 [[#Legend|Legend]]\ndesc none\n</imagemap>\n";
    const TImportedText imported = ImportMapText(Bytes(districts), "", "");
    ASSERT_EQ(imported.Record->ElementCount, 3);
    EXPECT_EQ(imported.Record->Element(2).LastPoint, 4);
    EXPECT_EQ(imported.Record->Element(2).Points[2], (TPoint{260, 300}));
    EXPECT_EQ(ReadText(imported.Record->Element(1).URL), "North_District");
    EXPECT_EQ(ReadText(imported.Record->Element(3).URL), "#Legend");
    EXPECT_EQ(imported.Extension.PictureAlt, "Districts (click one)");
    EXPECT_EQ(Texts(imported.Notes), (std::vector<std::string>{"line 3: comment: North", "line 5: comment: South, traced by hand"}));
}

} // namespace
