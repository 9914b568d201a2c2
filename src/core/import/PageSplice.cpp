#include "import/PageSplice.h"

#include "base/Exception.h"
#include "base/Translatable.h"
#include "html/ImageMapHtml.h"
#include "html/Markup.h"
#include "html/ModernHtml.h"
#include "import/AreaRules.h"
#include "import/HtmlImport.h"
#include "import/PageEncoder.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string_view>

namespace {

// Why the page `name` cannot take the map: `reason`, a clause; `mapFile`
// where saving a map file is the way out.
[[noreturn]] void Refuse(const std::string& name, TMessage reason, bool mapFile = false)
{
    if (mapFile)
        throw Exception({TRANSLATABLE("TMessage", "%1 cannot take the map back: %2. Save the map as a map file instead."),
                         {name, std::move(reason)}});
    throw Exception({TRANSLATABLE("TMessage", "%1 cannot take the map back: %2."), {name, std::move(reason)}});
}

// Bytes that stand for themselves in every encoding whose tags can be found
// by their bytes: ASCII below "@" but the digits. No multi-byte sequence of
// those encodings holds one (their trail bytes start at 0x40, gb18030's
// four-byte ones use digits), a decoder that meets a broken sequence gives
// them back as they are, and they are what tags are made of: < > = quotes
// and whitespace.
bool IsMarker(unsigned char c) { return c < 0x40 && !(c >= '0' && c <= '9'); }

// Where a place in the decoded text lies in the page's bytes: the n-th
// marker of the text is the n-th marker of the bytes.
class TOffsetMap {
public:
    TOffsetMap(std::string_view text, std::string_view bytes, const std::string& name) : text_(text), bytes_(bytes)
    {
        for (std::size_t i = 0; i < text.size(); ++i)
            if (IsMarker(static_cast<unsigned char>(text[i]))) textMarkers_.push_back(i);
        for (std::size_t i = 0; i < bytes.size(); ++i)
            if (IsMarker(static_cast<unsigned char>(bytes[i]))) byteMarkers_.push_back(i);
        if (textMarkers_.size() != byteMarkers_.size())
            Refuse(name, TRANSLATABLE("TMessage", "its text and its bytes do not line up"));
    }

    // The byte offset of text offset `at`, which is a marker or follows one.
    std::size_t Bytes(std::size_t at, const std::string& name) const
    {
        if (at >= text_.size()) return bytes_.size();
        if (const auto found = Marker(at)) return *found;
        if (at > 0)
            if (const auto found = Marker(at - 1)) return *found + 1;
        Refuse(name, TRANSLATABLE("TMessage", "a tag of its map lies where its bytes cannot be told apart"));
    }

private:
    std::optional<std::size_t> Marker(std::size_t at) const
    {
        const auto found = std::lower_bound(textMarkers_.begin(), textMarkers_.end(), at);
        if (found == textMarkers_.end() || *found != at) return std::nullopt;
        return byteMarkers_[static_cast<std::size_t>(found - textMarkers_.begin())];
    }

    std::string_view text_, bytes_;
    std::vector<std::size_t> textMarkers_, byteMarkers_;
};

// The line end the page writes: its first line's.
std::string LineEndOf(std::string_view text)
{
    const std::size_t newline = text.find('\n');
    return newline != std::string_view::npos && newline > 0 && text[newline - 1] == '\r' ? "\r\n" : "\n";
}

// How an area tag of the page is written.
struct TTagStyle {
    bool upper = false;  // tag and attribute names in capitals
    char quote = '"';
    std::string close = ">"; // or "/>", " />"
};

TTagStyle StyleOf(const TTag& tag, std::string_view text)
{
    TTagStyle style;
    const std::string_view source = text.substr(tag.Source.Start, tag.Source.End - tag.Source.Start);
    style.upper = source.size() > 1 && source[1] >= 'A' && source[1] <= 'Z';
    for (const TSpan& value : tag.Values)
        if (value.End > value.Start && (text[value.Start] == '"' || text[value.Start] == '\'')) {
            style.quote = text[value.Start];
            break;
        }
    if (source.ends_with(" />")) style.close = " />";
    else if (source.ends_with("/>")) style.close = "/>";
    return style;
}

std::string Named(const char* name, const TTagStyle& style)
{
    std::string text(name);
    if (style.upper) std::transform(text.begin(), text.end(), text.begin(), [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
    return text;
}

std::string Quoted(std::string_view value, char quote)
{
    std::string text(1, quote);
    for (const char c : EscapeMarkup(value)) {
        if (c == quote && quote == '\'') text += "&#39;";
        else text += c;
    }
    return text + quote;
}

// The coords of a region as the writers give them, without their quotes;
// nothing for a shape no browser knows.
std::string CoordsOf(const TRegion& region)
{
    const TShape shape(region);
    std::string quoted;
    switch (shape.Kind) {
    case rsRect: quoted = RectCoords(shape.Points[0], shape.Points[1]); break;
    case rsCircle: quoted = CircleCoords(shape.Points[0], shape.Points[1]); break;
    case rsPoly: quoted = PolyCoords(shape.Corners()); break;
    default: return {};
    }
    return quoted.substr(1, quoted.size() - 2);
}

// Whether two regions say the same in HTML: their shapes and coords, texts,
// links and other attributes.
bool SameInPage(const TRegion& a, const TRegion& b)
{
    const TMapElement &x = a.Element, &y = b.Element;
    return x.Shape == y.Shape && ReadText(x.URL) == ReadText(y.URL) && ReadText(x.TargetFrame) == ReadText(y.TargetFrame) &&
           ReadText(x.AltText) == ReadText(y.AltText) && ReadText(x.MouseOverText) == ReadText(y.MouseOverText) &&
           a.Extra.NoLink == b.Extra.NoLink && a.Extra.Attributes == b.Extra.Attributes && CoordsOf(a) == CoordsOf(b);
}

// The handler that shows `text` in the status bar, as classic pages write
// it, its quotes and backslashes escaped for JavaScript.
std::string StatusHandler(std::string_view text)
{
    std::string handler = "window.status='";
    for (const char c : text) {
        if (c == '\\' || c == '\'') handler += '\\';
        handler += c;
    }
    return handler + "'; return true";
}

// Whether `handler` only shows a text in the status bar, as classic pages write it.
bool IsStatusHandler(const std::string& handler)
{
    const std::optional<std::string> text = StatusText(handler);
    return text && handler == StatusHandler(*text);
}

// Whether the region's own onmouseover handler shows its mouse-over text:
// it shows it already, or it only shows a status text, which becomes this one.
bool ShownByHandler(const TRegion& region)
{
    for (const TAttribute& attribute : region.Extra.Attributes)
        if (attribute.Name == "onmouseover")
            return IsStatusHandler(attribute.Value) || StatusText(attribute.Value) == ReadText(region.Element.MouseOverText);
    return false;
}

// The tag of a region of a shape browsers know (the only ones a map's
// regions are made with: a foreign record's others are never written).
std::string AreaTag(const TRegion& region, const TTagStyle& style)
{
    static const char* const shapes[] = {"rect", "circle", "poly"};
    const TMapElement& element = region.Element;
    if (element.Shape > rsPoly) return {};
    const auto attribute = [&](const char* name, const std::string& value) {
        return " " + Named(name, style) + "=" + Quoted(value, style.quote);
    };
    std::string tag = "<" + Named("area", style) + attribute("shape", shapes[element.Shape]) +
                      attribute("coords", CoordsOf(region));
    if (!region.Extra.NoLink) tag += attribute("href", ReadText(element.URL));
    if (element.AltText.Length > 0 || !region.Extra.NoLink) tag += attribute("alt", ReadText(element.AltText));
    if (element.TargetFrame.Length > 0) tag += attribute("target", ReadText(element.TargetFrame));
    if (element.MouseOverText.Length > 0 && !ShownByHandler(region))
        tag += attribute("title", ReadText(element.MouseOverText));
    for (const TAttribute& other : region.Extra.Attributes) {
        const bool status = other.Name == "onmouseover" && IsStatusHandler(other.Value);
        tag += " " + other.Name + "=" +
               Quoted(status ? StatusHandler(ReadText(element.MouseOverText)) : other.Value, style.quote);
    }
    return tag + style.close;
}

// The regions paired with the page's: for each pair the model's region and
// the page's imported one (-1 on the side that has none), in order. Equal
// regions at the ends pair first; what lies between pairs by the longest
// run of equal regions when that is small enough to find, and by position
// in each gap.
struct TPair {
    std::ptrdiff_t model, page;
};

std::vector<TPair> Pairs(const TImageMap& model, const TImageMap& page)
{
    const auto n = static_cast<std::ptrdiff_t>(model.ElementCount), m = static_cast<std::ptrdiff_t>(page.ElementCount);
    const auto same = [&](std::ptrdiff_t i, std::ptrdiff_t j) {
        return SameInPage(model.Region(static_cast<std::int32_t>(i + 1)), page.Region(static_cast<std::int32_t>(j + 1)));
    };
    std::ptrdiff_t head = 0, tail = 0;
    while (head < n && head < m && same(head, head)) ++head;
    while (tail < n - head && tail < m - head && same(n - 1 - tail, m - 1 - tail)) ++tail;
    const std::ptrdiff_t rows = n - head - tail, columns = m - head - tail;
    // The equal pairs in the middle, by the longest common run.
    std::vector<TPair> matched;
    if (rows > 0 && columns > 0 && rows * columns <= 4'000'000) {
        std::vector<std::uint16_t> length(static_cast<std::size_t>((rows + 1) * (columns + 1)), 0);
        const auto at = [&](std::ptrdiff_t i, std::ptrdiff_t j) -> std::uint16_t& {
            return length[static_cast<std::size_t>(i * (columns + 1) + j)];
        };
        for (std::ptrdiff_t i = rows - 1; i >= 0; --i)
            for (std::ptrdiff_t j = columns - 1; j >= 0; --j)
                at(i, j) = same(head + i, head + j) ? static_cast<std::uint16_t>(at(i + 1, j + 1) + 1)
                                                    : std::max(at(i + 1, j), at(i, j + 1));
        for (std::ptrdiff_t i = 0, j = 0; i < rows && j < columns;) {
            if (same(head + i, head + j)) matched.push_back({head + i++, head + j++});
            else if (at(i + 1, j) >= at(i, j + 1)) ++i;
            else ++j;
        }
    }
    matched.push_back({n - tail, m - tail}); // the end of the last gap
    std::vector<TPair> pairs;
    for (std::ptrdiff_t k = 0; k < head; ++k) pairs.push_back({k, k});
    std::ptrdiff_t i = head, j = head;
    for (const TPair& next : matched) {
        // The gap before the next equal pair: changed regions, then new or removed ones.
        for (; i < next.model || j < next.page; ++i, ++j)
            pairs.push_back({i < next.model ? i : -1, j < next.page ? j : -1});
        i = next.model;
        j = next.page;
        if (i < n - tail) pairs.push_back({i++, j++});
    }
    for (std::ptrdiff_t k = 0; k < tail; ++k) pairs.push_back({n - tail + k, m - tail + k});
    return pairs;
}

struct TEdit {
    std::size_t start, end; // in the decoded text
    std::string text;       // UTF-8
};

class TSplicer {
public:
    TSplicer(const std::string& name, std::string_view text, const TPageTags& tags, const TMapTag& map)
        : name_(name), text_(text), tags_(tags), map_(map), lineEnd_(LineEndOf(text)) {}

    void Regions(const TImageMap& model, const TImportedMap& imported)
    {
        std::optional<std::size_t> previous; // the area the last region written stands in
        std::vector<std::string> pending;   // new regions before the first area that stays
        for (const TPair& pair : Pairs(model, *imported.Record)) {
            const auto region = [&] { return model.Region(static_cast<std::int32_t>(pair.model + 1)); };
            if (pair.page < 0) {
                if (previous) Insert(*previous, AreaTag(region(), StyleOf(Area(*previous), text_)));
                else pending.push_back(AreaTag(region(), StandInStyle()));
                continue;
            }
            const std::size_t area = imported.Sources[static_cast<std::size_t>(pair.page)];
            if (pair.model < 0) Remove(Area(area));
            else if (!SameInPage(region(), imported.Record->Region(static_cast<std::int32_t>(pair.page + 1))))
                edits_.push_back({Area(area).Source.Start, Area(area).Source.End, AreaTag(region(), StyleOf(Area(area), text_))});
            if (pair.model >= 0) previous = area;
        }
        for (const std::string& tag : pending) InsertFirst(tag);
    }

    void DefaultArea(const TImageMap& model, const TImportedMap& imported)
    {
        const std::string wanted = ReadText(model.DefaultURL);
        if (wanted == ReadText(imported.Record->DefaultURL)) return;
        if (imported.DefaultArea) {
            const TTag& area = Area(*imported.DefaultArea);
            if (wanted.empty()) Remove(area);
            else if (!ReplaceValue(area, "href", wanted))
                edits_.push_back({area.Source.Start, area.Source.End, DefaultTag(wanted, StyleOf(area, text_))});
            return;
        }
        // After the last area that stays, or else after the map's start tag.
        std::size_t last = map_.Areas.size();
        while (last > 0 && removed_.count(&Area(last - 1))) --last;
        const TTagStyle style = map_.Areas.empty() ? TTagStyle{} : StyleOf(map_.Areas.back(), text_);
        if (last == 0) AtEnd(DefaultTag(wanted, style));
        else Insert(last - 1, DefaultTag(wanted, style));
    }

    void Rename(const std::string& before, const std::string& after)
    {
        if (before == after) return;
        if (!ReplaceValue(map_.Map, map_.Map.Has("name") ? "name" : "id", after))
            Refuse(name_, TRANSLATABLE("TMessage", "its map element names it nowhere it can be changed"));
        for (const TTag& image : tags_.Images) {
            const std::string usemap = image.Get("usemap");
            // What comes before the "#" (a page's address) stays.
            if (MapOfUsemap(tags_, usemap) == &map_ &&
                !ReplaceValue(image, "usemap", usemap.substr(0, usemap.find('#')) + UsemapOf(after)))
                Refuse(name_, TRANSLATABLE("TMessage", "a picture names the map where it cannot be changed"));
        }
    }

    // The picture's description into the alt of `image`, in that tag's style:
    // its value replaced, given to an alt written without one, or a new alt
    // after its last attribute. An empty description stays an alt="", which
    // says the picture needs none, as a page without alt does not.
    void Description(const TTag& image, const std::string& description)
    {
        const TTagStyle style = StyleOf(image, text_);
        const std::string value = Quoted(description, style.quote);
        std::size_t last = 0;
        for (std::size_t i = 0; i < image.List.size(); ++i) {
            last = std::max({last, image.Names[i].End, image.Values[i].End});
            if (image.List[i].Name != "alt") continue;
            if (!ReplaceValue(image, "alt", description)) edits_.push_back({image.Names[i].End, image.Names[i].End, "=" + value});
            return;
        }
        edits_.push_back({last, last, " " + Named("alt", style) + "=" + value});
    }

    // Template code inside the map: what a server fills in cannot be told from the page.
    void RefuseTemplates() const
    {
        const std::size_t end = map_.EndTag.End > 0 ? map_.EndTag.End
                                : map_.Areas.empty() ? map_.Map.Source.End
                                                     : map_.Areas.back().Source.End;
        const std::string_view inside = text_.substr(map_.Map.Source.Start, end - map_.Map.Source.Start);
        for (const char* mark : {"<?", "<%", "{{", "{%"})
            if (inside.find(mark) != std::string_view::npos)
                Refuse(name_,
                       {TRANSLATABLE("TMessage", "its map holds template code (\"%1\"), which a server fills in"),
                        {std::string(mark)}},
                       true);
    }

    bool Unchanged() const { return edits_.empty(); }

    std::vector<std::uint8_t> Apply(std::string_view bytes, const std::string& encoding)
    {
        // Stable: what goes in at one place goes in the order it was asked for.
        std::stable_sort(edits_.begin(), edits_.end(), [](const TEdit& a, const TEdit& b) {
            return a.start != b.start ? a.start < b.start : a.end < b.end;
        });
        const TOffsetMap offsets(text_, bytes, name_);
        std::vector<std::uint8_t> page;
        page.reserve(bytes.size() + 1024);
        std::size_t copied = 0;
        for (const TEdit& edit : edits_) {
            const std::size_t start = offsets.Bytes(edit.start, name_), end = offsets.Bytes(edit.end, name_);
            if (start < copied) Refuse(name_, TRANSLATABLE("TMessage", "two changes of it overlap"));
            page.insert(page.end(), bytes.begin() + static_cast<std::ptrdiff_t>(copied), bytes.begin() + static_cast<std::ptrdiff_t>(start));
            const std::string encoded = EncodePageText(edit.text, encoding);
            page.insert(page.end(), encoded.begin(), encoded.end());
            copied = end;
        }
        page.insert(page.end(), bytes.begin() + static_cast<std::ptrdiff_t>(copied), bytes.end());
        return page;
    }

private:
    const TTag& Area(std::size_t index) const { return map_.Areas[index]; }

    // The whitespace that stands between two areas of the map, or a line end
    // and the indentation of the first area.
    std::string Between() const
    {
        for (std::size_t i = 1; i < map_.Areas.size(); ++i) {
            const std::string_view gap = text_.substr(map_.Areas[i - 1].Source.End,
                                                      map_.Areas[i].Source.Start - map_.Areas[i - 1].Source.End);
            if (gap.find_first_not_of(" \t\r\n") == std::string_view::npos) return std::string(gap); // none too
        }
        const std::size_t from = map_.Areas.empty() ? map_.Map.Source.Start : map_.Areas.front().Source.Start;
        const std::size_t line = text_.rfind('\n', from);
        const std::size_t start = line == std::string_view::npos ? 0 : line + 1;
        const std::string_view indent = text_.substr(start, from - start);
        return lineEnd_ + (indent.find_first_not_of(" \t") == std::string_view::npos ? std::string(indent) : "  ");
    }

    TTagStyle StandInStyle() const { return map_.Areas.empty() ? TTagStyle{} : StyleOf(map_.Areas.front(), text_); }

    void Insert(std::size_t after, const std::string& tag)
    {
        if (tag.empty()) return;
        const std::size_t at = Area(after).Source.End;
        edits_.push_back({at, at, Between() + tag});
    }

    void InsertFirst(const std::string& tag)
    {
        if (tag.empty()) return;
        if (map_.Areas.empty()) return AtEnd(tag);
        const std::size_t at = map_.Areas.front().Source.Start;
        edits_.push_back({at, at, tag + Between()});
    }

    // Into a map without areas: before its end tag, or after its start tag.
    void AtEnd(const std::string& tag)
    {
        const std::size_t at = map_.Map.Source.End;
        edits_.push_back({at, at, Between() + tag});
    }

    // The tag, and its line when it stands alone on it.
    void Remove(const TTag& area)
    {
        std::size_t start = area.Source.Start, end = area.Source.End;
        const std::size_t before = text_.find_last_not_of(" \t", start == 0 ? 0 : start - 1);
        const std::size_t after = text_.find_first_not_of(" \t", end);
        const bool lineStart = start == 0 || before == std::string_view::npos || text_[before] == '\n';
        const bool lineEnd = after == std::string_view::npos || text_[after] == '\n' || text_[after] == '\r';
        if (lineStart && lineEnd && after != std::string_view::npos) {
            start = before == std::string_view::npos || start == 0 ? 0 : before + 1;
            end = text_.compare(after, 2, "\r\n") == 0 ? after + 2 : after + 1;
        }
        edits_.push_back({start, end, {}});
        removed_.insert(&area);
    }

    // The value of the tag's attribute `name` made `value`, quoted as it was;
    // false when it has none or is written without one.
    bool ReplaceValue(const TTag& tag, const std::string& name, const std::string& value)
    {
        for (std::size_t i = 0; i < tag.List.size(); ++i) {
            if (tag.List[i].Name != name) continue;
            const TSpan span = tag.Values[i];
            // Written without a value: gumbo gives it none, or the name as its source.
            if (span.End <= span.Start || span.Start == tag.Names[i].Start) return false;
            const char first = text_[span.Start];
            edits_.push_back({span.Start, span.End, Quoted(value, first == '\'' ? '\'' : '"')});
            return true;
        }
        return false;
    }

    std::string DefaultTag(const std::string& url, const TTagStyle& style) const
    {
        return "<" + Named("area", style) + " " + Named("shape", style) + "=" + Quoted("default", style.quote) + " " +
               Named("href", style) + "=" + Quoted(url, style.quote) + style.close;
    }

    const std::string& name_;
    std::string_view text_;
    const TPageTags& tags_;
    const TMapTag& map_;
    std::string lineEnd_;
    std::vector<TEdit> edits_;
    std::set<const TTag*> removed_; // the areas Remove takes out
};

// The page's bytes without the byte-order mark that names its encoding.
std::string_view WithoutMark(std::span<const std::uint8_t> page, const std::string& encoding)
{
    std::string_view bytes(reinterpret_cast<const char*>(page.data()), page.size());
    if (encoding == "UTF-8" && bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    return bytes;
}

// What of `extension` differs from what the page says (`imported`) and
// cannot go into it: the display options and the language, which live in
// the page's own script and html element, and a description without a
// picture to hold it.
std::vector<TMessage> KeptInTheMapOnly(const TMapExtension& extension, const TImportedMap& imported)
{
    std::vector<TMessage> notes;
    if (extension.Display != imported.Extension.Display || extension.Lang != imported.Extension.Lang)
        notes.push_back(TRANSLATABLE("TMessage", "The page keeps its own script and language: the Page Language and "
                                                 "the Modern and SVG Pages options of Map Properties are saved only "
                                                 "in map files and new pages."));
    if (extension.PictureAlt != imported.Extension.PictureAlt && !imported.Picture)
        notes.push_back(TRANSLATABLE("TMessage", "No picture of the page names the map, so its picture description "
                                                 "is saved only in map files and new pages."));
    return notes;
}

// The page with the fragment before its </body> (or at its end).
std::vector<std::uint8_t> InsertFragment(std::span<const std::uint8_t> page, const std::string& name,
                                         std::string_view text, const TPageTags& tags, const TImageMap& map,
                                         const TMapExtension& extension)
{
    const std::string lineEnd = LineEndOf(text);
    TOutputContext context;
    context.Extension = extension;
    std::string fragment;
    for (const std::string& line : ModernFragmentLines(map, context)) fragment += line + lineEnd;
    const std::string_view bytes = WithoutMark(page, tags.Encoding);
    const std::size_t body = text.rfind("</body");
    const std::size_t start = body == std::string_view::npos ? text.size() : body;
    const std::size_t at = TOffsetMap(text, bytes, name).Bytes(start, name) + (page.size() - bytes.size());
    std::vector<std::uint8_t> spliced(page.begin(), page.begin() + static_cast<std::ptrdiff_t>(at));
    const std::string encoded = EncodePageText(fragment, tags.Encoding);
    spliced.insert(spliced.end(), encoded.begin(), encoded.end());
    spliced.insert(spliced.end(), page.begin() + static_cast<std::ptrdiff_t>(at), page.end());
    return spliced;
}

} // namespace

TSplicedPage SpliceMap(std::span<const std::uint8_t> page, const std::string& name, const std::string& pageMapName,
                       const TImageMap& map, const TMapExtension& extension, bool insert)
{
    std::string text;
    const TPageTags tags = ReadPage(page, name, &text);
    if (tags.Encoding == "UTF-16BE" || tags.Encoding == "UTF-16LE" || tags.Encoding == "ISO-2022-JP")
        Refuse(name, {TRANSLATABLE("TMessage", "its encoding, %1, hides where its tags lie in its bytes"), {tags.Encoding}},
               true);
    // Without `insert`, import says the page has no such map.
    if (insert && !pageMapName.empty() && !MapNamed(tags, pageMapName))
        return {InsertFragment(page, name, text, tags, map, extension), true};
    const TImportedMap imported = ImportHtmlMap(tags, name, pageMapName);
    const TMapTag& mapTag = tags.Maps[imported.Map];
    if (mapTag.Map.Source.End == 0)
        Refuse(name, TRANSLATABLE("TMessage", "its map has no start tag of its own"));
    TSplicer splicer(name, text, tags, mapTag);
    splicer.Regions(map, imported);
    splicer.DefaultArea(map, imported);
    splicer.Rename(ReadText(imported.Record->MapName), ReadText(map.MapName));
    std::vector<TMessage> notes = KeptInTheMapOnly(extension, imported);
    if (extension.PictureAlt != imported.Extension.PictureAlt && imported.Picture)
        splicer.Description(tags.Images[*imported.Picture], extension.PictureAlt);
    if (splicer.Unchanged()) return {std::vector<std::uint8_t>(page.begin(), page.end()), false, std::move(notes)};
    splicer.RefuseTemplates();
    const std::string_view bytes = WithoutMark(page, tags.Encoding);
    std::vector<std::uint8_t> spliced(page.begin(), page.begin() + static_cast<std::ptrdiff_t>(page.size() - bytes.size()));
    const std::vector<std::uint8_t> body = splicer.Apply(bytes, tags.Encoding);
    spliced.insert(spliced.end(), body.begin(), body.end());
    return {std::move(spliced), false, std::move(notes)};
}
