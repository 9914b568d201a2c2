/*
 * Escapes and unescapes the bytes of a URL and finds its scheme, one byte at a time and without
 * judging whether the URL is valid. The two converters return new strings, while SchemeOf returns
 * a view into its argument.
 */
#include "formats/UrlText.h"

#include <cctype>

namespace {

int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// In some locales isalnum accepts bytes from 0x80 up; the second test keeps them out, so
// PercentEncoded escapes them.
bool IsAsciiAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 0x80; }

} // namespace

std::string PercentDecoded(std::string_view text)
{
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            decoded += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            // Steps over both digits, so nothing is decoded twice: "%2541" becomes "%41", not "A".
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

std::string PercentEncoded(std::string_view text, std::string_view keep)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        // With "%" in `keep`, escapes already in the text pass unchanged; without it "%41" becomes
        // "%2541".
        if (IsAsciiAlnum(c) || keep.find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            encoded += '%';
            encoded += Digits[byte >> 4];
            encoded += Digits[byte & 15];
        }
    }
    return encoded;
}

std::string_view SchemeOf(std::string_view url)
{
    if (url.empty() || !std::isalpha(static_cast<unsigned char>(url[0]))) return {};
    for (std::size_t i = 1; i < url.size(); ++i) {
        if (url[i] == ':') return url.substr(0, i);
        // Any other character before the colon means no scheme, as the "/" in "a/b:c".
        if (!IsAsciiAlnum(url[i]) && url[i] != '+' && url[i] != '-' && url[i] != '.') return {};
    }
    return {};
}
