#include "document/MapExtension.h"
#include "storage/MapFile.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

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
    const TMapExtension extension{"Ein Lageplan mit \"Zitat\" und \xC3\xA9", "de-CH"};
    const Tlzrw1 compressor;
    SaveMapFile(record, dir.Path("plan.lwm"), compressor, extension);

    TExtensionRead read;
    const auto opened = LoadMapFile(dir.Path("plan.lwm"), compressor, &read);
    EXPECT_EQ(std::memcmp(opened.get(), &record, sizeof record), 0);
    EXPECT_EQ(read.Extension, extension);
    EXPECT_EQ(read.Note, "");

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
    SaveMapFile(record, dir.Path("plan.lwm"), compressor, TMapExtension{});
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&record);
    EXPECT_EQ(ReadFileBytes(dir.Path("plan.lwm")), EncodeContainer({bytes, sizeof record}, TCompressMode::Good));
    EXPECT_TRUE(EncodeExtension({}).empty());
}

TEST(MapExtension, WhatFollowsTheRecord)
{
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
        {"a later version", Block("{}", 2), {}, "its extension block is of version 2, which this Linkweave does "
                                                "not know, and was ignored"},
        {"no JSON", Block("{\"lang\""), {},
         "its extension block is damaged (parse error at line 1, column 8: syntax error while parsing object "
         "separator - unexpected end of input; "
         "expected ':') and was ignored"},
        {"no object", Block("[1]"), {}, "its extension block is damaged (it holds no JSON object) and was ignored"},
        {"a field of the wrong type", Block(R"({"lang": 3})"), {},
         "its extension block is damaged (lang is not a text) and was ignored"},
    };
    for (const auto& c : cases) {
        std::string note = "stale";
        EXPECT_EQ(DecodeExtension(c.bytes, note), c.extension) << c.name;
        EXPECT_EQ(note, c.note) << c.name;
    }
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
    EXPECT_EQ(read.Note.rfind("plan.lwm: its extension block is damaged (", 0), 0u) << read.Note;
}

} // namespace
