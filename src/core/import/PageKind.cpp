/*
 * Two independent checks, one on a name's ending and one on leading bytes; neither opens the file,
 * so the caller supplies the bytes.
 */
#include "import/PageKind.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

bool EndsWithIgnoringCase(std::string_view text, std::string_view end)
{
    // The size test comes first: with a shorter text, the start of the compared tail would lie
    // before the text.
    return text.size() >= end.size() &&
           std::equal(end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b)); });
}

// Vertical tab (0x0B) is not among them, though std::isspace would take it.
bool IsWhitespace(std::uint8_t c) { return c == 0x09 || c == 0x0A || c == 0x0C || c == 0x0D || c == 0x20; }

} // namespace

bool IsPageName(const std::string& path)
{
    for (const char* extension : {".html", ".htm", ".xhtml", ".shtml"})
        if (EndsWithIgnoringCase(path, extension)) return true;
    return false;
}

bool SniffsAsHtml(std::span<const std::uint8_t> head)
{
    std::string_view bytes(reinterpret_cast<const char*>(head.data()), head.size());
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    while (!bytes.empty() && IsWhitespace(static_cast<std::uint8_t>(bytes.front()))) bytes.remove_prefix(1);
    // Kept in lower case, since only the page's byte is lowered in the comparison.
    static constexpr std::string_view tags[] = {"<!doctype html", "<html", "<head", "<script", "<iframe", "<h1",
                                                "<div", "<font", "<table", "<a", "<style", "<title", "<b",
                                                "<body", "<br", "<p", "<!--", "<map"};
    for (const std::string_view tag : tags) {
        // One byte must follow the tag, to be read below: a head of just "<html" does not match.
        if (bytes.size() <= tag.size()) continue;
        const bool same = std::equal(tag.begin(), tag.end(), bytes.begin(), [](char a, char b) {
            return a == std::tolower(static_cast<unsigned char>(b));
        });
        const auto after = static_cast<std::uint8_t>(bytes[tag.size()]);
        // "<body>" fails "<b" here, as "o" follows, and matches at "<body".
        if (same && (tag == "<!--" || after == ' ' || after == '>')) return true; // a comment needs no space after
    }
    return false;
}
