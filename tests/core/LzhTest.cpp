#include "storage/lzh.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <ostream>

#include <random>

namespace {

struct LzhExample {
    std::string name;
    std::vector<std::uint8_t> input;
    std::vector<std::uint8_t> stream;
};

std::vector<std::uint8_t> Repeat(const std::string& text, int times)
{
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return Bytes(all);
}

// Test output names the case, not its bytes.
void PrintTo(const LzhExample& c, std::ostream* os) { *os << c.name; }

class LzhExamples : public testing::TestWithParam<LzhExample> {};

TEST_P(LzhExamples, EncodesToTheKnownStreamAndBack)
{
    const LzhExample& example = GetParam();
    EXPECT_EQ(LzhEncodeBuffer(example.input), example.stream);
    EXPECT_EQ(LzhDecodeBuffer(example.stream, static_cast<std::int32_t>(example.input.size())), example.input);
}

INSTANTIATE_TEST_SUITE_P(
    ByteExamples, LzhExamples,
    testing::Values(LzhExample{"Empty", {}, {}},
                    LzhExample{"ThreeLiterals", Bytes("abc"), {0xF6, 0xFB, 0xBD, 0xE0}},
                    LzhExample{"OverlappingMatch", Repeat("a", 10), {0xF6, 0xC9, 0x00, 0x00}},
                    LzhExample{"MatchAfterLiterals", Repeat("abc", 4), {0xF6, 0xFB, 0xBD, 0xF2, 0x40, 0x20}},
                    LzhExample{"SpacesMatchTheFilledWindow", Bytes("          x"), {0x93, 0x00, 0x02, 0x00}},
                    LzhExample{"ThreeSpaces", Bytes("   "), {0x8C, 0x00, 0x00}}),
    [](const auto& info) { return info.param.name; });

std::vector<std::uint8_t> RandomBytes(std::size_t size, unsigned seed, int alphabet = 256)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> byte(0, alphabet - 1);
    std::vector<std::uint8_t> bytes(size);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(byte(random));
    return bytes;
}

// Text-like data with repeats near and far, runs, and random stretches.
std::vector<std::uint8_t> StructuredBytes(std::size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<std::uint8_t> bytes;
    while (bytes.size() < size) {
        switch (random() % 4) {
        case 0: {
            const auto word = Bytes("<AREA SHAPE=\"rect\" COORDS=\"" + std::to_string(random() % 5000) + "\">\r\n");
            bytes.insert(bytes.end(), word.begin(), word.end());
            break;
        }
        case 1: bytes.insert(bytes.end(), random() % 300, static_cast<std::uint8_t>(random())); break;
        case 2:
            if (bytes.size() > 10) {
                const std::size_t back = 1 + random() % std::min<std::size_t>(bytes.size() - 1, 5000);
                const std::size_t from = bytes.size() - back;
                for (std::size_t i = 0, n = random() % 100; i < n; ++i) bytes.push_back(bytes[from + i]);
            }
            break;
        default:
            for (int i = random() % 64; i > 0; --i) bytes.push_back(static_cast<std::uint8_t>(random()));
        }
    }
    bytes.resize(size);
    return bytes;
}

TEST(Lzh, RoundTripsInputsOfManySizes)
{
    for (const std::size_t size : {1u, 2u, 3u, 59u, 60u, 61u, 4095u, 4096u, 4097u, 32767u, 32768u, 32769u, 100000u}) {
        for (const auto& input : {RandomBytes(size, static_cast<unsigned>(size)), RandomBytes(size, 7, 3),
                                  StructuredBytes(size, static_cast<unsigned>(size))}) {
            const auto stream = LzhEncodeBuffer(input);
            ASSERT_EQ(LzhDecodeBuffer(stream, static_cast<std::int32_t>(size)), input) << "size " << size;
        }
    }
}

TEST(Lzh, RoundTripsAcrossManyModelRebuilds)
{
    // Each rebuild happens after about 16,000 to 32,000 symbols; literals of a
    // small alphabet keep the symbol count near the byte count.
    const auto input = RandomBytes(600000, 3, 16);
    EXPECT_EQ(LzhDecodeBuffer(LzhEncodeBuffer(input), static_cast<std::int32_t>(input.size())), input);
    const auto skewed = StructuredBytes(1 << 20, 11);
    EXPECT_EQ(LzhDecodeBuffer(LzhEncodeBuffer(skewed), static_cast<std::int32_t>(skewed.size())), skewed);
}

TEST(Lzh, FindsAMatchAtTheFarEndOfTheSearchTrees)
{
    // The trees hold the last 4,036 positions: 60 bytes repeated exactly that
    // far back are one match, whose position 4,035 takes the 8-bit code.
    auto input = RandomBytes(4036, 5);
    input.insert(input.end(), input.begin(), input.begin() + 60);
    const auto stream = LzhEncodeBuffer(input);
    EXPECT_EQ(LzhDecodeBuffer(stream, static_cast<std::int32_t>(input.size())), input);
    const auto withoutRepeat = LzhEncodeBuffer(std::vector<std::uint8_t>(input.begin(), input.end() - 60));
    EXPECT_LT(stream.size(), withoutRepeat.size() + 10) << "the repeat must be coded as one match";
}

TEST(Lzh, StopsWhereTheStreamEnds)
{
    // Nothing is made up past the end: an empty stream gives nothing, and a
    // stream cut anywhere gives what its whole bytes hold, never other bytes.
    EXPECT_EQ(LzhDecodeBuffer({}, 1000).size(), 0u);
    EXPECT_EQ(LzhDecodeBuffer({}, 0).size(), 0u);
    EXPECT_EQ(LzhDecodeBuffer({}, -5).size(), 0u);
    const auto input = StructuredBytes(3000, 4);
    const auto stream = LzhEncodeBuffer(input);
    for (std::size_t cut = 1; cut <= stream.size(); ++cut) {
        const auto restored =
            LzhDecodeBuffer(std::span(stream).first(stream.size() - cut), static_cast<std::int32_t>(input.size()));
        ASSERT_LT(restored.size(), input.size()) << "cut " << cut;
        ASSERT_TRUE(std::equal(restored.begin(), restored.end(), input.begin())) << "cut " << cut;
    }
}

TEST(Lzh, DamagedStreamsNeverPassTheCount)
{
    // Noise decodes to wrong bytes; a last match that would run past the
    // count stops the decoder there and is reported.
    int overran = 0;
    for (unsigned seed = 0; seed < 50; ++seed) {
        const auto noise = RandomBytes(40000, seed);
        const auto restored = LzhDecodeBuffer(noise, 20000);
        EXPECT_GT(restored.size(), 20000u - 60);
        EXPECT_LE(restored.size(), 20000u);
        overran += restored.size() < 20000u;
    }
    EXPECT_GT(overran, 0);
}

} // namespace
