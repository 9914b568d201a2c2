/*
 * Packs bytes with Tlzrw1 and unpacks them again, checking return values, container bytes,
 * captions and failure messages. The file tests work in a temporary folder: each operation goes
 * through a helper that sets up a new Tlzrw1, and a second helper wraps the first to catch the
 * exception and hand back its text. The tests of progress, nesting and streams set up Tlzrw1
 * themselves, because they need its callbacks or its stream pointers. Damaged input is either
 * built byte by byte from a header and a block, or made by packing real data and then changing or
 * cutting the container.
 */
#include "storage/LZRW1.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

#include <random>
#include <fstream>
#include <sstream>

namespace {

// Stretches of 1,000 bytes take turns: letters running from a to g, which compress well, then
// random bytes, which hardly do. The same size and seed give the same bytes on each run, so a
// failure can be repeated.
std::vector<std::uint8_t> MixedBytes(std::size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = (i / 1000) % 2 ? static_cast<std::uint8_t>(random()) : 'a' + i % 7;
    return bytes;
}

// GoogleTest builds a new fixture object for each test, so files written under dir by one test are
// not shared through it with the next.
class Container : public testing::Test {
protected:
    TempDir dir;

    // Returns what the operation itself returns: the size of the container after compressing, the
    // size of the restored data after decompressing. An exception passes through to the caller,
    // which Failure relies on.
    std::int32_t Run(bool compress, const std::string& in, const std::string& out,
                     TCompressMode mode = TCompressMode::Good)
    {
        // A new object for each call, so no setting or state of an earlier run can help or disturb
        // this one.
        Tlzrw1 compressor;
        compressor.InputFile = dir.Path(in);
        compressor.OutputFile = dir.Path(out);
        compressor.CompressMode = mode;
        return compress ? compressor.Compress() : compressor.Decompress();
    }

    // The message of the failure, and that it left the output as it found it
    // (no file where there was none).
    std::string Failure(bool compress, const std::string& in, const std::string& out,
                        TCompressMode mode = TCompressMode::Good)
    {
        std::error_code unnamed; // a name past the file system's limit names no file
        // The overload that takes an error code returns false where the other would throw, as it
        // would for the name of 300 letters in FilesThatCannotBeOpened.
        const bool existed = std::filesystem::exists(dir.Path(out), unnamed);
        try {
            Run(compress, in, out, mode);
        } catch (const Exception& error) {
            // Compares only whether the file exists before and after. A test that cares about the
            // contents of an existing output has to read them back itself.
            EXPECT_EQ(std::filesystem::exists(dir.Path(out), unnamed), existed) << "output changed by: " << error.what();
            return error.what();
        }
        // Reached only when Run came back without an exception. ADD_FAILURE lets the function go
        // on and return a string, which the fatal macros do not allow in a function that returns a
        // value.
        ADD_FAILURE() << "no failure";
        return {};
    }
};

TEST_F(Container, EmptyFileBodies)
{
    WriteFileBytes(dir.Path("empty"), {});
    // An empty file still gets a header: four bytes of signature and four of size, and in Good
    // mode nothing after them.
    EXPECT_EQ(Run(true, "empty", "good.lwm"), 8);
    EXPECT_EQ(ReadFileBytes(dir.Path("good.lwm")), (std::vector<std::uint8_t>{0x21, 0x48, 0x5A, 0x4C, 0, 0, 0, 0}));
    EXPECT_EQ(Run(false, "good.lwm", "good.out"), 0);
    EXPECT_TRUE(ReadFileBytes(dir.Path("good.out")).empty());

    // Fast mode adds one block to the same eight bytes of header: the length 01 00, low byte
    // first, and a body of that one byte, 0x80. That makes 11.
    EXPECT_EQ(Run(true, "empty", "fast.lwm", TCompressMode::Fast), 11);
    EXPECT_EQ(ReadFileBytes(dir.Path("fast.lwm")),
              (std::vector<std::uint8_t>{0x57, 0x52, 0x5A, 0x4C, 0, 0, 0, 0, 0x01, 0x00, 0x80}));
    EXPECT_EQ(Run(false, "fast.lwm", "fast.out"), 0);
}

TEST_F(Container, RoundTripsInBothModesAcrossPieceBoundaries)
{
    // Data is packed in pieces of 32,768 bytes, so the sizes lie one below, on and one above that
    // boundary, and on two whole pieces.
    for (const std::size_t size : {1u, 32767u, 32768u, 32769u, 65536u, 243172u, 300000u}) {
        const auto data = MixedBytes(size, static_cast<unsigned>(size));
        WriteFileBytes(dir.Path("data"), data);
        for (const auto mode : {TCompressMode::Good, TCompressMode::Fast}) {
            const std::int32_t written = Run(true, "data", "data.lwm", mode);
            // The value returned counts the header too, so it equals the size of the file.
            EXPECT_EQ(static_cast<std::size_t>(written), ReadFileBytes(dir.Path("data.lwm")).size());
            // No mode is passed here, so Fast containers are read with Good set: the container
            // itself has to tell how it was packed. From the second round on, data.lwm and
            // data.out already exist and are replaced.
            EXPECT_EQ(Run(false, "data.lwm", "data.out"), static_cast<std::int32_t>(size));
            EXPECT_EQ(ReadFileBytes(dir.Path("data.out")), data) << size;
        }
    }
}

TEST_F(Container, FastModeEndsWholePiecesWithAnEmptyBlock)
{
    // Exactly two pieces of 32,768 bytes, so no shorter piece marks the end of the data.
    WriteFileBytes(dir.Path("data"), std::vector<std::uint8_t>(65536, 'z'));
    Run(true, "data", "data.lwm", TCompressMode::Fast);
    const auto container = ReadFileBytes(dir.Path("data.lwm"));
    // Eight bytes of header and three of the closing block are the least there can be. Stopping
    // here also keeps the step back from the end below within the vector.
    ASSERT_GE(container.size(), 11u);
    EXPECT_EQ(std::vector<std::uint8_t>(container.end() - 3, container.end()), (std::vector<std::uint8_t>{1, 0, 0x80}));
    EXPECT_EQ(Run(false, "data.lwm", "data.out"), 65536);
}

// The eight bytes that open a container: the signature, then the original size, each with its low
// byte first. A size of 32768 becomes 00 80 00 00.
std::vector<std::uint8_t> Header(std::uint32_t signature, std::int32_t size)
{
    std::vector<std::uint8_t> bytes;
    for (const std::uint32_t v : {signature, static_cast<std::uint32_t>(size)})
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    return bytes;
}

// The first vector is taken by value, so the caller's own stays as it was while the copy grows and
// is returned.
std::vector<std::uint8_t> Concat(std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(Container, FailuresCarryTheirMessagesAndLeaveNoOutput)
{
    const std::string readError = dir.Path("in") + " ends too soon";
    // The length 01 80 is 0x8001, or 32,769: the byte 0x80 that marks stored data and 32,768 bytes
    // of it. This is the longest block accepted, and it fills a whole piece, so the reader expects
    // another block after it.
    const std::vector<std::uint8_t> fullStoredBlock = Concat({0x01, 0x80, 0x80}, std::vector<std::uint8_t>(32768, 7));
    // The two bytes after a header are a block's length. In the mismatch case 04 00 covers the
    // 0x80 mark and three stored bytes, while the header promises five; 02 80 is 32,770, one more
    // than the limit.
    const struct {
        const char* name;
        std::vector<std::uint8_t> input;
        std::string message;
    } cases[] = {
        {"three bytes", {1, 2, 3}, readError},
        {"a GIF picture", Bytes("GIF89a\x10\x00\x10\x00"),
         dir.Path("in") + " is no compressed file: it has no valid header"},
        {"block cut short", Concat(Header(LzrwSignature, 10), {0x05, 0x00, 0x80, 1}), readError},
        {"length cut short", Concat(Header(LzrwSignature, 10), {0x05}), readError},
        {"last block of a whole piece with nothing after it", Concat(Header(LzrwSignature, 32768), fullStoredBlock),
         readError},
        {"LZRW1/KH size mismatch", Concat(Header(LzrwSignature, 5), {0x04, 0x00, 0x80, 1, 2, 3}),
         "Lzrw1 (decompression LZRW1/KH) : Original and compressed sizes do not match !"},
        {"block length 0", Concat(Header(LzrwSignature, 5), {0x00, 0x00}),
         "Lzrw1 (decompression LZRW1/KH) : damaged block of 0 bytes !"},
        {"block length above 32,769", Concat(Header(LzrwSignature, 5), {0x02, 0x80}),
         "Lzrw1 (decompression LZRW1/KH) : damaged block of 32770 bytes !"},
        {"damaged block", Concat(Header(LzrwSignature, 5), {0x05, 0x00, 0x40, 0x80, 0x00, 0x00, 0x10}),
         "Lzrw1 (decompression LZRW1/KH) : damaged block !"},
    };
    // Each case overwrites the same input, which is why one text with its path serves them all. No
    // case may create the output, so Failure finds none before or after each of them.
    for (const auto& c : cases) {
        WriteFileBytes(dir.Path("in"), c.input);
        EXPECT_EQ(Failure(false, "in", "out"), c.message) << c.name;
    }
}

TEST_F(Container, LzhSizeRaisedByHand)
{
    WriteFileBytes(dir.Path("data"), Bytes("abc"));
    Run(true, "data", "data.lwm");
    // Byte 4 is the lowest byte of the original size, right after the signature. Both sizes here
    // are below 256, so changing this byte alone turns 3 into 4, and further down 10 into 5.
    auto container = ReadFileBytes(dir.Path("data.lwm"));
    // One more byte than the stream holds: refused, never made up.
    container[4] = 4;
    WriteFileBytes(dir.Path("more.lwm"), container);
    EXPECT_EQ(Failure(false, "more.lwm", "more.out"),
              "Lzrw1 (LZH decompression) : the compressed data ends before the original does !");
    // Ten bytes of "a": its only match would then run past the size.
    WriteFileBytes(dir.Path("data"), std::vector<std::uint8_t>(10, 'a'));
    Run(true, "data", "data.lwm");
    container = ReadFileBytes(dir.Path("data.lwm"));
    container[4] = 5;
    WriteFileBytes(dir.Path("short.lwm"), container);
    EXPECT_EQ(Failure(false, "short.lwm", "short.out"),
              "Lzrw1 (LZH decompression) : Original and compressed sizes do not match !");
}

TEST_F(Container, FilesThatCannotBeOpened)
{
    WriteFileBytes(dir.Path("data"), Bytes("abc"));
    const std::string missingFolder = dir.Path("no/such/folder/out.lwm");
    EXPECT_EQ(Failure(true, "data", "no/such/folder/out.lwm"),
              "Cannot create " + missingFolder + " (No such file or directory)");
    EXPECT_EQ(Failure(true, "missing", "out.lwm"), "Cannot open " + dir.Path("missing") + " (No such file or directory)");
    EXPECT_EQ(Failure(false, "missing", "out"), "Cannot open " + dir.Path("missing") + " (No such file or directory)");
    // File systems commonly allow 255 bytes in a name, so 300 letters go past the limit while the
    // folder itself exists.
    const std::string longName(300, 'n');
    EXPECT_EQ(Failure(true, "data", longName),
              "Cannot create " + dir.Path(longName) + ": its name is longer than the file system allows");
    // Nothing but the input remains: no partial output, no temporary file and no folder made on
    // the way.
    EXPECT_EQ(dir.Files(), std::vector<std::string>{"data"});
}

// The output is written as maps are saved: whole or not at all. An output
// that is the input, through any name, is refused before anything is
// written; an input that is no regular file is refused without waiting on it.
TEST_F(Container, OutputsAreWholeOrUntouched)
{
    // More than two pieces of 32,768 bytes, so half of the container is cut off in the middle of
    // real data.
    const auto data = MixedBytes(70000, 2);
    WriteFileBytes(dir.Path("data"), data);
    Run(true, "data", "data.lwm");
    const auto container = ReadFileBytes(dir.Path("data.lwm"));
    ::symlink(dir.Path("data").c_str(), dir.Path("alias").c_str());
    const std::string same = " is the input file; it cannot be written over while it is read";
    EXPECT_EQ(Failure(true, "data", "data"), dir.Path("data") + same);
    // The message names the output as the caller gave it, not the file that the link leads to.
    EXPECT_EQ(Failure(true, "data", "alias"), dir.Path("alias") + same);
    EXPECT_EQ(Failure(false, "data.lwm", "data.lwm"), dir.Path("data.lwm") + same);
    // Failure looks only at whether the output exists, so the bytes are compared here to show that
    // the input was not cut or overwritten.
    EXPECT_EQ(ReadFileBytes(dir.Path("data")), data);
    EXPECT_EQ(ReadFileBytes(dir.Path("data.lwm")), container);

    // A failing decompress leaves the file it would have replaced.
    WriteFileBytes(dir.Path("kept"), Bytes("kept"));
    auto cut = container;
    // The header survives and still promises 70,000 bytes, so the failure comes from the body,
    // after decompression has begun.
    cut.resize(cut.size() / 2);
    WriteFileBytes(dir.Path("cut.lwm"), cut);
    EXPECT_NE(Failure(false, "cut.lwm", "kept"), "");
    EXPECT_EQ(ReadFileBytes(dir.Path("kept")), Bytes("kept"));

    // Opening a FIFO to read normally waits for a writer, and none ever comes here. If the kind of
    // file were not checked first, the test would hang instead of failing.
    ASSERT_EQ(::mkfifo(dir.Path("fifo").c_str(), 0600), 0);
    EXPECT_EQ(Failure(false, "fifo", "out"), dir.Path("fifo") + " is not a regular file");
    EXPECT_EQ(Failure(true, "fifo", "out"), dir.Path("fifo") + " is not a regular file");
    // Nor is an output that is no regular file replaced by one.
    EXPECT_EQ(Failure(true, "data", "fifo"), dir.Path("fifo") + " is not a regular file");
    std::vector<std::string> files = dir.Files();
    // Sorted so that the comparison does not depend on the order in which the folder lists its
    // files. The list would also show an output or a temporary file left behind.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"alias", "cut.lwm", "data", "data.lwm", "fifo", "kept"}));
}

TEST_F(Container, ReportsProgressAndCompletion)
{
    WriteFileBytes(dir.Path("data"), MixedBytes(70000, 1));
    Tlzrw1 compressor;
    compressor.InputFile = dir.Path("data");
    compressor.OutputFile = dir.Path("data.lwm");
    std::vector<std::string> captions;
    int processed = 0;
    compressor.OnCaption = [&](const std::string& text) { captions.push_back(text); };
    compressor.OnProcessMessages = [&] { ++processed; };
    const std::int32_t written = compressor.Compress();
    ASSERT_FALSE(captions.empty());
    // rfind with position 0 can match only at the start, so this compares a prefix and leaves the
    // rest of the caption open.
    EXPECT_EQ(captions.front().rfind("(LZH) Bytes in : 32768 Bytes out : 8", 0), 0u) << captions.front();
    // The percentage is cut, not rounded: 41,999 bytes out of 70,000 would read 59%. 100LL makes
    // the product 64 bits wide.
    EXPECT_EQ(captions.back(), dir.Path("data") + " : Lzrw1 : successfully compressed at " +
                                   std::to_string(written * 100LL / 70000) + "%");
    EXPECT_GT(processed, 3);
}

TEST_F(Container, OperationsMayNest)
{
    // Each operation has its own working state: one started from the event
    // processing of another runs and leaves the first one's output intact.
    const auto data = MixedBytes(100000, 2);
    WriteFileBytes(dir.Path("data"), data);
    Tlzrw1 compressor;
    compressor.CompressMode = TCompressMode::Fast;
    compressor.InputFile = dir.Path("data");
    compressor.OutputFile = dir.Path("data.lwm");
    bool nested = false;
    compressor.OnProcessMessages = [&] {
        // Only the first event starts the second operation; the flag is set before that operation
        // runs, and later events return at once.
        if (nested) return;
        nested = true;
        Tlzrw1 second;
        second.CompressMode = TCompressMode::Fast;
        second.InputFile = dir.Path("data");
        second.OutputFile = dir.Path("other.lwm");
        second.Compress();
    };
    compressor.Compress();
    // The same input in the same mode must give the same container. Working state shared between
    // the two operations would show up as a difference here.
    EXPECT_EQ(ReadFileBytes(dir.Path("data.lwm")), ReadFileBytes(dir.Path("other.lwm")));
    EXPECT_EQ(Run(false, "data.lwm", "data.out"), 100000);
    EXPECT_EQ(ReadFileBytes(dir.Path("data.out")), data);
}

TEST(ContainerStreams, RoundTripAndStreamMessages)
{
    const auto data = MixedBytes(100000, 3);
    for (const auto mode : {TCompressMode::Good, TCompressMode::Fast, TCompressMode::Auto}) {
        std::istringstream in(std::string(data.begin(), data.end()));
        std::ostringstream packed;
        // One object does both directions: only the stream pointers change in between, and the
        // caption callback stays in place.
        Tlzrw1 compressor;
        compressor.UseStream = true;
        compressor.CompressMode = mode;
        compressor.InputStream = &in;
        compressor.OutputStream = &packed;
        std::string caption;
        compressor.OnCaption = [&](const std::string& text) { caption = text; };
        compressor.Compress();
        EXPECT_EQ(caption.rfind("Lzrw1 : inputstream successfully compressed at ", 0), 0u) << caption;

        std::istringstream packedIn(packed.str());
        std::ostringstream restored;
        compressor.InputStream = &packedIn;
        compressor.OutputStream = &restored;
        EXPECT_EQ(compressor.Decompress(), 100000);
        EXPECT_EQ(restored.str(), std::string(data.begin(), data.end()));
        // Captions are compared letter for letter, and this one begins with LZrw1 where the one
        // for compressing begins with Lzrw1.
        EXPECT_EQ(caption.rfind("LZrw1 : inputstream successfully decompressed at ", 0), 0u) << caption;
    }

    // Eight bytes, as many as a header has, so the input is refused for its signature and not for
    // ending too soon.
    std::istringstream gif("GIF89a..");
    std::ostringstream out;
    Tlzrw1 compressor;
    compressor.UseStream = true;
    compressor.InputStream = &gif;
    compressor.OutputStream = &out;
    try {
        compressor.Decompress();
        ADD_FAILURE();
    } catch (const ELzrw1Exception& error) {
        EXPECT_STREQ(error.what(), "The input stream is no compressed file: it has no valid header");
    }
}

// /dev/full stands for a full disk: every write to it fails with ENOSPC.
TEST(ContainerStreams, AFullDiskSaysSo)
{
    std::ofstream full("/dev/full", std::ios::binary);
    // The device does not exist on every system, so the test is skipped where it cannot be opened.
    if (!full) GTEST_SKIP() << "/dev/full cannot be opened here";
    const auto data = MixedBytes(100000, 4);
    std::istringstream in(std::string(data.begin(), data.end()));
    Tlzrw1 compressor;
    compressor.UseStream = true;
    compressor.InputStream = &in;
    compressor.OutputStream = &full;
    try {
        // An ofstream holds data back in a buffer, so a full disk may show only when that buffer
        // is written out. The error has to come from Compress itself, not be left in the stream's
        // state for the caller to find.
        compressor.Compress();
        ADD_FAILURE();
    } catch (const ELzrw1Exception& error) {
        EXPECT_STREQ(error.what(), "Cannot write to the output stream: the disk is full");
    }
}

} // namespace
