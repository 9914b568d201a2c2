// The <imagemap> block written from a map, so that the extension reads the
// areas a browser follows in the classic HTML.
#include "formats/WikiImageMap.h"

#include "base/Translatable.h"
#include "document/PathName.h"
#include "formats/MapNotes.h"
#include "formats/TextLines.h"
#include "formats/UrlText.h"
#include "formats/WikiTitle.h"
#include "geometry/Geometry.h"

namespace {

// What a URL may hold in an external link: no white space, and no "]",
// which would end it.
constexpr std::string_view UrlKeeps = "-_.~:/?#[@!$&'()*+,;=%";

// The match is case-sensitive and at the start only. Since the list holds a bare "//", a URL that
// names a host but no scheme passes too.
bool HasWikiProtocol(std::string_view url)
{
    for (const std::string_view protocol : WikiUrlProtocols)
        if (url.starts_with(protocol)) return true;
    return false;
}

// Holds the caller's list of notes by reference. Link and Geometry add their note before they
// return nothing, so a caller that gets nothing just skips the line and adds no note of its own.
struct Writer {
    std::string_view base;
    std::vector<TMessage>& notes;

    void Note(std::int32_t region, TMessage text) { notes.push_back(RegionNote(region, std::move(text))); }

    // A link's title (its ALT text, else its mouse-over text); a "]" would end the link.
    std::string Title(std::string title, std::int32_t region)
    {
        if (title.find(']') == std::string::npos) return title;
        // Erases each "]" in the title, not just the first, under a single note: "Hall [east]
        // [old]" becomes "Hall [east [old".
        std::erase(title, ']');
        Note(region, TRANSLATABLE("TMessage", "its title's \"]\" would end the wiki link; it was left out."));
        return title;
    }

    std::optional<std::string> Link(const std::string& url, const std::string& title, std::int32_t region)
    {
        // Tested before the rest so that an empty link gets its own note; WikiTargetOf finds no
        // page in it either, and it would end in the general note below.
        if (url.empty()) {
            Note(region,
                 TRANSLATABLE("TMessage", "its link is empty (the page itself), which a wiki link cannot name; it was left out."));
            return std::nullopt;
        }
        // A title the wiki would show anyway is left out: [[Hall]], not [[Hall|Hall]].
        if (const auto target = WikiTargetOf(url, base))
            return std::string("[[") + *target + (title.empty() || title == *target ? "" : std::string("|") + title) + "]]";
        // URLs under the base also get here when WikiTargetOf refuses them, such as
        // ".../wiki/Hall?action=edit" with its query, and are written as external links.
        if (HasWikiProtocol(url)) {
            // "%" is among the kept characters, so escapes already in the URL are not escaped a
            // second time. The title is compared with this escaped form, as that is what stands in
            // the line.
            const std::string written = PercentEncoded(url, UrlKeeps);
            return std::string("[") + written + (title.empty() || title == written ? "" : std::string(" ") + title) + "]";
        }
        // A path from the host's root outside the base, such as "/plan.html", ends here: it is no
        // relative page name and starts with no protocol.
        Note(region, {TRANSLATABLE("TMessage", "its link \"%1\" is neither a page of the wiki nor a URL the wiki links to; "
                                               "it was left out."),
                      {url}});
        return std::nullopt;
    }

    static std::string Number(std::int64_t n) { return std::to_string(n); }

    // The shape's part of the line; nothing where the wiki cannot say it.
    std::optional<std::string> Geometry(const TShape& shape, std::int32_t region)
    {
        // The limit itself is allowed on both sides. A rectangle or circle beyond it falls through
        // to the note at the end of the method.
        const auto within = [](std::int64_t n) { return n <= MostTextCoordinate && n >= -MostTextCoordinate; };
        if (shape.Kind == rsRect && shape.Points.size() >= 2) {
            const TPoint a = shape.Points[0], b = shape.Points[1];
            // A browser follows nothing left of or above the picture, so a
            // corner there may as well lie on its edge, where the wiki takes it.
            if (within(a.X) && within(a.Y) && within(b.X) && within(b.Y))
                return std::string("rect ") + Number(std::max(a.X, 0)) + " " + Number(std::max(a.Y, 0)) + " " +
                       Number(std::max(b.X, 0)) + " " + Number(std::max(b.Y, 0));
        } else if (shape.Kind == rsCircle && shape.Points.size() >= 2) {
            // The wiki gets the round circle a browser follows, not the stored box: corners (260,
            // 40) and (340, 120) give "circle 300 80 40".
            const TCircle circle = CircleOf(shape.Points[0], shape.Points[1]);
            // A circle cannot be pulled to the picture's edge as a rectangle's corner can, because
            // moving its centre would move the whole area.
            if (circle.X < 0 || circle.Y < 0) {
                Note(region, TRANSLATABLE("TMessage", "its circle's centre lies left of or above the picture, where the "
                                                      "wiki takes no circle; it was left out."));
                return std::nullopt;
            }
            // The centre is not negative here, so keeping its right edge within the limit bounds
            // both the centre's x and the radius.
            if (within(circle.X + circle.Radius) && within(circle.Y))
                return std::string("circle ") + Number(circle.X) + " " + Number(circle.Y) + " " + Number(circle.Radius);
        } else if (shape.Kind == rsPoly && !shape.Corners().empty()) {
            std::string line = "poly";
            for (const TPoint p : shape.Corners()) line += std::string(" ") + Number(p.X) + " " + Number(p.Y);
            return line;
        }
        // Reached by other kinds of shape, by shapes with too few points, and by rectangles and
        // circles with numbers past the limit.
        Note(region, TRANSLATABLE("TMessage", "its shape is none the wiki can write; it was left out."));
        return std::nullopt;
    }
};

// Builds the block's first line from the name, the width and the ALT text, in that order:
// "File:Plan.png|400px|Floor plan". It always returns a line, as the extension refuses a block
// without one; trouble with the name only adds a note.
std::string PictureLine(const TImageMap& map, const TMapExtension& extension, const std::optional<TPictureSize>& size,
                        std::vector<TMessage>& notes)
{
    std::string name(FileNameOf(ReadText(map.GraphicFile)));
    std::optional<TMessage> note; // what is said of the picture's name
    if (name.empty()) {
        // The placeholder keeps the block's form complete until the user puts in the real name.
        name = "Picture.png";
        note = TMessage(TRANSLATABLE("TMessage", "the map names none; the block names Picture.png, to be replaced by "
                                                 "the wiki's file."));
    } else if (const auto title = WikiTitleOf(name); !title || !title->Fragment.empty()) {
        note = TMessage(TRANSLATABLE("TMessage", "\"%1\" cannot be a wiki file's name (it holds # < > [ ] { } | or an "
                                                 "escape); the wiki refuses the block until the line names the file as "
                                                 "uploaded."),
                        {name});
    }
    if (note) notes.push_back({TRANSLATABLE("TMessage", "picture: %1"), {std::move(*note)}});
    std::string line = std::string("File:") + name;
    // Only the width is written; without a known size the option is left out.
    if (size) line += std::string("|") + std::to_string(size->Width) + "px";
    // The caption shares the line with the picture, so a line break in it would make its rest read
    // as a shape line.
    std::string caption = OneLine(WithoutControlCharacters(extension.PictureAlt));
    // A bare "|" would start another option, so "a|b" is written as "a&#124;b". The replacement
    // holds no "|", so the search can go on from the same place.
    for (std::size_t bar = caption.find('|'); bar != std::string::npos; bar = caption.find('|', bar))
        caption.replace(bar, 1, "&#124;");
    if (!caption.empty()) line += std::string("|") + caption;
    return line;
}

} // namespace

std::vector<std::string> WikiImageMapLines(const TImageMap& map, const TMapExtension& extension,
                                           const std::optional<TPictureSize>& size, std::string_view base,
                                           std::vector<TMessage>& notes)
{
    Writer writer{base, notes};
    // The picture line is made before the loop, so its note comes ahead of those on the regions.
    std::vector<std::string> lines{"<imagemap>", PictureLine(map, extension, size, notes)};
    // Regions count from 1, and the lines keep their order: where areas overlap, a browser follows
    // the first.
    for (std::int32_t k = 1; k <= map.ElementCount; ++k) {
        // Tested ahead of the shape and the URL, so that a region without a link gets this one
        // note and no other.
        if (map.Extra(k).NoLink) {
            writer.Note(k, TRANSLATABLE("TMessage", "it has no link, which a wiki image map cannot hold; it was left out."));
            continue;
        }
        const TMapElement& element = map.Element(k);
        const auto geometry = writer.Geometry(map.Shape(k), k);
        if (!geometry) continue;
        const std::string alt = ShownText(element.AltText);
        const std::string mouseOver = ShownText(element.MouseOverText);
        // The title is made before Link runs, so a note on its "]" comes before one on the link,
        // and is added even if the link is then refused.
        const auto link = writer.Link(OutputText(element.URL), writer.Title(alt.empty() ? mouseOver : alt, k), k);
        if (!link) continue;
        lines.push_back(*geometry + " " + *link);
        // Notes on what the line cannot hold come only once it is written; a region left out
        // altogether has had its note already.
        if (const std::string frame = ShownText(element.TargetFrame); !frame.empty())
            writer.Note(k, FrameNote(frame));
        // The title takes the ALT text where there is one, and then has no room for the mouse-over text.
        if (!alt.empty() && !mouseOver.empty()) writer.Note(k, TextLeftOutNote(MouseOverTextName, mouseOver));
    }
    // An empty default URL means there is no default, so it is skipped here rather than passed to
    // Link, which would note it as an empty link. Region 0 stands for the default in the notes.
    if (const std::string url = OutputText(map.DefaultURL); !url.empty())
        if (const auto link = writer.Link(url, "", 0)) lines.push_back(std::string("default ") + *link);
    lines.push_back("</imagemap>");
    return lines;
}
