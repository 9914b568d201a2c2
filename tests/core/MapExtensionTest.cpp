/*
 * Checks the block that a map file can carry behind its fixed record: texts, display options,
 * attributes, and the regions and long outlines that the record has no room for. Some tests save a
 * whole map with SaveMapFile and read it back with LoadMapFile; others build the bytes by hand
 * with Block and pass them to DecodeExtension or, behind a record, to MapFromContainer. The rule
 * they hold to is that a damaged block is dropped as a whole with a note, while the map in the
 * record still opens. Bytes that do not look like a block are passed over without a note.
 */
#include "document/MapExtension.h"
#include "document/RecordCheck.h"
#include "geometry/Simplify.h"
#include "storage/MapFile.h"

#include "OptionalText.h"
#include "StoredBytes.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

// Builds a block by hand: the letters LWX, the version byte, the length of the JSON in four bytes,
// lowest first, then the JSON. The text "{}" gives the length bytes 2, 0, 0, 0 and a block of 10
// bytes. What versions 2 and 3 hold after the JSON is appended by the tests that need it.
std::vector<std::uint8_t> Block(const std::string& json, std::uint8_t version = 1)
{
    std::vector<std::uint8_t> block = {'L', 'W', 'X', version};
    for (int shift = 0; shift < 32; shift += 8) block.push_back(static_cast<std::uint8_t>(json.size() >> shift));
    block.insert(block.end(), json.begin(), json.end());
    return block;
}

TEST(MapExtension, SavedAfterTheRecordAndReadBack)
{
    TempDir dir;
    TMapDocument record{};
    StoreText(record.MapName, "plan");
    const TMapExtension extension{"Ein Lageplan mit \"Zitat\" und \xC3\xA9", "de-CH", {}, {true, true, 0x336699, 45}};
    const Tlzrw1 compressor;
    SaveMapFile(TImageMap(record), dir.Path("plan.lwm"), compressor, extension);

    TExtensionRead read;
    const auto opened = LoadMapFile(dir.Path("plan.lwm"), compressor, &read);
    EXPECT_EQ(StoredBytes(*opened), StoredBytes(TImageMap(record)));
    EXPECT_EQ(read.Extension, extension);
    EXPECT_EQ(EnglishText(read.Note), "");

    // Readers of the record alone find it where it always was.
    const std::vector<std::uint8_t> body = DecodeContainer(ReadFileBytes(dir.Path("plan.lwm")), 1 << 20, "plan");
    const std::vector<std::uint8_t> block = EncodeExtension(extension);
    ASSERT_EQ(body.size(), sizeof record + block.size());
    EXPECT_TRUE(std::equal(block.begin(), block.end(), body.begin() + sizeof record));
}

TEST(MapExtension, AMapWithoutOneIsSavedAsBefore)
{
    TempDir dir;
    TMapDocument record{};
    StoreText(record.MapName, "plan");
    const Tlzrw1 compressor;
    SaveMapFile(TImageMap(record), dir.Path("plan.lwm"), compressor, TMapExtension{});
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&record);
    // With nothing to store the block is empty, so the file is byte for byte the container of the
    // bare record.
    EXPECT_EQ(ReadFileBytes(dir.Path("plan.lwm")), EncodeContainer({bytes, sizeof record}, TCompressMode::Good));
    EXPECT_TRUE(EncodeExtension({}).empty());
}

TEST(MapExtension, WhatFollowsTheRecord)
{
    // The cases fall into three kinds. Bytes without the LWX mark, or none at all, are ignored
    // silently. A readable block has unfit texts mended silently: 1200 letters are cut to 1000,
    // and the language "en us" becomes empty. A block that is cut, of an unknown version or of the
    // wrong types gives the empty extension and a note. A good field beside a bad one is lost too,
    // as "lang" is when noLink is out of order.
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        TMapExtension extension;
        std::string note;
    } cases[] = {
        {"nothing", {}, {}, ""},
        {"foreign bytes", {'x', 'y', 'z', 1, 2, 3, 4, 5, 6}, {}, ""},
        {"a block", Block(R"({"pictureAlt": "a plan", "lang": "fr", "later": [1]})"), {"a plan", "fr"}, ""},
        {"an overlong description and a bad language",
         Block(R"({"pictureAlt": ")" + std::string(1200, 'd') + R"(", "lang": "en us"})"),
         {std::string(1000, 'd'), ""}, ""},
        {"cut in its head", {'L', 'W', 'X', 1, 9}, {}, "its extension block is cut short and was ignored"},
        {"cut in its text", [] { auto b = Block(R"({"lang": "fr"})"); b.pop_back(); return b; }(), {},
         "its extension block is cut short and was ignored"},
        {"a later version", Block("{}", 4), {}, "its extension block is of version 4, which this Linkweave does "
                                                "not know, and was ignored"},
        {"no JSON", Block("{\"lang\""), {},
         "its extension block is damaged (parse error at line 1, column 8: syntax error while parsing object "
         "separator - unexpected end of input; "
         "expected ':') and was ignored"},
        {"no object", Block("[1]"), {}, "its extension block is damaged (it holds no JSON object) and was ignored"},
        {"a field of the wrong type", Block(R"({"lang": 3})"), {},
         "its extension block is damaged (lang is not a text) and was ignored"},
        {"regions without a link out of order", Block(R"({"lang": "fr", "noLink": [3, 2]})"), {},
         "its extension block is damaged (noLink holds 2, which is no region after the one before) and was ignored"},
        {"no list of regions without a link", Block(R"({"noLink": 3})"), {},
         "its extension block is damaged (noLink is not a list of regions) and was ignored"},
        {"display options", Block(R"({"display": {"scale": true, "highlight": true, "colour": "#FF8000", "opacity": 0}})"),
         {"", "", {}, {true, true, 0xff8000, 0}}, ""},
        {"display options left out", Block(R"({"display": {}})"), {}, ""},
        {"a colour of five digits", Block(R"({"display": {"colour": "#ff800"}})"), {},
         "its extension block is damaged (display.colour is not a colour such as \"#1a73e8\") and was ignored"},
        {"a colour by name", Block(R"({"display": {"colour": "orange"}})"), {},
         "its extension block is damaged (display.colour is not a colour such as \"#1a73e8\") and was ignored"},
        {"an opacity past 100", Block(R"({"display": {"opacity": 101}})"), {},
         "its extension block is damaged (display.opacity is not a whole number from 0 to 100) and was ignored"},
        {"a flag as text", Block(R"({"display": {"scale": "yes"}})"), {},
         "its extension block is damaged (display.scale is not true or false) and was ignored"},
        {"display as a list", Block(R"({"display": [true]})"), {},
         "its extension block is damaged (display is not a JSON object) and was ignored"},
    };
    for (const auto& c : cases) {
        // The note starts out stale to show that DecodeExtension clears it when there is nothing
        // to report.
        std::optional<TMessage> note = TMessage(std::string("stale"));
        EXPECT_EQ(DecodeExtension(c.bytes, note), c.extension) << c.name;
        EXPECT_EQ(EnglishText(note), c.note) << c.name;
    }
}

TEST(MapExtension, DisplayOptionsAreWrittenOnlyWhereTheyDifferFromTheDefaults)
{
    // Skips the 8 bytes of mark, version and length and returns the JSON alone. It needs display
    // options that differ from the defaults, since an empty block has no such 8 bytes.
    const auto json = [](const TMapDisplay& display) {
        const std::vector<std::uint8_t> block = EncodeExtension({"", "", {}, display});
        return std::string(block.begin() + 8, block.end());
    };
    EXPECT_TRUE(EncodeExtension({"", "", {}, TMapDisplay{}}).empty());
    EXPECT_EQ(json({true, false}), R"({"display":{"scale":true}})");
    // The keys come out in alphabetical order, not in the order of the fields, so "colour" stands
    // before "highlight".
    EXPECT_EQ(json({false, true, 0x00000a, 100}), R"({"display":{"colour":"#00000a","highlight":true,"opacity":100}})");
    // Out of range from the editor's own fields, cut to what the block holds.
    EXPECT_EQ(BoundedExtension({"", "", {}, {false, true, 0x12345678, 140}}).Display,
              (TMapDisplay{false, true, 0x345678, 100}));
}

TEST(MapExtension, ADamagedBlockNeverStopsTheMapFromOpening)
{
    TMapDocument record{};
    record.ElementCount = 0;
    StoreText(record.MapName, "plan");
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&record);
    std::vector<std::uint8_t> body(bytes, bytes + sizeof record);
    const std::vector<std::uint8_t> block = Block("{broken");
    body.insert(body.end(), block.begin(), block.end());

    TExtensionRead read;
    const auto opened = MapFromContainer(EncodeContainer(body, TCompressMode::Good), "plan.lwm", {}, &read);
    EXPECT_EQ(ReadText(opened->MapName), "plan");
    EXPECT_TRUE(read.Extension.IsEmpty());
    // rfind from position 0 asks whether the note starts with this text. The rest is the JSON
    // parser's own wording, which the test does not depend on.
    EXPECT_EQ(EnglishText(read.Note).rfind("plan.lwm: its extension block is damaged (", 0), 0u) << EnglishText(read.Note);
}

} // namespace

namespace {

// A polygon of `corners` corners (a saw), closed by a copy of the first.
TOutlinePoints Saw(int corners, std::int32_t at)
{
    TOutlinePoints points;
    // Corners step right by one, the even ones high and the odd ones at 0: Saw(300, 0) starts (0,
    // 50), (1, 0), (2, 52). No three neighbours lie on one line, so dropping a corner would change
    // the shape. The copy of the first then makes 301 points of 300 corners.
    for (int i = 0; i < corners; ++i) points.push_back({at + i, i % 2 ? 0 : 50 + i % 7});
    points.push_back(points.front());
    return points;
}

// 250 regions of every shape, texts at their capacities and coordinates at
// the 32-bit extremes, and polygons of more corners than a slot holds before
// the record's last slot and after it, so that the block's compact form is
// tried at its edges.
TImageMap LargeMap()
{
    std::vector<TRegion> regions(250);
    for (std::size_t i = 0; i < regions.size(); ++i) {
        // Regions 1, 8, 15 and so on have no link, so the marks fall on both sides of region 100,
        // the last in the record.
        regions[i].Extra.NoLink = i % 7 == 0;
        TMapElement& region = regions[i].Element;
        region.Shape = static_cast<std::uint8_t>(i % 4 == 3 ? 9 : i % 3);
        StoreText(region.URL, "room" + std::to_string(i + 1) + ".html");
        StoreText(region.TargetFrame, i % 2 ? "_blank" : "");
        StoreText(region.AltText, std::string(i == 200 ? 255 : 3, 'a'));
        StoreText(region.MouseOverText, std::string(i == 201 ? 50 : 0, 'm'));
        // At i = 199 a slot is filled to its 200 points; at i = 200 the index wraps to 0, which
        // gives a region of a single point.
        region.LastPoint = static_cast<std::int32_t>(i % MaxPoints);
        for (std::int32_t p = 0; p <= region.LastPoint; ++p)
            region.Points[p] = {static_cast<std::int32_t>(i * 7 + p), static_cast<std::int32_t>(p * 3)};
    }
    // From one extreme to the other is a step of 4294967295, which does not fit in 32 signed bits;
    // code that takes differences between neighbouring points has to compute them wider.
    regions[150].Element.Points[0] = {INT32_MIN, INT32_MAX};
    regions[150].Element.Points[1] = {INT32_MAX, INT32_MIN};
    // These calls come after the loop, which would otherwise overwrite their points. Index 4 is
    // region 5, inside the record's 100, and index 160 is region 161, past them. With 301 and
    // MaxCorners + 1 points, neither outline fits in a slot of 200.
    SetPolygonPoints(regions[4], Saw(300, 0));
    SetPolygonPoints(regions[160], Saw(MaxCorners, -5000));
    TImageMap map;
    StoreText(map.MapName, "campus");
    map.SetRegions(regions);
    return map;
}

// The same in what is stored of them: texts to their lengths, points to the last.
bool SameInUse(const TRegion& whole, const TRegion& other)
{
    const TMapElement &a = whole.Element, &b = other.Element;
    if (whole.Extra != other.Extra || a.Shape != b.Shape || a.LastPoint != b.LastPoint || ReadText(a.URL) != ReadText(b.URL) ||
        ReadText(a.TargetFrame) != ReadText(b.TargetFrame) || ReadText(a.AltText) != ReadText(b.AltText) ||
        ReadText(a.MouseOverText) != ReadText(b.MouseOverText))
        return false;
    return std::equal(a.Points, a.Points + a.LastPoint + 1, b.Points,
                      [](TPoint p, TPoint q) { return p.X == q.X && p.Y == q.Y; });
}

} // namespace

TEST(MapExtension, RegionsAfterTheRecordTravelInTheBlock)
{
    TempDir dir;
    const TImageMap map = LargeMap();
    const Tlzrw1 compressor;
    SaveMapFile(map, dir.Path("campus.lwm"), compressor, {"a campus", ""});
    TExtensionRead read;
    const auto opened = LoadMapFile(dir.Path("campus.lwm"), compressor, &read);
    EXPECT_EQ(EnglishText(read.Note), "");
    EXPECT_EQ(read.Extension.PictureAlt, "a campus");
    ASSERT_EQ(opened->ElementCount, 250);
    EXPECT_EQ(StoredBytes(*opened), StoredBytes(map));
    for (std::int32_t k = 1; k <= 250; ++k) EXPECT_TRUE(SameInUse(opened->Region(k), map.Region(k))) << k;

    // An older program reads the record alone: the first 100 regions.
    const std::vector<std::uint8_t> body = DecodeContainer(ReadFileBytes(dir.Path("campus.lwm")), 32 << 20, "campus");
    TMapDocument record;
    std::memcpy(&record, body.data(), sizeof record);
    EXPECT_EQ(record.ElementCount, MaxElements);
    EXPECT_EQ(EnglishText(FindRecordFault(record)), "");
    EXPECT_EQ(body[sizeof record + 3], 3) << "the block's version";
    EXPECT_EQ(ReadText(record.Element(100).URL), "room100.html");
    EXPECT_EQ(record.Element(5).Shape, rsPoly);
    // In the record, a long polygon has a reduced form of itself that fits its slot, so a reader
    // of the record alone still gets a polygon. The full corners travel in the block as the
    // outline, and both begin at the same point.
    EXPECT_LE(record.Element(5).LastPoint, SlotCorners);
    ASSERT_TRUE(opened->Extra(5).Outline && opened->Extra(161).Outline);
    EXPECT_EQ(opened->Extra(5).Outline->size(), 301u);
    EXPECT_EQ(opened->Extra(161).Outline->size(), static_cast<std::size_t>(MaxCorners) + 1);
    EXPECT_EQ(record.Element(5).Points[0], opened->Extra(5).Outline->front());
}

TEST(MapExtension, DamagedRegionsAreIgnoredAndTheRecordStillOpens)
{
    const TImageMap map = LargeMap();
    const std::vector<std::uint8_t> whole = EncodeExtension({}, map);
    // From version 2 on, regions follow the JSON. Numbers are stored seven bits to a byte, lowest
    // first, with the high bit set when another byte follows: 0x90, 0x4E is 16 + 78 * 128 = 10000.
    const auto withRegions = [](std::vector<std::uint8_t> regions) {
        std::vector<std::uint8_t> block = Block("{}", 2);
        block.insert(block.end(), regions.begin(), regions.end());
        return block;
    };
    // Version 3 adds outlines behind the regions: their count, then for each one a region number,
    // a number of points and the points. 0xC9, 0x01 is 73 + 128 = 201 points, the fewest an
    // outline may have, since 200 still fit in a slot.
    const auto withOutlines = [](std::vector<std::vector<std::uint8_t>> pieces) {
        std::vector<std::uint8_t> block = Block("{}", 3);
        block.push_back(0); // no regions after the record
        for (const auto& piece : pieces) block.insert(block.end(), piece.begin(), piece.end());
        return block;
    };
    const std::vector<std::uint8_t> zeroPoints(402, 0); // 201 points at (0, 0)
    // A region's bytes, after the count of regions, are the shape, four text lengths and the
    // number of points when the texts are empty. So 51 as the fifth byte is one too many for a
    // mouse-over text, and a 0 in the sixth place means no points. The bytes 0x80, 0x80, 0x80,
    // 0x80, 0x10 put 0x10 at bit 28, which is 4294967296 and too large for a coordinate. Eleven
    // bytes of 0xFF each announce another one, more than the reader accepts.
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::string why;
    } cases[] = {
        {"cut short", {whole.begin(), whole.end() - 3}, "its regions end too soon"},
        {"outlines past the bytes", withOutlines({{1, 1, 0xC9, 0x01}}), "it counts 1 outlines, more than its regions or bytes hold"},
        {"an outline of 200 points", withOutlines({{1, 1, 0xC8, 0x01}, zeroPoints}),
         "an outline has 200 points, outside 201 to 10001"},
        {"outlines out of order", withOutlines({{2, 5, 0xC9, 0x01}, zeroPoints, {3, 0xC9, 0x01}, zeroPoints}),
         "an outline names region 3, which is no region after the one before"},
        {"an outline cut short", withOutlines({{1, 1, 0xC9, 0x01}, {zeroPoints.begin(), zeroPoints.end() - 1}}),
         "its regions end too soon"},
        {"too many", withRegions({0x90, 0x4E}), "it counts 10000 regions after the record, more than 9900"},
        {"more than the bytes hold", withRegions({0xA8, 0x46, 1, 0, 0, 0, 0, 1, 0, 0}), "its regions end too soon"},
        {"a long mouse-over text", withRegions({1, 0, 0, 0, 0, 51, 0, 0, 0}), "a mouse-over text of 51 bytes is longer than 50"},
        {"no points", withRegions({1, 0, 0, 0, 0, 0, 0, 0, 0}), "a region has 0 points, outside 1 to 200"},
        {"a coordinate past 32 bits", withRegions({1, 0, 0, 0, 0, 0, 1, 0x80, 0x80, 0x80, 0x80, 0x10, 0}),
         "a coordinate is outside 32 bits"},
        {"a number that never ends", withRegions(std::vector<std::uint8_t>(11, 0xFF)), "a number in its regions is too long"},
    };
    for (const auto& c : cases) {
        std::optional<TMessage> note;
        // The lists start out filled, so DecodeExtension has to empty them on a fault; a caller
        // must not be left with older or half-read regions.
        TBlockRegions regions{std::vector<TMapElement>(1), {1}, {}};
        DecodeExtension(c.bytes, note, &regions);
        EXPECT_EQ(EnglishText(note), "its extension block is damaged (" + c.why + ") and was ignored") << c.name;
        EXPECT_TRUE(regions.Beyond.empty() && regions.NoLink.empty() && regions.Outlines.empty()) << c.name;
    }

    // Regions after a record that is not full belong to no map.
    TMapDocument record = map.StoredRecord();
    // The block is well formed here but clashes with the count: its regions begin at number 101
    // and need a full record of 100 before them.
    record.ElementCount = 99;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&record);
    std::vector<std::uint8_t> body(bytes, bytes + sizeof record);
    body.insert(body.end(), whole.begin(), whole.end());
    TExtensionRead read;
    const auto opened = MapFromContainer(EncodeContainer(body, TCompressMode::Good), "campus.lwm", {}, &read);
    EXPECT_EQ(opened->ElementCount, 99);
    EXPECT_EQ(EnglishText(read.Note), "campus.lwm: its extension block holds regions after a record that is not full and was ignored");
}

TEST(MapExtension, ARegionWithoutALinkPastTheLastIgnoresTheBlock)
{
    TMapDocument record{};
    record.ElementCount = 2;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&record);
    std::vector<std::uint8_t> body(bytes, bytes + sizeof record);
    // DecodeExtension sees no record, so it can check that noLink ascends but not where it has to
    // end; MapFromContainer compares it with the count of 2. Region 3 is past that, and the mark
    // on region 2 and the language are lost with it.
    const std::vector<std::uint8_t> block = Block(R"({"lang": "fr", "noLink": [2, 3]})");
    body.insert(body.end(), block.begin(), block.end());
    TExtensionRead read;
    const auto opened = MapFromContainer(EncodeContainer(body, TCompressMode::Good), "plan.lwm", {}, &read);
    EXPECT_EQ(opened->ElementCount, 2);
    EXPECT_FALSE(opened->Extra(2).NoLink);
    EXPECT_TRUE(read.Extension.IsEmpty());
    EXPECT_EQ(EnglishText(read.Note), "plan.lwm: its extension block names a region without a link past the last and was ignored");
}

TEST(MapExtension, AnOutlineForARegionThatIsNoPolygonIgnoresTheBlock)
{
    TMapDocument record{};
    record.ElementCount = 2;
    record.Element(1).Shape = rsRect;
    record.Element(1).LastPoint = 1;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&record);
    std::vector<std::uint8_t> body(bytes, bytes + sizeof record);
    std::vector<std::uint8_t> block = Block("{}", 3);
    // No regions after the record, then one outline, for region 1, with 201 points. The 402 zero
    // bytes added next are those points, so the block is complete and is refused because region 1
    // is a rectangle.
    block.insert(block.end(), {0, 1, 1, 0xC9, 0x01});
    block.resize(block.size() + 402, 0);
    body.insert(body.end(), block.begin(), block.end());
    TExtensionRead read;
    const auto opened = MapFromContainer(EncodeContainer(body, TCompressMode::Good), "plan.lwm", {}, &read);
    EXPECT_FALSE(opened->Extra(1).Outline);
    EXPECT_EQ(EnglishText(read.Note), "plan.lwm: its extension block holds an outline for a region that is no polygon and was ignored");
}

namespace {

// Other attributes of regions and of the map element go through the block
// and back in their order, and a list the block cannot hold ignores it.
TEST(MapExtension, OtherAttributesTravelInTheBlock)
{
    TempDir dir;
    TImageMap map;
    StoreText(map.MapName, "plan");
    std::vector<TRegion> regions(3);
    for (TRegion& region : regions) region.Element.LastPoint = 1;
    // The names are not in alphabetical order, and the values hold quotes, an ampersand, angle
    // brackets or nothing at all, so a sorted list or a missing escape would show.
    regions[0].Extra.Attributes = {{"id", "north"}, {"data-x", "\"1\" & <2>"}, {"class", ""}};
    regions[2].Extra.Attributes = {{"onclick", "go('é')"}};
    map.SetRegions(regions);
    TMapExtension extension;
    extension.MapAttributes = {{"id", "plan-map"}, {"class", "big"}};
    const Tlzrw1 compressor;
    SaveMapFile(map, dir.Path("plan.lwm"), compressor, extension);
    TExtensionRead read;
    const auto opened = LoadMapFile(dir.Path("plan.lwm"), compressor, &read);
    EXPECT_EQ(EnglishText(read.Note), "");
    EXPECT_EQ(read.Extension.MapAttributes, extension.MapAttributes);
    for (std::int32_t k = 1; k <= 3; ++k) EXPECT_EQ(opened->Extra(k).Attributes, regions[k - 1].Extra.Attributes) << k;

    // Regions are keyed by their number from 1, written as text, and an attribute is a pair in a
    // list, which keeps the order. A name in capitals is refused, and so is the same name twice in
    // one region.
    const struct {
        const char* json;
        const char* why;
    } damaged[] = {
        {R"({"attributes": {"1": [["a b", "x"]]}})", "\"a b\" is no attribute name"},
        {R"({"attributes": {"1": [["id", "x"], ["id", "y"]]}})", "it has the attribute \"id\" twice"},
        {R"({"attributes": {"0": [["id", "x"]]}})", "attributes names \"0\", which is no region"},
        {R"({"attributes": {"1": [["id"]]}})", "an attribute is not [name, value]"},
        {R"({"mapAttributes": [["ID", "x"]]})", "\"ID\" is no attribute name"},
    };
    for (const auto& c : damaged) {
        std::optional<TMessage> note;
        TBlockRegions read;
        EXPECT_TRUE(DecodeExtension(Block(c.json), note, &read).IsEmpty()) << c.json;
        EXPECT_EQ(EnglishText(note), std::string("its extension block is damaged (") + c.why + ") and was ignored") << c.json;
    }
    // Attributes of a region past the last ignore the block, and the record still opens.
    TMapDocument record{};
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&record);
    std::vector<std::uint8_t> body(bytes, bytes + sizeof record);
    const std::vector<std::uint8_t> block = Block(R"({"attributes": {"1": [["id", "x"]]}})");
    body.insert(body.end(), block.begin(), block.end());
    TExtensionRead past;
    MapFromContainer(EncodeContainer(body, TCompressMode::Good), "plan.lwm", {}, &past);
    EXPECT_EQ(EnglishText(past.Note), "plan.lwm: its extension block holds attributes for a region past the last and was ignored");
}

} // namespace
