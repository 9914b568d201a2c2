#pragma once

#include "base/Message.h"
#include "document/ShortString.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Map texts (wiki image maps, server map files) cut into lines, measured
// before anything is kept of them.

// The most bytes of a map text that are read, the most lines it may have
// and the longest line: a polygon of 10,000 corners with a long link fits
// in one line with room to spare.
inline constexpr std::int64_t MaxMapTextBytes = 8 << 20;
inline constexpr std::size_t MaxMapTextLines = 100'000;
inline constexpr std::size_t MaxMapTextLineBytes = 256 << 10;

// The largest coordinate a map text may give, either side of zero: the
// wiki's own limit, far beyond any picture, and within a record's 32 bits.
inline constexpr double MostTextCoordinate = 1e9;

// A line and its number, counted from 1.
struct TTextLine {
    std::size_t Number;
    std::string_view Text;
};

// Raises an error naming `name` (a file's path, or what the text is) where
// `text` holds NUL bytes: no text file does.
void RefuseNulBytes(std::string_view text, const TMessage& name);

// The lines of `text` (LF, CR LF or CR ends), views into it. Raises an error
// naming `name` for a text with NUL bytes (RefuseNulBytes), more than MaxMapTextLines lines
// or a line longer than MaxMapTextLineBytes, counting before it keeps any
// line.
std::vector<TTextLine> MapTextLines(std::string_view text, const TMessage& name);

// `text` without the spaces, tabs, line ends, vertical tabs, form feeds and
// NULs either side (the trim of PHP and of Apache's line reader).
std::string_view Trimmed(std::string_view text);

// `text` with its letters in lower case, as keywords and special words are
// compared whatever case they are written in.
std::string Lower(std::string_view text);

// `text` on one line: tabs, line ends, vertical tabs and form feeds as spaces.
std::string OneLine(std::string_view text);

// A region's text as the page shows it (OutputText), on one line: what the
// writers of other forms judge and write, not its stored bytes.
template <std::size_t Capacity>
std::string ShownText(const TShortString<Capacity>& field)
{
    return OneLine(OutputText(field));
}

// `text` in double quotes.
std::string Quoted(std::string_view text);

// What is said of a line, in notes and in messages: "line <n>: <what>".
TMessage LineNote(std::size_t line, TMessage what);

// The message for a fault on a line: "<name>, line <n>: <what>".
TMessage LineFault(const TMessage& name, std::size_t line, TMessage what);
