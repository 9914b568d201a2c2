/*
 * Turns the bytes of a map text into a map record, with notes on what was changed, left out or
 * unusual. ImportMapText drops a byte order mark, checks the size, settles the kind from the
 * content and passes the text to ImportWiki or ImportServer. Both have a reader turn the text into
 * areas, then run these through a local Builder that gathers regions and notes and enforces the
 * limits. The record is built only after the last area, because the regions are handed over in one
 * go.
 */
#include "formats/MapTextImport.h"

#include "base/Exception.h"
#include "base/Translatable.h"
#include "document/PathName.h"
#include "formats/MapNotes.h"
#include "formats/ServerMap.h"
#include "formats/TextLines.h"
#include "formats/WikiImageMap.h"
#include "geometry/Simplify.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

// Clamps before rounding, so a huge number ends at the limit instead of overflowing 32 bits.
// std::lround takes halves away from zero: 2.5 gives 3 and -2.5 gives -3.
std::int32_t Whole(double value)
{
    return static_cast<std::int32_t>(std::lround(std::clamp(value, -MostTextCoordinate, MostTextCoordinate)));
}

// The first line that is neither blank nor a comment.
std::optional<TTextLine> FirstLine(std::string_view text)
{
    std::size_t number = 1;
    for (std::size_t start = 0; start < text.size(); ++number) {
        // A last line without a line break makes find return npos; the minimum turns that into the
        // text's end, so the line is still read and `end + 1` cannot wrap round to 0 and start
        // over.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = Trimmed(text.substr(start, end - start));
        start = end + 1;
        if (!line.empty() && line[0] != '#') return TTextLine{number, line};
    }
    return std::nullopt;
}

// A choice of two: a form added to TServerForm would come out as Cern here until it gets its own
// case.
TMapTextKind KindOf(TServerForm form) { return form == TServerForm::Ncsa ? TMapTextKind::Ncsa : TMapTextKind::Cern; }

// Gathers the regions and notes of one import. A region is appended empty by Add and then filled
// in place by Box, Circle or Polygon and by Store, so the order of Add calls is the order of the
// regions in the record.
struct Builder {
    std::vector<TRegion> regions;
    std::vector<TMessage> notes;

    // For notes about one line; a note on the map as a whole is pushed to `notes` directly,
    // without a line number.
    void Note(std::size_t line, TMessage text) { notes.push_back(LineNote(line, std::move(text))); }

    // Stores a text in a field of fixed size and notes when it had to be cut. Capacity is deduced
    // from the field, so the note states the limit of the very field it speaks of.
    template <std::size_t Capacity>
    void Store(TShortString<Capacity>& field, const std::string& text, std::size_t line, TMessage what)
    {
        // Control characters go first, so the length compared below differs only when the text was
        // cut, not because characters were removed.
        const std::string clean = WithoutControlCharacters(text);
        StoreText(field, clean);
        if (field.Length < clean.size()) Note(line, CutNote(std::move(what), Capacity, field.Length));
    }

    // The reference returned is good only until the next Add, since a growing vector may move its
    // elements. Both importers add one region, fill it, and only then add another.
    TRegion& Add(std::size_t line)
    {
        // Tested before appending, so exactly MaxRegions regions are accepted and the next one
        // ends the whole import.
        if (regions.size() >= static_cast<std::size_t>(MaxRegions))
            throw Exception(LineNote(
                line, {TRANSLATABLE("TMessage", "the map has more than %1 regions, the most a map holds."), {MaxRegions}}));
        return regions.emplace_back();
    }

    // Shared by rectangles and circles, which both need two points. LastPoint is an index, not a
    // count, hence 1. The points are stored in the order given, without sorting.
    void Box(TRegion& region, TRegionShape shape, TPoint a, TPoint b)
    {
        region.Element.Shape = shape;
        region.Element.LastPoint = 1;
        region.Element.Points[0] = a;
        region.Element.Points[1] = b;
    }

    // A circle is kept as the square around it: centre (50,40) and radius 20 become (30,20) and
    // (70,60). Centre and radius are rounded separately beforehand, which keeps the square even on
    // all sides of a whole pixel.
    void Circle(TRegion& region, double x, double y, double r, std::size_t line)
    {
        // A negative radius, or one that rounds to 0 such as 0.4, becomes 0. The region is still
        // kept, with a note.
        const std::int32_t radius = std::max(Whole(r), 0);
        if (radius == 0) Note(line, TRANSLATABLE("TMessage", "its circle has a radius of 0, which a browser follows nowhere."));
        const TPoint centre{Whole(x), Whole(y)};
        Box(region, rsCircle, {centre.X - radius, centre.Y - radius}, {centre.X + radius, centre.Y + radius});
    }

    // Needs at least one corner, because the first is read to close the outline; ImportServer
    // drops an area without corners before it gets here. One or two corners are kept with a note,
    // too many end the import.
    void Polygon(TRegion& region, std::vector<TPoint> corners, std::size_t line)
    {
        if (corners.size() > static_cast<std::size_t>(MaxCorners))
            throw Exception(LineNote(line, {TRANSLATABLE("TMessage", "the polygon has %1 corners, more than the %2 a polygon holds."),
                                            {corners.size(), MaxCorners}}));
        if (corners.size() < 3)
            Note(line, TRANSLATABLE("TMessage", "its polygon has fewer than 3 corners, which a browser follows nowhere."));
        // Closes the outline by repeating the first corner: three corners (10,10), (90,10),
        // (50,60) are handed on as four points. The limit above is tested on the count before this
        // addition.
        corners.push_back(corners.front());
        SetPolygonPoints(region, std::move(corners));
    }

    std::unique_ptr<TImageMap> Record(const std::string& picture, const std::string& mapName, const TMessage& name)
    {
        // Polygon limits each outline by itself; the sum over the whole map is known only now that
        // every region is in.
        if (CornerTotal(regions) > MaxMapCorners)
            throw Exception({TRANSLATABLE("TMessage", "%1: its polygons have more than the %2 corners a map holds."),
                             {name, MaxMapCorners}});
        auto record = std::make_unique<TImageMap>();
        record->SetRegions(regions);
        StoreText(record->GraphicFile, picture);
        StoreText(record->MapName, mapName);
        return record;
    }
};

// The picture's file beside `path`: a wiki's name with "_" for spaces as
// downloads keep it, else as written; or a server map's own name with a
// picture's extension.
std::string PictureBeside(const std::string& path, const std::vector<std::string>& names)
{
    // Making the path absolute gives even a bare file name a parent folder, the current one.
    const std::filesystem::path folder = path.empty() ? std::filesystem::path() : std::filesystem::absolute(path).parent_path();
    // The order of `names` is the order of preference: the first that exists as a regular file
    // wins.
    for (const std::string& name : names) {
        // With an error code the test reports a file it cannot examine as absent instead of
        // throwing, so the search goes on to the next name.
        std::error_code error;
        if (std::filesystem::is_regular_file(folder / name, error)) return (folder / name).string();
    }
    // Without a hit the first name's path is returned although no such file was found, so a caller
    // that needs a real file has to test for it, as ImportServer does.
    return names.empty() ? std::string() : (folder / names.front()).string();
}

TImportedText ImportWiki(std::string_view text, const std::string& path, const TMessage& name, std::string_view base)
{
    const TWikiImageMap wiki = ReadWikiImageMap(text, name);
    Builder builder;
    // Comments are noted before the areas are gone through, so they lead the list whatever their
    // line numbers.
    for (const auto& comment : wiki.Comments) builder.Note(comment.Line, {TRANSLATABLE("TMessage", "comment: %1"), {comment.Text}});
    for (const TWikiArea& area : wiki.Areas) {
        TRegion& region = builder.Add(area.Line);
        const std::vector<double>& c = area.Coords;
        // True as soon as one number has a fraction: 12.5 differs from its floor 12, while 12.0
        // does not. An area gets this note once, however many fractions it has.
        if (std::any_of(c.begin(), c.end(), [](double n) { return n != std::floor(n); }))
            builder.Note(area.Line,
                         TRANSLATABLE("TMessage", "its coordinates hold fractions, rounded to whole pixels as the wiki rounds them."));
        // No lower bound is tested here: a rect reads c[0] to c[3] and a circle c[0] to c[2], so
        // ReadWikiImageMap has to deliver at least that many. Surplus numbers are only noted.
        if (area.Shape == "rect") {
            if (c.size() > 4)
                builder.Note(area.Line, TRANSLATABLE("TMessage", "its rect has more than 4 numbers; browsers read the first 4."));
            builder.Box(region, rsRect, {Whole(c[0]), Whole(c[1])}, {Whole(c[2]), Whole(c[3])});
        } else if (area.Shape == "circle") {
            if (c.size() > 3)
                builder.Note(area.Line, TRANSLATABLE("TMessage", "its circle has more than 3 numbers; browsers read the first 3."));
            builder.Circle(region, c[0], c[1], c[2], area.Line);
        } else {
            std::vector<TPoint> corners;
            // Takes the numbers in pairs; `i + 1 < c.size()` leaves out an odd last one, so 7
            // numbers give 3 corners.
            for (std::size_t i = 0; i + 1 < c.size(); i += 2) corners.push_back({Whole(c[i]), Whole(c[i + 1])});
            builder.Polygon(region, std::move(corners), area.Line);
        }
        builder.Store(region.Element.URL, WikiHref(area.Link, base), area.Line, LinkName);
        builder.Store(region.Element.AltText, area.Link.Title, area.Line, TRANSLATABLE("TMessage", "its title"));
    }
    if (wiki.DefaultLines > 1)
        builder.notes.push_back(TRANSLATABLE("TMessage", "the map has several default lines; the wiki takes the last."));
    // "My map.png" becomes "My_map.png". This form also supplies the map's name below, without the
    // extension.
    std::string underscored = wiki.Picture;
    std::replace(underscored.begin(), underscored.end(), ' ', '_');
    // The wiki makes a file name's first letter upper-case; a copy beside the text may keep the one written.
    const auto lowerFirst = [](std::string name) {
        // Changes only an ASCII capital, "Photo.png" to "photo.png"; a name starting with anything
        // else comes back as it was.
        if (!name.empty() && name[0] >= 'A' && name[0] <= 'Z') name[0] = static_cast<char>(name[0] - 'A' + 'a');
        return name;
    };
    // Pasted text has no folder to search, so it gets the bare name. For a file, four spellings
    // are tried, and if none exists the underscored one is used, being first in the list.
    const std::string picture =
        path.empty() ? underscored
                     : PictureBeside(path, {underscored, wiki.Picture, lowerFirst(underscored), lowerFirst(wiki.Picture)});
    TImportedText imported{TMapTextKind::Wiki,
                           builder.Record(picture,
                                          std::string(FileNameWithoutExtension(underscored)), name),
                           {}, {}};
    if (wiki.Default) StoreText(imported.Record->DefaultURL, WikiHref(*wiki.Default, base));
    // The alternative text wins over the caption, which only fills in when there is none.
    imported.Extension.PictureAlt = wiki.Alt.empty() ? wiki.Caption : wiki.Alt;
    imported.Extension = BoundedExtension(imported.Extension);
    imported.Notes = std::move(builder.notes);
    return imported;
}

// Converts the areas of either server form. The lambda `add` turns one area into one region, and
// is run over the list twice so that points end up behind all other shapes.
TImportedText ImportServer(TServerForm form, std::string_view text, const std::string& path, const TMessage& name)
{
    const TServerMap server = ReadServerMap(form, text, name);
    Builder builder;
    // Starts from the reader's notes on skipped lines and comments; those on the conversion follow
    // them.
    builder.notes = server.Notes;
    const auto add = [&](const TServerArea& area) {
        TRegion& region = builder.Add(area.Line);
        const auto point = [](std::pair<double, double> p) { return TPoint{Whole(p.first), Whole(p.second)}; };
        const auto& p = area.Points;
        if (area.Kind == TServerArea::TKind::Rect) {
            builder.Box(region, rsRect, point(p[0]), point(p[1]));
        } else if (area.Kind == TServerArea::TKind::Circle) {
            // The second point lies on the circle's edge, so the radius is its distance from the
            // centre: (50,50) and (53,54) give 5.
            builder.Circle(region, p[0].first, p[0].second, std::hypot(p[1].first - p[0].first, p[1].second - p[0].second),
                           area.Line);
        } else if (area.Kind == TServerArea::TKind::Point) {
            builder.Note(area.Line, {TRANSLATABLE("TMessage", "a point, which the server follows only where no other area "
                                                              "holds the click, the nearest first; it was read as a circle "
                                                              "of radius %1 after the other regions."),
                                     {PointRadius}});
            builder.Circle(region, p[0].first, p[0].second, PointRadius, area.Line);
        } else {
            std::vector<TPoint> corners;
            // The server's list of corners ends at the first whose x is -1.
            for (std::size_t i = 0; i < p.size() && p[i].first != -1; ++i) corners.push_back(point(p[i]));
            if (corners.empty()) {
                // Add has already appended the region, so it has to be taken off again or an empty
                // one would stay in the map. After that `region` refers to nothing, hence the
                // return.
                builder.regions.pop_back();
                builder.Note(area.Line, TRANSLATABLE("TMessage", "its polygon has no corner the server reads; it was left out."));
                return;
            }
            builder.Polygon(region, std::move(corners), area.Line);
        }
        const std::string lower = Lower(area.Url);
        // A "nocontent" area becomes a region without a link, which still covers whatever lies
        // behind it.
        region.Extra.NoLink = lower == "nocontent";
        if (lower == "error" || lower == "map" || lower == "menu")
            builder.Note(area.Line, {TRANSLATABLE("TMessage", "its link \"%1\" is the server's own answer, not a page; it was "
                                                              "kept as written."),
                                     {area.Url}});
        // "nocontent" and "referer" leave the address empty, since neither is one; other words and
        // URLs are stored as written.
        builder.Store(region.Element.URL, region.Extra.NoLink || lower == "referer" ? std::string() : area.Url, area.Line,
                      LinkName);
        builder.Store(region.Element.AltText, area.Text, area.Line, TRANSLATABLE("TMessage", "its menu text"));
    };
    for (const TServerArea& area : server.Areas)
        if (area.Kind != TServerArea::TKind::Point) add(area);
    bool points = false;
    for (const TServerArea& area : server.Areas)
        if (area.Kind == TServerArea::TKind::Point) points = true, add(area);
    if (points && server.Default)
        builder.notes.push_back(
            TRANSLATABLE("TMessage", "the map has points, so the server never takes its default; the default was kept."));
    // A map file doesn't name its picture, so one is looked for under the file's own name:
    // "shop.map" leads to "shop.png", then "shop.gif" and so on.
    const std::string stem(FileNameWithoutExtension(FileNameOf(path)));
    std::vector<std::string> pictures;
    if (!path.empty())
        for (const char* extension : {".png", ".gif", ".jpg", ".jpeg", ".webp", ".avif"}) pictures.push_back(stem + extension);
    std::string picture = PictureBeside(path, pictures);
    // PictureBeside gives a path even when it found nothing, so the file is tested here and the
    // path cleared. For pasted text the list is empty and no note is made.
    if (!pictures.empty() && !std::filesystem::exists(picture)) {
        builder.notes.push_back(TRANSLATABLE(
            "TMessage", "a map file names no picture, and none of its name lies beside it; choose one in Map Properties."));
        picture.clear();
    }
    TImportedText imported{KindOf(form), builder.Record(picture, stem, name), {}, {}};
    const std::string defaultUrl = server.Default ? Lower(*server.Default) : std::string();
    // The comparison uses lower case, but the default is stored in its own spelling. These three
    // words name no page, so the record's default stays unset for them.
    if (server.Default && defaultUrl != "nocontent" && defaultUrl != "error" && defaultUrl != "referer")
        StoreText(imported.Record->DefaultURL, *server.Default);
    imported.Notes = std::move(builder.notes);
    return imported;
}

} // namespace

std::optional<TMapTextKind> MapTextKindOf(std::string_view text)
{
    // Only the first 65,536 bytes are searched for the tag, which bounds the copy made for lower
    // case. The tests below still see the whole text.
    const std::string folded = Lower(text.substr(0, std::min<std::size_t>(text.size(), 1 << 16)));
    if (folded.find("<imagemap") != std::string::npos) return TMapTextKind::Wiki;
    const std::optional<TTextLine> first = FirstLine(text);
    if (!first) return std::nullopt;
    const std::string line = Lower(first->Text);
    const std::size_t colon = line.find(':');
    if (colon != std::string::npos) {
        const std::string_view space = Trimmed(std::string_view(line).substr(0, colon));
        if (space == "file" || space == "image") return TMapTextKind::Wiki;
    }
    const std::optional<TServerForm> form = ServerFormOf(text);
    if (!form) return std::nullopt;
    return KindOf(*form);
}

const char* MapTextKindName(TMapTextKind kind)
{
    switch (kind) {
    case TMapTextKind::Wiki: return "MediaWiki image map";
    case TMapTextKind::Ncsa: return "NCSA map file";
    case TMapTextKind::Cern: return "CERN map file";
    }
    return "";
}

TImportedText ImportMapText(std::span<const std::uint8_t> bytes, const std::string& path, std::string_view wikiBase)
{
    const TMessage name = path.empty() ? TMessage(TRANSLATABLE("TMessage", "The pasted text")) : TMessage(path);
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // The mark has to go before the first line is examined, or it would stick to the first keyword
    // and "rect" would not be recognized. Its three bytes don't count towards the size limit
    // either.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    if (static_cast<std::int64_t>(text.size()) > MaxMapTextBytes)
        throw Exception({TRANSLATABLE("TMessage", "%1 is %2 bytes, more than the %3 a map text may have."),
                         {name, text.size(), MaxMapTextBytes}});
    RefuseNulBytes(text, name);
    const std::optional<TMapTextKind> kind = MapTextKindOf(text);
    if (!kind) {
        // Looks at the first line once more to tell two failures apart: a text with no content
        // line at all, and one whose first line is of no known kind, which is quoted up to 60
        // bytes.
        const std::optional<TTextLine> first = FirstLine(text);
        if (!first) throw Exception({TRANSLATABLE("TMessage", "%1 holds no map: it is empty, or only comments."), {name}});
        throw Exception(LineFault(name, first->Number,
                                  {TRANSLATABLE("TMessage", "\"%1\" starts no map Linkweave knows: a wiki image map starts "
                                                            "with File: or Image:, a map file's lines with rect, circle, "
                                                            "poly, point or default."),
                                   {std::string(first->Text.substr(0, 60))}}));
    }
    if (*kind == TMapTextKind::Wiki) return ImportWiki(text, path, name, wikiBase);
    return ImportServer(*kind == TMapTextKind::Ncsa ? TServerForm::Ncsa : TServerForm::Cern, text, path, name);
}
