/*
 * Reads server map files into areas and works out where a click on such a map leads. ReadServerMap
 * passes the lines one at a time to a Reader, whose Ncsa or Cern method adds an area, sets the
 * default, leaves a note or throws. The Reader carries two things from line to line: the line
 * number, which must be set before anything is noted or refused, and the base URL, which affects
 * only the links after its line. ServerFormOf picks the form beforehand, and ServerMapTarget
 * searches the finished map in file order.
 */
#include "formats/ServerMap.h"

#include "base/Exception.h"
#include "base/Translatable.h"
#include "formats/TextLines.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace {

// The cast matters: std::isspace is undefined for negative values, which bytes above 127 become
// where char is signed.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// strtod in the C locale, whatever the program's locale is.
double CNumber(const char* text, char** end)
{
    // Created on first use and kept for the life of the process. Under a locale with a decimal
    // comma, plain strtod would take "10,20" for the single number 10.2 and lose a coordinate.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    // `end` equals `text` when no number was found, which is how the callers tell a missing number
    // from a 0.
    return strtod_l(text, end, c);
}

// The state of reading one file. `name` is a reference, so the caller's message must outlive the
// Reader.
struct Reader {
    const TMessage& name;
    TServerMap map;
    std::size_t line = 0;
    std::string base; // an absolute base line's URL, else empty (relative to the map)

    // Marked noreturn, so the code after a failed check can rely on the condition without an else
    // branch.
    [[noreturn]] void Refuse(TMessage what) const { throw Exception(LineFault(name, line, std::move(what))); }
    void Note(TMessage what) { map.Notes.push_back(LineNote(line, std::move(what))); }

    void Point(TServerArea& area, double x, double y)
    {
        // strtod also accepts "inf" and "nan". NaN needs its own test because comparing it with
        // the limit is false, so it would slip through the range checks.
        if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > MostTextCoordinate ||
            std::fabs(y) > MostTextCoordinate)
            Refuse(TRANSLATABLE("TMessage", "a coordinate lies beyond 1,000,000,000 pixels, or is not a number."));
        area.Points.emplace_back(x, y);
    }

    // A URL as the server combines it with a base line's (mod_imagemap's imap_url).
    std::string Resolved(const std::string& value) const
    {
        // Words the server answers itself must not be joined to the base, or "menu" would turn
        // into a page of that name.
        if (IsServerWord(value)) return value;
        std::size_t letters = 0;
        while (letters < value.size() && std::isalpha(static_cast<unsigned char>(value[letters]))) ++letters;
        // A value that starts with letters and a colon, such as "http:" or "mailto:", is complete
        // already and ignores the base.
        if (base.empty() || (letters < value.size() && value[letters] == ':')) return value;
        const std::size_t host = base.find("//");
        const std::size_t path = base.find('/', host == std::string::npos ? 0 : host + 2);
        if (path == std::string::npos) return base + "/" + (value.starts_with('/') ? value.substr(1) : value);
        if (value.starts_with('/')) return base.substr(0, path) + value;
        return base.substr(0, base.rfind('/') + 1) + value;
    }

    // The corners after an NCSA line's value, read as the server reads them:
    // sscanf("%lf%*[, ]%lf") again and again, each time after skipping what
    // it takes the last pair to have been (white space, digits, one
    // character, white space, digits), at most MaxServerCorners of them.
    void NcsaCorners(const std::string& rest, TServerArea& area)
    {
        // The pointers run inside `rest`, whose closing zero byte stops the number parsing at the
        // end of the line.
        const char* pos = rest.c_str();
        const char* const stop = pos + rest.size();
        // In "10,20 30,40" the first round reads 10 and 20, then skips "10", the comma and "20",
        // so the next starts at " 30,40". The skipping knows only digits: in "1.5,2 3,4" it passes
        // "1", the dot and "5", stops before ",2", and the next round finds no number. One corner
        // is all that line yields.
        while (area.Points.size() < MaxServerCorners) {
            char* end = nullptr;
            const double x = CNumber(pos, &end);
            if (end == pos) break;
            const char* p = end;
            // Only commas and spaces may stand between x and y; a tab ends the corners here, and
            // the pair is not added.
            if (*p != ',' && *p != ' ') break;
            while (*p == ',' || *p == ' ') ++p;
            const double y = CNumber(p, &end);
            if (end == p) break;
            Point(area, x, y);
            while (pos < stop && IsSpace(*pos)) ++pos;
            while (pos < stop && IsDigit(*pos)) ++pos;
            if (pos < stop) ++pos;
            while (pos < stop && IsSpace(*pos)) ++pos;
            while (pos < stop && IsDigit(*pos)) ++pos;
        }
    }

    // Expects a trimmed line that isn't empty. The keyword and the URL are split off first, then
    // an optional quoted text, and what remains is read as corners.
    void Ncsa(std::string_view text)
    {
        const std::size_t directiveEnd = std::min(text.find_first_of(" \t\v\f\r\n"), text.size());
        // The line is trimmed, so no white space in it means a single word with no URL.
        if (directiveEnd == text.size())
            Refuse(TRANSLATABLE("TMessage", "the line needs a keyword and a URL (such as \"rect URL x1,y1 x2,y2\"); the "
                                            "server refuses the whole map for it."));
        const std::string directive = Lower(text.substr(0, directiveEnd));
        std::string_view rest = text.substr(directiveEnd);
        while (!rest.empty() && IsSpace(rest[0])) rest.remove_prefix(1);
        const std::size_t valueEnd = std::min(rest.find_first_of(" \t\v\f\r\n"), rest.size());
        const std::string value(rest.substr(0, valueEnd));
        // Drops the URL and the one white space character behind it. The minimum keeps the
        // position in range when the URL ends the line, as substr throws beyond the end.
        rest = rest.substr(std::min(valueEnd + 1, rest.size()));
        // A prefix test, so "base_uri" counts as well as "base".
        if (directive.starts_with("base")) {
            // A colon is what marks the value as absolute. Any other value clears the base, so an
            // earlier one no longer applies to the links that follow.
            base = value.find(':') != std::string::npos ? value : std::string();
            if (base.empty())
                Note(TRANSLATABLE("TMessage", "a base other than an absolute URL; the links are read relative to the map."));
            return;
        }
        // Rect is only a placeholder until the keyword is looked up below. The link is resolved
        // now, with the base in force at this line.
        TServerArea area{TServerArea::TKind::Rect, {}, Resolved(value), {}, line};
        std::string after(rest);
        if (const std::size_t quote = after.find_first_not_of(" \t\v\f\r\n");
            quote != std::string::npos && after[quote] == '"') {
            // Without a closing quote the rest of the line becomes the text and nothing is left
            // for coordinates, so an area line ends up noted as skipped.
            const std::size_t close = after.find('"', quote + 1);
            area.Text = after.substr(quote + 1, close == std::string::npos ? std::string::npos : close - quote - 1);
            after = close == std::string::npos ? std::string() : after.substr(close + 1);
        }
        // Handled before the corners are read, since a default has none. It is overwritten each
        // time, so the last one stays.
        if (directive == "default") {
            if (map.Default) Note(TRANSLATABLE("TMessage", "a second default line; the server takes the last."));
            map.Default = area.Url;
            return;
        }
        NcsaCorners(after, area);
        static const std::pair<const char*, TServerArea::TKind> Kinds[] = {{"rect", TServerArea::TKind::Rect},
                                                                           {"circle", TServerArea::TKind::Circle},
                                                                           {"poly", TServerArea::TKind::Poly},
                                                                           {"point", TServerArea::TKind::Point}};
        const auto kind = std::find_if(std::begin(Kinds), std::end(Kinds),
                                       [&](const auto& known) { return directive == known.first; });
        // The order decides which note a line gets: an unknown keyword without coordinates is
        // reported for the coordinates. The corners were read before either test, so one out of
        // range ends the import even on a line that would be skipped.
        if (area.Points.empty()) {
            Note(TRANSLATABLE("TMessage", "it holds no coordinates the server reads; the server skips it."));
        } else if (kind == std::end(Kinds)) {
            // A surplus is accepted: a rect with three points keeps all of them, and only the
            // first two are used later.
            Note({TRANSLATABLE("TMessage", "\"%1\" is no keyword the server knows; it skips the line."), {directive}});
        } else if (kind->second != TServerArea::TKind::Poly && kind->second != TServerArea::TKind::Point &&
                   area.Points.size() < 2) {
            Note({TRANSLATABLE("TMessage", "a %1 needs two points; the server cannot follow it, and it was left out."),
                  {directive}});
        } else {
            area.Kind = kind->second;
            map.Areas.push_back(std::move(area));
        }
    }

    // "(x,y)" at `pos`, white space allowed around the numbers.
    std::optional<std::pair<double, double>> CernPair(const std::string& text, std::size_t& pos) const
    {
        // `pos` moves only when a whole pair was read. A failed attempt therefore leaves it where
        // the last good pair ended, which is where Cern goes on to look for the URL.
        const char* start = text.c_str();
        std::size_t p = text.find_first_not_of(" \t", pos);
        if (p == std::string::npos || text[p] != '(') return std::nullopt;
        char* end = nullptr;
        const double x = CNumber(start + p + 1, &end);
        if (end == start + p + 1) return std::nullopt;
        p = text.find_first_not_of(" \t", static_cast<std::size_t>(end - start));
        if (p == std::string::npos || text[p] != ',') return std::nullopt;
        const double y = CNumber(start + p + 1, &end);
        if (end == start + p + 1) return std::nullopt;
        p = text.find_first_not_of(" \t", static_cast<std::size_t>(end - start));
        if (p == std::string::npos || text[p] != ')') return std::nullopt;
        // In " (10,10) (90,60) /a" the first call starting at 0 leaves `pos` at 8, the space
        // before the second pair.
        pos = p + 1;
        return std::pair{x, y};
    }

    // Stricter than Ncsa: a line that doesn't fit is refused rather than skipped with a note.
    // Coordinates come first here, so the URL is whatever follows them.
    void Cern(std::string_view text)
    {
        const std::size_t keywordEnd = std::min(text.find_first_of(" \t"), text.size());
        const std::string keyword = Lower(text.substr(0, keywordEnd));
        const std::string rest(text.substr(keywordEnd));
        const auto url = [&](std::size_t from) {
            const std::string_view link = Trimmed(std::string_view(rest).substr(std::min(from, rest.size())));
            // This also catches a broken pair. After "(10,10) (90 60) /a" the remainder "(90 60)
            // /a" contains spaces, so it is refused rather than kept as a link.
            if (link.empty() || link.find_first_of(" \t") != std::string_view::npos)
                Refuse(TRANSLATABLE("TMessage", "the line should end in one URL after its coordinates."));
            return std::string(link);
        };
        if (keyword == "default" || keyword == "def") {
            if (map.Default) Note(TRANSLATABLE("TMessage", "a second default line; the last is taken."));
            map.Default = url(0);
            return;
        }
        TServerArea area{TServerArea::TKind::Rect, {}, {}, {}, line};
        std::size_t pos = 0;
        if (keyword == "rect" || keyword == "rectangle" || keyword == "poly" || keyword == "polygon") {
            // The prefix covers both "rect" and "rectangle"; the condition above has already ruled
            // out other words.
            area.Kind = keyword.starts_with("rect") ? TServerArea::TKind::Rect : TServerArea::TKind::Poly;
            while (const auto pair = CernPair(rest, pos)) Point(area, pair->first, pair->second);
            // Exactly two corners are asked for, while a polygon passes with one or more.
            if (area.Kind == TServerArea::TKind::Rect && area.Points.size() != 2)
                Refuse(TRANSLATABLE("TMessage", "a rectangle is two corners, as in \"rect (10,10) (90,60) URL\"."));
            if (area.Points.empty())
                Refuse(TRANSLATABLE("TMessage", "a polygon is its corners, as in \"poly (10,10) (90,10) (50,60) URL\"."));
        } else if (keyword == "circle" || keyword == "circ") {
            area.Kind = TServerArea::TKind::Circle;
            const auto centre = CernPair(rest, pos);
            char* end = nullptr;
            // strtod skips the space before the radius. Without a centre `end` stays null, and the
            // test below then stops at `!centre` before comparing it.
            const double radius = centre ? CNumber(rest.c_str() + pos, &end) : 0;
            if (!centre || end == rest.c_str() + pos)
                Refuse(TRANSLATABLE("TMessage", "a circle is its centre and radius, as in \"circle (50,50) 20 URL\"."));
            Point(area, centre->first, centre->second);
            // The radius becomes a point on the edge, so both forms store circles alike: "(50,50)
            // 20" gives (50,50) and (70,50). Point checks the range of the sum too.
            Point(area, centre->first + radius, centre->second);
            pos = static_cast<std::size_t>(end - rest.c_str());
        } else {
            Refuse({TRANSLATABLE("TMessage", "\"%1\" is no keyword of a CERN map file; a line starts with rect, circle, "
                                             "poly or default."),
                    {std::string(text.substr(0, std::min<std::size_t>(keywordEnd, 40)))}});
        }
        // `pos` now stands behind the last coordinate in each of the branches above, so the rest
        // of the line has to be the URL.
        area.Url = url(pos);
        map.Areas.push_back(std::move(area));
    }
};

// The corners may come in any order, hence the minimum and maximum on each axis.
bool InRect(const TServerArea& area, double x, double y)
{
    const auto [ax, ay] = area.Points[0];
    const auto [bx, by] = area.Points[1];
    return x >= std::min(ax, bx) && x <= std::max(ax, bx) && y >= std::min(ay, by) && y <= std::max(ay, by);
}

// Compares squared distances, which avoids a square root. With centre (50,50) and edge point
// (70,50) the limit is 400; a click at (62,66) gives 144 + 256 = 400 and is still inside.
bool InCircle(const TServerArea& area, double x, double y)
{
    const auto [cx, cy] = area.Points[0];
    const auto [ex, ey] = area.Points[1];
    return (cy - y) * (cy - y) + (cx - x) * (cx - x) <= (cy - ey) * (cy - ey) + (cx - ex) * (cx - ex);
}

// Crossings counted as mod_imagemap counts them; a point on an edge is in.
// Its corner list ends at the first corner whose x is -1.
bool InPoly(const TServerArea& area, double x, double y)
{
    std::size_t count = 0;
    while (count < area.Points.size() && area.Points[count].first != -1) ++count;
    int crossings = 0;
    // The remainder joins the last corner to the first. With a count of 0 the loop doesn't run, so
    // there is no division by zero and the answer is false.
    for (std::size_t i = 0; i < count; ++i) {
        const auto [x1, y1] = area.Points[i];
        const auto [x2, y2] = area.Points[(i + 1) % count];
        // The sign of `d` tells on which side of the edge's line the click lies; 0 means it is on
        // that line.
        const double d = (y - y1) * (x2 - x1) - (x - x1) * (y2 - y1);
        // Only an edge with its ends on different sides of the click's height can count, and then
        // only if it lies to the right. For the square from (0,0) to (10,10), a click at (5,5)
        // counts the right side alone, giving 1, while (-5,5) counts both sides, giving 2.
        if ((y1 >= y) != (y2 >= y)) crossings += y2 - y1 >= 0 ? d >= 0 : d <= 0;
        // `d` is 0 along the whole endless line, so the ranges of x and y narrow that down to the
        // edge itself.
        if (d == 0 && std::min(x1, x2) <= x && x <= std::max(x1, x2) && std::min(y1, y2) <= y && y <= std::max(y1, y2))
            return true;
    }
    // An odd number of crossings means the click is inside.
    return crossings & 1;
}

// Turns the two words that send nothing into an empty result. "map", "menu" and "referer" are
// returned as written, like a URL.
std::optional<std::string> Reply(const std::string& url)
{
    const std::string lower = Lower(url);
    if (lower == "nocontent" || lower == "error") return std::nullopt;
    return url;
}

} // namespace

bool IsServerWord(std::string_view url)
{
    // The whole text has to match: "MENU" is such a word, "menu.html" is not.
    const std::string lower = Lower(url);
    return lower == "map" || lower == "menu" || lower == "nocontent" || lower == "error" || lower == "referer";
}

// The first area line settles the form and later lines aren't looked at, so a file that mixes
// forms fails or loses lines only when it is read.
std::optional<TServerForm> ServerFormOf(std::string_view text)
{
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = Trimmed(text.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line[0] == '#') continue;
        const std::size_t keywordEnd = std::min(line.find_first_of(" \t"), line.size());
        const std::string keyword = Lower(line.substr(0, keywordEnd));
        const std::string_view rest = Trimmed(line.substr(keywordEnd));
        // Default and base lines don't tell the forms apart, so the search goes on; a text with
        // nothing else yields no form.
        if (keyword == "default" || keyword.starts_with("base")) continue;
        // Tested before the keywords because "rect", "circle" and "poly" occur in both forms:
        // "rect (10,10) (90,60) /a" is CERN, "rect /a 10,10 90,60" is NCSA.
        if (rest.starts_with('(')) return TServerForm::Cern;
        if (keyword == "rect" || keyword == "circle" || keyword == "poly" || keyword == "point")
            return TServerForm::Ncsa;
        return std::nullopt;
    }
    return std::nullopt;
}

TServerMap ReadServerMap(TServerForm form, std::string_view text, const TMessage& name)
{
    Reader reader{name, {}, 0, {}};
    for (const TTextLine& raw : MapTextLines(text, name)) {
        // Has to come before any Refuse or Note of this round, which would otherwise cite the line
        // before.
        reader.line = raw.Number;
        // Measures the line before trimming and before comments are sorted out, so an overlong
        // comment is refused as well.
        if (form == TServerForm::Ncsa && raw.Text.size() > MaxServerLineBytes)
            reader.Refuse({TRANSLATABLE("TMessage", "the line is longer than the %1 bytes the server reads; it stops "
                                                    "reading the map there."),
                           {MaxServerLineBytes}});
        const std::string_view line = Trimmed(raw.Text);
        if (line.empty()) continue;
        if (line[0] == '#') {
            if (const std::string_view comment = Trimmed(line.substr(1)); !comment.empty())
                reader.Note(std::string(comment));
            continue;
        }
        if (form == TServerForm::Ncsa) reader.Ncsa(line);
        else reader.Cern(line);
    }
    // The map is a member of a local object, which a return statement would copy; std::move avoids
    // that.
    return std::move(reader.map);
}

// A rect, circle or polygon that holds the click ends the search at once, even if its answer is
// empty, so a "nocontent" area hides the ones after it. Points are only remembered during the
// loop.
std::optional<std::string> ServerMapTarget(const TServerMap& map, double x, double y)
{
    const TServerArea* nearest = nullptr;
    // Negative means no point has been seen yet; real distances are squares and never fall below
    // 0.
    double nearestDistance = -1;
    for (const TServerArea& area : map.Areas) {
        switch (area.Kind) {
        case TServerArea::TKind::Rect:
            if (InRect(area, x, y)) return Reply(area.Url);
            break;
        case TServerArea::TKind::Circle:
            if (InCircle(area, x, y)) return Reply(area.Url);
            break;
        case TServerArea::TKind::Poly:
            if (InPoly(area, x, y)) return Reply(area.Url);
            break;
        case TServerArea::TKind::Point: {
            const auto [px, py] = area.Points[0];
            const double distance = (x - px) * (x - px) + (y - py) * (y - py);
            // The strict comparison keeps the earlier of two equally near points: for (0,0) and
            // (10,0), a click at (5,0) gives 25 both times and goes to the first. A click with a
            // negative coordinate matches no point.
            if (x >= 0 && y >= 0 && (nearestDistance < 0 || distance < nearestDistance)) {
                nearestDistance = distance;
                nearest = &area;
            }
            break;
        }
        }
    }
    // A point is taken however far away it is, so the default is reached only when no point was
    // eligible.
    if (nearest) return Reply(nearest->Url);
    if (map.Default) return Reply(*map.Default);
    return std::nullopt;
}
