/*
 * Converts map documents and their extensions to JSON and back. Text enters through
 * ParseDocumentJson, which bounds nesting and counts over the raw bytes before the library builds
 * a tree; DocumentFromJson and ExtensionFromJson then each read their own keys from that same
 * tree. Readers get a Place saying where they are, and the first value that doesn't fit raises an
 * error naming that spot, so a caller gets a complete result or none. Writers leave out optional
 * keys at their default, and readers take a missing key as that default.
 */
#include "document/MapJson.h"

#include "base/Exception.h"
#include "base/Translatable.h"
#include "geometry/Simplify.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace {

using nlohmann::json;

// Indexed by shape code, so the order must follow the codes from 0 to rsPoly.
const char* const ShapeNames[] = {"rect", "circle", "poly"};

// A code past rsPoly has no name and is written as its number: 7 goes out as 7, and ShapeFromJson
// reads it back as 7, so an unknown shape survives the round trip.
json ShapeToJson(std::uint8_t shape)
{
    if (shape <= rsPoly) return ShapeNames[shape];
    return shape;
}

// Where a value sits, for messages: "map.json: element 3, point 2".
struct Place {
    // Held by reference, so the message must outlive the Place; the readers here use one only
    // while their own `name` argument lives.
    const TMessage& file;
    std::size_t element = 0; // from 1; 0 for the document itself
    std::size_t point = 0;   // from 1; 0 for the element itself

    // Wraps the complaint from the inside out: point and element first, then the file. Since it
    // never returns, callers may go on as if the value were good, and ShapeFromJson may end
    // without a return.
    [[noreturn]] void Refuse(TMessage what) const
    {
        if (element == 0) throw Exception(PlaceNote(file, std::move(what)));
        TMessage within = point == 0 ? ElementName(static_cast<std::int64_t>(element))
                                     : TMessage(TRANSLATABLE("TMessage", "element %1, point %2"), {element, point});
        throw Exception(PlaceNote(file, PlaceNote(std::move(within), std::move(what))));
    }
};

// The whole number `value` holds, when it holds one from `low` to `high`.
std::optional<std::int64_t> WholeNumber(const json& value, std::int64_t low, std::int64_t high)
{
    // Unsigned numbers are compared as unsigned before the cast: 18446744073709551615 read
    // straight into a signed 64-bit number would turn into -1 and could pass a range that allows
    // negatives.
    if (value.is_number_unsigned()) {
        const std::uint64_t number = value.get<std::uint64_t>();
        if (high < 0 || number > static_cast<std::uint64_t>(high)) return std::nullopt;
        const auto signedNumber = static_cast<std::int64_t>(number);
        return signedNumber >= low ? std::optional(signedNumber) : std::nullopt;
    }
    // The library keeps 3.0 as a floating-point number, so it is refused here although its value
    // is whole.
    if (!value.is_number_integer()) return std::nullopt;
    const std::int64_t number = value.get<std::int64_t>();
    return number >= low && number <= high ? std::optional(number) : std::nullopt;
}

// A missing shape means a rectangle. Names are tried first, then a number taken as the code
// itself, so "circle" and 1 give the same shape. The limit of 255 is what keeps the narrowing cast
// from losing bits.
std::uint8_t ShapeFromJson(const json& element, const Place& place)
{
    const auto found = element.find("shape");
    if (found == element.end()) return rsRect;
    for (std::uint8_t code = 0; code <= rsPoly; ++code)
        if (*found == ShapeNames[code]) return code;
    if (const auto number = WholeNumber(*found, 0, 255)) return static_cast<std::uint8_t>(*number);
    place.Refuse(TRANSLATABLE("TMessage", "shape must be \"rect\", \"circle\", \"poly\" or a whole number from 0 to 255"));
}

// A missing key gives an empty text, but a key that is there with null or a number is refused.
// Length is not checked here; cutting to capacity is left to StoreText and BoundedExtension.
std::string TextOf(const json& object, const char* key, const Place& place)
{
    const auto found = object.find(key);
    if (found == object.end()) return {};
    if (!found->is_string()) place.Refuse({TRANSLATABLE("TMessage", "%1 must be a text"), {std::string(key)}});
    std::string text = found->get<std::string>();
    // Other control characters are kept, as pages keep them.
    if (text.find('\0') != std::string::npos)
        place.Refuse({TRANSLATABLE("TMessage", "%1 holds the control character %2, which no page may hold"),
                      {std::string(key), CodePointName('\0')}});
    return text;
}

// The range is checked in 64 bits before narrowing, so 2147483648 is refused instead of wrapping
// to a negative coordinate.
std::int32_t Coordinate(const json& value, const char* axis, const Place& place)
{
    const auto number =
        WholeNumber(value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    if (!number)
        place.Refuse({TRANSLATABLE("TMessage", "%1 must be a whole number from -2147483648 to 2147483647"), {std::string(axis)}});
    return static_cast<std::int32_t>(*number);
}

// A polygon's points past a slot's go whole into its outline.
void PointsFromJson(const json& element, TRegion& region, const Place& place)
{
    // The limit depends on the shape, so region.Element.Shape must already be set. Only polygons
    // can hold more than the slot's MaxPoints, because only they have an outline to put the rest
    // in.
    const std::size_t most = region.Element.Shape == rsPoly ? MaxCorners + 1 : MaxPoints;
    const auto points = element.find("points");
    if (points == element.end() || !points->is_array() || points->empty() || points->size() > most)
        place.Refuse({TRANSLATABLE("TMessage", "points must be a list of 1 to %1 points"), {most}});
    TOutlinePoints read(points->size());
    for (std::size_t i = 0; i < points->size(); ++i) {
        const json& point = (*points)[i];
        // Points are counted from 1 in messages, so index 0 is reported as point 1.
        const Place at{place.file, place.element, i + 1};
        if (!point.is_array() || point.size() != 2) at.Refuse(TRANSLATABLE("TMessage", "a point must be [x, y]"));
        read[i] = TPoint{Coordinate(point[0], "x", at), Coordinate(point[1], "y", at)};
    }
    if (region.Element.Shape == rsPoly) {
        SetPolygonPoints(region, std::move(read));
        return;
    }
    std::copy(read.begin(), read.end(), region.Element.Points);
    // LastPoint is an index and not a count: 4 points give 3. Empty lists were refused above, so
    // it can't become -1 here.
    region.Element.LastPoint = static_cast<std::int32_t>(read.size()) - 1;
}

bool NoLinkOf(const json& element, const Place& place)
{
    const auto found = element.find("noLink");
    if (found == element.end()) return false;
    if (!found->is_boolean()) place.Refuse(TRANSLATABLE("TMessage", "noLink must be true or false"));
    return found->get<bool>();
}

// "attributes": [[name, value], ...], checked as the map file checks them.
TAttributeList AttributesOf(const json& object, const char* key, const Place& place)
{
    const auto found = object.find(key);
    if (found == object.end()) return {};
    // Built once, as a list of the wrong type and a bad pair inside it get the same message.
    const TMessage notPairs(TRANSLATABLE("TMessage", "%1 must be a list of [name, value]"), {std::string(key)});
    if (!found->is_array()) place.Refuse(notPairs);
    TAttributeList attributes;
    for (const json& pair : *found) {
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string())
            place.Refuse(notPairs);
        // Control characters are dropped from the value only; the name goes to AttributesFault as
        // it was read.
        attributes.push_back({pair[0].get<std::string>(), WithoutControlCharacters(pair[1].get<std::string>())});
        // Stops at one more than the limit, so that a huge list is not copied whole while
        // AttributesFault still sees that there are too many.
        if (attributes.size() > MaxOtherAttributes) break;
    }
    if (std::optional<TMessage> fault = AttributesFault(attributes)) place.Refuse(std::move(*fault));
    return attributes;
}

TMessage NotAnObject() { return TRANSLATABLE("TMessage", "the document must be a JSON object"); }

// The order matters: the shape comes before the points, whose limit it sets, and the URL before
// noLink, which is checked against it.
void RegionFromJson(const json& element, TRegion& region, const Place& place)
{
    // The library's find gives "not found" on anything but an object, so without this check a
    // number or a list would pass as an element with defaults until its points are looked for.
    if (!element.is_object()) place.Refuse(TRANSLATABLE("TMessage", "an element must be an object"));
    TMapElement& stored = region.Element;
    stored.Shape = ShapeFromJson(element, place);
    StoreText(stored.URL, TextOf(element, "url", place));
    StoreText(stored.TargetFrame, TextOf(element, "target", place));
    StoreText(stored.AltText, TextOf(element, "alt", place));
    StoreText(stored.MouseOverText, TextOf(element, "mouseOver", place));
    PointsFromJson(element, region, place);
    region.Extra.NoLink = NoLinkOf(element, place);
    // Looks at the stored length, so an empty "url" beside noLink is accepted, which RegionToJson
    // needs as it writes "url" even when there is no link.
    if (region.Extra.NoLink && stored.URL.Length > 0)
        place.Refuse(TRANSLATABLE("TMessage", "a region with noLink has no url"));
    region.Extra.Attributes = AttributesOf(element, "attributes", place);
}

} // namespace

json AttributesToJson(const TAttributeList& attributes)
{
    // Started as an array so that an empty list is written as [] and not as null.
    json list = json::array();
    for (const TAttribute& attribute : attributes) list.push_back({attribute.Name, attribute.Value});
    return list;
}

json RegionToJson(const TRegion& region)
{
    const TMapElement& element = region.Element;
    json points = json::array();
    // The points come from TShape and not from the slot, so a polygon whose slot holds a
    // simplification is still written with its whole outline.
    for (const TPoint p : TShape(region).Points) points.push_back({p.X, p.Y});
    // The library makes an object of a list whose members are all pairs starting with a string; a
    // member of another form would turn the whole into an array.
    json text = {{"shape", ShapeToJson(element.Shape)},
                 {"url", ReadText(element.URL)},
                 {"target", ReadText(element.TargetFrame)},
                 {"alt", ReadText(element.AltText)},
                 {"mouseOver", ReadText(element.MouseOverText)},
                 {"points", points}};
    if (region.Extra.NoLink) text["noLink"] = true;
    if (!region.Extra.Attributes.empty()) text["attributes"] = AttributesToJson(region.Extra.Attributes);
    return text;
}

// `most` is the caller's limit on the list, checked before room is made for the regions. The limit
// on corners applies to the list as a whole, so regions that are fine one by one can still be
// refused together.
std::vector<TRegion> RegionsFromJson(const json& list, const TMessage& name, std::size_t most)
{
    const Place top{name};
    if (!list.is_array() || list.size() > most)
        top.Refuse({TRANSLATABLE("TMessage", "elements must be a list of at most %1 elements"), {most}});
    std::vector<TRegion> regions(list.size());
    std::int64_t corners = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        RegionFromJson(list[i], regions[i], Place{name, i + 1});
        // Added up region by region, so reading stops at the region that passes the limit and the
        // rest are never converted.
        corners += CornerTotal(std::span(regions).subspan(i, 1));
        if (corners > MaxMapCorners)
            top.Refuse({TRANSLATABLE("TMessage", "the polygons hold more than %1 corners in all"), {MaxMapCorners}});
    }
    return regions;
}

// Regions are numbered from 1 to ElementCount, and slots past the count are not written. The
// extension's keys appear only when they differ from the default, so a map without extras gives
// just the four basic keys.
json DocumentToJson(const TImageMap& document, const TMapExtension& extension)
{
    json elements = json::array();
    for (std::int32_t k = 1; k <= document.ElementCount; ++k) elements.push_back(RegionToJson(document.Region(k)));
    json text = {{"graphicFile", ReadText(document.GraphicFile)},
                 {"mapName", ReadText(document.MapName)},
                 {"defaultURL", ReadText(document.DefaultURL)},
                 {"elements", elements}};
    if (!extension.PictureAlt.empty()) text["pictureAlt"] = extension.PictureAlt;
    if (!extension.Lang.empty()) text["lang"] = extension.Lang;
    if (!extension.MapAttributes.empty()) text["mapAttributes"] = AttributesToJson(extension.MapAttributes);
    if (!extension.Display.IsDefault()) text["display"] = DisplayToJson(extension.Display);
    return text;
}

TMapExtension ExtensionFromJson(const json& document, const TMessage& name)
{
    const Place top{name};
    // Needed because a list or a number would otherwise read as a document with every key missing,
    // and so as an empty one.
    if (!document.is_object()) top.Refuse(NotAnObject());
    TMapExtension extension{TextOf(document, "pictureAlt", top), TextOf(document, "lang", top),
                            AttributesOf(document, "mapAttributes", top)};
    if (const auto display = document.find("display"); display != document.end()) {
        // DisplayFromJson's errors don't know the file, so they are caught and raised again with
        // its name in front.
        try {
            extension.Display = DisplayFromJson(*display);
        } catch (const Exception& error) {
            top.Refuse(error.Message());
        }
    }
    // Bounding cuts an overlong pictureAlt without a word, but a changed lang is refused: "en_US"
    // holds an underscore, is reduced to nothing, and so differs from what was read.
    const TMapExtension bounded = BoundedExtension(extension);
    if (bounded.Lang != extension.Lang)
        top.Refuse({TRANSLATABLE("TMessage", "lang must be a language tag of letters, digits and hyphens, at most %1 of them"),
                    {MaxLangBytes}});
    return bounded;
}

std::unique_ptr<TImageMap> DocumentFromJson(const json& document, const TMessage& name)
{
    const Place top{name};
    if (!document.is_object()) top.Refuse(NotAnObject());
    auto stored = std::make_unique<TImageMap>();
    StoreText(stored->GraphicFile, TextOf(document, "graphicFile", top));
    StoreText(stored->MapName, TextOf(document, "mapName", top));
    StoreText(stored->DefaultURL, TextOf(document, "defaultURL", top));
    const auto elements = document.find("elements");
    // A document without "elements" is a map without regions, not an error.
    if (elements == document.end()) return stored;
    // The whole list is read and checked before any of it goes into the map.
    stored->SetRegions(RegionsFromJson(*elements, name, MaxRegions));
    return stored;
}

namespace {

// What a document within the map's capacity holds at most: itself and its
// regions as objects; the list of regions, the regions' point lists and
// their points as arrays. Objects may be twice as many, so that a list just
// past the capacity is refused by its own check, which says more.
constexpr std::int64_t MaxJsonObjects = 1 + 2 * std::int64_t{MaxRegions};
constexpr std::int64_t MaxJsonArrays = 1 + MaxRegions + MaxMapCorners + std::int64_t{MaxRegions} * (MaxPoints + 1);

// Measures the text's nesting and its count of objects and arrays in one
// pass over its bytes, before anything is built, and refuses what no
// document holds as soon as it is seen. Strings are skipped whole, escapes
// included; anything else malformed is left to the parser to name.
void CheckJsonBounds(std::span<const std::uint8_t> text, const TMessage& name)
{
    // Opening brackets raise the depth and closing ones lower it, without matching their kinds,
    // since "[}" is for the parser to refuse. The limit itself is allowed: with MaxJsonDepth at
    // 64, the 65th bracket open at once is refused.
    int depth = 0;
    std::int64_t objects = 0, arrays = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        switch (text[at]) {
        case '"':
            // A backslash steps over the byte after it, so in "a\"{" the escaped quote doesn't end
            // the string and the brace isn't counted. The loop stops on the closing quote, which
            // the outer loop then passes.
            for (++at; at < text.size() && text[at] != '"'; ++at)
                if (text[at] == '\\') ++at;
            break;
        case '{':
        case '[':
            if (++depth > MaxJsonDepth)
                throw Exception({TRANSLATABLE("TMessage", "%1 nests its arrays and objects more than %2 deep, more than a document has."),
                                 {name, MaxJsonDepth}});
            if (text[at] == '{' && ++objects > MaxJsonObjects)
                throw Exception(
                    {TRANSLATABLE("TMessage", "%1 holds more than %2 objects, more than a document of %3 regions has."),
                     {name, MaxJsonObjects, MaxRegions}});
            if (text[at] == '[' && ++arrays > MaxJsonArrays)
                throw Exception(
                    {TRANSLATABLE("TMessage", "%1 holds more than %2 lists, more than a document within the map's capacity has."),
                     {name, MaxJsonArrays}});
            break;
        case '}':
        // Kept from going below 0, as stray closing brackets would otherwise build up credit and
        // let later nesting pass the limit.
        case ']': depth = std::max(depth - 1, 0); break;
        default: break;
        }
    }
}

} // namespace

json ParseDocumentJson(std::span<const std::uint8_t> text, const TMessage& name)
{
    // Bounded first, then parsed in one linear pass (a parser callback would
    // look over the parent again at every closing brace).
    CheckJsonBounds(text, name);
    // Only the library's own exceptions are reworded here; those of CheckJsonBounds already name
    // the file and are raised outside the try.
    try {
        return json::parse(text.begin(), text.end());
    } catch (const json::exception& error) {
        throw Exception({TRANSLATABLE("TMessage", "%1 is not valid JSON: %2"), {name, JsonErrorText(error)}});
    }
}

std::string JsonErrorText(const nlohmann::json::exception& error)
{
    // The library's text starts with its own tag, "[json.exception.parse_error.101] ".
    const std::string what = error.what();
    // The search runs backwards from the first space, which in a tagged text directly follows the
    // tag's "]". A "] " later in the message is thus not taken for the tag's end, and a text
    // without a tag is returned whole.
    const std::size_t tag = what.rfind("] ", what.find(' '));
    return tag == std::string::npos ? what : what.substr(tag + 2);
}
