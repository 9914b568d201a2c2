#include "storage/MapFile.h"

#include "TempDir.h"
#include "storage/LZRW1KH.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// A record whose bytes without meaning are not zero: every byte patterned,
// then the meaningful fields set to valid values.
std::unique_ptr<TMapDocument> PatternedRecord(int elements)
{
    auto document = std::make_unique<TMapDocument>();
    auto* bytes = reinterpret_cast<unsigned char*>(document.get());
    for (std::size_t i = 0; i < sizeof(TMapDocument); ++i) bytes[i] = static_cast<unsigned char>(i * 7 + 3);
    document->ElementCount = elements;
    StoreText(document->GraphicFile, "/pictures/plan.gif");
    StoreText(document->MapName, "plan");
    document->DefaultURL.Length = 0;
    for (int k = 1; k <= elements; ++k) {
        TMapElement& element = document->Element(k);
        element.LastPoint = 1;
        element.MouseOverText.Length = 10;
    }
    return document;
}

class MapFile : public testing::Test {
protected:
    TempDir dir;
    TempDir temp; // the system's temporary folder while a test runs
    std::string savedTmpdir = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
    Tlzrw1 compressor;

    void SetUp() override { setenv("TMPDIR", temp.Path("").c_str(), 1); }
    void TearDown() override
    {
        EXPECT_TRUE(temp.Files().empty()) << "a temporary file was left behind";
        if (savedTmpdir.empty()) unsetenv("TMPDIR");
        else setenv("TMPDIR", savedTmpdir.c_str(), 1);
    }

    std::string LoadFailure(const std::string& path)
    {
        try {
            LoadMapFile(path, compressor);
        } catch (const std::exception& error) {
            return error.what();
        }
        return "no failure";
    }
};

TEST_F(MapFile, SaveThenOpenGivesBackEveryByte)
{
    for (const int elements : {0, 3, 100}) {
        const auto saved = PatternedRecord(elements);
        SaveMapFile(*saved, dir.Path("plan.lwm"), compressor);
        const auto container = ReadFileBytes(dir.Path("plan.lwm"));
        ASSERT_GE(container.size(), 8u);
        EXPECT_EQ(std::vector<std::uint8_t>(container.begin(), container.begin() + 8),
                  (std::vector<std::uint8_t>{0x21, 0x48, 0x5A, 0x4C, 0xE4, 0xB5, 0x03, 0x00}));
        const auto opened = LoadMapFile(dir.Path("plan.lwm"), compressor);
        EXPECT_EQ(std::memcmp(opened.get(), saved.get(), sizeof(TMapDocument)), 0) << elements << " elements";
    }
    EXPECT_EQ(dir.Files(), std::vector<std::string>{"plan.lwm"});
}

TEST_F(MapFile, MapExtension)
{
    const std::pair<const char*, const char*> cases[] = {
        {"plan.lwm", "plan.lwm"},       {"Plan.Lwm", "Plan.Lwm"},       {"plan.LWM", "plan.LWM"},
        {"plan.map", "plan.map.lwm"},   {"plan.txt", "plan.txt.lwm"},   {"/a.lwm/plan", "/a.lwm/plan.lwm"},
    };
    for (const auto& [name, saved] : cases) EXPECT_EQ(WithMapExtension(name), saved);
}

TEST_F(MapFile, OpensAnLzrw1khBody)
{
    const auto saved = PatternedRecord(2);
    WriteFileBytes(dir.Path("record"), std::vector<std::uint8_t>(reinterpret_cast<const std::uint8_t*>(saved.get()),
                                                                 reinterpret_cast<const std::uint8_t*>(saved.get() + 1)));
    compressor.CompressMode = TCompressMode::Fast;
    compressor.InputFile = dir.Path("record");
    compressor.OutputFile = dir.Path("fast.lwm");
    compressor.Compress();
    const auto opened = LoadMapFile(dir.Path("fast.lwm"), compressor);
    EXPECT_EQ(std::memcmp(opened.get(), saved.get(), sizeof(TMapDocument)), 0);
}

TEST_F(MapFile, RefusesWhatIsNoMap)
{
    const auto container = [&](const std::string& name, const std::vector<std::uint8_t>& content) {
        WriteFileBytes(dir.Path(name + ".raw"), content);
        compressor.CompressMode = TCompressMode::Good;
        compressor.InputFile = dir.Path(name + ".raw");
        compressor.OutputFile = dir.Path(name);
        compressor.Compress();
        return dir.Path(name);
    };
    const auto record = [&](void (*damage)(TMapDocument&)) {
        auto document = PatternedRecord(2);
        damage(*document);
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(document.get());
        return std::vector<std::uint8_t>(bytes, bytes + sizeof(TMapDocument));
    };
    WriteFileBytes(dir.Path("picture.gif"), Bytes("GIF89a\x01\x01"));
    WriteFileBytes(dir.Path("huge.lwm"), {0x21, 0x48, 0x5A, 0x4C, 0x00, 0x00, 0x40, 0x01, 0xFF});

    EXPECT_EQ(LoadFailure(dir.Path("picture.gif")),
              dir.Path("picture.gif") + " : Lzrw1 decompression : this file has no valid header !");
    EXPECT_EQ(LoadFailure(container("short.lwm", std::vector<std::uint8_t>(1000, 1))), "Read beyond end of file");
    EXPECT_EQ(LoadFailure(container("count.lwm", record([](TMapDocument& d) { d.ElementCount = 101; }))),
              "This map file is damaged: it counts 101 elements, outside 0 to 100");
    EXPECT_EQ(LoadFailure(container("point.lwm", record([](TMapDocument& d) { d.Element(2).LastPoint = 250; }))),
              "This map file is damaged: element 2: its last point is 250, outside 0 to 199");
    EXPECT_EQ(LoadFailure(container("over.lwm", record([](TMapDocument& d) { d.Element(1).MouseOverText.Length = 60; }))),
              "This map file is damaged: element 1: its mouse-over text is 60 characters long, more than its 50");
    EXPECT_EQ(LoadFailure(dir.Path("huge.lwm")),
              dir.Path("huge.lwm") + " : this file declares 20971520 bytes, far more than any map holds; it is not a map file");

    // A longer payload: its first record is taken.
    auto longer = record([](TMapDocument&) {});
    longer.insert(longer.end(), 500, 9);
    const auto opened = LoadMapFile(container("long.lwm", longer), compressor);
    EXPECT_EQ(std::memcmp(opened.get(), longer.data(), sizeof(TMapDocument)), 0);
}

TEST_F(MapFile, FailedSavesLeaveTheEarlierFile)
{
    const auto earlier = PatternedRecord(1);
    SaveMapFile(*earlier, dir.Path("plan.lwm"), compressor);
    const auto before = ReadFileBytes(dir.Path("plan.lwm"));

    EXPECT_THROW(
        {
            try {
                SaveMapFile(*PatternedRecord(5), dir.Path("no/folder/plan.lwm"), compressor);
            } catch (const ELzrw1Exception& error) {
                EXPECT_EQ(std::string(error.what()),
                          "Lzrw1 (de)compression : Failed to open output file : " + dir.Path("no/folder/plan.lwm"));
                throw;
            }
        },
        ELzrw1Exception);

    // The write fails halfway: the compressor stops after its third piece.
    int pieces = 0;
    compressor.OnProcessMessages = [&] {
        if (++pieces == 3) throw ELzrw1Exception("Lzrw1 : Error writing to output file : injected");
    };
    EXPECT_THROW(SaveMapFile(*PatternedRecord(100), dir.Path("plan.lwm"), compressor), ELzrw1Exception);
    EXPECT_EQ(ReadFileBytes(dir.Path("plan.lwm")), before);
    EXPECT_EQ(dir.Files(), std::vector<std::string>{"plan.lwm"});
}

} // namespace
