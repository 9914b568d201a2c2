/*
 * Reads a wiki image map into a TWikiImageMap and works out the size, coordinates and links the
 * wiki would show for it. ReadWikiImageMap finds the block, cuts it into lines and hands each to a
 * Reader: the first that is neither blank nor a comment must name the picture, the later ones are
 * desc or shape lines. The first fault raises an exception that ends the reading, so no partial
 * map is returned. WikiShownSize gives the size that WikiShownCoords scales an area's coordinates
 * to, and WikiHref turns a stored link into an address.
 */
#include "formats/WikiImageMap.h"

#include "base/Exception.h"
#include "base/Translatable.h"
#include "formats/TextLines.h"
#include "formats/WikiTitle.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

constexpr std::string_view DescPlaces[] = {"top-right", "bottom-right", "bottom-left", "top-left", "none"};

// Wider than the separators of Tokens, which splits at spaces and tabs alone; Link uses this set
// to find where a URL ends.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsWord(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}
// True for an empty text too, so Link accepts a link with nothing after its closing bracket.
bool AllWord(std::string_view text)
{
    for (const char c : text)
        if (!IsWord(c)) return false;
    return true;
}

// The tokens of `text` between spaces and tabs.
std::vector<std::string_view> Tokens(std::string_view text)
{
    std::vector<std::string_view> tokens;
    std::size_t start = text.find_first_not_of(" \t");
    while (start != std::string_view::npos) {
        // find_first_of gives npos for the last token; min turns that into the end of the text.
        const std::size_t end = std::min(text.find_first_of(" \t", start), text.size());
        tokens.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(" \t", end);
    }
    return tokens;
}

// A number as PHP's is_numeric takes one: white space before and after,
// a sign, decimal digits with an optional point, an optional exponent.
std::optional<double> PhpNumber(std::string_view token)
{
    std::string_view core = Trimmed(token);
    const bool minus = !core.empty() && core[0] == '-';
    // The sign is taken off here and put back at the end, because from_chars accepts no leading
    // "+".
    if (!core.empty() && (core[0] == '+' || core[0] == '-')) core.remove_prefix(1);
    std::size_t p = 0, digits = 0;
    while (p < core.size() && std::isdigit(static_cast<unsigned char>(core[p]))) ++p, ++digits;
    if (p < core.size() && core[p] == '.') {
        ++p;
        while (p < core.size() && std::isdigit(static_cast<unsigned char>(core[p]))) ++p, ++digits;
    }
    // Digits on either side of the point will do: "5." and ".5" pass, while "." and a lone sign do
    // not.
    if (digits == 0) return std::nullopt;
    if (p < core.size() && (core[p] == 'e' || core[p] == 'E')) {
        std::size_t q = p + 1;
        if (q < core.size() && (core[q] == '+' || core[q] == '-')) ++q;
        const std::size_t exponentStart = q;
        while (q < core.size() && std::isdigit(static_cast<unsigned char>(core[q]))) ++q;
        // An "e" needs digits after it, so "1e" and "1e+" are no numbers.
        if (q == exponentStart) return std::nullopt;
        p = q;
    }
    // Anything left over refuses the whole token, such as "12px" or "0x1A".
    if (p != core.size()) return std::nullopt;
    double value = 0;
    std::from_chars(core.data(), core.data() + core.size(), value);
    return minus ? -value : value;
}

// Parses single lines into the map. It keeps a reference to `name`, which must outlive it, and
// `line` has to be set before each call, since Refuse puts it into the message and Shape stores it
// in the area.
struct Reader {
    const TMessage& name;
    std::size_t line = 0;

    [[noreturn]] void Refuse(TMessage what) const { throw Exception(LineFault(name, line, std::move(what))); }

    // The picture line: "File:Name.png|options".
    void Picture(std::string_view text, TWikiImageMap& map) const
    {
        // Without a bar this is npos, and the substr below then takes the whole line as the
        // picture's name.
        const std::size_t bar = text.find('|');
        const std::string_view image = Trimmed(text.substr(0, bar));
        const std::size_t colon = image.find(':');
        const std::string space = colon == std::string_view::npos ? std::string() : Lower(Trimmed(image.substr(0, colon)));
        const auto picture = colon == std::string_view::npos ? std::nullopt : WikiTitleOf(image.substr(colon + 1));
        // The prefix was put in lower case, so "FILE:" and "Image:" pass too. A title with a
        // fragment ("File:Plan.png#top") is refused, as it does not name a picture alone.
        if ((space != "file" && space != "image") || !picture || picture->Page.empty() || !picture->Fragment.empty())
            Refuse({TRANSLATABLE("TMessage", "the first line should name the picture, as in \"File:Plan.png|400px\", but "
                                             "it reads \"%1\"."),
                    {std::string(text.substr(0, 80))}});
        map.Picture = picture->Page;
        if (bar != std::string_view::npos) Options(text.substr(bar + 1), map);
    }

    static void Options(std::string_view text, TWikiImageMap& map)
    {
        // Runs once more when the text ends in a bar, or is empty; Option ignores the empty piece
        // that gives.
        for (std::size_t start = 0; start <= text.size();) {
            const std::size_t end = std::min(text.find('|', start), text.size());
            Option(Trimmed(text.substr(start, end - start)), map);
            start = end + 1;
        }
    }

    // The number of pixels before "px" ("300", "300 "), 0 for none.
    static std::int64_t Pixels(std::string_view text)
    {
        text = Trimmed(text);
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be one positive number. "300.5", "-5" and a value too large for 64
        // bits all give 0, which the callers read as no size.
        return error == std::errc() && end == text.data() + text.size() && value > 0 ? value : 0;
    }

    // Takes "300px" (width), "300x200px" (both) and "x200px" (height alone). On false nothing has
    // been written to `options`, and Option goes on to try the text as something else.
    static bool Size(std::string_view option, TWikiPictureOptions& options)
    {
        if (!option.ends_with("px")) return false;
        const std::string_view size = option.substr(0, option.size() - 2);
        const std::size_t x = size.find('x');
        if (x == std::string_view::npos) {
            if (!Pixels(size)) return false;
            options.Width = Pixels(size);
            return true;
        }
        // A missing width is allowed only when the "x" comes first; the height after it is
        // required.
        if ((x > 0 && !Pixels(size.substr(0, x))) || !Pixels(size.substr(x + 1))) return false;
        // Width 0 stands for "not given", which WikiShownSize later replaces.
        options.Width = x > 0 ? Pixels(size.substr(0, x)) : 0;
        options.Height = Pixels(size.substr(x + 1));
        return true;
    }

    static void Option(std::string_view option, TWikiImageMap& map)
    {
        TWikiPictureOptions& options = map.Options;
        // Sizes are tried first, so "300px" never reaches the caption branch, while "0px", which
        // is no size, does.
        if (option.empty() || Size(option, options)) return;
        if (option == "thumb" || option == "thumbnail") {
            options.Thumb = true;
        } else if (option == "frame" || option == "framed") {
            options.Frame = true;
        } else if (option == "frameless") {
            options.Frameless = true;
        } else if (option == "upright") {
            options.Upright = 0.75;
        } else if (option.starts_with("upright=") || option.starts_with("upright ")) {
            // "upright=" and "upright " are both 8 characters long. A value that is no number
            // falls back to the 0.75 of a plain "upright".
            options.Upright = PhpNumber(option.substr(8)).value_or(0.75);
        } else if (option.starts_with("alt=")) {
            map.Alt = option.substr(4);
        } else if (option == "border" || option == "left" || option == "right" || option == "center" ||
                   option == "none" || option == "baseline" || option == "sub" || option == "super" ||
                   option == "top" || option == "text-top" || option == "middle" || option == "bottom" ||
                   option == "text-bottom" || option.starts_with("link=") || option.starts_with("page=") ||
                   option.starts_with("lang=") || option.starts_with("class=")) {
            // Placement and behaviour, which change neither the size nor the texts.
        } else {
            // Whatever no branch above knows is the caption, and the last such option wins. Names
            // are compared as written, so "Thumb" ends up here as well. An option missing from the
            // list above would replace the caption.
            map.Caption = option;
        }
    }

    void Desc(std::string_view place, TWikiImageMap& map) const
    {
        // The place must match exactly, in lower case; an empty one, from a bare "desc", is
        // refused as well.
        for (const std::string_view known : DescPlaces)
            if (place == known) {
                map.Desc = place;
                return;
            }
        Refuse({TRANSLATABLE("TMessage", "\"%1\" is no place for the description link; the wiki takes top-right, "
                                         "bottom-right, bottom-left, top-left or none."),
                {std::string(place)}});
    }

    static bool StartsWithProtocol(std::string_view link)
    {
        const auto listed = [](std::string_view text) {
            for (const std::string_view protocol : WikiUrlProtocols)
                if (text == protocol) return true;
            return false;
        };
        const std::size_t slashes = link.find("//");
        const std::size_t colon = link.find(':');
        return listed(link.substr(1, slashes == std::string_view::npos ? 1 : slashes + 1)) ||
               listed(link.substr(1, colon == std::string_view::npos ? 0 : colon));
    }

    [[noreturn]] void NoTitle(std::string_view link) const
    {
        Refuse({TRANSLATABLE("TMessage", "\"%1\" links to nothing the wiki can name."), {std::string(link.substr(0, 80))}});
    }

    // [[Page|title]], [[Page]], [url title], [url], with word characters after.
    TWikiLink Link(std::string_view link) const
    {
        // The forms are tried from the most specific to the least: [[Page|title]], [[Page]], then
        // the single bracket. A form that does not fit falls through to the next, but one that
        // fits and has a page name WikiTitleOf rejects is refused at once.
        if (link.starts_with("[[")) {
            const std::string_view body = link.substr(2);
            if (const std::size_t bar = body.find('|'); bar != std::string_view::npos) {
                const std::string_view after = body.substr(bar + 1);
                const std::size_t close = after.find(']');
                // The first "]" after the bar must begin "]]", so a title cannot contain one. Word
                // characters behind it, as in "[[Dog|a dog]]s", are accepted and dropped.
                if (close != std::string_view::npos && after.substr(close).starts_with("]]") &&
                    AllWord(after.substr(close + 2))) {
                    const auto title = WikiTitleOf(body.substr(0, bar));
                    if (!title) NoTitle(link);
                    return {false, title->FullText(), std::string(Trimmed(after.substr(0, close)))};
                }
            }
            const std::size_t close = body.find(']');
            if (close != std::string_view::npos && body.substr(close).starts_with("]]") &&
                AllWord(body.substr(close + 2))) {
                const auto title = WikiTitleOf(body.substr(0, close));
                if (!title) NoTitle(link);
                // Without a title of its own the link shows the page's full name.
                return {false, title->FullText(), title->FullText()};
            }
        }
        if (!StartsWithProtocol(link))
            Refuse(TRANSLATABLE("TMessage", "the line has no link the wiki reads; a shape is followed by [[Page]], "
                                            "[[Page|title]], [url] or [url title]."));
        const std::string_view body = link.substr(1);
        std::size_t space = 0;
        while (space < body.size() && !IsSpace(body[space])) ++space;
        // The first white space divides URL from title. A line that has a space but fails this
        // test fails the one below too, because what follows the bracket there is either the same
        // text or contains the space.
        if (space < body.size()) {
            const std::string_view rest = body.substr(space + 1);
            const std::size_t close = rest.find(']');
            if (close != std::string_view::npos && AllWord(rest.substr(close + 1)))
                return {true, std::string(body.substr(0, space)), std::string(Trimmed(rest.substr(0, close)))};
        }
        const std::size_t close = body.find(']');
        if (close == std::string_view::npos || !AllWord(body.substr(close + 1))) NoTitle(link);
        const std::string url(Trimmed(body.substr(0, close)));
        return {true, url, url};
    }

    // Turns the tokens after the shape's name into numbers, refusing the line at the first bad
    // one. `least` is a minimum, so further numbers are kept, and `negative` says whether values
    // below 0 are allowed, which Shape permits for polygons only.
    std::vector<double> Coords(std::span<const std::string_view> tokens, std::size_t least, bool negative) const
    {
        std::vector<double> coords;
        for (const std::string_view token : tokens) {
            const std::optional<double> value = PhpNumber(token);
            if (!value || *value > MostTextCoordinate || (!negative && *value < 0) ||
                *value < -MostTextCoordinate)
                Refuse({negative ? TRANSLATABLE("TMessage", "\"%1\" is not a coordinate the wiki takes: a number from "
                                                            "-1,000,000,000 to 1,000,000,000.")
                                 : TRANSLATABLE("TMessage", "\"%1\" is not a coordinate the wiki takes: a number from 0 "
                                                            "to 1,000,000,000."),
                        {std::string(token.substr(0, 40))}});
            // Kept as written, fractions included; rounding waits until WikiShownCoords has scaled
            // them.
            coords.push_back(*value);
        }
        if (coords.size() < least)
            Refuse({TRANSLATABLE_N("TMessage", "the shape needs %n numbers; the line has %1."), {coords.size()},
                    static_cast<int>(least)});
        return coords;
    }

    void Shape(std::string_view text, TWikiImageMap& map) const
    {
        // The first "[" parts the shape and its numbers from the link, so neither can contain one.
        const std::size_t bracket = text.find('[');
        if (bracket == std::string_view::npos)
            Refuse(TRANSLATABLE("TMessage", "the line has no link; a shape is followed by [[Page]], [[Page|title]], [url] "
                                            "or [url title]."));
        // The link is read before the shape, so on a line with faults in both, the link's is the
        // one reported.
        const TWikiLink link = Link(Trimmed(text.substr(bracket)));
        const std::vector<std::string_view> tokens = Tokens(text.substr(0, bracket));
        const std::string_view shape = tokens.empty() ? std::string_view() : tokens[0];
        // Skips the shape's name; with no tokens at all, the empty shape is refused further down.
        const std::span<const std::string_view> numbers = std::span(tokens).subspan(tokens.empty() ? 0 : 1);
        // A default has no area, and numbers written after it are not looked at. The last such
        // line wins, while DefaultLines counts them all, so a caller can tell that there were
        // several.
        if (shape == "default") {
            map.Default = link;
            ++map.DefaultLines;
            return;
        }
        TWikiArea area{std::string(shape), {}, link, line};
        if (shape == "rect") {
            area.Coords = Coords(numbers, 4, false);
        } else if (shape == "circle") {
            area.Coords = Coords(numbers, 3, false);
        } else if (shape == "poly") {
            // One number is enough here, but the test for pairs then raises the real minimum to
            // two, a single corner.
            area.Coords = Coords(numbers, 1, true);
            if (area.Coords.size() % 2 != 0)
                Refuse({TRANSLATABLE("TMessage", "a polygon's numbers come in pairs; the line has %1."), {area.Coords.size()}});
        } else {
            Refuse({TRANSLATABLE("TMessage", "\"%1\" is no shape the wiki knows; a line starts with rect, circle, poly, "
                                             "default or desc."),
                    {std::string(shape.substr(0, 40))}});
        }
        map.Areas.push_back(std::move(area));
    }
};

// The text inside the first <imagemap>...</imagemap> of `text`, or all of
// it where it has none; `firstLine` is the number of the line it starts on.
std::string_view ImageMapBlock(std::string_view text, std::size_t& firstLine)
{
    // Lower changes bytes one for one, so positions found in the folded copy hold in `text`. The
    // search for ">" skips any attributes of the opening tag.
    const std::string folded = Lower(text);
    const std::size_t open = folded.find("<imagemap");
    const std::size_t start = open == std::string::npos ? std::string::npos : folded.find('>', open);
    firstLine = 1;
    // No tag, or one that is never closed by ">", leaves the whole text as the map.
    if (start == std::string::npos) return text;
    const std::size_t close = folded.find("</imagemap", start);
    firstLine += static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(start), '\n'));
    // A block without a closing tag runs to the end of the text.
    return text.substr(start + 1, (close == std::string::npos ? text.size() : close) - start - 1);
}

} // namespace

TWikiImageMap ReadWikiImageMap(std::string_view text, const TMessage& name)
{
    std::size_t firstLine = 1;
    const std::string_view block = ImageMapBlock(text, firstLine);
    TWikiImageMap map;
    Reader reader{name};
    bool first = true;
    for (const TTextLine& raw : MapTextLines(block, name)) {
        reader.line = raw.Number + firstLine - 1;
        const std::string_view line = Trimmed(raw.Text);
        if (line.empty()) continue;
        // Comments are taken before the picture is looked for, so they may stand above it.
        if (line[0] == '#') {
            map.Comments.push_back({reader.line, std::string(Trimmed(line.substr(1)))});
            continue;
        }
        if (first) {
            reader.Picture(line, map);
            first = false;
            continue;
        }
        const std::vector<std::string_view> tokens = Tokens(line);
        // tokens[0] exists, because the trimmed line is not empty and starts with neither a space
        // nor a tab.
        if (tokens[0] == "desc") {
            reader.Desc(Trimmed(line.substr(4)), map);
            continue;
        }
        reader.Shape(line, map);
    }
    // Still set when the text held nothing but blank lines and comments.
    if (first)
        throw Exception({TRANSLATABLE("TMessage", "%1 holds no image map: its first line should name the picture, as in "
                                                  "\"File:Plan.png\"."),
                         {name}});
    return map;
}

// Settles the width first, from the option, the thumbnail default or the full picture, then
// narrows it to fit the height, and derives the final height from it. A framed picture, or one
// whose size is not known, keeps `full`.
TPictureSize WikiShownSize(const TWikiPictureOptions& options, TPictureSize full)
{
    if (options.Frame || full.Width <= 0 || full.Height <= 0) return full;
    std::int64_t width = options.Width;
    const bool thumbLike = options.Thumb || options.Frameless;
    // The default width times the factor, rounded to the nearest ten: a default of 220 with 0.75
    // gives 165, so 170. An explicit width takes precedence over the factor.
    if (width == 0 && (thumbLike || options.Upright))
        width = options.Upright ? std::llround(static_cast<double>(WikiThumbWidth) * *options.Upright / 10) * 10
                                : WikiThumbWidth;
    // Must come before the height test, which needs a real width; "x200px" alone arrives there
    // with the full width.
    if (width == 0) width = full.Width;
    // Thumbnails and frameless pictures are not enlarged beyond the full width; others may be.
    if (thumbLike && width > full.Width) width = full.Width;
    // Compares the unrounded height at this width with the box, multiplied out to stay in whole
    // numbers.
    if (options.Height > 0 && width * full.Height > options.Height * full.Width) {
        // The widest width whose height, rounded, stays within the box (MediaWiki's fitBoxWidth).
        const double ideal = static_cast<double>(full.Width) * options.Height / full.Height;
        const auto up = static_cast<std::int64_t>(std::ceil(ideal));
        // A 1000 by 750 picture in height 200 has an ideal of 266.67; 267 gives 200.25, rounded
        // 200, and is kept. A 100 by 1000 one in height 205 has 20.5; 21 would give 210, so 20 is
        // taken.
        width = std::llround(static_cast<double>(up) * full.Height / full.Width) > options.Height
                    ? static_cast<std::int64_t>(std::floor(ideal))
                    : up;
    }
    return {width, std::llround(static_cast<double>(full.Height) * width / full.Width)};
}

std::vector<std::int64_t> WikiShownCoords(const TWikiArea& area, TPictureSize full, TPictureSize shown)
{
    // One factor from width plus height serves x and y alike. From 1000 by 750 to 267 by 200 it is
    // 467 / 1750, so 500 becomes 133.43 and then 133, where the widths alone would give 133.5.
    // `full` must not be 0 by 0.
    const double scale = static_cast<double>(shown.Width + shown.Height) / static_cast<double>(full.Width + full.Height);
    std::vector<std::int64_t> coords;
    for (const double c : area.Coords) coords.push_back(static_cast<std::int64_t>(std::round(c * scale)));
    return coords;
}

std::string WikiHref(const TWikiLink& link, std::string_view base)
{
    if (link.External) return link.Target;
    // The title is used without a check, so Target must be one WikiTitleOf accepts; Link fills it
    // with the full text of a title it has already parsed.
    return WikiUrl(*WikiTitleOf(link.Target), base);
}
