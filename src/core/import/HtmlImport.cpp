#include "import/HtmlImport.h"

#include "base/Exception.h"
#include "base/Translatable.h"
#include "document/PathName.h"
#include "formats/MapNotes.h"
#include "formats/TextLines.h"
#include "formats/UrlText.h"
#include "geometry/Simplify.h"
#include "import/AreaRules.h"
#include "import/PageEncoding.h"
#include "import/PageTags.h"
#include "storage/RegularFile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <optional>

namespace {

// Far beyond any picture; keeps the corners' arithmetic within 32 bits.
constexpr double MostCoordinate = 1e9;

// The page's text, in the encoding a browser reads it in: the one it
// finds before parsing, or the one a meta declares.
TDecodedPage PageText(std::span<const std::uint8_t> page, const TMessage& name,
                      const std::optional<std::string>& declared = std::nullopt)
{
    TDecodedPage decoded = declared ? DecodePage(page, name, *declared) : DecodePage(page, name);
    RefuseNulBytes(decoded.Text, name);
    return decoded;
}

// The encoding the first meta that declares one declares; empty for none.
std::string DeclaredEncoding(const TPageTags& tags)
{
    const auto attribute = [](const TTag& tag, const char* name) -> std::optional<std::string> {
        const TAttribute* found = tag.Find(name);
        return found ? std::optional(found->Value) : std::nullopt;
    };
    for (const TTag& meta : tags.Metas)
        if (std::string encoding = MetaEncoding(attribute(meta, "charset"), attribute(meta, "http-equiv"),
                                                attribute(meta, "content"));
            !encoding.empty())
            return encoding;
    return {};
}

// Whether a map can keep the attribute: a name a tag holds, a value within
// MaxAttributeValueBytes.
bool Keepable(const TAttribute& attribute) { return !AttributesFault({attribute}); }

std::size_t NumbersNeeded(TAreaShape shape)
{
    // A rectangle needs two corners, a circle a centre and a radius, a polygon three corners.
    // Default would get 6 as well, but callers sort it out beforehand.
    return shape == TAreaShape::Rect ? 4 : shape == TAreaShape::Circle ? 3 : 6;
}

// Whether a browser finds a region's shape in the area: a shape other than
// default, with numbers enough.
bool HasRegion(const TTag& area)
{
    // Must agree with Importer::Shape on what makes a region, because the limit on regions is
    // checked with this count before they are built. Both rely on NumbersNeeded for that.
    const TAreaShape shape = AreaShapeNamed(area.Get("shape"));
    return shape != TAreaShape::Default && ParseCoords(area.Get("coords")).size() >= NumbersNeeded(shape);
}

std::int32_t Whole(double value)
{
    // Clamped before rounding, since ParseCoords lets through values up to the range of a float,
    // far more than 32 bits hold. Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
    return static_cast<std::int32_t>(std::lround(std::clamp(value, -MostCoordinate, MostCoordinate)));
}

struct Importer {
    std::vector<TMessage> notes;
    std::optional<std::size_t> defaultArea; // the index of the area that gave the default URL (the first default one)
    const TPageTags* page = nullptr; // what its texts came from

    // Says where a text shows bytes the page's encoding has no character for.
    // `what` (a form) names the text.
    void Unreadable(const std::string& text, std::size_t area, const char* what)
    {
        if (page && page->Unmapped && text.find("\xEF\xBF\xBD") != std::string::npos)
            Note(area, {TRANSLATABLE("TMessage", "%1 holds bytes that %2 has no character for; they show as \xEF\xBF\xBD."),
                        {what, page->Encoding}});
    }

    // A note on the map (`area` 0) or on its area `area`, counted from 1.
    void Note(std::size_t area, TMessage what)
    {
        if (area == 0) notes.push_back({TRANSLATABLE("TMessage", "map: %1"), {std::move(what)}});
        else notes.push_back({TRANSLATABLE("TMessage", "area %1: %2"), {area, std::move(what)}});
    }

    // Drops the control characters no file name holds, saying so.
    std::string Clean(const std::string& text, std::size_t area, const char* what)
    {
        if (!ControlCharacterIn(text)) return text;
        Note(area, {TRANSLATABLE("TMessage", "%1 holds control characters, which no file's name holds; they were left out."),
                    {what}});
        return WithoutControlCharacters(text);
    }

    // Stores a text as the browser keeps it, control characters included
    // (the writers escape them).
    template <std::size_t Capacity>
    void Store(TShortString<Capacity>& field, const std::string& text, std::size_t area, const char* what)
    {
        std::string kept;
        Store(kept, Capacity, text, area, what);
        StoreText(field, kept);
    }
    void Store(std::string& field, std::size_t capacity, const std::string& text, std::size_t area, const char* what)
    {
        Unreadable(text, area, what);
        field = text.substr(0, Utf8CutLength(text, capacity));
        if (field.size() < text.size())
            Note(area, CutNote(what, capacity, field.size()));
    }

    // The corners of a polygon: pairs of numbers, the last of an odd count
    // dropped, at most as many as a polygon holds.
    std::vector<TPoint> Corners(const std::vector<double>& numbers, std::size_t area)
    {
        std::vector<TPoint> corners;
        for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) corners.push_back({Whole(numbers[i]), Whole(numbers[i + 1])});
        constexpr std::size_t Most = MaxCorners;
        if (corners.size() <= Most) return corners;
        const TSimplified simplified = FewestCorners(corners, Most);
        Note(area, {TRANSLATABLE("TMessage", "its polygon of %1 corners was simplified to %2; no point of its "
                                             "outline moved more than %3 pixels."),
                    {corners.size(), simplified.Corners.size(), TMessage::Decimal(simplified.MostMoved, 2)}});
        return simplified.Corners;
    }

    // The shape of an area from its numbers; false when a browser finds no shape in them.
    bool Shape(TRegion& whole, TAreaShape shape, const std::vector<double>& numbers, std::size_t area)
    {
        TMapElement& region = whole.Element;
        const std::size_t needed = NumbersNeeded(shape);
        if (numbers.size() < needed) {
            Note(area, TMessage::Counted(TRANSLATABLE("TMessage", "its coords hold 1 number, fewer than the %1 its shape "
                                                                  "needs, so a browser finds no shape in it; it was left out."),
                                         TRANSLATABLE_N("TMessage", "its coords hold %n numbers, fewer than the %1 its shape "
                                                                    "needs, so a browser finds no shape in it; it was left out."),
                                         static_cast<int>(numbers.size()), {needed}));
            return false;
        }
        const std::size_t used = shape == TAreaShape::Poly ? numbers.size() / 2 * 2 : needed;
        if (std::any_of(numbers.begin(), numbers.begin() + static_cast<std::ptrdiff_t>(used),
                        [](double n) { return n != std::floor(n); }))
            Note(area, TRANSLATABLE("TMessage", "its coords hold fractions, rounded to whole pixels."));
        if (shape == TAreaShape::Rect) {
            region.Shape = rsRect;
            region.LastPoint = 1;
            region.Points[0] = {Whole(numbers[0]), Whole(numbers[1])};
            region.Points[1] = {Whole(numbers[2]), Whole(numbers[3])};
        } else if (shape == TAreaShape::Circle) {
            std::int32_t radius = Whole(numbers[2]);
            if (radius <= 0) {
                Note(area, TRANSLATABLE("TMessage", "its circle has a radius of 0 or less, which a browser ignores."));
                radius = 0;
            }
            const TPoint centre{Whole(numbers[0]), Whole(numbers[1])};
            region.Shape = rsCircle;
            region.LastPoint = 1;
            region.Points[0] = {centre.X - radius, centre.Y - radius};
            region.Points[1] = {centre.X + radius, centre.Y + radius};
        } else {
            TOutlinePoints points = Corners(numbers, area);
            points.push_back(points.front());
            SetPolygonPoints(whole, std::move(points));
        }
        return true;
    }

    // The attributes no field stands for, in the page's order: all but shape,
    // coords, href, nohref, target, alt, and title where it gave the
    // mouse-over text. An onmouseover handler stays, status text or not,
    // since the handler may do more.
    TAttributeList Others(const TTag& tag, bool titleUsed, std::size_t area)
    {
        static constexpr std::string_view fields[] = {"shape", "coords", "href", "nohref", "target", "alt"};
        TAttributeList others;
        for (const TAttribute& attribute : tag.List) {
            if (std::find(std::begin(fields), std::end(fields), attribute.Name) != std::end(fields)) continue;
            if (titleUsed && attribute.Name == "title") continue;
            if (!Keepable(attribute)) {
                Note(area, {TRANSLATABLE("TMessage", "its attribute \"%1\" cannot be kept (it is longer than %2 bytes, "
                                                     "or no name a map keeps); it was left out."),
                            {attribute.Name, MaxAttributeValueBytes}});
                continue;
            }
            others.push_back(attribute);
        }
        return others;
    }

    // A browser follows an area's href whatever else it says (an obsolete
    // nohref included); without one the area is no link, though it still
    // covers what lies below it.
    std::optional<TRegion> Region(const TTag& tag, std::size_t area)
    {
        TRegion whole;
        TMapElement& region = whole.Element;
        if (!Shape(whole, AreaShapeNamed(tag.Get("shape")), ParseCoords(tag.Get("coords")), area)) return std::nullopt;
        whole.Extra.NoLink = !tag.Has("href");
        Store(region.URL, CleanedLink(tag.Get("href")), area, LinkName);
        Store(region.TargetFrame, tag.Get("target"), area, TargetFrameName);
        Store(region.AltText, tag.Get("alt"), area, AltTextName);
        const std::optional<std::string> status = StatusText(tag.Get("onmouseover"));
        Store(region.MouseOverText, status.value_or(tag.Get("title")), area, MouseOverTextName);
        whole.Extra.Attributes = Others(tag, !status, area);
        return whole;
    }

    // The regions of `areas` into `record`; the first default area gives the
    // default URL. `sources`, when given, gets each region's index in `areas`.
    void Regions(const std::vector<TTag>& areas, std::vector<TRegion>& regions, TImageMap* record,
                 std::vector<std::size_t>* sources = nullptr)
    {
        for (std::size_t n = 1; n <= areas.size(); ++n) {
            const TTag& tag = areas[n - 1];
            if (AreaShapeNamed(tag.Get("shape")) != TAreaShape::Default) {
                if (auto region = Region(tag, n)) {
                    regions.push_back(*region);
                    if (sources) sources->push_back(n - 1);
                }
                continue;
            }
            if (!record) continue;
            if (defaultArea) {
                Note(n, TRANSLATABLE("TMessage", "a second default area, which a browser never reaches; it was left out."));
                continue;
            }
            defaultArea = n - 1;
            Store(record->DefaultURL, CleanedLink(tag.Get("href")), n, LinkName);
            if (record->DefaultURL.Length == 0)
                Note(n, tag.Has("href") ? TRANSLATABLE("TMessage", "the default area's link is empty; the map has no default URL.")
                                        : TRANSLATABLE("TMessage", "the default area has no link (href); the map has no default URL."));
            if (n < areas.size())
                Note(n, TRANSLATABLE("TMessage", "the default area comes before other areas, so in the page it wins over "
                                                 "them; the map writes it last, where they win over it."));
        }
    }
};

// Whether `map` is the one `name` finds: as the HTML standard's image-map
// processing model finds one, by its name or by its id; and, as Chromium
// finds them, an own name that begins with "#" is known without it too, so
// usemap="#plan" finds name="#plan".
bool Names(const TTag& map, const std::string& name)
{
    const auto own = [&](const char* attribute) {
        if (!map.Has(attribute)) return false;
        const std::string value = map.Get(attribute);
        return value == name || (value.starts_with('#') && value.substr(1) == name);
    };
    return !name.empty() && (own("name") || own("id"));
}

// Refuses regions whose polygons hold more corners than a map: the error
// is `form` with `names`, then the corners and the most a map holds.
void RefusePastTheCorners(const std::vector<TRegion>& regions, const char* form, std::vector<TMessage> names)
{
    const std::int64_t corners = CornerTotal(regions);
    if (corners <= MaxMapCorners) return;
    names.insert(names.end(), {corners, MaxMapCorners});
    throw Exception({form, std::move(names)});
}

// The name as the page writes it, a leading "#" included, whereas Names compares without it.
std::string MapName(const TTag& map) { return map.Has("name") ? map.Get("name") : map.Get("id"); }

// The first IMG that names `map`, if any.
const TTag* PictureOf(const TPageTags& tags, const TMapTag& map)
{
    for (const TTag& image : tags.Images)
        if (MapOfUsemap(tags, image.Get("usemap")) == &map) return &image;
    return nullptr;
}

const TMapTag& ChosenMap(const TPageTags& tags, const std::string& mapName, const std::string& page, Importer& importer)
{
    if (!mapName.empty()) {
        if (const TMapTag* map = MapNamed(tags, mapName)) return *map;
        throw Exception({TRANSLATABLE("TMessage", "%1 has no image map named \"%2\"."), {page, mapName}});
    }
    for (const TTag& image : tags.Images)
        if (const TMapTag* map = MapOfUsemap(tags, image.Get("usemap")); map && !map->Areas.empty()) return *map;
    for (const TMapTag& map : tags.Maps)
        if (!map.Areas.empty()) {
            importer.Note(0, {TRANSLATABLE("TMessage", "no picture names an image map; the page's first, \"%1\", was taken."),
                              {MapName(map.Map)}});
            return map;
        }
    throw Exception({TRANSLATABLE("TMessage", "%1 has no image map with areas."), {page}});
}

// Where a picture's src points, beyond a file beside the page.
enum class TSource { Beside, Url, SiteRoot, WindowsDrive };

TSource SourceOf(const std::string& src)
{
    // Must come before the scheme test, which would take the "C" of "C:/plan.png" for a URL
    // scheme.
    if (src.size() >= 3 && std::isalpha(static_cast<unsigned char>(src[0])) && src[1] == ':' &&
        (src[2] == '\\' || src[2] == '/'))
        return TSource::WindowsDrive;
    const std::size_t colon = src.find(':');
    const std::size_t scheme = src.find_first_not_of(
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+.-");
    // `scheme` is the first character that cannot belong to a scheme name. If that is the first
    // colon, all before it is a scheme: "data:x" has both at 4. In "my plan:2.png" the blank at 2
    // comes before the colon at 7, so it is a file beside the page.
    if (colon != std::string::npos && colon == scheme && colon > 0) return TSource::Url;
    return src.starts_with("/") || src.starts_with("\\") ? TSource::SiteRoot : TSource::Beside;
}

// The picture's path: a relative src as a file beside the page (a
// backslash read as a slash, as browsers read one), anything else (a URL, a
// path from the site's root, a Windows drive) as written.
std::string PicturePath(const std::string& src, const std::string& pagePath)
{
    if (src.empty() || SourceOf(src) != TSource::Beside) return src;
    // The query and fragment are cut before decoding, so that an escaped "%3F" in a file name
    // survives as a "?" instead of ending the name.
    std::string file = PercentDecoded(src.substr(0, src.find_first_of("?#")));
    std::replace(file.begin(), file.end(), '\\', '/');
    const std::filesystem::path folder = std::filesystem::absolute(pagePath).parent_path();
    // ".." is resolved on the text alone, without looking at the disk: "../img/a.png" from a page
    // in /site/pages gives /site/img/a.png.
    return (folder / file).lexically_normal().string();
}

} // namespace

const TMapTag* MapNamed(const TPageTags& tags, const std::string& name)
{
    for (const TMapTag& map : tags.Maps)
        if (Names(map.Map, name)) return &map;
    return nullptr;
}

const TMapTag* MapOfUsemap(const TPageTags& tags, const std::string& usemap)
{
    const std::size_t hash = usemap.find('#');
    return hash == std::string::npos ? nullptr : MapNamed(tags, usemap.substr(hash + 1));
}

TPageTags ReadPage(std::span<const std::uint8_t> page, const TMessage& name, std::string* text)
{
    TDecodedPage decoded = PageText(page, name);
    TPageTags tags = ReadPageTags(decoded.Text, name);
    // The first meta that declares an encoding settles it, as the parser's
    // "change the encoding" does: read again in another, once.
    if (const std::string declared = DeclaredEncoding(tags); !decoded.Certain && !declared.empty() &&
                                                             declared != decoded.Encoding) {
        decoded = PageText(page, name, declared);
        tags = ReadPageTags(decoded.Text, name);
    }
    tags.Encoding = decoded.Encoding;
    tags.Unmapped = decoded.Unmapped;
    if (text) *text = std::move(decoded.Text);
    return tags;
}

std::vector<TPageMap> PageMaps(std::span<const std::uint8_t> page, const std::string& name)
{
    return PageMaps(ReadPage(page, name));
}

std::vector<TPageMap> PageMaps(const TPageTags& tags)
{
    std::vector<TPageMap> maps;
    for (const TMapTag& map : tags.Maps) {
        // Maps without areas are left out, as ChosenMap passes them over when no name is given.
        if (map.Areas.empty()) continue;
        const TTag* picture = PictureOf(tags, map);
        // The count takes in every area, also default ones and those without a usable shape. The
        // src is given as written, not resolved to a path.
        maps.push_back({MapName(map.Map), map.Areas.size(), picture ? picture->Get("src") : std::string()});
    }
    return maps;
}

TImportedMap ImportHtmlMap(std::span<const std::uint8_t> page, const std::string& pagePath,
                           const std::string& mapName)
{
    // The temporary tags live until the inner call returns, which is long enough: the result holds
    // the record and its notes, but nothing that points into the tags.
    return ImportHtmlMap(ReadPage(page, pagePath), pagePath, mapName);
}

TImportedMap ImportHtmlMap(const TPageTags& tags, const std::string& pagePath, const std::string& mapName)
{
    Importer importer;
    importer.page = &tags;
    const TMapTag& map = ChosenMap(tags, mapName, pagePath, importer);
    auto record = std::make_unique<TImageMap>();
    importer.Store(record->MapName, MapName(map.Map), 0, TRANSLATABLE("TMessage", "its name"));
    TImportedMap imported;
    if (IsLanguageTag(tags.Lang))
        importer.Store(imported.Extension.Lang, MaxLangBytes, tags.Lang, 0, TRANSLATABLE("TMessage", "the page's language"));
    else
        importer.Note(0, {TRANSLATABLE("TMessage", "the page's language \"%1\" holds more than the letters, digits and "
                                                   "hyphens of a language tag; it was left out."),
                          {tags.Lang.substr(0, Utf8CutLength(tags.Lang, MaxLangBytes))}});
    if (const TTag* picture = PictureOf(tags, map)) {
        imported.Picture = static_cast<std::size_t>(picture - tags.Images.data());
        importer.Store(imported.Extension.PictureAlt, MaxPictureAltBytes, picture->Get("alt"), 0,
                       TRANSLATABLE("TMessage", "the picture's description"));
        const std::string src = picture->Get("src");
        const std::string path = importer.Clean(PicturePath(src, pagePath), 0, TRANSLATABLE("TMessage", "the picture's path"));
        static const char* const beyond[] = {
            nullptr,
            TRANSLATABLE("TMessage", "its picture is the web address \"%1\", which this editor cannot open; "
                                     "locate a copy of the picture."),
            TRANSLATABLE("TMessage", "its picture is a path from the web site's root \"%1\", which this editor "
                                     "cannot open; locate a copy of the picture."),
            TRANSLATABLE("TMessage", "its picture is a path on a Windows drive \"%1\", which this editor cannot "
                                     "open; locate a copy of the picture.")};
        if (const char* where = beyond[static_cast<int>(SourceOf(src))]) importer.Note(0, {where, {src}});
        constexpr std::size_t MostPathBytes = decltype(record->GraphicFile)::MaxBytes;
        if (path.size() <= MostPathBytes) StoreText(record->GraphicFile, path);
        else
            importer.Note(0, {TRANSLATABLE("TMessage", "the picture's path is longer than the %1 bytes a map holds; "
                                                       "the map names no picture."),
                              {MostPathBytes}});
    } else {
        importer.Note(0, TRANSLATABLE("TMessage", "no picture names this map; it was imported without one."));
    }
    // Counted before anything is made of them.
    const auto count = std::count_if(map.Areas.begin(), map.Areas.end(), HasRegion);
    if (count > MaxRegions)
        throw Exception({TRANSLATABLE("TMessage", "%1: the map \"%2\" has %3 areas, more than the %4 a map holds."),
                         {pagePath, MapName(map.Map), count, MaxRegions}});
    std::vector<TRegion> regions;
    importer.Regions(map.Areas, regions, record.get(), &imported.Sources);
    // A map of a default area alone is a map: its default link, no regions.
    if (regions.empty() && !importer.defaultArea)
        throw Exception({TRANSLATABLE("TMessage", "%1: the map \"%2\" has no area a browser finds a shape in, so it "
                                                  "would make an empty map."),
                         {pagePath, MapName(map.Map)}});
    RefusePastTheCorners(regions,
                         TRANSLATABLE("TMessage", "%1: the map \"%2\"'s polygons have %3 corners, more than the %4 a "
                                                  "map holds."),
                         {pagePath, MapName(map.Map)});
    record->SetRegions(regions);
    for (const TAttribute& attribute : map.Map.List)
        if (attribute.Name != "name" && Keepable(attribute))
            imported.Extension.MapAttributes.push_back({attribute.Name, WithoutControlCharacters(attribute.Value)});
    imported.Record = std::move(record);
    imported.Notes = std::move(importer.notes);
    imported.Map = static_cast<std::size_t>(&map - tags.Maps.data());
    imported.DefaultArea = importer.defaultArea;
    return imported;
}

TImportedMap ImportHtmlFile(const std::string& pagePath, const std::string& mapName)
{
    const std::vector<std::uint8_t> page =
        ReadRegularFile(pagePath, MaxPageBytes, TRANSLATABLE("TMessage", "a page to import"), CannotOpenFile(pagePath));
    return ImportHtmlMap(page, pagePath, mapName);
}

std::vector<std::uint8_t> ReadPageFile(const std::string& path)
{
    return ReadRegularFile(path, MaxPageBytes, TRANSLATABLE("TMessage", "a page"), CannotOpenFile(path));
}

TImportedRegions RegionsFromHtml(std::span<const std::uint8_t> html, const TMessage& name)
{
    const TPageTags tags = ReadPage(html, name);
    std::size_t count = std::count_if(tags.LooseAreas.begin(), tags.LooseAreas.end(), HasRegion);
    for (const TMapTag& map : tags.Maps) count += std::count_if(map.Areas.begin(), map.Areas.end(), HasRegion);
    if (count > static_cast<std::size_t>(MaxRegions))
        throw Exception({TRANSLATABLE("TMessage", "%1 holds %2 areas, more than the %3 a map holds."),
                         {name, count, MaxRegions}});
    Importer importer;
    importer.page = &tags;
    std::vector<TRegion> regions;
    for (const TMapTag& map : tags.Maps) importer.Regions(map.Areas, regions, nullptr);
    importer.Regions(tags.LooseAreas, regions, nullptr);
    if (regions.empty()) throw Exception({TRANSLATABLE("TMessage", "%1 holds no image map areas."), {name}});
    RefusePastTheCorners(regions, TRANSLATABLE("TMessage", "%1's polygons have %2 corners, more than the %3 a map holds."),
                         {name});
    return {std::move(regions), std::move(importer.notes)};
}
