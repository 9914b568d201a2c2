/*
 * Turns a map into lines of HTML in one of three styles and converts between styles and their
 * names. StyledFragmentLines picks the writer for the style. StyledPageLines hands classic pages
 * to PageLines, and for the other two wraps the same fragment in an HTML5 page, so a preview shows
 * what the user would paste. A TOutputContext carries the language, picture size and display
 * options down to the writers. NeedsScript and LanguageTagOfLocale work out settings for callers
 * and touch no map.
 */
#include "html/OutputStyle.h"

#include "html/ImageMapHtml.h"
#include "html/Markup.h"
#include "html/ModernHtml.h"
#include "html/SvgMap.h"
#include "document/LanguageTag.h"

namespace {

// The order must match the enumerators of TOutputStyle, because the lookups below cast between
// index and enumerator: index 2 is both "svg" and Svg.
const char* const StyleNames[] = {"classic", "modern", "svg"};

// The heading and title of a page: the map's name, or words for a map without one.
std::string PageTitle(const TImageMap& document)
{
    // The result comes back already escaped, so Html5Page puts it into the title and the h1 as it
    // is; escaping it again would show entities to the reader.
    const std::string name = ReadText(document.MapName);
    return EscapeMarkup(name.empty() ? "Image map" : name);
}

// A slider of the page's width, from a phone's to a wide screen's.
const std::vector<std::string> WidthControlLines = {
    "<p><label for=\"linkweave-width\">Page width</label>"
    " <input type=\"range\" id=\"linkweave-width\" min=\"240\" max=\"1600\" step=\"10\" value=\"1600\">"
    " <output id=\"linkweave-width-shown\" for=\"linkweave-width\">1600 px</output></p>",
    "<script>",
    "document.getElementById(\"linkweave-width\").addEventListener(\"input\", (event) => {",
    "  document.querySelector(\"main\").style.maxWidth = event.target.value + \"px\";",
    "  document.getElementById(\"linkweave-width-shown\").textContent = event.target.value + \" px\";",
    "});",
    "</script>",
};

// The HTML5 page around a modern or svg fragment.
std::vector<std::string> Html5Page(const TImageMap& document, const TOutputContext& context,
                                   const std::vector<std::string>& fragment)
{
    const std::string lang = context.Extension.Lang.empty() ? context.DefaultLang : context.Extension.Lang;
    const std::string title = PageTitle(document);
    std::vector<std::string> lines = {
        "<!DOCTYPE html>",
        "<html" + Attribute("lang", lang) + ">",
        "<head>",
        "<meta charset=\"utf-8\">",
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">",
        "<meta name=\"generator\" content=\"Talvex Linkweave\">",
        "<title>" + title + "</title>",
        "</head>",
        "<body>",
        "<main>",
        "<h1>" + title + "</h1>",
    };
    // The control's script looks up its slider by id as soon as it runs, so the lines must keep
    // their order: input first, script after.
    if (context.WidthControl) lines.insert(lines.end(), WidthControlLines.begin(), WidthControlLines.end());
    lines.insert(lines.end(), fragment.begin(), fragment.end());
    lines.insert(lines.end(), {"</main>", "</body>", "</html>"});
    return lines;
}

} // namespace

std::optional<TOutputStyle> OutputStyleNamed(std::string_view name)
{
    // The bound is the length of StyleNames and grows with it. The comparison is exact, so "SVG"
    // gives nothing.
    for (int i = 0; i < 3; ++i)
        if (name == StyleNames[i]) return static_cast<TOutputStyle>(i);
    return std::nullopt;
}

const char* OutputStyleName(TOutputStyle style) { return StyleNames[static_cast<int>(style)]; }

bool NeedsScript(TOutputStyle style, const TMapDisplay& display)
{
    // An svg page gets its highlight from CSS and its scaling from the viewBox, so neither option
    // calls for the script there.
    return style == TOutputStyle::Modern && (display.Scale || display.Highlight);
}

std::vector<std::string> StyledFragmentLines(TOutputStyle style, const TImageMap& document,
                                             const TOutputContext& context)
{
    switch (style) {
    case TOutputStyle::Modern: return ModernFragmentLines(document, context);
    case TOutputStyle::Svg: return SvgFragmentLines(document, context);
    case TOutputStyle::Classic: break;
    }
    return FragmentLines(document, context.Extension.MapAttributes);
}

std::vector<std::string> StyledPageLines(TOutputStyle style, const TImageMap& document,
                                         const TOutputContext& context)
{
    // A classic page takes nothing from the context but the map's attributes; language and width
    // control have no effect on it.
    if (style == TOutputStyle::Classic) return PageLines(document, context.Extension.MapAttributes);
    return Html5Page(document, context, StyledFragmentLines(style, document, context));
}

std::string LanguageTagOfLocale(std::string_view locale)
{
    // Without a "." or "@" the position is npos and substr keeps the whole name. "de_DE@euro" is
    // cut to "de_DE" and becomes "de-DE".
    const std::size_t end = locale.find_first_of(".@");
    std::string tag(locale.substr(0, end));
    for (char& c : tag)
        if (c == '_') c = '-';
    // Tested after the cut, so that "C.UTF-8" counts as "C" too.
    if (tag.empty() || tag == "C" || tag == "POSIX") return "en";
    return IsWellFormedLanguageTag(tag) ? tag : "en";
}
