/*
 * Cuts a map text into numbered lines and holds the small text helpers and line messages that go
 * with them. MapTextLines refuses NUL bytes, then walks the text twice with LineEnd and NextLine:
 * once to check the limits, once to collect the lines. Those lines, like the result of Trimmed,
 * are views, so the caller's text must outlive them; Lower, OneLine and Quoted return copies.
 */
#include "formats/TextLines.h"

#include "base/Exception.h"
#include "base/Translatable.h"

#include <cctype>


namespace {

// The length is given because the set ends in a NUL, where a plain literal would be cut off.
constexpr std::string_view TrimmedCharacters{" \t\n\r\v\f\0", 7};

std::size_t LineEnd(std::string_view text, std::size_t from)
{
    const std::size_t end = text.find_first_of("\r\n", from);
    return end == std::string_view::npos ? text.size() : end;
}

std::size_t NextLine(std::string_view text, std::size_t end)
{
    // One past the size, as the callers loop while start <= size. So "a\n" gives two lines, the
    // second empty, and an empty text gives one.
    if (end >= text.size()) return text.size() + 1;
    // CR LF is stepped over as one break; taken apart it would add an empty line and shift the
    // numbers after it.
    return text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? end + 2 : end + 1;
}

} // namespace

void RefuseNulBytes(std::string_view text, const TMessage& name)
{
    if (text.find('\0') != std::string_view::npos)
        throw Exception({TRANSLATABLE("TMessage", "%1 is not a text file: it holds NUL bytes."), {name}});
}

std::vector<TTextLine> MapTextLines(std::string_view text, const TMessage& name)
{
    RefuseNulBytes(text, name);
    std::size_t count = 0;
    for (std::size_t start = 0; start <= text.size(); start = NextLine(text, LineEnd(text, start))) {
        const std::size_t end = LineEnd(text, start);
        ++count;
        if (count > MaxMapTextLines)
            throw Exception({TRANSLATABLE("TMessage", "%1 has more than %2 lines, more than a map holds."),
                             {name, MaxMapTextLines}});
        if (end - start > MaxMapTextLineBytes)
            throw Exception(LineFault(name, count,
                                      {TRANSLATABLE("TMessage", "the line is %1 bytes long, more than the %2 a map line may have."),
                                       {end - start, MaxMapTextLineBytes}}));
    }
    std::vector<TTextLine> lines;
    lines.reserve(count);
    for (std::size_t start = 0; start <= text.size(); start = NextLine(text, LineEnd(text, start)))
        lines.push_back({lines.size() + 1, text.substr(start, LineEnd(text, start) - start)});
    return lines;
}

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(TrimmedCharacters);
    if (first == std::string_view::npos) return {};
    // A first such character was found, so a last one exists and the length is at least 1.
    return text.substr(first, text.find_last_not_of(TrimmedCharacters) - first + 1);
}

TMessage LineFault(const TMessage& name, std::size_t line, TMessage what)
{
    return {TRANSLATABLE("TMessage", "%1, line %2: %3"), {name, line, std::move(what)}};
}

TMessage LineNote(std::size_t line, TMessage what)
{
    return {TRANSLATABLE("TMessage", "line %1: %2"), {line, std::move(what)}};
}

std::string Lower(std::string_view text)
{
    std::string out(text);
    // tolower is undefined for negative values, which a plain char above 0x7F can be.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string OneLine(std::string_view text)
{
    std::string line(text);
    for (char& c : line)
        if (c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') c = ' ';
    return line;
}

std::string Quoted(std::string_view text)
{
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    quoted += text;
    quoted += '"';
    return quoted;
}
