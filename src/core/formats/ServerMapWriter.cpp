// Server map files written from a map, so that the server sends a click
// where a browser following the classic HTML would go.
#include "formats/ServerMap.h"

#include "base/Translatable.h"
#include "formats/MapNotes.h"
#include "formats/TextLines.h"
#include "formats/UrlText.h"
#include "geometry/Geometry.h"
#include "geometry/Simplify.h"

#include <algorithm>

namespace {

// A URL as one word: the printable ASCII characters as they are, the rest escaped.
constexpr std::string_view UrlKeeps = "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";

// A link as one word the server takes as a URL: special words it answers
// otherwise ("map", "nocontent" ...) made relative paths of the same name.
std::string ServerUrl(TServerForm form, const std::string& url)
{
    return (form == TServerForm::Ncsa && IsServerWord(url) ? "./" : "") + PercentEncoded(url, UrlKeeps);
}

struct Writer {
    TServerForm form;
    std::vector<TMessage>& notes;

    void Note(std::int32_t region, TMessage text) { notes.push_back(RegionNote(region, std::move(text))); }

    // The URL as the server reads it back; nothing where the form cannot say it.
    std::optional<std::string> Url(const TImageMap& map, std::int32_t k)
    {
        const std::string url = OutputText(map.Element(k).URL);
        if (form == TServerForm::Ncsa) {
            // The server keeps the page for "nocontent", as a browser does for
            // an area without a link, and sends the click back to the page it
            // came from for "referer", where an empty link leads.
            if (map.Extra(k).NoLink) return "nocontent";
            if (url.empty()) return "referer";
            return ServerUrl(form, url);
        }
        if (map.Extra(k).NoLink || url.empty()) {
            Note(k, map.Extra(k).NoLink
                        ? TRANSLATABLE("TMessage", "it has no link, which a CERN map file cannot hold; it was left out.")
                        : TRANSLATABLE("TMessage", "its link is empty (the page itself), which a CERN map file cannot "
                                                   "name; it was left out."));
            return std::nullopt;
        }
        return ServerUrl(form, url);
    }

    std::string Pair(std::int64_t x, std::int64_t y) const
    {
        const std::string pair = std::to_string(x) + "," + std::to_string(y);
        return form == TServerForm::Cern ? std::string("(") + pair + ")" : pair;
    }

    // The corners a polygon is written with: NCSA's server reads neither
    // more than MaxServerCorners nor coordinates below 0.
    std::vector<TPoint> Corners(std::span<const TPoint> outline, std::int32_t k)
    {
        std::vector<TPoint> corners(outline.begin(), outline.end());
        if (form == TServerForm::Cern) return corners;
        if (corners.size() > MaxServerCorners) {
            const TSimplified simplified = FewestCorners(corners, MaxServerCorners);
            Note(k, {TRANSLATABLE("TMessage", "its polygon of %1 corners was simplified to %2, the most the server reads; "
                                              "no point of its outline moved more than %3 pixels."),
                     {corners.size(), simplified.Corners.size(), TMessage::Decimal(simplified.MostMoved, 2)}});
            corners = simplified.Corners;
        }
        if (std::any_of(corners.begin(), corners.end(), [](TPoint p) { return p.X < 0 || p.Y < 0; })) {
            Note(k, TRANSLATABLE("TMessage", "its corners left of or above the picture were moved onto its edge, as the "
                                             "server reads no coordinates below 0."));
            for (TPoint& p : corners) p = {std::max(p.X, 0), std::max(p.Y, 0)};
        }
        return corners;
    }

    // The coordinates of a line; nothing where the server would not follow the shape as a browser does.
    std::optional<std::string> Geometry(const TShape& shape, std::int32_t k)
    {
        const bool ncsa = form == TServerForm::Ncsa;
        if (shape.Kind == rsRect && shape.Points.size() >= 2) {
            // A click never lies left of or above the picture, so a corner
            // there may as well lie on its edge.
            const TPoint a = shape.Points[0], b = shape.Points[1];
            const auto clamp = [ncsa](std::int32_t n) { return ncsa ? std::max(n, 0) : n; };
            return std::string("rect ") + Pair(clamp(a.X), clamp(a.Y)) + " " + Pair(clamp(b.X), clamp(b.Y));
        }
        if (shape.Kind == rsCircle && shape.Points.size() >= 2) {
            const TCircle circle = CircleOf(shape.Points[0], shape.Points[1]);
            if (circle.Radius == 0) {
                Note(k, TRANSLATABLE("TMessage", "its circle has no radius: a browser follows none of it, a server its "
                                                 "centre; it was left out."));
                return std::nullopt;
            }
            if (ncsa && (circle.X < 0 || circle.Y < 0)) {
                Note(k, TRANSLATABLE("TMessage", "its circle's centre lies left of or above the picture, where the server "
                                                 "reads no coordinates; it was left out."));
                return std::nullopt;
            }
            return ncsa ? std::string("circle ") + Pair(circle.X, circle.Y) + " " + Pair(circle.X + circle.Radius, circle.Y)
                        : std::string("circle ") + Pair(circle.X, circle.Y) + " " + std::to_string(circle.Radius);
        }
        if (shape.Kind == rsPoly && shape.Corners().size() >= 3) {
            std::string line = "poly";
            for (const TPoint p : Corners(shape.Corners(), k)) line += std::string(" ") + Pair(p.X, p.Y);
            return line;
        }
        Note(k, shape.Kind == rsPoly ? TRANSLATABLE("TMessage", "its polygon has fewer than 3 corners: a browser follows "
                                                            "none of it, a server its outline; it was left out.")
                                     : TRANSLATABLE("TMessage", "its shape is none a map file can hold; it was left out."));
        return std::nullopt;
    }

    // NCSA's menu text, which the server ends at its first double quote and
    // which has no escape for one: each written as an apostrophe.
    std::string MenuText(std::string text, std::int32_t k)
    {
        if (text.find('"') == std::string::npos) return text;
        std::ranges::replace(text, '"', '\'');
        Note(k, TRANSLATABLE("TMessage", "its ALT text's \" would end the server's menu text; each was written as '."));
        return text;
    }

    // `alt`: the region's ALT text as the page shows it, NCSA's menu text.
    std::string Line(const std::string& geometry, const std::string& url, const std::string& alt, std::int32_t k)
    {
        if (form == TServerForm::Cern) return geometry + " " + url;
        const std::size_t space = geometry.find(' ');
        std::string line = geometry.substr(0, space) + " " + url;
        if (const std::string text = MenuText(alt, k); !text.empty()) line.append(" ").append(Quoted(text));
        return line + geometry.substr(space);
    }
};

} // namespace

std::vector<std::string> ServerMapLines(TServerForm form, const TImageMap& map, std::vector<TMessage>& notes)
{
    Writer writer{form, notes};
    std::vector<std::string> lines;
    for (std::int32_t k = 1; k <= map.ElementCount; ++k) {
        const auto geometry = writer.Geometry(map.Shape(k), k);
        if (!geometry) continue;
        const auto url = writer.Url(map, k);
        if (!url) continue;
        const TMapElement& element = map.Element(k);
        const std::string alt = ShownText(element.AltText);
        lines.push_back(writer.Line(*geometry, *url, alt, k));
        // A frame means nothing to an area without a link.
        if (const std::string frame = ShownText(element.TargetFrame); !frame.empty() && !map.Extra(k).NoLink)
            writer.Note(k, FrameNote(frame));
        // NCSA's menu text is the ALT text; CERN has none.
        if (form == TServerForm::Cern && !alt.empty()) writer.Note(k, TextLeftOutNote(AltTextName, alt));
        if (const std::string mouseOver = ShownText(element.MouseOverText); !mouseOver.empty())
            writer.Note(k, TextLeftOutNote(MouseOverTextName, mouseOver));
    }
    const std::string defaultUrl = OutputText(map.DefaultURL);
    if (form == TServerForm::Ncsa)
        lines.push_back(std::string("default ") + (defaultUrl.empty() ? std::string("nocontent") : ServerUrl(form, defaultUrl)));
    else if (!defaultUrl.empty())
        lines.push_back(std::string("default ") + ServerUrl(form, defaultUrl));
    return lines;
}
