/*
 * Turns link targets into normalised wiki titles, titles into page URLs, and URLs back into link
 * targets. WikiTitleOf is the one place that decides what a valid title is: it splits off the
 * section, normalises both parts, checks the page and raises its first letter. WikiTargetOf cuts
 * the page out of a URL, decodes it and passes it through WikiTitleOf, so a target it returns has
 * met the same rules. WikiUrl goes the other way and trusts the title it is given. Nothing is kept
 * between calls.
 */
#include "formats/WikiTitle.h"

#include "formats/UrlText.h"

#include <cctype>

namespace {

constexpr std::size_t MostTitleBytes = 255;

// The characters the wiki leaves unescaped in a page's URL, beyond letters and digits.
constexpr std::string_view PageUrlKeeps = "-_.~;@$!*(),/:";

// "_" as a space, runs of white space as one, the ends trimmed.
std::string Normalised(std::string_view text)
{
    std::string out;
    bool space = false;
    for (const char c : text) {
        if (c == '_' || c == ' ' || c == '\t') {
            // The space is only remembered here and written before the next other character.
            // Leading ones are dropped as `out` is still empty, trailing ones as nothing follows:
            // "__Main__Page_" gives "Main Page".
            space = !out.empty();
            continue;
        }
        if (space) out += ' ';
        space = false;
        out += c;
    }
    return out;
}

// The first letter upper-case: ASCII, and Latin-1 letters in UTF-8.
void Capitalise(std::string& page)
{
    if (page.empty()) return;
    const auto first = static_cast<unsigned char>(page[0]);
    if (first >= 'a' && first <= 'z') {
        page[0] = static_cast<char>(first - 'a' + 'A');
    } else if (first == 0xC3 && page.size() > 1) {
        const auto second = static_cast<unsigned char>(page[1]);
        // In UTF-8 these letters lie 0x20 above their capitals: "é" (C3 A9) becomes "É" (C3 89).
        // B7 is the division sign, and "ÿ" (BF) has its capital outside this block, so both stay.
        if (second >= 0xA0 && second <= 0xBE && second != 0xB7) page[1] = static_cast<char>(second - 0x20);
    }
}

bool HasEscape(std::string_view text)
{
    // Adding to `i` rather than subtracting from the size keeps the unsigned sum right for texts
    // under three bytes. "100%" passes; "%41" counts as an escape.
    for (std::size_t i = 0; i + 2 < text.size(); ++i)
        if (text[i] == '%' && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2])))
            return true;
    return false;
}

bool HasForbidden(std::string_view page)
{
    // The cast keeps the bytes of UTF-8 letters, negative where char is signed, from counting as
    // control characters.
    for (const char c : page)
        if (std::string_view("<>[]{}|").find(c) != std::string_view::npos || static_cast<unsigned char>(c) < 0x20 ||
            c == 0x7F)
            return true;
    return HasEscape(page);
}

bool IsRelativePath(std::string_view page)
{
    // Dots count only as whole path parts: "Hall/../Garden" is refused, "St. John" and "..." are
    // not.
    return page == "." || page == ".." || page.starts_with("./") || page.starts_with("../") ||
           page.find("/./") != std::string_view::npos || page.find("/../") != std::string_view::npos ||
           page.ends_with("/.") || page.ends_with("/..");
}

std::string Underscored(std::string text)
{
    for (char& c : text)
        if (c == ' ') c = '_';
    return text;
}

std::string Spaced(std::string text)
{
    for (char& c : text)
        if (c == '_') c = ' ';
    return text;
}

// A page path given without its last "/" ("https://en.wikipedia.org/wiki")
// still ends before the page; one that ends in "=" ("index.php?title=") is whole.
std::string PagePath(std::string_view base)
{
    std::string path(base);
    if (!path.empty() && path.back() != '/' && path.back() != '=') path += '/';
    return path;
}

} // namespace

std::string TWikiTitle::FullText() const { return Fragment.empty() ? Page : Page + "#" + Fragment; }

std::optional<TWikiTitle> WikiTitleOf(std::string_view target)
{
    const std::size_t hash = target.find('#');
    const std::string_view pagePart = target.substr(0, hash);
    TWikiTitle title{Normalised(pagePart), hash == std::string_view::npos ? std::string() : Normalised(target.substr(hash + 1))};
    // Normalised again because a space may follow the colon: ": Hall" leaves " Hall". Only one
    // colon is dropped.
    if (title.Page.starts_with(':')) title.Page = Normalised(title.Page.substr(1));
    if (title.Page.empty() && title.Fragment.empty()) return std::nullopt;
    // These checks cover the page alone; the section is taken as it comes. The length is in bytes,
    // so accented letters count double.
    if (HasForbidden(title.Page) || IsRelativePath(title.Page) || title.Page.size() > MostTitleBytes ||
        title.Page.find("~~~") != std::string::npos)
        return std::nullopt;
    Capitalise(title.Page);
    return title;
}

std::string WikiUrl(const TWikiTitle& title, std::string_view base)
{
    std::string url;
    // The base goes only before a page, so a title with just a section gives "#Section", which
    // stays on the current page.
    if (!title.Page.empty()) url = PagePath(base) + PercentEncoded(Underscored(title.Page), PageUrlKeeps);
    if (!title.Fragment.empty()) url += std::string("#") + PercentEncoded(Underscored(title.Fragment), PageUrlKeeps);
    return url;
}

std::optional<std::string> WikiTargetOf(std::string_view url, std::string_view base)
{
    std::string_view page;
    const std::string path = PagePath(base);
    // A URL that is just the base names no page, hence the test for something after it.
    if (!path.empty() && url.starts_with(path) && url.size() > path.size()) {
        page = url.substr(path.size());
    } else if (SchemeOf(url).empty() && !url.starts_with("//") && !url.starts_with("/") && !url.empty()) {
        page = url;
    } else {
        return std::nullopt;
    }
    // Looked for before decoding, so that only a real query is refused: "What%3F" still gives the
    // page "What?".
    if (page.find('?') != std::string_view::npos) return std::nullopt;
    const std::optional<TWikiTitle> title = WikiTitleOf(Spaced(PercentDecoded(page)));
    if (!title) return std::nullopt;
    return title->FullText();
}
