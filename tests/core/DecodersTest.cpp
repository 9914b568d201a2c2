/*
 * Checks DecodeText, which turns bytes in a named encoding into UTF-8 and counts the errors it
 * met. The first test compares hand-written byte strings, many of them malformed, with the
 * expected text and count. The second walks through the index tables, writes each pointer as bytes
 * with the encoding's own arithmetic and expects the table's code point back. It gets its expected
 * UTF-8 by running that code point through the UTF-16BE decoder, so it relies on the UTF-16BE and
 * UTF-8 decoding that the first test samples.
 */
#include "import/Decoders.h"

#include "import/EncodingIndexes.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using namespace std::string_literals;

// Bytes as browsers decode them, where glibc's iconv reads them otherwise
// or counts their errors otherwise. Texts are UTF-8; "?" stands for U+FFFD.
TEST(Decoders, BytesAsBrowsersDecodeThem)
{
    // A hex escape takes in all hex digits that follow, so a literal is split where a letter such
    // as b comes next. The suffix s keeps the zero bytes of UTF-16 text, at which a plain literal
    // would end.
    const struct {
        const char* encoding;
        std::string bytes;
        std::string text;
        std::size_t errors;
    } cases[] = {
        {"KOI8-U", "\xAE\xBE", "ўЎ", 0},
        {"macintosh", "\xC6\xF0", "∆\xEF\xA3\xBF", 0},
        {"x-mac-cyrillic", "\xFF", "€", 0},
        {"windows-1255", "\xCA\xFA\xFB\xFC", "\xD6\xBAת??", 2},
        {"windows-1258", "a\xCC", "a\xCC\x80", 0}, // a letter and its combining mark stay two
        {"windows-1258", "a\x81" "b", "a\xC2\x81" "b", 0},
        {"ISO-8859-8-I", "\xE0\xFF", "א?", 1},
        {"windows-1252", "\x80\x81\x9F", "€\xC2\x81Ÿ", 0},
        {"x-user-defined", "a\x80\xFF", "a\xEF\x9E\x80\xEF\x9F\xBF", 0},
        {"UTF-8", "a\xE2\x82", "a?", 1},
        {"UTF-8", "\xF0\x80\x80" "b", "???b", 3},
        {"UTF-8", "\xED\xA0\x80", "???", 3},
        {"UTF-8", "\xC0\xAF\xF4\x90\x80\x80", "??????", 6},
        {"UTF-8", "\xF0\x9F\x98\x80\xE2\x82" "a", "😀?a", 1},
        {"UTF-16LE", "a\x00\x00\xD8" "b\x00"s, "a?b", 1},       // a lone lead surrogate: the next unit is read on its own
        {"UTF-16LE", "\x00\xDC" "c\x00"s, "?c", 1},            // a lone trail surrogate
        {"UTF-16LE", "a\x00" "b"s, "a?", 1},                   // half a unit at the end
        {"UTF-16LE", "\x00\xD8"s, "?", 1},
        {"UTF-16BE", "\xD8\x3D\xDE\x00\x00" "a"s, "😀a", 0},
        {"EUC-JP", "\xB0\xA1\x8E\xB1\x8F\xB0\xA1", "亜ｱ丂", 0},
        {"EUC-JP", "\xA1" "A", "?A", 1},                       // an ASCII byte after a lead is read again
        {"EUC-JP", "\x8E\xE0", "?", 1},
        {"EUC-JP", "\x8F\xA1\xA1", "?", 1},
        {"EUC-JP", "\xFF\xA1", "??", 2},
        {"Shift_JIS", "\x88\x9F\x81\x60\xB1\x80", "亜～ｱ\xC2\x80", 0},
        {"Shift_JIS", "\xF0\x40", "\xEE\x80\x80", 0},
        {"Shift_JIS", "\x82\xFF" "a\x82", "?a?", 2},
        {"ISO-2022-JP", "a\x1B$B\x30\x21\x1B(J\x5C~\x1B(I\x31\x1B(B", "a亜¥‾ｱ", 0},
        {"ISO-2022-JP", "\x1B(B\x1B(Ba", "?a", 1},             // two escapes with nothing between
        {"ISO-2022-JP", "\x1B(Za", "?(Za", 1},
        {"ISO-2022-JP", "\x1B$B\x30", "?", 1},
        {"ISO-2022-JP", "\x0E", "?", 1},
        {"EUC-KR", "\xB0\xA1\x81\x41", "가갂", 0},
        {"EUC-KR", "\xC9" "A", "?A", 1},
        {"Big5", "\xA4\x40\x88\x62\x88\x64", "一Ê̄Ê̌", 0},
        {"Big5", "\x80\xA4", "??", 2},
        {"gb18030", "\x80\xA1\xA1\x81\x30\x81\x30\x84\x31\xA4\x39\x90\x30\x81\x30\x81\x35\xF4\x37",
         "€\xE3\x80\x80\xC2\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xEE\x9F\x87", 0},
        {"gb18030", "\x81\x30\x20", "?0 ", 1},
        {"gb18030", "\x81\x30\x81" "a", "?0乤", 1}, // the three bytes put back pair anew
        {"gb18030", "\x84\x31\xA5\x30", "?", 1},
        {"GBK", "\x80\xB0\xA1", "€啊", 0},
        {"GBK", "\xA6\xD9\xFE\x59", "\xEF\xB8\x90\xE9\xBE\xB4", 0}, // GB18030-2022's characters, no longer private use
    };
    for (const auto& c : cases) {
        std::string expected = c.text;
        // Puts the three bytes of U+FFFD in place of each question mark, so no case can expect a
        // real one. The loop ends because the replacement contains no question mark.
        for (std::size_t at; (at = expected.find('?')) != std::string::npos;) expected.replace(at, 1, "\xEF\xBF\xBD");
        const TDecodedText decoded = DecodeText(c.encoding, c.bytes);
        EXPECT_EQ(decoded.Text, expected) << c.encoding << ": " << c.text;
        // The count tells how bytes are grouped into errors: E2 82 at the end is one cut-off
        // character and one error, while ED A0 80 can never begin a character and gives three.
        EXPECT_EQ(decoded.Errors, c.errors) << c.encoding << ": " << c.text;
    }
}

// Every pointer of each multi-byte index, as its encoding writes it, decodes
// to the index's code point.
TEST(Decoders, EveryPointerOfTheIndexes)
{
    // Each value must fit in one byte, since the cast keeps only the low eight bits.
    const auto bytes = [](std::initializer_list<std::size_t> values) {
        std::string text;
        for (const std::size_t value : values) text += static_cast<char>(value);
        return text;
    };
    const struct {
        const char* encoding;
        std::span<const std::uint16_t> index;
        // How many pointers the encoding can write. Two bytes of 94 values each reach 8,836, while
        // Shift_JIS reaches further into the same JIS X 0208 table.
        std::size_t pointers;
        std::function<std::string(std::size_t)> written;
    } encodings[] = {
        {"EUC-JP", Jis0208Index, 94 * 94, [&](std::size_t p) { return bytes({p / 94 + 0xA1, p % 94 + 0xA1}); }},
        {"EUC-JP", Jis0212Index, 94 * 94, [&](std::size_t p) { return bytes({0x8F, p / 94 + 0xA1, p % 94 + 0xA1}); }},
        {"ISO-2022-JP", Jis0208Index, 94 * 94,
         [&](std::size_t p) { return "\x1B$B" + bytes({p / 94 + 0x21, p % 94 + 0x21}); }},
        {"Shift_JIS", Jis0208Index, Jis0208Index.size(), [&](std::size_t p) {
             // Leads jump from 0x9F to 0xE0 and trails skip 0x7F. Pointer 1410 gives lead 7 and
             // trail 94, so the bytes 88 9F, which the first test also decodes.
             const std::size_t lead = p / 188, trail = p % 188;
             return bytes({lead + (lead < 0x1F ? 0x81 : 0xC1), trail + (trail < 0x3F ? 0x40 : 0x41)});
         }},
        {"EUC-KR", EucKrIndex, EucKrIndex.size(), [&](std::size_t p) { return bytes({p / 190 + 0x81, p % 190 + 0x41}); }},
        {"gb18030", Gb18030Index, Gb18030Index.size(), [&](std::size_t p) {
             // Trails run from 0x40 to 0xFE without 0x7F: 0x3E becomes 0x7E and 0x3F becomes 0x80.
             const std::size_t trail = p % 190;
             return bytes({p / 190 + 0x81, trail + (trail < 0x3F ? 0x40 : 0x41)});
         }},
    };
    for (const auto& e : encodings) {
        std::size_t checked = 0;
        for (std::size_t p = 0; p < std::min(e.pointers, e.index.size()); ++p) {
            // A zero entry is a pointer without a character. Shift_JIS maps pointers 8836 to 10715
            // to private use by arithmetic and not through the table: F0 40 is pointer 8836 and
            // gives U+E000, as the first test shows.
            if (e.index[p] == 0 || (std::string_view(e.encoding) == "Shift_JIS" && p >= 8836 && p <= 10715)) continue;
            const TDecodedText decoded = DecodeText(e.encoding, e.written(p));
            ASSERT_EQ(decoded.Errors, 0u) << e.encoding << " pointer " << p;
            // Decoding the result as UTF-8 must change nothing; malformed output would come back
            // with U+FFFD in it.
            ASSERT_EQ(DecodeText("UTF-8", decoded.Text).Text, decoded.Text);
            std::string expected;
            const std::uint32_t point = e.index[p];
            // These tables hold 16-bit values, so one UTF-16 unit is enough: 0x4E9C is written as
            // 4E 9C.
            expected = DecodeText("UTF-16BE", bytes({point >> 8, point & 0xFF})).Text;
            ASSERT_EQ(decoded.Text, expected) << e.encoding << " pointer " << p;
            ++checked;
        }
        // Guards against a loop that skips nearly all pointers and so passes without testing much.
        EXPECT_GT(checked, 5000u) << e.encoding;
    }
    // Big5's code points lie beyond the 16 bits of the others.
    std::size_t checked = 0;
    for (std::size_t p = 0; p < Big5Index.size(); ++p) {
        // These four pointers stand for a letter with a combining mark, which a single code point
        // cannot express. The first test covers 1133 and 1135 as 88 62 and 88 64.
        if (Big5Index[p] == 0 || p == 1133 || p == 1135 || p == 1164 || p == 1166) continue;
        // The 157 trails lie in two runs, 0x40 to 0x7E and 0xA1 to 0xFE, so 0x3F jumps to 0xA1.
        const std::size_t trail = p % 157;
        const TDecodedText decoded = DecodeText("Big5", bytes({p / 157 + 0x81, trail + (trail < 0x3F ? 0x40 : 0x62)}));
        const std::uint32_t point = Big5Index[p];
        // The lead surrogate for a code point past 16 bits, or 0 when one unit is enough. For
        // 0x20000 the units are D8 40 and DC 00.
        const std::uint32_t high = point >= 0x10000 ? 0xD800 + ((point - 0x10000) >> 10) : 0;
        const std::string units = high ? bytes({high >> 8, high & 0xFF, 0xDC | (((point - 0x10000) >> 8) & 0x3),
                                                (point - 0x10000) & 0xFF})
                                       : bytes({point >> 8, point & 0xFF});
        ASSERT_EQ(decoded.Text, DecodeText("UTF-16BE", units).Text) << "Big5 pointer " << p;
        ++checked;
    }
    EXPECT_GT(checked, 10000u);
}

} // namespace
