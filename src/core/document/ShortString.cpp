/*
 * Decides how stored 8-bit text is read and cuts typed text to a field's size. StoredToUtf8 checks
 * the whole text as UTF-8 and, if any part fails, converts all of it byte by byte as Windows-1252.
 * The control character functions work on single bytes, which suits UTF-8 because the bytes of its
 * longer sequences are all 0x80 or above.
 */
#include "document/ShortString.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Length of the valid UTF-8 sequence starting at `pos`, or 0 when invalid.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t pos)
{
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 0;
    char32_t minimum = 0;
    char32_t value = 0;
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) { length = 2; minimum = 0x80; value = lead & 0x1F; }
    else if ((lead & 0xF0) == 0xE0) { length = 3; minimum = 0x800; value = lead & 0x0F; }
    else if ((lead & 0xF8) == 0xF0) { length = 4; minimum = 0x10000; value = lead & 0x07; }
    else return 0;
    // A sequence cut off by the end of the text is invalid; this also keeps the loop within the
    // text.
    if (pos + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + i]);
        if (!IsContinuation(byte)) return 0;
        value = (value << 6) | (byte & 0x3F);
    }
    // Refuses overlong forms, values past the last code point and surrogates. C0 80, for instance,
    // decodes to 0, below the minimum of 0x80 for two bytes.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    return length;
}

bool IsValidUtf8(std::string_view text)
{
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = Utf8SequenceLength(text, pos);
        if (length == 0) return false;
        pos += length;
    }
    return true;
}

// Handles code points up to 0xFFFF, which covers the 16-bit table and the single bytes it is
// given: 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Windows-1252 bytes 0x80..0x9F; the five unassigned ones map to the C1
// control of the same value, as Windows itself does.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

std::size_t Utf8CutLength(std::string_view utf8, std::size_t capacity)
{
    if (utf8.size() <= capacity) return utf8.size();
    // utf8[cut] is the first byte left out. While it continues a character, the cut moves back to
    // that character's start: 61 C3 A9 with a capacity of 2 is cut to 1.
    std::size_t cut = capacity;
    while (cut > 0 && IsContinuation(static_cast<unsigned char>(utf8[cut]))) --cut;
    return cut;
}

std::string StoredToUtf8(std::string_view stored)
{
    if (IsValidUtf8(stored)) return std::string(stored);
    std::string out;
    // Bytes from 0xA0 up become two bytes each; some table entries need three, and then the string
    // may grow further.
    out.reserve(stored.size() * 2);
    for (const char c : stored) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80 && byte < 0xA0) AppendUtf8(out, kCp1252High[byte - 0x80]);
        else AppendUtf8(out, byte);
    }
    return out;
}

namespace {

bool IsControlCharacter(char c)
{
    // Where char is signed, bytes from 0x80 up would be negative and pass for control characters
    // without this cast.
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && c != '\t' && c != '\n' && c != '\f' && c != '\r') || byte == 0x7F;
}

} // namespace

std::optional<char> ControlCharacterIn(std::string_view text)
{
    const auto found = std::find_if(text.begin(), text.end(), IsControlCharacter);
    return found == text.end() ? std::nullopt : std::optional(*found);
}

std::string WithoutControlCharacters(std::string_view text)
{
    std::string kept(text);
    std::erase_if(kept, IsControlCharacter);
    return kept;
}

std::string CodePointName(char c)
{
    // Room for "U+", four digits and the terminating zero; one byte never needs more than four
    // digits.
    char name[8];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned char>(c));
    return name;
}
