/*
 * Checks the LZRW1KH block compressor and decompressor against each other and against blocks
 * written out byte by byte. The known examples pin the format in both directions, pseudo-random
 * blocks cover a spread of sizes and the bound of one byte over the input, and malformed blocks
 * must be refused instead of decoded. The tests reach the coder through CompressBlock and
 * DecompressBlock, which own the buffers. A refusal becomes an empty optional, so it stays
 * distinct from a valid block that holds no bytes.
 */
#include "storage/LZRW1KH.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <ostream>

#include <random>

namespace {

std::vector<std::uint8_t> CompressBlock(const std::vector<std::uint8_t>& input)
{
    std::vector<std::uint8_t> out(input.size() + Lzrw1khOutputSlack);
    TLzrw1khHashTable table;
    out.resize(Lzrw1khCompress(input.data(), input.size(), out.data(), table));
    return out;
}

// The capacity is both the size of the buffer and the limit handed to the decoder, so a test can
// lower it to see output refused that does not fit.
std::optional<std::vector<std::uint8_t>> DecompressBlock(const std::vector<std::uint8_t>& block,
                                                         std::size_t capacity = Lzrw1khMaxBlockInput)
{
    std::vector<std::uint8_t> out(capacity);
    const auto count = Lzrw1khDecompress(block.data(), block.size(), out.data(), capacity);
    if (!count) return std::nullopt;
    out.resize(*count);
    return out;
}

struct BlockExample {
    std::string name;
    std::vector<std::uint8_t> input;
    std::vector<std::uint8_t> block;
};

// Test output names the case, not its bytes.
void PrintTo(const BlockExample& c, std::ostream* os) { *os << c.name; }

class Lzrw1khExamples : public testing::TestWithParam<BlockExample> {};

TEST_P(Lzrw1khExamples, CompressesToTheKnownBlockAndBack)
{
    EXPECT_EQ(CompressBlock(GetParam().input), GetParam().block);
    EXPECT_EQ(DecompressBlock(GetParam().block), GetParam().input);
}

std::vector<std::uint8_t> Times(const std::string& text, int n)
{
    std::string all;
    while (n-- > 0) all += text;
    return Bytes(all);
}

// After the flag 0x40 comes a 16-bit control word, read from its top bit: 0 for a literal, 1 for
// an item. In OverlappingCopy 0x1000 means three literals, then an item; its bytes 0x00 0x36 are
// distance 3 and length 6 + 3 = 9, so 3 + 9 = 12 bytes come out. The copy reads bytes it has just
// written. Distance 0 marks a run: 0x54 is 84, and 84 + 16 = 100 bytes of 0x41.
INSTANTIATE_TEST_SUITE_P(
    ByteExamples, Lzrw1khExamples,
    testing::Values(
        BlockExample{"Empty", {}, {0x80}},
        BlockExample{"TwoBytesStored", Bytes("ab"), {0x80, 0x61, 0x62}},
        BlockExample{"ThreeBytesStored", Bytes("abc"), {0x80, 0x61, 0x62, 0x63}},
        BlockExample{"Run", Times("A", 100), {0x40, 0x80, 0x00, 0x00, 0x00, 0x54, 0x41}},
        BlockExample{"OverlappingCopy", Times("abc", 4), {0x40, 0x10, 0x00, 0x61, 0x62, 0x63, 0x00, 0x36}},
        BlockExample{"LongestCopyButTwo", Times("abcd", 5), {0x40, 0x08, 0x00, 0x61, 0x62, 0x63, 0x64, 0x00, 0x4D}},
        BlockExample{"FifteenEqualBytesAreNoRun", Times("A", 15), {0x40, 0x40, 0x00, 0x41, 0x00, 0x1B}}),
    [](const auto& info) { return info.param.name; });

std::vector<std::uint8_t> RandomBlock(std::size_t size, unsigned seed, int alphabet)
{
    std::mt19937 random(seed);
    std::vector<std::uint8_t> bytes(size);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(random() % alphabet);
    // Some runs, so that run items occur too.
    for (std::size_t at = 0; size > 40 && at + 40 < size; at += 1 + random() % 3000)
        std::fill_n(bytes.begin() + static_cast<long>(at), 16 + random() % 24, bytes[at]);
    return bytes;
}

TEST(Lzrw1kh, RoundTripsEveryBlockSizeWithinNPlusOne)
{
    // Sizes go up by 1 to 64 and then by 997, which need not land on the maximum; the full block
    // is therefore tested by itself below.
    for (std::size_t size = 0; size <= Lzrw1khMaxBlockInput; size += size < 64 ? 1 : 997) {
        for (const int alphabet : {2, 16, 256}) {
            const auto input = RandomBlock(size, static_cast<unsigned>(size), alphabet);
            const auto block = CompressBlock(input);
            ASSERT_LE(block.size(), size + 1);
            ASSERT_EQ(DecompressBlock(block), input) << "size " << size << " alphabet " << alphabet;
        }
    }
    const auto full = RandomBlock(Lzrw1khMaxBlockInput, 1, 4);
    EXPECT_EQ(DecompressBlock(CompressBlock(full)), full);
}

TEST(Lzrw1kh, StoresAFullBlockThatDoesNotShrink)
{
    std::mt19937 random(9);
    std::vector<std::uint8_t> input(Lzrw1khMaxBlockInput);
    for (auto& b : input) b = static_cast<std::uint8_t>(random());
    const auto block = CompressBlock(input);
    ASSERT_EQ(block.size(), Lzrw1khMaxBlockInput + 1);
    EXPECT_EQ(block[0], 0x80);
    EXPECT_EQ(DecompressBlock(block), input);
}

TEST(Lzrw1kh, RefusesDamagedBlocks)
{
    // The item bytes 0x00 0x10 mean distance 1, which has nothing to copy from when no byte has
    // been written yet. The control word cases spend 16 literals first, so that a second word is
    // due.
    const struct {
        const char* name;
        std::vector<std::uint8_t> block;
        std::size_t capacity;
    } cases[] = {
        {"empty", {}, 32768},
        {"copy before the start", {0x40, 0x80, 0x00, 0x00, 0x10}, 32768},
        {"copy cut off", {0x40, 0x80, 0x00, 0x00}, 32768},
        {"run cut off", {0x40, 0x80, 0x00, 0x00, 0x00, 0x54}, 32768},
        {"control word cut off", {0x40, 0x00, 0x00, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 0x00}, 32768},
        {"control word with no item after it",
         {0x40, 0x00, 0x00, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 0x00, 0x00}, 32768},
        {"run beyond the output", {0x40, 0x80, 0x00, 0x00, 0x00, 0x54, 0x41}, 99},
        {"literal beyond the output", {0x40, 0x00, 0x00, 0x61, 0x62}, 1},
        {"stored beyond the output", {0x80, 1, 2, 3}, 2},
        {"compressed flag without a control word", {0x40, 0x00}, 32768},
    };
    for (const auto& c : cases) EXPECT_FALSE(DecompressBlock(c.block, c.capacity)) << c.name;
}

TEST(Lzrw1kh, ExactOutputFitIsAccepted)
{
    EXPECT_EQ(DecompressBlock({0x40, 0x80, 0x00, 0x00, 0x00, 0x54, 0x41}, 100), Times("A", 100));
    EXPECT_EQ(DecompressBlock({0x80, 1, 2, 3}, 3), (std::vector<std::uint8_t>{1, 2, 3}));
}

} // namespace
