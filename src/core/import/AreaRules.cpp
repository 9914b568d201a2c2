/*
 * Reads the attribute values of an image map's areas the forgiving way browsers do: odd input
 * yields a default or a partial result, not a failure. AreaShapeNamed and ParseCoords handle the
 * shape and its numbers, StatusText pulls a string out of a handler, and CleanedLink tidies an
 * address. The functions are independent of each other, share no state and can be called in any
 * order.
 */
#include "import/AreaRules.h"

#include "formats/UrlText.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>

namespace {

bool IsSeparator(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ',' || c == ';';
}

// A plus sign starts no number: in "+5" it is skipped as junk and 5 is read.
bool StartsNumber(char c) { return (c >= '0' && c <= '9') || c == '.' || c == '-'; }

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    // The sizes are compared first because std::equal takes the length from a alone and would read
    // past a shorter b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
               return lower(x) == lower(y);
           });
}

// Expects a token that is empty or starts with a digit, point or minus. An empty token or a lone
// "-" fails to parse and gives 0. from_chars also reads "-inf" and "-nan", which the isfinite test
// turns into 0, and it takes exponents: "1e2" is 100.
double NumberAtStart(std::string_view token)
{
    double value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (error != std::errc() || end == token.data() || !std::isfinite(value) || std::fabs(value) > FLT_MAX) return 0;
    return value == 0 ? 0 : value; // no -0
}

// One character of a JavaScript string after a backslash, as UTF-8; `at`
// moves past what the escape holds.
std::string Unescaped(std::string_view text, std::size_t& at)
{
    // The caller must make sure that a character follows the backslash; StatusText does so before
    // it calls.
    const char c = text[at++];
    const auto hex = [&](std::size_t digits) -> std::string {
        unsigned code = 0;
        // With too few digits, or a character that is no hex digit, the escape stands for its own
        // letter and at stays behind that letter. So \xZ1 gives "xZ1".
        if (at + digits > text.size()) return std::string(1, c);
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + at + digits, code, 16);
        if (error != std::errc() || end != text.data() + at + digits) return std::string(1, c);
        at += digits;
        std::string utf8;
        if (code < 0x80) utf8 += static_cast<char>(code);
        else if (code < 0x800) utf8 += {static_cast<char>(0xC0 | code >> 6), static_cast<char>(0x80 | (code & 0x3F))};
        else
            utf8 += {static_cast<char>(0xE0 | code >> 12), static_cast<char>(0x80 | (code >> 6 & 0x3F)),
                     static_cast<char>(0x80 | (code & 0x3F))};
        return utf8;
    };
    switch (c) {
    case 'n': return "\n";
    case 't': return "\t";
    case 'r': return "\r";
    case 'b': return "\b";
    case 'f': return "\f";
    case 'v': return "\v";
    // Built with a length, since a literal "\0" would convert to an empty string.
    case '0': return std::string(1, '\0');
    case 'x': return hex(2);
    case 'u': return hex(4);
    default: return std::string(1, c); // \' \" \\ and any other character stand for themselves
    }
}

} // namespace

TAreaShape AreaShapeNamed(std::string_view keyword)
{
    // "rect" and "rectangle" need no entry, as they end at the same return as unknown words.
    for (const auto& [name, shape] : {std::pair{"circle", TAreaShape::Circle}, {"circ", TAreaShape::Circle},
                                      {"poly", TAreaShape::Poly}, {"polygon", TAreaShape::Poly},
                                      {"default", TAreaShape::Default}})
        if (EqualsIgnoringAsciiCase(keyword, name)) return shape;
    return TAreaShape::Rect;
}

std::vector<double> ParseCoords(std::string_view coords)
{
    std::vector<double> numbers;
    std::size_t at = 0;
    const auto skip = [&](auto skipped) {
        while (at < coords.size() && skipped(coords[at])) ++at;
    };
    // Leading separators go first; otherwise the loop would take them for an empty piece and add a
    // 0 at the front.
    skip(IsSeparator);
    while (at < coords.size()) {
        // Each round takes one piece between separators and adds exactly one number. In
        // "10,abc30;x" the pieces give 10, then 30 once "abc" is skipped, then 0, because "x" is
        // skipped whole and leaves an empty token. The 0 keeps later numbers at their positions.
        skip([](char c) { return !IsSeparator(c) && !StartsNumber(c); });
        const std::size_t start = at;
        skip([](char c) { return !IsSeparator(c); });
        numbers.push_back(NumberAtStart(coords.substr(start, at - start)));
        skip(IsSeparator);
    }
    return numbers;
}

std::optional<std::string> StatusText(std::string_view handler)
{
    const std::size_t status = handler.find("window.status");
    if (status == std::string_view::npos) return std::nullopt;
    // 13 is the length of "window.status".
    std::size_t at = handler.find_first_not_of(" \t\r\n", status + 13);
    if (at == std::string_view::npos || handler[at] != '=') return std::nullopt;
    at = handler.find_first_not_of(" \t\r\n", at + 1);
    if (at == std::string_view::npos || (handler[at] != '\'' && handler[at] != '"')) return std::nullopt;
    const char quote = handler[at++];
    std::string text;
    while (at < handler.size() && handler[at] != quote) {
        // A backslash that is the last character has nothing to escape and is kept as text. A
        // string without a closing quote runs to the end of the handler.
        if (handler[at] == '\\' && at + 1 < handler.size()) {
            ++at;
            text += Unescaped(handler, at);
        } else {
            text += handler[at++];
        }
    }
    return text;
}

std::string CleanedLink(std::string_view href)
{
    // The parameter is unsigned so that the bytes of UTF-8 text, 0x80 and above, do not compare as
    // negative and get trimmed.
    const auto trimmed = [](unsigned char c) { return c <= 0x20; };
    while (!href.empty() && trimmed(static_cast<unsigned char>(href.front()))) href.remove_prefix(1);
    while (!href.empty() && trimmed(static_cast<unsigned char>(href.back()))) href.remove_suffix(1);
    std::string link;
    // None of these bytes is a letter or a digit: each is escaped.
    const auto encoded = [&](std::string_view bytes) { link += PercentEncoded(bytes, {}); };
    for (std::size_t i = 0; i < href.size(); ++i) {
        const auto byte = static_cast<unsigned char>(href[i]);
        const std::string_view rest = href.substr(i);
        // Must come before the next test, which would otherwise encode these three, being below
        // 0x20 as well.
        if (byte == '\t' || byte == '\n' || byte == '\r') continue;
        if (byte < 0x20 || byte == 0x7F) {
            encoded(rest.substr(0, 1));
        } else if (byte == 0xC2 && rest.size() >= 2 && static_cast<unsigned char>(rest[1]) >= 0x80 &&
                   static_cast<unsigned char>(rest[1]) <= 0x9F) { // U+0080 to U+009F
            encoded(rest.substr(0, 2));
            // The loop steps over the first byte and this over the second. For U+0085, the bytes
            // C2 85, both are encoded together.
            ++i;
        } else if (rest.starts_with("\xE2\x80\xA8") || rest.starts_with("\xE2\x80\xA9")) {
            encoded(rest.substr(0, 3));
            i += 2;
        } else {
            // Spaces inside the link also come through here unchanged, since trimming reaches just
            // the ends.
            link += href[i];
        }
    }
    return link;
}
