/*
 * Checks how text is stored in fields of a fixed number of bytes, how stored bytes are read as
 * UTF-8, and how an error message gets its full stop. The table of cases runs through
 * StoreAndRead, which writes to a field and reads it back; the other tests look at one field or
 * function directly.
 */
#include "base/Exception.h"
#include "document/ShortString.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstring>

namespace {

struct CutCase {
    const char* name;
    std::string typed;
    std::size_t capacity;
    std::string stored;
};

// Test output names the case, not its bytes.
void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }

class TextCut : public testing::TestWithParam<CutCase> {};

template <std::size_t N>
std::string StoreAndRead(const std::string& typed)
{
    TShortString<N> field;
    // The field starts full of 'x', so a length set too long would bring stray characters into the
    // result.
    std::memset(&field, 'x', sizeof field);
    StoreText(field, typed);
    EXPECT_EQ(field.Length, field.Bytes().size());
    return std::string(field.Bytes());
}

TEST_P(TextCut, StoresAtMostTheCapacityAtACharacterBoundary)
{
    const CutCase& c = GetParam();
    // The capacity is a template argument and has to be known when compiling, so the case's number
    // picks one of two instances. A number other than 50 runs with 255.
    const std::string stored = c.capacity == 50 ? StoreAndRead<50>(c.typed) : StoreAndRead<255>(c.typed);
    EXPECT_EQ(stored, c.stored);
}

// A character that does not fit is left out whole: 47 + 3 bytes fill the 50 exactly, while 48 + 4
// would be 52 and leave 48.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextCut,
    testing::Values(CutCase{"Url300", std::string(300, 'u'), 255, std::string(255, 'u')},
                    CutCase{"Url255", std::string(255, 'u'), 255, std::string(255, 'u')},
                    CutCase{"MouseOver60", std::string(60, 'm'), 50, std::string(50, 'm')},
                    CutCase{"Empty", "", 50, ""},
                    // "é" is two bytes: at bytes 49-50 it does not fit in 50.
                    CutCase{"TwoByteCharacterAtTheBoundary", std::string(49, 'a') + "\xC3\xA9", 50, std::string(49, 'a')},
                    CutCase{"ThreeByteCharacterFits", std::string(47, 'a') + "\xE2\x82\xAC", 50,
                            std::string(47, 'a') + "\xE2\x82\xAC"},
                    CutCase{"FourByteCharacterCut", std::string(48, 'a') + "\xF0\x9F\x98\x80", 50, std::string(48, 'a')}),
    [](const auto& info) { return info.param.name; });

TEST(ShortString, StoringAShorterTextKeepsTheOldBytesBehindIt)
{
    TShortString<255> field{};
    StoreText(field, "abcdef");
    StoreText(field, "xy");
    EXPECT_EQ(field.Length, 2);
    // Reads past Length on purpose: "xy" replaced two bytes and "cdef" is still there.
    EXPECT_EQ(std::string(field.Chars, 6), "xycdef");
}

TEST(ShortString, ReadsUtf8AsItIsAndOtherBytesAsWindows1252)
{
    EXPECT_EQ(StoredToUtf8("Caf\xC3\xA9"), "Caf\xC3\xA9");
    EXPECT_EQ(StoredToUtf8("Caf\xE9 \x80 \x93"), "Caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x9C");
    // A lead byte with nothing after it is not valid UTF-8, so it is read as the single
    // Windows-1252 character 0xC3.
    EXPECT_EQ(StoredToUtf8("\xC3"), "\xC3\x83");
    TShortString<50> damaged{};
    damaged.Length = 200; // a foreign file; the read stays inside the field
    EXPECT_EQ(damaged.Bytes().size(), 50u);
}

// What counts is the last character's place in ASCII: '!' and ')' come before '.', so they end a
// message as they are, while '?', letters and digits come after it and get a full stop.
TEST(ErrorText, AppendsAFullStopAfterCharactersThatSortAfterIt)
{
    EXPECT_EQ(ErrorText("Cannot open file x.gif"), "Cannot open file x.gif.");
    EXPECT_EQ(ErrorText("sizes do not match !"), "sizes do not match !");
    EXPECT_EQ(ErrorText("done."), "done.");
    EXPECT_EQ(ErrorText("JPEG error #53"), "JPEG error #53.");
    EXPECT_EQ(ErrorText("what?"), "what?.");
    EXPECT_EQ(ErrorText("(x)"), "(x)");
    EXPECT_EQ(ErrorText(""), "");
}

} // namespace
