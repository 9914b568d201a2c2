#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A length-prefixed 8-bit text of fixed capacity, as it lies in the map record:
// one length byte, then Capacity character bytes of which only the first
// Length mean anything. The bytes after Length keep whatever was stored there
// before; nothing clears them.
template <std::size_t Capacity>
struct TShortString {
    static_assert(Capacity >= 1 && Capacity <= 255);
    static constexpr int MaxBytes = static_cast<int>(Capacity);
    std::uint8_t Length;
    char Chars[Capacity];

    // The stored bytes, clamped to the capacity so that a damaged length byte
    // never reads past the field.
    std::string_view Bytes() const
    {
        return {Chars, Length <= Capacity ? Length : Capacity};
    }
};

// Longest prefix of `utf8` that fits in `capacity` bytes without splitting a
// UTF-8 character.
std::size_t Utf8CutLength(std::string_view utf8, std::size_t capacity);

// Stores typed text (UTF-8), cut to the field's capacity at a character
// boundary. Only the stored bytes and the length byte are written.
template <std::size_t Capacity>
void StoreText(TShortString<Capacity>& field, std::string_view utf8)
{
    const std::size_t length = Utf8CutLength(utf8, Capacity);
    field.Length = static_cast<std::uint8_t>(length);
    utf8.copy(field.Chars, length);
}

// Stored bytes as UTF-8: valid UTF-8 as it is, anything else (maps written
// by the Windows builds) read as Windows-1252.
std::string StoredToUtf8(std::string_view stored);

template <std::size_t Capacity>
std::string ReadText(const TShortString<Capacity>& field)
{
    return StoredToUtf8(field.Bytes());
}

// The first control character of `text` that no HTML text may hold (a C0
// control other than tab, line feed, form feed and carriage return, or
// DEL), or nothing.
std::optional<char> ControlCharacterIn(std::string_view text);
// `text` without such characters.
std::string WithoutControlCharacters(std::string_view text);
// "U+0000": how messages name such a character.
std::string CodePointName(char c);

// Stored bytes as the classic writer puts them in a page: as ReadText,
// without the control characters a map may carry.
template <std::size_t Capacity>
std::string OutputText(const TShortString<Capacity>& field)
{
    return WithoutControlCharacters(ReadText(field));
}
