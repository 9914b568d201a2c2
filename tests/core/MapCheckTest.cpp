/*
 * Runs CheckMap over a table of small maps and compares the findings, in order, with those listed
 * beside each map, then pins down the exact text FindingLine makes of a finding. A row of the
 * table gives regions, an optional change, a style and a bound on work. Findings turns such a row
 * into a fresh document and output context, applies the change and runs the check; Found cuts the
 * result down to code and region number. Rows start from a map with nothing to report, so what a
 * row expects comes from its shapes, its change or its style alone.
 */
#include "html/MapCheck.h"

#include "AddRegion.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using TRegions = std::vector<std::pair<TRegionShape, std::vector<TPoint>>>;

// A map on a 200 x 150 picture whose regions all have a link and an ALT
// text, and whose picture has a description: nothing to find.
struct CheckCase {
    // Printed when the case fails, the only thing that tells one row of the table from another.
    const char* name;
    TRegions regions;
    // May be null. It runs after the defaults are stored, so it can take away a link, an ALT text
    // or the picture size again.
    std::function<void(TImageMap&, TOutputContext&)> change;
    TOutputStyle style;
    // Compared as a whole, so order and repeats count: two findings of the same code on one region
    // need two entries. Regions count from 1, and 0 stands for the map itself.
    std::vector<std::pair<std::string, std::int32_t>> found; // code, region
    // Last and with a default, so a row names it only to make the reachability check give up
    // early, as the rows with 100 do.
    std::int64_t reachWork = ReachWork;
};

// Builds everything anew on each call, so no case sees what the change of another did.
std::vector<TFinding> Findings(const CheckCase& c)
{
    TMapDocumentState state;
    StoreText(state.Document.MapName, "plan");
    for (const auto& [shape, points] : c.regions) {
        // The reference is used only until the next AddRegion call, so nothing here depends on it
        // outliving a growing map.
        TMapElement& region = AddRegion(state, shape, points);
        StoreText(region.URL, "r.html");
        StoreText(region.AltText, "a room");
    }
    // Regions are measured against this size: one starting at x = 200 is outside, one starting at
    // 199, 149 is still inside. The case that resets the size expects no outside-picture finding
    // even for a region at 300, 300.
    TOutputContext context{{"a plan", ""}, TPictureSize{200, 150}, "en"};
    // The test for null is needed, since calling an empty std::function throws.
    if (c.change) c.change(state.Document, context);
    return CheckMap(c.style, state.Document, context, {}, c.reachWork);
}

// Leaves out the message texts, so rewording a finding does not upset the table; the wording has
// tests of its own below.
std::vector<std::pair<std::string, std::int32_t>> Found(const CheckCase& c)
{
    std::vector<std::pair<std::string, std::int32_t>> found;
    for (const TFinding& f : Findings(c)) found.emplace_back(f.Code, f.Region);
    return found;
}

// Two rectangles side by side, then a third that only both together cover:
// checked row by row, it costs far more work than the first two.
const TRegions CoveredByTwo = {{rsRect, {{0, 0}, {50, 100}}},
                               {rsPoly, {{50, 0}, {100, 0}, {100, 100}, {50, 100}, {50, 0}}},
                               {rsRect, {{10, 10}, {90, 90}}}};

// Lies wholly inside the picture and has no earlier region to cover it, so its shape alone gives
// no finding.
const TRegions OneRoom = {{rsRect, {{10, 10}, {60, 50}}}};

// A comb of `teeth` teeth `pitch` pixels apart across the whole 150 rows of
// the picture, from x = `first`: each tooth holds one column of points.
std::pair<TRegionShape, std::vector<TPoint>> Comb(std::int32_t pitch, std::int32_t first, std::int32_t teeth)
{
    // The foot of the first tooth, one pixel left of its apex. Feet are at y = 150, just below the
    // last picture row, 149.
    std::vector<TPoint> points{{first - 1, 150}};
    for (std::int32_t j = 0; j < teeth; ++j) {
        // With 20 teeth, Comb(4, 0, 20) has apexes at 0, 4 to 76 and Comb(4, 2, 20) at 2, 6 to 78.
        // Together they hold the even columns up to 78, which covers Comb(2, 0, 40); Comb(2, 0,
        // 41) has one more tooth at 80 and stays reachable.
        const std::int32_t apex = first + pitch * j;
        // At a pitch of 2 the left foot of a tooth is the right foot of the one before: apexes 0
        // and 2 share x = 1. Adding it again would only double the point.
        if (j > 0 && pitch > 2) points.push_back({apex - 1, 150});
        // The apex is above row 0 and the feet below row 149, so a tooth crosses all rows. Half
        // its width at row y is (y + 1) / 151, less than 1 even at row 149, so the apex column is
        // the only whole x inside.
        points.push_back({apex, -1});
        points.push_back({apex + 1, 150});
    }
    // Closes the outline by repeating its first point, as the polygons written out in this file
    // do.
    points.push_back(points.front());
    return {rsPoly, points};
}

// Needs a map with at least one region. It sets four texts of the map and four of region 1, which
// is how many breaks-markup findings the classic case expects for each. Only the map name and the
// link hold a NUL, hence the two findings of the SVG case.
void ControlsInEveryField(TImageMap& d, TOutputContext& c)
{
    // The explicit length keeps what follows the NUL; built from the bare literal, the string
    // would end after "pl".
    StoreText(d.MapName, std::string("pl\0an", 5));
    StoreText(d.GraphicFile, "p\x01.gif");
    StoreText(d.DefaultURL, "d\x7f");
    c.Extension.PictureAlt = "a\x1b";
    StoreText(d.Element(1).URL, std::string("r\0.html", 7));
    StoreText(d.Element(1).TargetFrame, "\x02");
    // The hex escape ends at the "r", which is no hex digit. A text going on with a letter from a
    // to f would be drawn into the escape.
    StoreText(d.Element(1).AltText, "a\x1froom");
    StoreText(d.Element(1).MouseOverText, "\x03");
}
const auto Modern = TOutputStyle::Modern;
const auto Classic = TOutputStyle::Classic;

// Goes through the codes one by one, mostly pairing a map that gives a finding with a near
// neighbour that must not, such as the same quotes or page language in another style.
TEST(MapCheck, Findings)
{
    const CheckCase cases[] = {
        {"a clean map", OneRoom, nullptr, Modern, {}},
        {"a clean map, classic", OneRoom, nullptr, Classic, {}},
        {"no ALT text, no link", OneRoom,
         [](TImageMap& d, TOutputContext&) {
             // A length of 0 makes the stored text empty. The missing ALT text is expected before
             // the missing link, though both belong to region 1.
             d.Element(1).AltText.Length = 0;
             d.Element(1).URL.Length = 0;
         },
         Modern, {{"missing-alt", 1}, {"empty-link", 1}}},
        {"no ALT text, no link, meant so", OneRoom,
         [](TImageMap& d, TOutputContext&) {
             d.Element(1).AltText.Length = 0;
             d.Element(1).URL.Length = 0;
             // The only difference from the case above besides the style: a region marked as
             // having no link is excused both the link and the ALT text.
             d.Extra(1).NoLink = true;
         },
         Classic, {}},
        {"covered by a region without a link", {{rsRect, {{10, 10}, {60, 50}}}, {rsRect, {{20, 20}, {30, 30}}}},
         [](TImageMap& d, TOutputContext&) { d.Extra(1).NoLink = true; }, Modern, {{"unreachable", 2}}},
        {"no picture description", OneRoom, [](TImageMap&, TOutputContext& c) { c.Extension.PictureAlt = ""; },
         TOutputStyle::Svg, {{"missing-picture-alt", 0}}},
        {"a page language that is no language tag", OneRoom,
         [](TImageMap&, TOutputContext& c) { c.Extension.Lang = "en--US"; }, Modern, {{"bad-language", 0}}},
        {"a page language that is no language tag, classic, which writes none", OneRoom,
         [](TImageMap&, TOutputContext& c) { c.Extension.Lang = "en--US"; }, Classic, {}},
        {"a well-formed page language", OneRoom, [](TImageMap&, TOutputContext& c) { c.Extension.Lang = "sr-Latn-RS"; },
         TOutputStyle::Svg, {}},
        {"no picture description, classic", OneRoom,
         [](TImageMap&, TOutputContext& c) { c.Extension.PictureAlt = ""; }, Classic, {}},
        {"quotes, classic", OneRoom,
         [](TImageMap& d, TOutputContext&) {
             // The quotes in the name count against the map, those in the ALT and mouse-over texts
             // against region 1, one finding for each text.
             StoreText(d.MapName, "the \"plan\"");
             StoreText(d.Element(1).AltText, "a \"room\"");
             StoreText(d.Element(1).MouseOverText, "Tom's");
         },
         Classic, {{"breaks-markup", 0}, {"status-script", 0}, {"breaks-markup", 1}, {"breaks-markup", 1}}},
        {"quotes, modern", OneRoom,
         [](TImageMap& d, TOutputContext&) { StoreText(d.Element(1).AltText, "a \"room\""); }, Modern, {}},
        {"empty shapes",
         {{rsRect, {{10, 10}, {10, 50}}}, {rsCircle, {{10, 10}, {11, 11}}}, {rsPoly, {{1, 1}, {5, 5}, {1, 1}, {1, 1}}}},
         nullptr, Modern, {{"empty-shape", 1}, {"empty-shape", 2}, {"empty-shape", 3}}},
        {"outside the picture, just inside its corner",
         {{rsRect, {{200, 10}, {260, 50}}}, {rsCircle, {{-30, -30}, {-10, -10}}}, {rsRect, {{199, 149}, {300, 300}}}},
         nullptr, Modern, {{"outside-picture", 1}, {"outside-picture", 2}}},
        {"covered by one earlier region, edges included",
         {{rsRect, {{10, 10}, {60, 50}}}, {rsRect, {{10, 10}, {60, 50}}}, {rsCircle, {{20, 20}, {40, 40}}}}, nullptr,
         Modern, {{"unreachable", 2}, {"unreachable", 3}}},
        {"copies of an earlier zigzag, and the zigzag the other way round",
         {{rsPoly, {{10, 10}, {20, 60}, {30, 10}, {40, 60}, {50, 10}, {50, 80}, {10, 80}, {10, 10}}},
          {rsRect, {{100, 10}, {150, 50}}},
          {rsPoly, {{10, 10}, {20, 60}, {30, 10}, {40, 60}, {50, 10}, {50, 80}, {10, 80}, {10, 10}}},
          {rsPoly, {{10, 10}, {10, 80}, {50, 80}, {50, 10}, {40, 60}, {30, 10}, {20, 60}, {10, 10}}},
          {rsPoly, {{10, 10}, {20, 60}, {30, 10}, {40, 60}, {50, 10}, {50, 80}, {10, 80}, {10, 10}}}},
         nullptr, Modern, {{"unreachable", 3}, {"unreachable", 4}, {"unreachable", 5}}},
        {"covered by two earlier regions together", CoveredByTwo, nullptr, Modern, {{"unreachable", 3}}},
        {"covered by two earlier regions together, past the bound on work, after another map finding",
         {CoveredByTwo[0], CoveredByTwo[1], CoveredByTwo[2], {rsRect, {{20, 20}, {30, 30}}},
          {rsRect, {{300, 10}, {350, 50}}}},
         [](TImageMap& d, TOutputContext& c) {
             // The two changes and region 5 show that giving up on reachability stops no other
             // check. Region 4 lies inside region 1 alone, yet is not reported as unreachable,
             // because region 3 before it was left undecided.
             c.Extension.PictureAlt = "";
             d.Element(4).AltText.Length = 0;
         },
         Modern, {{"missing-picture-alt", 0}, {"reach-unchecked", 0}, {"missing-alt", 4}, {"outside-picture", 5}}, 100},
        {"combs covered by two others together, on all rows alike, and one a tooth longer",
         {Comb(4, 0, 20), Comb(4, 2, 20), Comb(2, 0, 40), Comb(2, 0, 39), Comb(2, 0, 41)}, nullptr, Modern,
         {{"unreachable", 3}, {"unreachable", 4}}},
        {"covered on rows alike but for one where the cover has a gap",
         {{rsRect, {{0, 0}, {100, 50}}}, {rsRect, {{0, 52}, {100, 100}}}, {rsRect, {{10, 10}, {90, 90}}}}, nullptr,
         Modern, {}},
        // A cover lent on to rows alike holds only as far as the regions it was made of stay
        // alike: region 4 lies just below region 1, which no lent cover may carry down to it.
        {"cover lent on from rows alike, no further than the regions it was made of",
         {{rsRect, {{0, 0}, {49, 49}}}, {rsRect, {{10, 0}, {20, 99}}},
          {rsPoly, {{30, 10}, {40, 10}, {40, 60}, {70, 60}, {70, 80}, {30, 80}, {30, 10}}}, {rsRect, {{0, 51}, {9, 59}}}},
         nullptr, Modern, {}},
        {"partly covered, or covered only outside the picture",
         {{rsRect, {{10, 10}, {60, 50}}}, {rsRect, {{50, 40}, {70, 60}}}, {rsRect, {{-40, -40}, {-1, 160}}},
          {rsRect, {{-40, -40}, {0, 160}}}},
         nullptr, Modern, {{"outside-picture", 3}}},
        {"mouse-over texts, classic",
         {{rsRect, {{10, 10}, {60, 50}}}, {rsRect, {{100, 10}, {160, 50}}}},
         [](TImageMap& d, TOutputContext&) {
             // Two regions with mouse-over texts still give one status-script finding, since it is
             // about the map and not about a region.
             StoreText(d.Element(1).MouseOverText, "one");
             StoreText(d.Element(2).MouseOverText, "two");
         },
         Classic, {{"status-script", 0}}},
        {"no picture", {{rsRect, {{300, 300}, {400, 400}}}},
         [](TImageMap&, TOutputContext& c) { c.PictureSize.reset(); }, Modern, {{"picture-missing", 0}}},
        {"scaled, no picture", OneRoom,
         [](TImageMap&, TOutputContext& c) {
             c.PictureSize.reset();
             c.Extension.Display.Scale = true;
         },
         Modern, {{"picture-missing", 0}, {"responsive-picture-missing", 0}}},
        {"scaled, a picture of no size that can be read", OneRoom,
         [](TImageMap&, TOutputContext& c) {
             c.PictureSize.reset();
             // Tells a picture that was found but has no readable size from one that is absent:
             // picture-missing stays, but the finding about scaling becomes responsive-no-size.
             c.PictureFound = true;
             c.Extension.Display.Scale = true;
         },
         Modern, {{"picture-missing", 0}, {"responsive-no-size", 0}}},
        {"scaled, with the picture's size", OneRoom,
         [](TImageMap&, TOutputContext& c) { c.Extension.Display = {true, true}; }, Modern, {}},
        {"scaling asked of the classic style, which never scales", OneRoom,
         [](TImageMap&, TOutputContext& c) {
             c.PictureSize.reset();
             c.Extension.Display.Scale = true;
         },
         Classic, {{"picture-missing", 0}}},
        {"control characters in every field, classic", OneRoom, ControlsInEveryField, Classic,
         {{"status-script", 0}, {"breaks-markup", 0}, {"breaks-markup", 0}, {"breaks-markup", 0}, {"breaks-markup", 0}, {"breaks-markup", 1},
          {"breaks-markup", 1}, {"breaks-markup", 1}, {"breaks-markup", 1}}},
        // The other styles write them as references, NUL but.
        {"control characters in every field, SVG", OneRoom, ControlsInEveryField, TOutputStyle::Svg,
         {{"breaks-markup", 0}, {"breaks-markup", 1}}},
        {"a shape no browser knows", OneRoom,
         [](TImageMap& d, TOutputContext&) {
             // The emptied ALT text would be reported for a known shape, so the empty result shows
             // that a region of an unknown shape is passed over altogether.
             d.Element(1).Shape = 9;
             d.Element(1).AltText.Length = 0;
         },
         Modern, {}},
    };
    // EXPECT rather than ASSERT lets the remaining cases run after one fails.
    for (const CheckCase& c : cases) EXPECT_EQ(Found(c), c.found) << c.name;
}

// The regions the work did not stretch to, from the first left undecided.
TEST(MapCheck, ReachUncheckedNamesTheRegions)
{
    // Regions 1 and 2 fit within 100 units of work and region 3 does not, so the range runs from 3
    // to the last region. Findings does not look at the name or the expected list, which stay
    // empty.
    const CheckCase two{"", {CoveredByTwo[0], CoveredByTwo[1], CoveredByTwo[2], CoveredByTwo[2]}, nullptr, Modern, {}, 100};
    // With at(), an empty result throws and fails the test instead of reading past the end.
    EXPECT_EQ(FindingLine(Findings(two).at(0)),
              "map: reach-unchecked: Regions 3 to 4 were not checked for reachability: the map's outlines are too "
              "detailed to check them all quickly.");
    // With a single region left over, the sentence must turn to the singular throughout: "Region 3
    // was" and "check it".
    const CheckCase one{"", CoveredByTwo, nullptr, Modern, {}, 100};
    EXPECT_EQ(FindingLine(Findings(one).at(0)),
              "map: reach-unchecked: Region 3 was not checked for reachability: the map's outlines are too detailed "
              "to check it quickly.");
}

TEST(MapCheck, FindingLines)
{
    // Findings made by hand test the line format apart from CheckMap: a region number above 0
    // gives the prefix "region 3", and 0 gives "map".
    EXPECT_EQ(FindingLine({"missing-alt", 3, {"It has no ALT text, which screen readers need."}}),
              "region 3: missing-alt: It has no ALT text, which screen readers need.");
    EXPECT_EQ(FindingLine({"status-script", 0, {"x."}}), "map: status-script: x.");
}

} // namespace
