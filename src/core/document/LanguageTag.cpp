#include "document/LanguageTag.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

// RFC 5646's "irregular" and "regular" grandfathered tags, in lower case.
constexpr std::array<std::string_view, 26> Grandfathered = {
    "en-gb-oed",  "i-ami",     "i-bnn",      "i-default",   "i-enochian", "i-hak",     "i-klingon",
    "i-lux",      "i-mingo",   "i-navajo",   "i-pwn",       "i-tao",      "i-tay",     "i-tsu",
    "sgn-be-fr",  "sgn-be-nl", "sgn-ch-de",  "art-lojban",  "cel-gaulish", "no-bok",   "no-nyn",
    "zh-guoyu",   "zh-hakka",  "zh-min",     "zh-min-nan",  "zh-xiang"};

// ASCII only, whatever the locale.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

template <class Kind>
bool AllOf(std::string_view subtag, Kind kind)
{
    return std::all_of(subtag.begin(), subtag.end(), kind);
}

bool Letters(std::string_view s, std::size_t least, std::size_t most)
{
    return s.size() >= least && s.size() <= most && AllOf(s, IsLetter);
}

// The tag's subtags between hyphens; nothing when one is empty, longer than
// 8 or holds other than ASCII letters and digits.
std::vector<std::string_view> Subtags(std::string_view tag)
{
    std::vector<std::string_view> subtags;
    for (std::size_t start = 0;;) {
        const std::size_t end = std::min(tag.find('-', start), tag.size());
        const std::string_view subtag = tag.substr(start, end - start);
        if (subtag.empty() || subtag.size() > 8 || !AllOf(subtag, [](char c) { return IsLetter(c) || IsDigit(c); }))
            return {};
        subtags.push_back(subtag);
        if (end == tag.size()) return subtags;
        start = end + 1;
    }
}

// Reads the subtags of one part of a tag, from `at` on.
class Reader {
public:
    explicit Reader(std::vector<std::string_view> subtags) : subtags_(std::move(subtags)) {}

    bool AtEnd() const { return at_ == subtags_.size(); }
    // Takes the next subtag when `fits` says it belongs there.
    template <class Fits>
    bool Take(Fits fits)
    {
        if (AtEnd() || !fits(subtags_[at_])) return false;
        ++at_;
        return true;
    }
    // "x" and one or more subtags of 1 to 8, to the end of the tag.
    bool PrivateUse()
    {
        if (!Take([](std::string_view s) { return s == "x" || s == "X"; })) return false;
        std::size_t taken = 0;
        while (Take([](std::string_view) { return true; })) ++taken;
        return taken > 0;
    }

private:
    std::vector<std::string_view> subtags_;
    std::size_t at_ = 0;
};

bool IsLangtag(Reader& tag)
{
    std::string_view language;
    if (!tag.Take([&](std::string_view s) { return Letters(language = s, 2, 8); })) return false;
    // Only the shortest languages take extended language subtags.
    const auto extlang = [](std::string_view s) { return Letters(s, 3, 3); };
    for (int taken = 0; language.size() <= 3 && taken < 3 && tag.Take(extlang);) ++taken;
    tag.Take([](std::string_view s) { return Letters(s, 4, 4); }); // script
    tag.Take([](std::string_view s) { return Letters(s, 2, 2) || (s.size() == 3 && AllOf(s, IsDigit)); }); // region
    const auto variant = [](std::string_view s) { return s.size() >= 5 || (s.size() == 4 && IsDigit(s[0])); };
    while (tag.Take(variant))
        ;
    const auto singleton = [](std::string_view s) { return s.size() == 1 && s != "x" && s != "X"; };
    const auto extensionSubtag = [](std::string_view s) { return s.size() >= 2; };
    while (tag.Take(singleton)) {
        if (!tag.Take(extensionSubtag)) return false;
        while (tag.Take(extensionSubtag))
            ;
    }
    return tag.AtEnd() || tag.PrivateUse();
}

} // namespace

bool IsWellFormedLanguageTag(std::string_view tag)
{
    std::string lower(tag);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (std::find(Grandfathered.begin(), Grandfathered.end(), lower) != Grandfathered.end()) return true;
    std::vector<std::string_view> subtags = Subtags(tag);
    if (subtags.empty()) return false;
    Reader reader(std::move(subtags));
    if (reader.PrivateUse()) return true;
    return IsLangtag(reader);
}
