/*
 * Packs what the map record has no room for into one block of bytes, and reads it back. The block
 * is a fixed head, a JSON text and, from version 2 on, binary regions and then outlines. Block
 * gathers the values and picks the lowest version that holds them; DecodeExtension checks the
 * head, parses the text and hands the rest to the region codec. The helpers that read JSON report
 * faults by throwing, and DecodeExtension turns those into a note and an empty result.
 */
#include "document/MapExtension.h"

#include "base/Exception.h"
#include "base/Translatable.h"
#include "document/MapJson.h"
#include "document/RegionCodec.h"
#include "document/ShortString.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace {

constexpr std::uint8_t Magic[] = {'L', 'W', 'X'};
constexpr std::uint8_t FieldsVersion = 1;  // the JSON text alone
constexpr std::uint8_t RegionsVersion = 2;  // then the regions after the record
constexpr std::uint8_t OutlinesVersion = 3; // then the polygons' whole outlines
// Eight bytes: the mark, the version at index 3 and the length of the JSON text at 4 to 7.
// DecodeExtension reads them at these fixed indexes.
constexpr std::size_t HeadSize = sizeof Magic + 1 + 4;
// Far above what the bounded fields need, even with every character escaped
// and every region without a link.
// The other attributes of a page's areas fit too: a page is read up to
// 8 MiB, and escaping at most doubles what its attributes hold.
constexpr std::uint32_t MaxJsonBytes = 20 << 20;

std::string TextField(const nlohmann::json& object, const char* key)
{
    const auto found = object.find(key);
    if (found == object.end()) return {};
    if (!found->is_string()) throw Exception({TRANSLATABLE("TMessage", "%1 is not a text"), {std::string(key)}});
    return found->get<std::string>();
}

// The numbers of "noLink": whole numbers from 1 to MaxRegions, ascending.
std::vector<std::int32_t> NoLinkList(const nlohmann::json& object)
{
    const auto found = object.find("noLink");
    if (found == object.end()) return {};
    if (!found->is_array() || found->size() > MaxRegions)
        throw Exception(TRANSLATABLE("TMessage", "noLink is not a list of regions"));
    std::vector<std::int32_t> numbers;
    for (const nlohmann::json& number : *found) {
        // Comparing with the number before, or with 0 at the start, refuses region 0, repeats and
        // disorder in one test: [3, 7] passes, [7, 7] and [7, 3] do not. The range is tested at 64
        // bits before the value is narrowed.
        if (!number.is_number_unsigned() || number.get<std::uint64_t>() > MaxRegions ||
            number.get<std::uint64_t>() <= static_cast<std::uint64_t>(numbers.empty() ? 0 : numbers.back()))
            throw Exception(
                {TRANSLATABLE("TMessage", "noLink holds %1, which is no region after the one before"), {number.dump()}});
        numbers.push_back(number.get<std::int32_t>());
    }
    return numbers;
}

TAttributeList AttributesOf(const nlohmann::json& list)
{
    if (!list.is_array() || list.size() > MaxOtherAttributes)
        throw Exception(TRANSLATABLE("TMessage", "an attribute list is no list"));
    TAttributeList attributes;
    for (const nlohmann::json& pair : list) {
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string())
            throw Exception(TRANSLATABLE("TMessage", "an attribute is not [name, value]"));
        attributes.push_back({pair[0].get<std::string>(), pair[1].get<std::string>()});
    }
    // Applies the limits on names, repeats and value lengths to lists read from a file, for the
    // map element and for regions alike.
    if (std::optional<TMessage> fault = AttributesFault(attributes)) throw Exception(std::move(*fault));
    return attributes;
}

// "attributes": the region numbers (from 1 to MaxRegions) and their lists.
std::vector<std::pair<std::int32_t, TAttributeList>> RegionAttributes(const nlohmann::json& object)
{
    const auto found = object.find("attributes");
    if (found == object.end()) return {};
    if (!found->is_object() || found->size() > MaxRegions)
        throw Exception(TRANSLATABLE("TMessage", "attributes is not an object"));
    std::vector<std::pair<std::int32_t, TAttributeList>> read;
    for (const auto& [key, list] : found->items()) {
        // Five digits at most keep std::stoi within its range, and refusing a leading zero means
        // that "7" and "07" cannot both name one region. "10000" passes, "10001" fails the test
        // below.
        const bool number = !key.empty() && key.size() <= 5 && key[0] != '0' &&
                            std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isdigit(c); });
        if (!number || std::stoi(key) > MaxRegions)
            throw Exception({TRANSLATABLE("TMessage", "attributes names \"%1\", which is no region"), {key}});
        read.emplace_back(std::stoi(key), AttributesOf(list));
    }
    // The JSON object yields its keys in text order, with "10" before "2"; the result is in number
    // order.
    std::sort(read.begin(), read.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return read;
}

// The block of `extension` and, where there is one, of `map`'s regions:
// those without a link, their other attributes, those after the record and
// the whole outlines.
std::vector<std::uint8_t> Block(const TMapExtension& extension, const TImageMap* map)
{
    nlohmann::json noLink = nlohmann::json::array(), attributes = nlohmann::json::object();
    // A null map skips the loop. The bound is ElementCount rather than SlotCount, so extras left
    // in unused slots are not written.
    for (std::int32_t k = 1; map && k <= map->ElementCount; ++k) {
        if (map->Extra(k).NoLink) noLink.push_back(k);
        if (!map->Extra(k).Attributes.empty()) attributes[std::to_string(k)] = AttributesToJson(map->Extra(k).Attributes);
    }
    const std::span<const TMapElement> beyond = map ? map->RegionsBeyond() : std::span<const TMapElement>();
    const bool outlines = map && map->HasOutlines();
    // With nothing to store there is no block at all, not even a head.
    if (extension.IsEmpty() && noLink.empty() && attributes.empty() && beyond.empty() && !outlines) return {};
    nlohmann::json fields = nlohmann::json::object();
    if (!extension.PictureAlt.empty()) fields["pictureAlt"] = extension.PictureAlt;
    if (!extension.Lang.empty()) fields["lang"] = extension.Lang;
    if (!noLink.empty()) fields["noLink"] = std::move(noLink);
    if (!extension.MapAttributes.empty()) fields["mapAttributes"] = AttributesToJson(extension.MapAttributes);
    if (!attributes.empty()) fields["attributes"] = std::move(attributes);
    if (!extension.Display.IsDefault()) fields["display"] = DisplayToJson(extension.Display);
    // Bytes that are not valid UTF-8 are written as the replacement character; the default handler
    // would throw instead.
    const std::string text = fields.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::vector<std::uint8_t> block(std::begin(Magic), std::end(Magic));
    // Outlines decide first: a map of 5 regions with one long polygon gets version 3 although no
    // region lies beyond the record.
    block.push_back(outlines ? OutlinesVersion : beyond.empty() ? FieldsVersion : RegionsVersion);
    // Lowest byte first, as the decoder reads it: a length of 300 is stored as 2C 01 00 00.
    for (int shift = 0; shift < 32; shift += 8) block.push_back(static_cast<std::uint8_t>(text.size() >> shift));
    block.insert(block.end(), text.begin(), text.end());
    // Version 3 needs this part even when no region lies beyond the record, because the decoder
    // reads the regions before it looks for outlines.
    if (outlines || !beyond.empty()) AppendRegions(block, beyond);
    if (outlines) AppendOutlines(block, *map);
    return block;
}

} // namespace

bool IsLanguageTag(const std::string& text)
{
    // Looks at the characters alone, so an empty text passes, and so does "-".
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) || c == '-'; });
}

TMapExtension BoundedExtension(TMapExtension extension)
{
    // The cut falls where Utf8CutLength says, so that no character is split. The language is cut
    // first and then checked, and one with other characters is dropped whole. MapAttributes pass
    // through unchanged.
    extension.PictureAlt.resize(Utf8CutLength(extension.PictureAlt, MaxPictureAltBytes));
    extension.Lang.resize(std::min(extension.Lang.size(), MaxLangBytes));
    if (!IsLanguageTag(extension.Lang)) extension.Lang.clear();
    extension.Display.HighlightColour &= 0xffffff;
    extension.Display.HighlightOpacity = std::clamp(extension.Display.HighlightOpacity, 0, 100);
    return extension;
}

std::vector<std::uint8_t> EncodeExtension(const TMapExtension& extension)
{
    return Block(extension, nullptr);
}

std::vector<std::uint8_t> EncodeExtension(const TMapExtension& extension, const TImageMap& map)
{
    return Block(extension, &map);
}

TMapExtension DecodeExtension(std::span<const std::uint8_t> bytes, std::optional<TMessage>& note,
                              TBlockRegions* regions)
{
    // Both outputs are cleared before anything is read, so an early return leaves no regions or
    // note from a previous call.
    note.reset();
    if (regions) *regions = {};
    // Bytes without the mark are not treated as a damaged block: the result is empty and there is
    // no note.
    if (bytes.size() < sizeof Magic || !std::equal(std::begin(Magic), std::end(Magic), bytes.begin())) return {};
    const auto ignored = [&](TMessage why) {
        note = std::move(why);
        return TMapExtension{};
    };
    const auto damaged = [&](TMessage fault) {
        return ignored({TRANSLATABLE("TMessage", "its extension block is damaged (%1) and was ignored"), {std::move(fault)}});
    };
    const char* const cutShort = TRANSLATABLE("TMessage", "its extension block is cut short and was ignored");
    if (bytes.size() < HeadSize) return ignored(cutShort);
    if (bytes[3] < FieldsVersion || bytes[3] > OutlinesVersion)
        return ignored({TRANSLATABLE("TMessage",
                                     "its extension block is of version %1, which this Linkweave does not know, and was ignored"),
                        {bytes[3]}});
    std::uint32_t length = 0;
    for (int i = 0; i < 4; ++i) length |= std::uint32_t{bytes[4 + i]} << (8 * i);
    // The subtraction cannot wrap, as the size was checked against HeadSize above. A block of 20
    // bytes leaves 12 for the text, so a length of 13 counts as cut short.
    if (length > MaxJsonBytes || length > bytes.size() - HeadSize) return ignored(cutShort);
    const auto text = bytes.subspan(HeadSize, length);
    try {
        const nlohmann::json fields = nlohmann::json::parse(text.begin(), text.end());
        if (!fields.is_object()) return damaged(TRANSLATABLE("TMessage", "it holds no JSON object"));
        // Text and language are bounded here, while the attributes and display options are added
        // afterwards and rely on the checks of their own readers.
        TMapExtension extension = BoundedExtension({TextField(fields, "pictureAlt"), TextField(fields, "lang"), {}});
        if (const auto found = fields.find("mapAttributes"); found != fields.end())
            extension.MapAttributes = AttributesOf(*found);
        if (const auto display = fields.find("display"); display != fields.end())
            extension.Display = DisplayFromJson(*display);
        // Filled locally and handed over only once every part has been read. A fault in the
        // outlines, say, therefore leaves the caller's regions empty, and the extension's own
        // fields are dropped as well.
        TBlockRegions read;
        read.NoLink = NoLinkList(fields);
        read.Attributes = RegionAttributes(fields);
        if (bytes[3] >= RegionsVersion) {
            // ReadRegions sets this to the number of bytes it took, which is where the outlines
            // begin.
            std::size_t used = 0;
            const auto regions = bytes.subspan(HeadSize + length);
            read.Beyond = ReadRegions(regions, MaxRegions - MaxElements, used);
            if (bytes[3] == OutlinesVersion) read.Outlines = ReadOutlines(regions.subspan(used), MaxRegions);
        }
        if (regions) *regions = std::move(read);
        return extension;
    } catch (const nlohmann::json::exception& error) {
        return damaged(JsonErrorText(error));
    } catch (const Exception& error) {
        // Faults raised by the field readers above end up here, and their message becomes the
        // reason inside the note.
        return damaged(error.Message());
    }
}
